#include "VantelTopBar.h"

#include "AppLanguageEnvironment.h"
#include "BarSlot.h"
#include "FocusOrder.h"
#include "Hairline.h"
#include "KitFont.h"
#include "OneLineLabel.h"
#include "PrimaryMenuButton.h"
#include "TopBarChrome.h"
#include "VT.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

namespace velmora {

namespace {
constexpr int barHeight = 40;
constexpr int windowControlsWidth = 76;  // the window's own buttons sit there
constexpr int rowSpacing = 10;
} // namespace

VantelTopBar::VantelTopBar(const QString &title, bool showDivider, QWidget *parent)
    : BarSlots(parent),
      m_title(new OneLineLabel(title, KitFont::system(13.5, QFont::DemiBold, AppLanguageEnvironment::of(this)),
                               VT::textPrimary(), this)),
      m_menuButton(new PrimaryMenuButton(this)),
      m_showDivider(showDivider)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A press on the title is a press on the bar: it drags the window.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setVisible(!title.isEmpty());
    m_menuButton->hide();  // until the bar finds its window's menu
    // The window's controls take a fixed room, and the row's spacing follows it like any other
    // item's (a spacer item would take none).
    auto *controlsRoom = new QWidget(this);
    controlsRoom->setFixedWidth(windowControlsWidth);
    controlsRoom->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 14, 0);
    row->setSpacing(rowSpacing);
    row->addWidget(controlsRoom);
    row->addWidget(leadingSlot());
    row->addWidget(m_title, 0);
    row->addItem(new QSpacerItem(8, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(trailingSlot());
    row->addWidget(m_menuButton);
    adoptChrome();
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
    placeDragArea(area);
}

void VantelTopBar::placeDragArea(QWidget *area)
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

void VantelTopBar::adoptChrome()
{
    TopBarChrome *chrome = TopBarChrome::of(this);
    m_menuButton->setVisible(chrome && chrome->primaryMenu());
    // A drag area the screen set stays; one from the chrome is made once per bar.
    if (chrome && !m_dragArea)
        placeDragArea(chrome->createWindowDragArea());
}

QList<QWidget *> VantelTopBar::tabOrder() const
{
    return FocusOrder::tabStops(leadingSlot()) + FocusOrder::tabStops(trailingSlot()) + QList<QWidget *>{m_menuButton};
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
    // The bar may join its window late: screens are built first and placed in the window after.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        adoptChrome();
    return QWidget::event(event);
}

void VantelTopBar::paintEvent(QPaintEvent *)
{
    if (!m_showDivider)
        return;
    QPainter painter(this);
    Hairline::paint(painter, QRectF(0, height() - Hairline::thickness, width(), Hairline::thickness));
}

} // namespace velmora
