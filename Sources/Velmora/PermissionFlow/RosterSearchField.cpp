#include "RosterSearchField.h"

#include "AppLanguageEnvironment.h"
#include "KitFont.h"
#include "ShapePainter.h"
#include "SymbolButton.h"
#include "SymbolView.h"
#include "VT.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace velmora {

RosterSearchField::RosterSearchField(const Style &style, QWidget *parent)
    : QWidget(parent), m_style(style),
      m_symbol(new SymbolView(QStringLiteral("magnifyingglass"), style.symbolPoints, VT::textTertiary(), this)),
      m_edit(new QLineEdit(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(style.capsule ? 10 : 0, 0, style.capsule ? 8 : 0, 0);
    row->setSpacing(6);
    row->addWidget(m_symbol);
    row->addWidget(m_edit, 1);

    m_edit->setFrame(false);
    m_edit->setAcceptDrops(false);
    m_edit->setClearButtonEnabled(false);
    m_edit->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; padding: 0; color: %1; }")
                              .arg(VT::textPrimary().name(QColor::HexArgb)));
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::PlaceholderText, VT::textTertiary());
    m_edit->setPalette(palette);
    connect(m_edit, &QLineEdit::textEdited, this, &RosterSearchField::textEdited);

    if (style.capsule) {
        setFixedHeight(26);
        m_clear = new SymbolButton(QStringLiteral("xmark.circle.fill"), 11, VT::textTertiary(), this);
        m_clear->hide();
        row->addWidget(m_clear);
        connect(m_clear, &QAbstractButton::clicked, this, [this] {
            m_edit->clear();
            m_clear->hide();
            emit textEdited(QString());
        });
        connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_clear->setVisible(!text.isEmpty()); });
    }
    applyFont();
}

QWidget *RosterSearchField::clearButton() const
{
    return m_clear;
}

void RosterSearchField::setPlaceholder(const QString &placeholder)
{
    m_edit->setPlaceholderText(placeholder);
    m_edit->setAccessibleName(placeholder);
}

void RosterSearchField::setClearHelp(const QString &help)
{
    if (m_clear)
        m_clear->setHelp(help);
}

void RosterSearchField::setText(const QString &text)
{
    if (text != m_edit->text())
        m_edit->setText(text);
}

QString RosterSearchField::text() const
{
    return m_edit->text();
}

void RosterSearchField::applyFont()
{
    m_edit->setFont(KitFont::system(m_style.fieldPoints, QFont::Normal, AppLanguageEnvironment::of(this)));
}

bool RosterSearchField::event(QEvent *event)
{
    if (AppLanguageEnvironment::isLanguageEvent(event))
        applyFont();
    return QWidget::event(event);
}

void RosterSearchField::paintEvent(QPaintEvent *)
{
    if (!m_style.capsule)
        return;
    QPainter painter(this);
    const QRectF capsule = rect();
    const qreal radius = ShapePainter::capsuleRadius(capsule);
    ShapePainter::fill(painter, capsule, radius, VT::black(0.24));
    ShapePainter::strokeInside(painter, capsule, radius, VT::white(0.07), 0.6);
}

} // namespace velmora
