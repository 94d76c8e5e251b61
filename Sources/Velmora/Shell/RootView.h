#pragma once

#include "AppRoute.h"
#include "RootScreens.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace velmora {

class AnimatedFlag;
class AppModel;
class DarkDropTargetOverlay;
class DarkGlassBackdrop;
class NoticeColumn;
class WindowControls;
class WindowPinBridge;

// The content of the main window, back to front: the dark backdrop with the canvas tint, the
// canvas holding the screen of the current route, the notice column, and the drop overlay while
// files hover over the window. The whole window takes file drops and hands them to the model in a
// later turn.
class RootView final : public QWidget {
    Q_OBJECT

public:
    // `screens` defaults to the application's screens.
    explicit RootView(AppModel &model, std::unique_ptr<RootScreens> screens = {}, QWidget *parent = nullptr);
    ~RootView() override;

    // The pinned panel's height for a route.
    static int pinnedHeight(const AppRoute &route);

    QWidget *currentScreen() const { return m_screen; }
    const AppRoute &shownRoute() const { return m_shownRoute; }
    NoticeColumn *noticeColumn() const { return m_notices; }
    bool isDropTargeted() const { return m_dropTargeted; }

    // Tab and Shift+Tab in reading order: the window's controls, the screen (its top bar first),
    // then the notices. Answers false when nothing can take the focus.
    bool moveFocus(bool next);
    // The root view holds the focus without showing it anywhere: the next Tab enters the screen.
    void parkFocus();
    QList<QWidget *> tabStops() const;

    // The window bridge follows the model's pin state once the root view sits in a window.
    void setPinBridge(WindowPinBridge *bridge);
    void applyPinState(bool animate);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void scheduleSync();
    void sync();
    void showRoute(const AppRoute &route, bool animate);
    void setDropTargeted(bool targeted);
    void layoutLayers();

    AppModel &m_model;
    std::unique_ptr<RootScreens> m_screens;
    DarkGlassBackdrop *m_backdrop;
    QWidget *m_canvas;
    QPointer<QWidget> m_screen;
    AppRoute m_shownRoute = AppRoute::home();
    WindowControls *m_windowControls;
    NoticeColumn *m_notices;
    DarkDropTargetOverlay *m_dropOverlay;
    AnimatedFlag *m_dropShown;
    bool m_dropTargeted = false;
    QPointer<WindowPinBridge> m_pinBridge;
    bool m_syncScheduled = false;
};

} // namespace velmora
