/*
 * Paints one application as a row and keeps its membership in the button's checked state, with no
 * second flag. Because nextCheckState() is empty, a click does not flip that state; it changes
 * through setIncluded(), which the owner of the row calls.
 */
#include "ManageRosterRow.h"

#include "AppIconCache.h"
#include "KitFont.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "VT.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr qreal iconSide = 22;
constexpr qreal rowHeight = 34;  // the icon and 6 points above and below
} // namespace

ManageRosterRow::ManageRosterRow(const InstalledApp &app, bool included, QWidget *parent)
    : ChromeButton(Motion::easeOut(0.11), parent), m_app(app)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCheckable(true);
    setChecked(included);
    setTitleText(app.name);
}

void ManageRosterRow::setApp(const InstalledApp &app)
{
    if (app == m_app)
        return;
    m_app = app;
    setTitleText(app.name);
    update();
}

void ManageRosterRow::setIncluded(bool included)
{
    if (included == isChecked())
        return;
    setChecked(included);
    update();
}

QSize ManageRosterRow::sizeHint() const
{
    return QSize(240, int(rowHeight));
}

void ManageRosterRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF row = rect();
    ShapePainter::fill(painter, row, 7, VT::white(0.07 * hoverValue()));
    const QRectF content = row.adjusted(8, 6, -8, -6);
    const QRectF icon(content.left(), content.center().y() - iconSide / 2, iconSide, iconSide);
    const QImage image = AppIconCache::shared().icon(m_app.id());
    if (!image.isNull()) {
        // Measured in device-independent units, so a high-density image is not taken for a larger
        // one. It is then scaled to fit the 22-point square and centred there.
        QSizeF drawn = image.deviceIndependentSize();
        drawn.scale(icon.size(), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(icon.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), image);
    }
    // The right limit of the name, moved left when the check mark is drawn. In a row 240 wide the
    // name starts at 38 and gets 194 points, or 175 beside a check mark; qMax stops the width from
    // going negative in a very narrow row.
    qreal right = content.right();
    if (isIncluded()) {
        const QRectF check(right - 11, content.center().y() - 5.5, 11, 11);
        SymbolIcon::paint(painter, check, QStringLiteral("checkmark"), VT::emerald());
        right = check.left() - 8;
    }
    const QRectF name(icon.right() + 8, content.top(), qMax<qreal>(0, right - icon.right() - 8), content.height());
    TextPainter::line(painter, name, m_app.name, KitFont::system(12.5, QFont::Normal, language()), VT::textPrimary());
}

qreal ManageRosterRow::outlineRadius() const
{
    return 7;
}

} // namespace velmora
