/*
 * Arranges the magnifier, the field and the chips or clear button in one row, and paints the strip
 * behind them. It does no searching: the owner connects to the parts through their getters and
 * calls showScopeChips to swap the end of the row.
 */
#include "AppPickerSearchBar.h"

#include "AppPickerScopeChips.h"
#include "SearchClearButton.h"
#include "SymbolView.h"
#include "VT.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace velmora {

AppPickerSearchBar::AppPickerSearchBar(QWidget *parent)
    : QWidget(parent)
    , m_magnifier(new SymbolView(QStringLiteral("magnifyingglass"), 14.5, VT::textTertiary(), this))
    , m_field(new QLineEdit(this))
    , m_clear(new SearchClearButton(this))
    , m_chips(new AppPickerScopeChips(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_field->setFrame(false);
    m_field->setAcceptDrops(false);
    m_field->setClearButtonEnabled(false);
    m_field->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; color: %1;"
                                          " selection-background-color: %2; }")
                               .arg(VT::textPrimary().name(QColor::HexArgb), VT::white(0.22).name(QColor::HexArgb)));
    QPalette palette = m_field->palette();
    palette.setColor(QPalette::PlaceholderText, VT::textTertiary());
    m_field->setPalette(palette);
    // Focus events go to the field and not to this widget, so the field is watched to tint the
    // magnifier.
    m_field->installEventFilter(this);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(18, 12, 18, 12);
    row->setSpacing(10);
    row->addWidget(m_magnifier, 0, Qt::AlignVCenter);
    row->addWidget(m_field, 1);
    row->addWidget(m_clear, 0, Qt::AlignVCenter);
    row->addWidget(m_chips, 0, Qt::AlignVCenter);
    // Starts as showScopeChips(true) would leave it, with the chips in place and the clear button
    // hidden.
    m_clear->hide();
}

void AppPickerSearchBar::setFieldFont(const QFont &font)
{
    m_field->setFont(font);
}

void AppPickerSearchBar::showScopeChips(bool shown)
{
    m_chips->setVisible(shown);
    m_clear->setVisible(!shown);
}

bool AppPickerSearchBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_magnifier->setColor(m_field->hasFocus() ? VT::textSecondary() : VT::textTertiary());
    // The focus events are only observed. Returning true for them would keep them from the field,
    // which needs them for its caret.
    return QWidget::eventFilter(watched, event);
}

void AppPickerSearchBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), VT::black(0.12));
    painter.setRenderHint(QPainter::Antialiasing);
    // A hairline half a point high, flush with the bottom edge; antialiasing lets it cover part of
    // a pixel.
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), VT::hairline());
}

} // namespace velmora
