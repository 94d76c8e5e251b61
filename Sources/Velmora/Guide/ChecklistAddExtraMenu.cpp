/*
 * Draws a flat row with a plus sign and a title that pops up a menu of permissions when clicked.
 * setExtras refills the menu when the list or the language changes, and a chosen action hands its
 * own copy of the definition to the callback. Painting follows the hover value, which brings in a
 * faint background and shifts the plus and the text towards the primary text colour.
 */
#include "ChecklistAddExtraMenu.h"

#include "Blend.h"
#include "ContentRow.h"
#include "KitFont.h"
#include "PlainText.h"
#include "ShapePainter.h"
#include "TextPainter.h"
#include "UnitInterval.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QtMath>

namespace velmora {

ChecklistAddExtraMenu::ChecklistAddExtraMenu(QWidget *parent)
    : ChromeButton(Motion::easeOut(0.12), parent), m_menu(new QMenu(this))
{
    setOpensMenu(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] { m_menu->popup(mapToGlobal(QPoint(0, height()))); });
}

void ChecklistAddExtraMenu::setExtras(const QList<PermissionDefinition> &extras, const QString &title,
                                      AppLanguage language)
{
    setTitleText(title);
    // The title is set before this check and so follows each call, while an unchanged list keeps
    // its actions.
    if (extras == m_extras && language == m_language && !m_menu->isEmpty())
        return;
    m_extras = extras;
    m_language = language;
    m_menu->clear();
    for (const PermissionDefinition &definition : extras) {
        m_menu->addAction(PlainText::title(definition.localizedTitle(language)), this, [this, definition] {
            // The callback is read when the action fires, so it may be set after the menu is
            // filled.
            if (m_onSelect)
                m_onSelect(definition);
        });
    }
}

qreal ChecklistAddExtraMenu::outlineRadius() const
{
    return 8;
}

QSize ChecklistAddExtraMenu::sizeHint() const
{
    const QFontMetricsF metrics(KitFont::system(12, QFont::Medium, language()));
    return QSize(320, qCeil(metrics.height() + 15));
}

void ChecklistAddExtraMenu::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal hover = unitInterval(hoverValue());
    const QRectF body = QRectF(rect());
    if (hover > 0)
        ShapePainter::fill(painter, body, 8, VT::white(0.05 * hover));
    const QColor color = Blend::mix(VT::textTertiary(), VT::textPrimary(), hover);
    const QRectF content = body.adjusted(10, 0, -10, 0);
    ContentRow plus(0);
    plus.symbol(QStringLiteral("plus"), 11, color);
    plus.paint(painter, QRectF(content.left() + 3, content.top(), 11, content.height()));
    // The text starts 22 into the content, 32 from the widget's edge; the plus ends at 14 (3 +
    // 11), which leaves a gap of 8.
    TextPainter::line(painter, content.adjusted(14 + 8, 0, 0, 0), title(), KitFont::system(12, QFont::Medium, language()),
                      color);
}

} // namespace velmora
