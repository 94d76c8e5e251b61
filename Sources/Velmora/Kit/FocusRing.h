#pragma once

#include <QWidget>
#include <functional>

namespace velmora {

// The kit's keyboard focus ring: a light line just inside a control's own outline (a capsule, a
// rounded rectangle or a circle), laid over the control while the keyboard brought the focus
// there. Focus given when the window opens, or by a click, shows no ring; a menu opened from the
// control keeps it. It is a child of the control, so the control paints as it always does.
class FocusRing final : public QWidget {
    Q_OBJECT
public:
    // `outlineRadius` gives the corner radius of the control's outline when the ring is drawn.
    static FocusRing *attach(QWidget *control, std::function<qreal()> outlineRadius);

    bool isShown() const { return m_keyboardFocus && isVisibleTo(parentWidget()); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    FocusRing(QWidget *control, std::function<qreal()> outlineRadius);
    void follow();

    QWidget *m_control;
    std::function<qreal()> m_outlineRadius;
    bool m_keyboardFocus = false;
};

} // namespace velmora
