#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

// Three rows of two dots: the grip that marks a draggable card.
class DragGripDots : public QWidget {
    Q_OBJECT
public:
    DragGripDots(QColor color, qreal dotSize, qreal spacing, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    void setDotSize(qreal dotSize);
    void setSpacing(qreal spacing);
    QColor color() const { return m_color; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSizeF gripSize() const;

    QColor m_color;
    qreal m_dotSize;
    qreal m_spacing;
};

} // namespace velmora
