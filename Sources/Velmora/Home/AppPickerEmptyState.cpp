/*
 * Stacks a symbol over a label and replaces both through one call; the accessors read back from
 * these children, so there is no second copy to keep in step.
 */
#include "AppPickerEmptyState.h"

#include "OneLineLabel.h"
#include "SymbolView.h"
#include "VT.h"

#include <QVBoxLayout>

namespace velmora {

AppPickerEmptyState::AppPickerEmptyState(QWidget *parent)
    : QWidget(parent)
    , m_symbol(new SymbolView(QString(), 28, VT::textTertiary(), this))
    , m_text(new OneLineLabel(QString(), QFont(), VT::textSecondary(), this))
{
    // The label spans the column's width, so its text must be centred inside it, while the symbol
    // is centred by its layout alignment.
    m_text->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 0, 24, 0);
    column->setSpacing(10);
    // This stretch and the equal one at the end share the spare height, which centres the pair
    // vertically.
    column->addStretch(1);
    column->addWidget(m_symbol, 0, Qt::AlignHCenter);
    column->addWidget(m_text);
    column->addStretch(1);
}

void AppPickerEmptyState::set(const QString &symbol, const QString &text, const QFont &font)
{
    m_symbol->setSymbol(symbol);
    m_text->setTextFont(font);
    m_text->setText(text);
}

QString AppPickerEmptyState::symbol() const
{
    return m_symbol->symbol();
}

QString AppPickerEmptyState::text() const
{
    return m_text->text();
}

} // namespace velmora
