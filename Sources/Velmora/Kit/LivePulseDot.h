#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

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
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    qreal phase() const;
    // Repaints when the halo looks different, then waits for its next change.
    void tick();

    QColor m_color;
    bool m_pulsing = false;
    QElapsedTimer m_clock;  // since the first showing: the pulse's phase
    QTimer m_ticks;         // single shot, only while shown
    int m_shownStep = -1;  // the halo step shown
    qint64 m_due = 0;       // when, on the clock, the next step was set to show
};

} // namespace velmora
