#pragma once

#include <QBrush>
#include <QWidget>

namespace velmora {

// A rounded surface behind a group of the guide's widgets: a fill and a rim stroked inside its
// edge. A negative radius draws a capsule.
class GuidePanel : public QWidget {
    Q_OBJECT
public:
    explicit GuidePanel(qreal radius, QWidget *parent = nullptr);

    void setRadius(qreal radius);
    void setFill(const QBrush &fill);
    void setBorder(const QBrush &border, qreal width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qreal m_radius;
    QBrush m_fill = Qt::NoBrush;
    QBrush m_border = Qt::NoBrush;
    qreal m_borderWidth = 0;
};

} // namespace velmora
