#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QWidget>

namespace velmora {

// The soft shadow of a widget, painted by a sibling kept just beneath it: same parent, one step
// lower in the stacking order, following its geometry and visibility. The widget itself paints
// straight into the window as it would without a shadow; a graphics effect would instead draw it
// through a fresh picture of itself on every repaint inside it, a pulsing dot or a changed label
// repainting the whole card. The blurred picture is made once per size, pixel ratio, colour,
// radius and offset; a widget whose outline changes at the same size says so (`outlineChanged`).
// While the widget has no parent (it is a window, or not placed yet) nothing is drawn.
class ShadowUnderlay final : public QWidget {
    Q_OBJECT
public:
    // The underlay of `target`, or null when it has no shadow.
    static ShadowUnderlay *of(const QWidget *target);
    // The underlay of `target`, made on first use.
    static ShadowUnderlay *attach(QWidget *target);
    static void detach(QWidget *target);

    void setShadow(const QColor &color, qreal radius, QPointF offset);
    // The target's outline changed at the same size (another icon): the picture is made again.
    void outlineChanged();

    // How often the picture has been made (for tests).
    int shadowRenders() const { return m_renders; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit ShadowUnderlay(QWidget *target);

    // Room around the target: the blur's spread on every side, moved by the offset.
    QMargins margins() const;
    void followParent();
    void followGeometry();
    void followVisibility();

    struct Key {
        QSize size;
        qreal ratio = 0;
        QRgb color = 0;
        qreal radius = 0;
        bool operator==(const Key &) const = default;
    };

    QPointer<QWidget> m_target;
    QColor m_color;
    qreal m_radius = 0;
    QPointF m_offset;
    Key m_key;
    QImage m_shadow;
    int m_renders = 0;
};

} // namespace velmora
