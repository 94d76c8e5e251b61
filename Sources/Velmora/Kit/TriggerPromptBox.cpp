/*
 * Lays out and paints a header (symbol, label, copy pill) above a wrapped prompt, and runs the
 * copied feedback. Size methods and paintEvent read the same Metrics, copyPill and headerHeight,
 * so a change to the layout must be made in both the measuring and the painting. A click or a new
 * external token leads to triggerCopyVisual, which turns m_copied on and schedules its reset. The
 * animated value of that flag then tints the border, symbol and pill.
 */
#include "TriggerPromptBox.h"

#include "Blend.h"
#include "ContentRow.h"
#include "KitFont.h"
#include "L10n.h"
#include "MainQueue.h"
#include "PlainText.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QtMath>
#include <algorithm>

namespace velmora {

namespace {
constexpr double feedbackSeconds = 1.8;
constexpr qreal cornerRadius = 10;
constexpr qreal headerSpacing = 6;
const QMarginsF pillInsets(8, 3, 8, 3);
constexpr int preferredWidth = 360;
} // namespace

// The sizes and fonts of one look, compact or regular, built on demand so that a change of
// language or compactness needs no stored copy refreshed.
struct TriggerPromptBox::Metrics {
    QMarginsF insets;
    qreal stackSpacing;
    qreal headerSymbol;
    QFont labelFont;
    QFont promptFont;
    qreal promptLineSpacing;
};

// The external token is only stored here: a box created with token 5 shows no feedback until the
// token changes.
TriggerPromptBox::TriggerPromptBox(const QString &prompt, const QString &label, const QColor &accent, bool compact,
                                   int externalCopyToken, QWidget *parent)
    : ChromeButton(Motion::easeOut(0.14), parent), m_prompt(prompt), m_accent(accent), m_compact(compact),
      m_externalCopyToken(externalCopyToken), m_copied(new AnimatedFlag(this, Motion::easeOut(0.14)))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // The prompt wraps, so the height depends on the width; without this flag layouts would not
    // ask heightForWidth.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setTitleText(label);
    setAccessibleDescription(prompt);
    // The owner hears of the click before the feedback starts.
    connect(this, &QAbstractButton::clicked, this, [this] {
        emit copyRequested();
        triggerCopyVisual();
    });
    retranslate();
}

TriggerPromptBox::Metrics TriggerPromptBox::metrics() const
{
    const AppLanguage lang = language();
    if (m_compact)
        return {QMarginsF(11, 9, 11, 9), 5, 10, KitFont::system(11, QFont::Medium, lang),
                KitFont::system(11.5, QFont::Normal, lang), 2.5};
    return {QMarginsF(13, 11, 13, 11), 7, 10.5, KitFont::system(11.5, QFont::Medium, lang),
            KitFont::system(12.5, QFont::Normal, lang), 3.5};
}

// For changes that can alter the height as well as the look: the layout asks for sizes again, and
// the box repaints even if its size stays the same.
void TriggerPromptBox::geometryChanged()
{
    updateGeometry();
    update();
}

void TriggerPromptBox::setPrompt(const QString &prompt)
{
    if (prompt == m_prompt)
        return;
    m_prompt = prompt;
    setAccessibleDescription(prompt);
    // A new prompt has not been copied yet; a pending reset finds a stale epoch or nothing to do.
    m_copied->setMotion(Motion::easeOut(0.14));
    m_copied->set(false);
    geometryChanged();
}

void TriggerPromptBox::setLabel(const QString &label)
{
    setTitleText(label);
}

void TriggerPromptBox::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    geometryChanged();
}

// Any change to a positive token starts the feedback, a lower one included: 3 to 2 shows it, 3 to
// 0 does not, and setting 3 again is ignored.
void TriggerPromptBox::setExternalCopyToken(int token)
{
    if (token == m_externalCopyToken)
        return;
    m_externalCopyToken = token;
    if (token > 0)
        triggerCopyVisual();
}

void TriggerPromptBox::triggerCopyVisual()
{
    // Each copy takes a new number, and only the latest may end the feedback. With copies at 0 s
    // and 1 s, the first callback at 1.8 s finds epoch 2 instead of 1 and returns; the second
    // resets the box at 2.8 s.
    const qint64 epoch = ++m_copyEpoch;
    m_copied->setMotion(Motion::easeOut(0.14));
    m_copied->set(true);
    update();
    // The callback may run after the box is deleted; the QPointer is null by then.
    MainQueue::after(feedbackSeconds, [box = QPointer<TriggerPromptBox>(this), epoch] {
        if (!box || box->m_copyEpoch != epoch)
            return;  // gone, or a later copy restarted the feedback
        // Fades out more slowly than it came in, 0.22 against 0.14.
        box->m_copied->setMotion(Motion::easeOut(0.22));
        box->m_copied->set(false);
        box->update();
    });
}

qreal TriggerPromptBox::outlineRadius() const
{
    return cornerRadius;
}

// Also run at the end of the constructor. The words in the pill change with the language, and the
// fonts are chosen by it, so the geometry is refreshed along with the tooltip.
void TriggerPromptBox::retranslate()
{
    setToolTip(PlainText::toolTip(L10n::tr(QStringLiteral("triggerBox.help"), language())));
    geometryChanged();
}

