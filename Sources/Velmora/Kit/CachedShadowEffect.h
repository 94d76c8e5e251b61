#pragma once

#include <QGraphicsDropShadowEffect>
#include <QImage>

namespace velmora {

// A drop shadow whose blurred picture is made once per size, colour, radius and offset, and drawn
// again as it is. Qt's own effect blurs the widget's picture anew on every repaint that touches it,
// so a small animation on a card (a pulsing dot) would blur the whole card sixty times a second.
// The shadow follows the widget's outline, which for the kit's cards changes only with their size;
// a widget whose outline changes otherwise says so through `outlineChanged`.
class CachedShadowEffect final : public QGraphicsDropShadowEffect {
    Q_OBJECT
public:
    explicit CachedShadowEffect(QObject *parent = nullptr);

    QRectF boundingRectFor(const QRectF &rect) const override;
    // The widget's outline changed at the same size (another icon): the picture is made again.
    void outlineChanged();

    // How often the picture has been made (for tests).
    int shadowRenders() const { return m_renders; }

protected:
    void draw(QPainter *painter) override;

private:
    struct Key {
        QSizeF size;
        qreal ratio = 0;
        QRgb color = 0;
        qreal blurRadius = 0;
        QPointF offset;
        bool operator==(const Key &) const = default;
    };

    Key m_key;
    QImage m_shadow;
    QPointF m_shadowTopLeft;  // relative to the widget's own origin
    int m_renders = 0;
};

} // namespace velmora
