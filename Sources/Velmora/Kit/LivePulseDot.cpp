#include "LivePulseDot.h"

#include "Blend.h"
#include "Motion.h"
#include "VT.h"

#include <QPainter>
#include <QVariantAnimation>

namespace velmora {

namespace {
constexpr qreal frame = 13;
constexpr qreal restingHalo = 6;
constexpr qreal dot = 5.5;
constexpr qreal restingHaloOpacity = 0.38;
constexpr int pulseMs = 1800;
} // namespace

LivePulseDot::LivePulseDot(QColor color, QWidget *parent)
    : QWidget(parent), m_color(color), m_pulse(new QVariantAnimation(this))
{
    setFixedSize(sizeHint());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pulse->setStartValue(0.0);
    m_pulse->setEndValue(1.0);
    m_pulse->setDuration(pulseMs);
    m_pulse->setLoopCount(-1);  // grows and fades again and again, never reversing
    m_pulse->setEasingCurve(Motion::easeOutCurve());
    connect(m_pulse, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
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
        m_pulse->start();
    }
}

void LivePulseDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = QRectF(rect()).center();
    const qreal phase = m_pulsing ? m_pulse->currentValue().toReal() : 0;
    const qreal halo = Blend::mix(restingHalo, frame, phase);
    painter.setBrush(VT::withOpacity(m_color, Blend::mix(restingHaloOpacity, 0, phase)));
    painter.drawEllipse(centre, halo / 2, halo / 2);
    painter.setBrush(m_color);
    painter.drawEllipse(centre, dot / 2, dot / 2);
}

} // namespace velmora
