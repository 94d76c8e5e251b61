#include "WindowControls.h"

#include "AppLanguageEnvironment.h"
#include "L10n.h"
#include "PlainText.h"

#include <QMouseEvent>
#include <QPainter>
#include <array>

namespace velmora {

namespace {

constexpr int diameter = 12;
constexpr int spacing = 8;
constexpr std::array controls{WindowControls::Control::close, WindowControls::Control::minimize,
                              WindowControls::Control::zoom};

QColor fillOf(WindowControls::Control control)
{
    switch (control) {
    case WindowControls::Control::close:
        return QColor(0xFF, 0x5F, 0x57);
    case WindowControls::Control::minimize:
        return QColor(0xFE, 0xBC, 0x2E);
    case WindowControls::Control::zoom:
        return QColor(0x28, 0xC8, 0x40);
    }
    return {};
}

QString keyOf(WindowControls::Control control)
{
    switch (control) {
    case WindowControls::Control::close:
        return QStringLiteral("window.close");
    case WindowControls::Control::minimize:
        return QStringLiteral("window.minimize");
    case WindowControls::Control::zoom:
        return QStringLiteral("window.zoom");
    }
    return {};
}

} // namespace

WindowControls::WindowControls(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    resize(sizeHint());
    updateToolTip();
}

QSize WindowControls::sizeHint() const
{
    return {int(controls.size()) * diameter + int(controls.size() - 1) * spacing, diameter};
}

QRect WindowControls::controlRect(Control control) const
{
    const int index = int(std::find(controls.begin(), controls.end(), control) - controls.begin());
    return {index * (diameter + spacing), 0, diameter, diameter};
}

std::optional<WindowControls::Control> WindowControls::controlAt(QPoint position) const
{
    for (Control control : controls) {
        if (controlRect(control).contains(position))
            return control;
    }
    return std::nullopt;
}

void WindowControls::perform(Control control, QWidget *window)
{
    if (!window)
        return;
    switch (control) {
    case Control::close:
        window->close();
        break;
    case Control::minimize:
        window->showMinimized();
        break;
    case Control::zoom:
        if (window->isMaximized())
            window->showNormal();
        else
            window->showMaximized();
        break;
    }
}

void WindowControls::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (Control control : controls) {
        const QRectF circle = QRectF(controlRect(control)).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(QPen(fillOf(control).darker(130), 0.8));
        painter.setBrush(fillOf(control));
        painter.drawEllipse(circle);
        if (!m_hovered)
            continue;
        // The glyphs show while the pointer is over the group, as the user knows them.
        painter.setPen(QPen(QColor(0, 0, 0, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
        const QPointF c = circle.center();
        const qreal r = 2.6;
        if (control == Control::close) {
            painter.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
            painter.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
        } else {
            painter.drawLine(c + QPointF(-r - 0.6, 0), c + QPointF(r + 0.6, 0));
            if (control == Control::zoom)
                painter.drawLine(c + QPointF(0, -r - 0.6), c + QPointF(0, r + 0.6));
        }
    }
}

void WindowControls::mouseMoveEvent(QMouseEvent *event)
{
    const bool hovered = rect().contains(event->position().toPoint());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
    updateToolTip();
}

void WindowControls::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = controlAt(event->position().toPoint());
    event->accept();
}

void WindowControls::mouseReleaseEvent(QMouseEvent *event)
{
    const std::optional<Control> released = controlAt(event->position().toPoint());
    const std::optional<Control> pressed = std::exchange(m_pressed, std::nullopt);
    if (event->button() == Qt::LeftButton && pressed && pressed == released)
        perform(*pressed, window());
    event->accept();
}

void WindowControls::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void WindowControls::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateToolTip();
    QWidget::changeEvent(event);
}

void WindowControls::updateToolTip()
{
    const QPoint position = mapFromGlobal(QCursor::pos());
    const std::optional<Control> control = controlAt(position);
    setToolTip(control ? PlainText::toolTip(L10n::tr(keyOf(*control), AppLanguageEnvironment::of(this))) : QString());
}

} // namespace velmora
