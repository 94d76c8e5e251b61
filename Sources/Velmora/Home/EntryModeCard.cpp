/*
 * Lays out and paints one large clickable card. The labels, the keycap and the preview sit in a
 * column and let the mouse through, while the card paints its own background, rim and trailing
 * arrow beneath them. One hover value from the base button drives what moves: hoverChanged passes
 * it to the count line's colour and the shadow, and paintEvent reads it for the scale, fill, rim
 * and arrow. Paddings and fonts are set in applyMetrics alone, which the constructor, a compact
 * change and a retranslation all run.
 */
#include "EntryModeCard.h"

#include "AppLanguageEnvironment.h"
#include "Blend.h"
#include "DropShadow.h"
#include "Keycap.h"
#include "KitFont.h"
#include "OneLineLabel.h"
#include "PlainParagraph.h"
#include "ShapePainter.h"
#include "SymbolIcon.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace velmora {

namespace {
constexpr qreal cornerRadius = 16;
constexpr int cardMinimumHeight = 176;
constexpr int cardIdealHeight = 190;
constexpr int cardMaximumHeight = 196;
constexpr qreal arrowPoints = 11.5;
// How far the arrow slides right on hover. The count line's row keeps this much room free, so the
// layout never has to change during the slide.
constexpr qreal arrowHoverShift = 3;
// The widget's rect is the card at full hover, so at rest a 400-point-wide card is painted about
// 398 wide (400 / 1.005).
constexpr qreal hoverScale = 1.005;

QFont titleFont(AppLanguage language, bool compact)
{
    QFont font = KitFont::system(compact ? 15 : 17, QFont::DemiBold, language);
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    return font;
}
} // namespace

EntryModeCard::EntryModeCard(QWidget *preview, QWidget *parent)
    : ChromeButton(Motion::spring(Spring{0.26, 0.8, 0}), parent)
    , m_preview(preview)
    , m_keycap(new Keycap(QString(), this))
    , m_title(new OneLineLabel(QString(), QFont(), VT::textPrimary(), this))
    , m_subtitle(new PlainParagraph(QString(), QFont(), VT::textSecondary(), 0, this))
    , m_meta(new OneLineLabel(QString(), QFont(), VT::textTertiary(), this))
    , m_column(new QVBoxLayout(this))
{
    // The height may vary only between 176 and 196, and sizeHint asks for 190 within that range.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumHeight(cardMinimumHeight);
    setMaximumHeight(cardMaximumHeight);
    m_subtitle->setMaximumLineCount(2);
    // Presses anywhere on the card are the card's.
    for (QWidget *child : {static_cast<QWidget *>(m_keycap), static_cast<QWidget *>(m_title),
                           static_cast<QWidget *>(m_subtitle), static_cast<QWidget *>(m_meta), preview})
        child->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_column->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(preview, 0, Qt::AlignVCenter);
    top->addSpacing(8);
    top->addStretch(1);
    top->addWidget(m_keycap, 0, Qt::AlignVCenter);
    // A layout cannot have a fixed height of its own, so the row sits in a holder widget. It stays
    // 34 points high whatever the preview's height, and a change of tiles does not move the title.
    auto *topHolder = new QWidget(this);
    topHolder->setAttribute(Qt::WA_TransparentForMouseEvents);
    topHolder->setFixedHeight(34);
    topHolder->setLayout(top);
    preview->setParent(topHolder);
    m_keycap->setParent(topHolder);
    m_column->addWidget(topHolder);
    // The stretch takes the spare height, which keeps the preview row at the top and the text at
    // the bottom. The 22 after it is the smallest gap between them.
    m_column->addStretch(1);
    m_column->addSpacing(22);
    m_column->addWidget(m_title);
    m_column->addSpacing(5);
    m_column->addWidget(m_subtitle);
    m_column->addSpacing(16);
    // The count line; the arrow at its end is painted by the card (it slides on hover).
    auto *metaRow = new QHBoxLayout;
    metaRow->setContentsMargins(0, 0, 0, 0);
    metaRow->addWidget(m_meta, 1);
    // 11.5 + 3 + 8 is 22.5, cut to 22. The count line ends 22 short of the content's right edge
    // and the resting arrow starts 14.5 short of it, so a long line stays about 7.5 clear.
    metaRow->addSpacing(int(arrowPoints + arrowHoverShift + 8));
    m_column->addLayout(metaRow);

    connect(hoverFlag(), &AnimatedFlag::valueChanged, this, &EntryModeCard::hoverChanged);
    applyMetrics();
    // The signal reports only later changes, so the resting colour and shadow are set here by
    // hand.
    hoverChanged(0);
}

