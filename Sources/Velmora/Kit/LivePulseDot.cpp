#include "LivePulseDot.h"

#include "Blend.h"
#include "Motion.h"
#include "VT.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr qreal frame = 13;
constexpr qreal restingHalo = 6;
constexpr qreal dot = 5.5;
constexpr qreal restingHaloOpacity = 0.38;
constexpr int pulseMs = 1800;
constexpr int tickMs = 42;

// The halo at a phase of the pulse, in steps fine enough that the next one is barely visible.
int haloFrame(qreal phase)
{
    const int size = qRound(Blend::mix(restingHalo, frame, phase) * 4);
    const int fade = qRound(Blend::mix(restingHaloOpacity, 0, phase) * 64);
    return size * 64 + fade;
}
} // namespace

LivePulseDot::LivePulseDot(QColor color, QWidget *parent)
    : QWidget(parent), m_color(color), m_curve(Motion::easeOutCurve())
{
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A dot that pulses all day wakes the process seldom: a coarse tick of about 24 a second, and a
    // repaint only when the halo looks different (a quarter pixel of size or a step of its fading).
    m_ticks.setInterval(tickMs);
    m_ticks.setTimerType(Qt::CoarseTimer);
    connect(&m_ticks, &QTimer::timeout, this, &LivePulseDot::tick);
}

qreal LivePulseDot::phase() const
{
    if (!m_pulsing)
        return 0;
    // Grows and fades again and again, never reversing.
    return m_curve.valueForProgress(qreal(m_clock.elapsed() % pulseMs) / pulseMs);
}

void LivePulseDot::tick()
{
    const int shown = haloFrame(phase());
    if (shown != m_shownFrame) {
        m_shownFrame = shown;
        update();
    }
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
    m_ticks.start();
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
