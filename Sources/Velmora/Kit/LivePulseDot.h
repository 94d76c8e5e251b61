#pragma once

#include <QColor>
#include <QWidget>

class QVariantAnimation;

namespace velmora {

// A 13-point dot whose halo grows and fades every 1.8 seconds, from the first time it is shown.
class LivePulseDot : public QWidget {
    Q_OBJECT
public:
    explicit LivePulseDot(QColor color, QWidget *parent = nullptr);

    void setColor(const QColor &color);
    QColor color() const { return m_color; }
    bool isPulsing() const { return m_pulsing; }

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    bool m_pulsing = false;
    QVariantAnimation *m_pulse;
};

} // namespace velmora
