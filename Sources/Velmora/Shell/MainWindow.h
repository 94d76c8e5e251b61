#pragma once

#include "TopBarChrome.h"

#include <QMainWindow>

namespace velmora {

class AppMenuCommands;
class AppModel;
class RootView;
class WindowPinBridge;

// The single frameless dark window "Lumaret": the root view, the menus and the pin bridge. It
// draws its own title bar, so it has no menu bar: the menus open from the primary-menu button of
// every top bar (normal and pinned), and their shortcuts live on the window.
class MainWindow final : public QMainWindow, public TopBarChrome {
    Q_OBJECT

public:
    static constexpr int defaultWidth = 820;
    static constexpr int defaultHeight = 600;

    explicit MainWindow(AppModel &model, QWidget *parent = nullptr);

    RootView *rootView() const { return m_root; }
    AppMenuCommands *menuCommands() const { return m_menus; }
    WindowPinBridge *pinBridge() const { return m_pinBridge; }

    QWidget *createWindowDragArea() override;
    QMenu *primaryMenu() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void syncLanguage();

    AppModel &m_model;
    RootView *m_root;
    WindowPinBridge *m_pinBridge;
    AppMenuCommands *m_menus;
    bool m_attached = false;
};

} // namespace velmora
