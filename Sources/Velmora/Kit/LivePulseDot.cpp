#include "LivePulseDot.h"

#include "Blend.h"
#include "Motion.h"
#include "VT.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace velmora {

namespace {
constexpr qreal frame = 13;
constexpr qreal restingHalo = 6;
constexpr qreal dot = 5.5;
constexpr qreal restingHaloOpacity = 0.38;
constexpr int pulseMs = 1800;
constexpr int shortestTickMs = 42;  // at most about 24 repaints a second, where the halo moves fastest

// The pulse is drawn in ten steps of its eased phase, spaced by how much each shows: size and
// fading move together, and as the halo fades a step of its size shows less, so the steps are fine
// while it is strong (under half a point of growth at full strength) and coarse once it has nearly
// gone. The dot wakes about six times a second.
constexpr int haloSteps = 10;

int haloStepAt(qreal phase)
{
    return qRound((1 - (1 - phase) * (1 - phase)) * haloSteps);
}

qreal phaseOfStep(int step)
{
    return 1 - std::sqrt(1 - qreal(step) / haloSteps);
}

// The halo step at every millisecond of one pulse, worked out once: a dot that pulses all day
// looks its next change up instead of evaluating the curve again on every wake-up.
const std::vector<int> &stepsOfOnePulse()
{
    static const std::vector<int> steps = [] {
        const QEasingCurve curve = Motion::easeOutCurve();
        std::vector<int> table(pulseMs);
        for (int ms = 0; ms < pulseMs; ++ms)
            table[size_t(ms)] = haloStepAt(curve.valueForProgress(qreal(ms) / pulseMs));
        return table;
    }();
    return steps;
}

int stepAt(qint64 elapsedMs)
{
    return stepsOfOnePulse()[size_t(elapsedMs % pulseMs)];
}
} // namespace

LivePulseDot::LivePulseDot(QColor color, QWidget *parent)
    : QWidget(parent), m_color(color)
{
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A dot that pulses all day wakes the process seldom: only when its halo next looks different,
    // and never sooner than a frame of a slow animation.
    m_ticks.setSingleShot(true);
    m_ticks.setTimerType(Qt::CoarseTimer);
    connect(&m_ticks, &QTimer::timeout, this, &LivePulseDot::tick);
}

qreal LivePulseDot::phase() const
{
    // Grows and fades again and again, never reversing: the step the last wake-up chose.
    return m_pulsing && m_shownStep >= 0 ? phaseOfStep(m_shownStep) : 0;
}

void LivePulseDot::tick()
{
    const qint64 now = m_clock.elapsed();
    // A coarse timer may wake a few milliseconds early: the step it was set for shows all the same,
    // rather than a wake-up that changes nothing and a step that comes late.
    const qint64 at = std::max(now, m_due);
    const int shown = stepAt(at);
    if (shown != m_shownStep) {
        m_shownStep = shown;
        update();
    }
    // The first moment after the shortest tick at which the halo differs from what is shown.
    qint64 next = at + shortestTickMs;
    while (next < at + pulseMs && stepAt(next) == shown)
        ++next;
    m_due = next;
    m_ticks.start(int(next - now));
}

void LivePulseDot::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize LivePulseDot::sizeHint() const
{
    return QSize(int(frame), int(frame));
}

void LivePulseDot::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_pulsing) {
        m_pulsing = true;  // once, for the life of the dot
        m_clock.start();
    }
    m_due = 0;  // nothing was due while hidden: the step of now
    tick();
}

void LivePulseDot::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_ticks.stop();  // nothing to show: no wake-ups
}

void LivePulseDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = QRectF(rect()).center();
    const qreal now = phase();
    const qreal halo = Blend::mix(restingHalo, frame, now);
    painter.setBrush(VT::withOpacity(m_color, Blend::mix(restingHaloOpacity, 0, now)));
    painter.drawEllipse(centre, halo / 2, halo / 2);
    painter.setBrush(m_color);
    painter.drawEllipse(centre, dot / 2, dot / 2);
}

} // namespace velmora
