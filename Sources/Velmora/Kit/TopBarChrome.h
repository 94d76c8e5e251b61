#pragma once

class QMenu;
class QWidget;

namespace velmora {

// What a window that draws its own title bar gives every top bar in it: the strip that moves the
// window, and the window's menu, opened from the primary-menu button at the bar's trailing end.
// The shell installs one on its window; a bar finds it through its ancestors, so screens get
// both without asking. Bars outside such a window show no menu button.
class TopBarChrome {
public:
    virtual ~TopBarChrome() = default;

    // A new drag strip for one bar; the bar takes ownership.
    virtual QWidget *createWindowDragArea() = 0;
    // The window's one menu; it stays the chrome's.
    virtual QMenu *primaryMenu() = 0;

    // Makes `chrome` the one of every top bar under `root`, those there now and those added
    // later. `chrome` must outlive `root`'s bars (the window itself, typically).
    static void install(QWidget *root, TopBarChrome *chrome);
    // The chrome of the nearest ancestor that has one.
    static TopBarChrome *of(const QWidget *widget);
};

} // namespace velmora
