#include "VantelTopBar.h"

#include "AppLanguageEnvironment.h"
#include "BarSlot.h"
#include "KitFont.h"
#include "OneLineLabel.h"
#include "VT.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace velmora {

namespace {
constexpr int barHeight = 40;
constexpr int windowControlsWidth = 76;  // the window's own buttons sit there
} // namespace

VantelTopBar::VantelTopBar(const QString &title, bool showDivider, QWidget *parent)
    : BarSlots(parent),
      m_title(new OneLineLabel(title, KitFont::system(13.5, QFont::DemiBold, AppLanguageEnvironment::of(this)),
                               VT::textPrimary(), this)),
      m_showDivider(showDivider)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A press on the title is a press on the bar: it drags the window.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setVisible(!title.isEmpty());
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 14, 0);
    row->setSpacing(10);
    row->addSpacing(windowControlsWidth);
    row->addWidget(leadingSlot());
    row->addWidget(m_title, 0);
    row->addItem(new QSpacerItem(8, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(trailingSlot());
}

void VantelTopBar::setTitle(const QString &title)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
}

QString VantelTopBar::title() const
{
    return m_title->text();
}

void VantelTopBar::setShowDivider(bool showDivider)
{
    if (showDivider == m_showDivider)
        return;
    m_showDivider = showDivider;
    update();
}

void VantelTopBar::setWindowDragArea(QWidget *area)
{
    if (area == m_dragArea)
        return;
    if (m_dragArea)
        m_dragArea->deleteLater();
    m_dragArea = area;
    if (area) {
        area->setParent(this);
        area->setGeometry(rect());
        area->lower();
        area->show();
    }
}

QSize VantelTopBar::sizeHint() const
{
    return QSize(QWidget::sizeHint().width(), barHeight);
}

void VantelTopBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_dragArea)
        m_dragArea->setGeometry(rect());
}

bool VantelTopBar::event(QEvent *event)
{
    if (AppLanguageEnvironment::isLanguageEvent(event))
        m_title->setTextFont(KitFont::system(13.5, QFont::DemiBold, AppLanguageEnvironment::of(this)));
    return QWidget::event(event);
}

void VantelTopBar::paintEvent(QPaintEvent *)
{
    if (!m_showDivider)
        return;
    QPainter painter(this);
    painter.fillRect(QRectF(0, height() - 0.5, width(), 0.5), VT::hairline());
}

} // namespace velmora
