#pragma once

#include <QWidget>

namespace velmora {

// A faint grid of white dots, one centred in every `spacing`-sized cell (one more row and column
// than fit whole). It ignores the pointer.
class MicroDotGrid : public QWidget {
    Q_OBJECT
public:
    MicroDotGrid(qreal spacing, qreal dotSize, qreal opacity, QWidget *parent = nullptr);

    void setOpacity(qreal opacity);
    void setSpacing(qreal spacing);
    void setDotSize(qreal dotSize);
    qreal spacing() const { return m_spacing; }
    qreal dotSize() const { return m_dotSize; }
    qreal opacity() const { return m_opacity; }

    // The squares of the dots for a canvas of `size`.
    static QList<QRectF> dotRects(QSizeF size, qreal spacing, qreal dotSize);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_spacing;
    qreal m_dotSize;
    qreal m_opacity;
};

} // namespace velmora
