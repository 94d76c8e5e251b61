#pragma once

#include "BarSlots.h"
#include "TabOrderScope.h"

#include <QPointer>

class QHBoxLayout;

namespace velmora {

class OneLineLabel;
class PrimaryMenuButton;

// The 40-point bar at the top of every screen: room for the window's controls at the left, the
// leading view, the title, the trailing view, and at the right end the window's primary-menu
// button. Under it all lies the window-drag area, so dragging any empty part of the bar moves the
// window. The menu and the drag area come from the window's TopBarChrome, found when the bar
// joins a window; a screen may still set a drag area of its own. Tab runs through the leading
// view, the trailing view and the menu button, in that order.
class VantelTopBar : public BarSlots, public TabOrderScope {
    Q_OBJECT
public:
    explicit VantelTopBar(const QString &title = {}, bool showDivider = true, QWidget *parent = nullptr);

    void setTitle(const QString &title);  // empty: no title text
    void setShowDivider(bool showDivider);
    // Laid behind the bar's contents and kept the bar's size; the bar takes ownership.
    void setWindowDragArea(QWidget *area);

    QString title() const;
    bool showsDivider() const { return m_showDivider; }
    QWidget *windowDragArea() const { return m_dragArea; }
    PrimaryMenuButton *primaryMenuButton() const { return m_menuButton; }

    // Takes the menu and the drag area of the window's chrome (TopBarChrome::install calls it).
    void adoptChrome();

    // The leading view's controls, the trailing view's, then the menu button.
    QList<QWidget *> tabOrder() const override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void placeDragArea(QWidget *area);

    OneLineLabel *m_title;
    PrimaryMenuButton *m_menuButton;
    QPointer<QWidget> m_dragArea;
    bool m_showDivider;
};

} // namespace velmora