ContentRow TriggerPromptBox::copyPill() const
{
    // The colour follows the animated value, while symbol and wording switch at once with the
    // flag. During a fade the pill can therefore already read as the new state in a colour between
    // the two.
    const qreal copied = m_copied->value();
    const QColor color = Blend::mix(Blend::mix(VT::textSecondary(), VT::textPrimary(), hoverValue()), VT::emerald(), copied);
    const bool showCopied = m_copied->isOn();
    ContentRow row(4);
    row.symbol(showCopied ? QStringLiteral("checkmark") : QStringLiteral("doc.on.doc"), 10, color);
    row.text(L10n::tr(showCopied ? QStringLiteral("common.copied") : QStringLiteral("common.copy"), language()),
             KitFont::system(11, QFont::Medium, language()), color);
    return row;
}

// The tallest of symbol, label and padded pill; paintEvent centres the symbol and the pill within
// this height.
qreal TriggerPromptBox::headerHeight(const Metrics &m) const
{
    const QSizeF pill = copyPill().size();
    return std::max({m.headerSymbol, QFontMetricsF(m.labelFont).height(), pill.height() + pillInsets.top() + pillInsets.bottom()});
}

// Adds up the parts from top to bottom as paintEvent places them. A regular box 360 wide leaves
// the prompt 360 - 13 - 13 = 334 points, a compact one 338. The sum is rounded up so that a
// fraction of a point does not cut the last line.
int TriggerPromptBox::heightForWidth(int width) const
{
    const Metrics m = metrics();
    const qreal textWidth = width - m.insets.left() - m.insets.right();
    return qCeil(m.insets.top() + headerHeight(m) + m.stackSpacing
                 + TextPainter::paragraphHeight(m_prompt, m.promptFont, textWidth, m.promptLineSpacing)
                 + m.insets.bottom());
}

QSize TriggerPromptBox::sizeHint() const
{
    return QSize(preferredWidth, heightForWidth(preferredWidth));
}

QSize TriggerPromptBox::minimumSizeHint() const
{
    const Metrics m = metrics();
    const QSizeF pill = copyPill().size();
    // Room for the symbol, two gaps and the pill, with none for the label, which is elided as
    // space runs out. In the compact look that is 11 + 10 + 12 + 16 + 11 = 60 points plus the
    // pill's content.
    const int width = qCeil(m.insets.left() + m.headerSymbol + 2 * headerSpacing + pill.width()
                            + pillInsets.left() + pillInsets.right() + m.insets.right());
    return QSize(width, heightForWidth(width));
}

void TriggerPromptBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const Metrics m = metrics();
    const qreal hover = hoverValue();
    const qreal copied = m_copied->value();
    const QRectF box = rect();

    ShapePainter::fill(painter, box, cornerRadius, VT::withOpacity(VT::surfaceRecessed(), Blend::mix(0.88, 1, hover)));
    // Hover is mixed first and the copied colour over it, so at full feedback the border is
    // emerald whether or not the pointer is on the box.
    const QColor border = Blend::mix(Blend::mix(VT::white(0.075), VT::white(0.16), hover), VT::withOpacity(VT::emerald(), 0.45), copied);
    // The larger of the two values counts, so either state alone brings the stroke to its full
    // width and both together do not exceed it.
    ShapePainter::strokeInside(painter, box, cornerRadius, border, Blend::mix(0.7, 0.85, qMax(hover, copied)));

    const QRectF content = box.marginsRemoved(m.insets);
    const qreal header = headerHeight(m);
    qreal x = content.left();
    SymbolIcon::paint(painter, QRectF(x, content.top() + (header - m.headerSymbol) / 2, m.headerSymbol, m.headerSymbol),
                      QStringLiteral("text.bubble"), Blend::mix(VT::textSecondary(), VT::emerald(), copied));
    x += m.headerSymbol + headerSpacing;

    const ContentRow pill = copyPill();
    const QSizeF pillSize = pill.size().grownBy(pillInsets);
    // The pill is placed from the right edge before the label is drawn, because the label gets
    // whatever width remains.
    const QRectF pillRect(content.right() - pillSize.width(), content.top() + (header - pillSize.height()) / 2,
                          pillSize.width(), pillSize.height());
    const QColor pillFill = Blend::mix(Blend::mix(VT::white(0.055), VT::white(0.1), hover),
                                       VT::withOpacity(VT::emerald(), 0.16), copied);
    ShapePainter::fill(painter, pillRect, ShapePainter::capsuleRadius(pillRect), pillFill);
    pill.paint(painter, pillRect.marginsRemoved(pillInsets));

    const qreal labelRight = pillRect.left() - headerSpacing;
    // In a very narrow box the pill can reach past the label's start; the width then stops at 0
    // instead of turning negative.
    TextPainter::line(painter, QRectF(x, content.top(), qMax<qreal>(0, labelRight - x), header), title(), m.labelFont,
                      VT::textSecondary());

    // Takes the height left under the header. paragraph uses only the left, top and width of this
    // rectangle and does not clip, so a box lower than heightForWidth asks for lets the prompt run
    // into the bottom inset.
    const QRectF promptRect(content.left(), content.top() + header + m.stackSpacing, content.width(),
                            content.bottom() - content.top() - header - m.stackSpacing);
    TextPainter::paragraph(painter, promptRect, m_prompt, m.promptFont, VT::withOpacity(VT::textPrimary(), 0.9),
                           m.promptLineSpacing);
}

} // namespace velmora
