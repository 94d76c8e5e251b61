#pragma once

#include <QMainWindow>

namespace velmora {

class AppMenuCommands;
class AppModel;
class RootView;
class WindowPinBridge;

// The single frameless dark window "Lumaret": the root view, the menus and the pin bridge. Where
// the desktop has no global menu bar the menus sit in a dark bar at the window's top, hidden while
// the window is the pinned panel; their shortcuts work either way.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int defaultWidth = 820;
    static constexpr int defaultHeight = 600;

    explicit MainWindow(AppModel &model, QWidget *parent = nullptr);

    RootView *rootView() const { return m_root; }
    AppMenuCommands *menuCommands() const { return m_menus; }
    WindowPinBridge *pinBridge() const { return m_pinBridge; }
    // True when the menus show in the window's own bar rather than a global one.
    bool hasInWindowMenuBar() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void syncMenuBar();
    void syncLanguage();

    AppModel &m_model;
    RootView *m_root;
    WindowPinBridge *m_pinBridge;
    AppMenuCommands *m_menus;
    bool m_attached = false;
};

} // namespace velmora
