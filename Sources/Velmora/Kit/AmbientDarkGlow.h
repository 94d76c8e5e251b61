#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

// A soft light band at the top of a screen, laid behind its content (180 points tall, full width).
class AmbientDarkGlow : public QWidget {
    Q_OBJECT
public:
    explicit AmbientDarkGlow(QColor color = Qt::white, QWidget *parent = nullptr);

    // Accepted from the screens; the glow is the same whatever the colour.
    void setColor(const QColor &color) { m_color = color; }
    QColor color() const { return m_color; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

} // namespace velmora
