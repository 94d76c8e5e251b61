#include "StageEmptyState.h"

#include "AppLanguageEnvironment.h"
#include "KitFont.h"
#include "SymbolIcon.h"
#include "TextPainter.h"
#include "VT.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

namespace velmora {

namespace {
constexpr qreal symbolSide = 26;
constexpr qreal spacing = 8;
constexpr qreal verticalPadding = 64;
} // namespace

StageEmptyState::StageEmptyState(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(sizeHint().height());
}

void StageEmptyState::setContent(const QString &symbol, const QString &text)
{
    if (symbol == m_symbol && text == m_text)
        return;
    m_symbol = symbol;
    m_text = text;
    setAccessibleName(text);
    update();
}

QSize StageEmptyState::sizeHint() const
{
    const QFontMetricsF metrics(KitFont::system(13.5, QFont::Normal, AppLanguageEnvironment::of(this)));
    return QSize(300, qCeil(2 * verticalPadding + symbolSide + spacing + metrics.height()));
}

void StageEmptyState::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFont font = KitFont::system(13.5, QFont::Normal, AppLanguageEnvironment::of(this));
    const qreal top = verticalPadding;
    SymbolIcon::paint(painter, QRectF(width() / 2.0 - symbolSide / 2, top, symbolSide, symbolSide), m_symbol,
                      VT::textTertiary());
    TextPainter::line(painter, QRectF(0, top + symbolSide + spacing, width(), QFontMetricsF(font).height()), m_text, font,
                      VT::textSecondary(), Qt::AlignCenter);
}

} // namespace velmora
