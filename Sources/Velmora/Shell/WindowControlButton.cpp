/*
 * Paints one round window button and names it in the interface language. The control it was built
 * with picks the colour, the text key and the glyph, while the group it belongs to tells it
 * whether the pointer is over any of the three. The group repaints its buttons when that state
 * flips, so painting just reads it.
 */
#include "WindowControlButton.h"

#include "L10n.h"
#include "PlainText.h"

#include <QPainter>

namespace velmora {

namespace {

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

WindowControlButton::WindowControlButton(WindowControls::Control control, WindowControls *group)
    : ChromeButton(Motion::easeOut(0.1), group), m_control(control), m_group(group)
{
    setFixedSize(side, side);
    // Called here so that the button has its name and tooltip from the start, not just after a
    // language change.
    retranslate();
}

void WindowControlButton::retranslate()
{
    const QString name = L10n::tr(keyOf(m_control), language());
    setAccessibleName(name);
    setToolTip(PlainText::toolTip(name));
}

void WindowControlButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The widget is 16 wide, with the 12 wide light inset by 2. Taking half a unit off each side
    // leaves an 11 wide circle from 2.5 to 13.5, centred on 8, with room for its outline.
    const QRectF circle = QRectF(ringRoom, ringRoom, lightDiameter, lightDiameter).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor fill = fillOf(m_control);
    painter.setPen(QPen(fill.darker(130), 0.8));
    painter.setBrush(isDown() ? fill.darker(115) : fill);
    painter.drawEllipse(circle);
    // The glyphs show while the pointer is over the group, as the user knows them.
    if (!m_group->isPointerOver() && !hasFocus())
        return;
    // Pointer hover brings out the glyphs of the whole group; keyboard focus brings out this
    // button's alone.
    painter.setPen(QPen(QColor(0, 0, 0, 150), 1.3, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = circle.center();
    const qreal r = 2.6;
    if (m_control == WindowControls::Control::close) {
        painter.drawLine(c + QPointF(-r, -r), c + QPointF(r, r));
        painter.drawLine(c + QPointF(-r, r), c + QPointF(r, -r));
    } else {
        // Minimise and zoom share this bar, 2 * (2.6 + 0.6) = 6.4 long; zoom adds an upright one
        // to make a plus.
        painter.drawLine(c + QPointF(-r - 0.6, 0), c + QPointF(r + 0.6, 0));
        if (m_control == WindowControls::Control::zoom)
            painter.drawLine(c + QPointF(0, -r - 0.6), c + QPointF(0, r + 0.6));
    }
}

} // namespace velmora
