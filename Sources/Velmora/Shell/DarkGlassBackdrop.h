#pragma once

#include <QPixmap>
#include <QWidget>

namespace velmora {

// The window's dark base under every screen. There is no behind-window blur here, so it is the
// opaque colour of the glass the blur would show, with the canvas tint over it and a faint
// top-to-bottom light-to-shade wash. Those layers give one opaque look per size: once a size is
// painted a second time its look is kept as a picture, so that a change on screen copies it back
// instead of blending the layers again. A size painted once may be one frame of a resize, so it
// is drawn as it is.
class DarkGlassBackdrop final : public QWidget {
    Q_OBJECT

public:
    explicit DarkGlassBackdrop(QWidget *parent = nullptr);

    static QColor baseColor();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Scale {
        QSize size;
        qreal ratio = 0;
        bool operator==(const Scale &) const = default;
    };

    static void paintLayers(QPainter &painter, const QRectF &area, int height);
    QPixmap picture(qreal ratio) const;

    QPixmap m_picture;
    Scale m_pictureScale;
    Scale m_lastPainted;
};

} // namespace velmora