void EntryModeCard::setTexts(const QString &title, const QString &subtitle, const QString &meta)
{
    // The base button and the visible label hold the title separately, so both must be set or they
    // would disagree.
    setTitleText(title);
    m_title->setText(title);
    m_subtitle->setText(subtitle);
    m_meta->setText(meta);
    // A screen reader hears the card as one button: its title, then these two lines.
    setAccessibleDescription(subtitle + QLatin1Char('\n') + meta);
}

void EntryModeCard::setShortcut(const QString &shortcut)
{
    m_keycap->setText(shortcut);
}

void EntryModeCard::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    applyMetrics();
}

QString EntryModeCard::subtitle() const
{
    return m_subtitle->text();
}

QString EntryModeCard::meta() const
{
    return m_meta->text();
}

QString EntryModeCard::shortcut() const
{
    return m_keycap->text();
}

// The fonts depend on the language as well as on the compact flag, which is why retranslate comes
// through here too. New paddings change the minimum width, so the parent's layout is told at the
// end.
void EntryModeCard::applyMetrics()
{
    const AppLanguage language = AppLanguageEnvironment::of(this);
    const int padding = m_compact ? 16 : 24;
    m_column->setContentsMargins(padding, padding, padding, padding);
    m_title->setTextFont(titleFont(language, m_compact));
    m_subtitle->setTextFont(KitFont::system(m_compact ? 12 : 12.5, QFont::Normal, language));
    m_meta->setTextFont(KitFont::system(11.5, QFont::Medium, language));
    updateGeometry();
}

qreal EntryModeCard::outlineRadius() const
{
    return cornerRadius;
}

void EntryModeCard::retranslate()
{
    applyMetrics();
}

void EntryModeCard::hoverChanged(qreal value)
{
    m_meta->setColor(Blend::mix(VT::textTertiary(), VT::textSecondary(), value));
    DropShadow::apply(this, VT::black(Blend::mix(0.18, 0.36, value)), Blend::mix(8, 16, value),
                      QPointF(0, Blend::mix(3, 7, value)));
}

QSize EntryModeCard::sizeHint() const
{
    return QSize(ChromeButton::sizeHint().width(), cardIdealHeight);
}

// The column's minimum width already includes the paddings, so it shrinks when the card turns
// compact.
QSize EntryModeCard::minimumSizeHint() const
{
    return QSize(m_column->minimumSize().width(), cardMinimumHeight);
}

void EntryModeCard::paintEvent(QPaintEvent *)
{
    const qreal hover = hoverValue();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A widget cannot paint past its edges, so its rect is the card's hovered size and the card at
    // rest is painted that much smaller. The child widgets are not scaled: only a resampled picture
    // of them could be, which would blur their text. The shadow is blurred again from this painting
    // whenever the hover changes its look, so it follows the scale untold.
    const QPointF centre = QRectF(rect()).center();
    // At hover 0 this is 1 / 1.005, about 0.995; at hover 1 it is 1 and the card fills its rect.
    const qreal scale = Blend::mix(1, hoverScale, hover) / hoverScale;
    // Moving to the centre, scaling and moving back keeps the centre still; scaling alone would
    // pull the card towards its top left corner.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    const QRectF card = rect();
    m_paintedOutline = painter.worldTransform().mapRect(card);
    ShapePainter::fill(painter, card, cornerRadius, Blend::mix(VT::surfaceGradient(false), VT::surfaceGradient(true), hover));
    ShapePainter::strokeInside(painter, card, cornerRadius,
                               Blend::mix(VT::specularRim(false), VT::specularRim(true), hover), Blend::mix(0.75, 0.9, hover));

    // The count line is laid out directly on the card, so its geometry is in the card's
    // coordinates. Inside a holder like the top row's it would be relative to that holder, and the
    // arrow would land in the wrong place.
    const QRectF meta = m_meta->geometry();
    const qreal contentRight = width() - m_column->contentsMargins().right();
    // With a width of 400 and a padding of 24 the content ends at 376: the arrow's left edge goes
    // from 361.5 at rest to 364.5 at full hover, where its right edge meets 376.
    const QRectF arrow(contentRight - arrowPoints - arrowHoverShift + arrowHoverShift * hover,
                       meta.center().y() - arrowPoints / 2, arrowPoints, arrowPoints);
    SymbolIcon::paint(painter, arrow, QStringLiteral("arrow.right"),
                      Blend::mix(VT::textTertiary(), VT::textPrimary(), hover));
}

} // namespace velmora
