/*
 * Builds a top bar over a scrolling column and refills that column whenever the model changes.
 * scheduleRefill() merges requests into one refill(), which makes a new content widget, lets
 * fill() populate it and swaps it for the old one. addButton() and addNote() add to the column
 * refill() has just made, so they need a refill to have begun. Cards from setCard() sit beside the
 * content in the holder's layout and survive each swap.
 */
#include "PlaceholderScreen.h"

#include "AppModel.h"
#include "DarkScrollArea.h"
#include "DragGuard.h"
#include "KitFont.h"
#include "L10n.h"
#include "PlainText.h"
#include "OneLineLabel.h"
#include "VT.h"
#include "VantelButton.h"
#include "VantelTopBar.h"
#include "WindowPinButton.h"

#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

PlaceholderScreen::PlaceholderScreen(AppModel &model, bool showsBack, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_topBar(new VantelTopBar(QString(), true, this))
    , m_body(new QVBoxLayout(this))
{
    if (showsBack) {
        auto *back = new VantelButton(VantelSecondaryButtonStyle{}, QString(), QStringLiteral("chevron.left"));
        back->setToolTip(PlainText::toolTip(L10n::tr(QStringLiteral("chrome.back"), m_model.language())));
        connect(back, &QAbstractButton::clicked, &m_model, &AppModel::goBack);
        m_topBar->setLeading(back);
    }
    auto *pin = new WindowPinButton(m_model.isPinned());
    connect(pin, &QAbstractButton::clicked, &m_model, &AppModel::togglePinned);
    // The button is the connection's context, so the connection ends with it and the lambda cannot
    // use a deleted pin.
    connect(&m_model, &AppModel::isPinnedChanged, pin, [this, pin] { pin->setPinned(m_model.isPinned()); });
    m_topBar->setTrailing(pin);

    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    m_body->addWidget(m_topBar);
    auto *scroll = new DarkScrollArea(this);
    m_body->addWidget(scroll, 1);
    auto *holder = new QWidget;
    m_holderLayout = new QVBoxLayout(holder);
    // Needs m_holderLayout, so it comes after the layout is made.
    applyMargins();
    connect(&m_model, &AppModel::isPinnedChanged, this, &PlaceholderScreen::applyMargins);
    m_holderLayout->setSpacing(14);
    // An empty first content, so that refill() has a widget to replace from the start.
    m_content = new QWidget(holder);
    m_holderLayout->addWidget(m_content, 0, Qt::AlignTop);
    m_holderLayout->addStretch(1);
    scroll->setContentWidget(holder);

    connect(&m_model, &AppModel::changed, this, &PlaceholderScreen::scheduleRefill);
    // Deferred, so the first fill() runs from the event loop once construction is over, a derived
    // class's part included.
    scheduleRefill();
}

void PlaceholderScreen::applyMargins()
{
    // The narrow pinned panel leaves the cards more of its width.
    const int horizontal = m_model.isPinned() ? 16 : 24;
    m_holderLayout->setContentsMargins(horizontal, 18, horizontal, 18);
}

void PlaceholderScreen::scheduleRefill()
{
    if (m_refillScheduled)
        return;
    // Three changes before the timer fires lead to one refill.
    m_refillScheduled = true;
    QTimer::singleShot(0, this, &PlaceholderScreen::refill);
}

void PlaceholderScreen::refill()
{
    // Cleared before fill(), so a model change made during the filling schedules another refill
    // and is not lost.
    m_refillScheduled = false;
    QWidget *old = m_content;
    auto *holder = old->parentWidget();
    m_content = new QWidget(holder);
    m_column = new QVBoxLayout(m_content);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(8);
    fill();
    // The layout hands back the old widget's item, which is the caller's to delete.
    delete m_holderLayout->replaceWidget(old, m_content);
    // Deletion waits for the event loop, so the old content is hidden now to keep it from showing
    // along with the new.
    old->hide();
    old->deleteLater();
    m_content->show();
}

void PlaceholderScreen::setTitle(const QString &title)
{
    m_topBar->setTitle(title);
}

void PlaceholderScreen::addButton(const QString &title, std::function<void()> action, bool primary)
{
    VantelButton *button = primary ? new VantelButton(VantelPrimaryButtonStyle{}, title)
                                   : new VantelButton(VantelSecondaryButtonStyle{}, title);
    connect(button, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    m_column->addWidget(button, 0, Qt::AlignLeft);
}

void PlaceholderScreen::setCard(QWidget *card)
{
    // Index 0 puts the card above the content; a second card would go above the first.
    m_holderLayout->insertWidget(0, card);
}

void PlaceholderScreen::showCard(QWidget *card, bool shown)
{
    // Showing is immediate, but a request to hide is dropped while the card is being dragged, and
    // the card then stays visible until a later call hides it.
    if (shown || !DragGuard::isDragInProgress(card))
        card->setVisible(shown);
}

void PlaceholderScreen::addNote(const QString &text)
{
    auto *note = new OneLineLabel(text, KitFont::system(12, QFont::Normal, m_model.language()), VT::textSecondary());
    m_column->addWidget(note);
}

} // namespace velmora
