/*
 * Builds the widgets once in the constructor and from then on just refills them. A change of the
 * model queues sync(), which rebuilds the state, fetches or creates the tiles through tilesFor(),
 * drops stale ones, hands the cells to both grids and sets the footer. Resizes of the scroll
 * viewport take a shorter path: the event filter calls applyColumns(), which works from the state
 * of the last sync. Clicks go straight to the model and come back as another change, so no handler
 * here alters the shown content itself.
 */
#include "PermissionPickerView.h"

#include "AmbientGlowBody.h"
#include "AppModel.h"
#include "BottomScrollFadeMask.h"
#include "DarkScrollArea.h"
#include "FooterActionButton.h"
#include "HairlineBentoGrid.h"
#include "KitFont.h"
#include "L10n.h"
#include "OneLineLabel.h"
#include "PermissionMatrixTile.h"
#include "PickerSectionHeader.h"
#include "ReadingOrderFocus.h"
#include "StackLayout.h"
#include "TopChromeCapsuleButton.h"
#include "VT.h"
#include "VantelFooterBar.h"
#include "VantelTopBar.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

namespace {
constexpr int maximumContentWidth = 764;

} // namespace

PermissionPickerView::PermissionPickerView(AppModel &model, QWidget *parent)
    : QWidget(parent), m_model(model), m_topBar(new VantelTopBar(QString(), true)),
      m_home(new TopChromeCapsuleButton(QStringLiteral("chevron.left"))), m_scroll(new DarkScrollArea),
      m_content(new QWidget), m_dragHeader(new PickerSectionHeader), m_dragGrid(new HairlineBentoGrid),
      m_triggerSection(nullptr), m_triggerHeader(new PickerSectionHeader), m_triggerGrid(new HairlineBentoGrid),
      m_footer(new VantelFooterBar(false)),
      m_footerTotal(new OneLineLabel(QString(), QFont(), VT::textTertiary())),
      m_footerDot(new OneLineLabel(QStringLiteral("\u00b7"), QFont(), VT::textTertiary())),
      m_footerCovered(new OneLineLabel(QString(), QFont(), VT::textSecondary())),
      m_back(new FooterActionButton(QString(), QString(), QStringLiteral("Esc")))
{
    QVBoxLayout *column = StackLayout::column(this, 0);
    m_topBar->setLeading(m_home);
    column->addWidget(m_topBar);

    auto *body = new AmbientGlowBody;
    StackLayout::column(body, 0)->addWidget(m_scroll);
    column->addWidget(body, 1);

    // The column of sections, at most 764 wide, centred in the viewport.
    auto *holder = new QWidget;
    QHBoxLayout *centring = StackLayout::row(holder, 0);
    centring->addStretch(1);
    // The large stretch factor gives the content nearly all the width until it reaches its
    // maximum; what is left then goes in equal parts to the two side stretches, which centres it.
    centring->addWidget(m_content, 100);
    centring->addStretch(1);
    // The side margins of 28 lie inside this widget, so they are added to the limit: 764 + 56 =
    // 820. Change them together with the margins set below, or the tiles get a different maximum
    // width.
    m_content->setMaximumWidth(maximumContentWidth + 2 * 28);
    auto *sections = new QVBoxLayout(m_content);
    sections->setContentsMargins(28, 18, 28, 34);
    sections->setSpacing(26);
    sections->addWidget(StackLayout::columnOf(10, {m_dragHeader, m_dragGrid}));
    m_triggerSection = StackLayout::columnOf(10, {m_triggerHeader, m_triggerGrid});
    sections->addWidget(m_triggerSection);
    sections->addStretch(1);
    m_scroll->setContentWidget(holder);
    // The column count depends on the viewport's width, not on this widget's, so the viewport's
    // own resize events are the ones to watch.
    m_scroll->viewport()->installEventFilter(this);
    BottomScrollFadeMask::apply(m_scroll, 16);

    m_footer->setLeading(StackLayout::rowOf(6, {m_footerTotal, m_footerDot, m_footerCovered}));
    m_footer->setTrailing(m_back);
    column->addWidget(m_footer);

    connect(m_home, &QAbstractButton::clicked, &m_model, &AppModel::goHome);
    connect(m_back, &QAbstractButton::clicked, &m_model, &AppModel::goHome);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape acts while the focus is in this view or one of its children, so it does not fire for
    // other parts of the window.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, &m_model, &AppModel::goHome);
    connect(&m_model, &AppModel::changed, this, &PermissionPickerView::scheduleSync);
    // This signal reports focus moves in the whole application, and the new widget is null when
    // the focus leaves it, hence both tests. Without the scroll, tabbing could land on a tile
    // outside the visible area.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && m_content->isAncestorOf(now))
            m_scroll->ensureWidgetVisible(now);
    });
    // Run directly rather than scheduled, so that texts, tiles and state are filled in before the
    // constructor returns.
    sync();
}

void PermissionPickerView::scheduleSync()
{
    // Several change signals in one turn of the event loop end in a single sync: the first sets
    // the flag and starts the timer, the others return here.
    if (m_syncScheduled)
        return;
    m_syncScheduled = true;
    QTimer::singleShot(0, this, &PermissionPickerView::sync);
}

// Brings the view up to date before returning. A timer already queued is not cancelled; it still
// fires and runs one more pass, which rebuilds the same content if the model has not changed.
void PermissionPickerView::syncNow()
{
    sync();
}

// Returns the section's tiles in section order, reusing the widget kept under each permission id.
// Reuse leaves the existing click connection in place, so a tile is connected once, when it is
// created.
QList<QWidget *> PermissionPickerView::tilesFor(const PermissionPickerSection &section)
{
    QList<QWidget *> cells;
    for (const PermissionMatrixTileInputs &inputs : section.tiles) {
        PermissionMatrixTile *tile = m_tiles.value(inputs.permission.id);
        if (!tile) {
            tile = new PermissionMatrixTile(inputs);
            // The id is captured by value because inputs refers to an element of the section,
            // which is gone by the time of a later click.
            connect(tile, &QAbstractButton::clicked, this,
                    [this, id = inputs.permission.id] { m_model.openPermissionStage(id); });
            m_tiles.insert(inputs.permission.id, tile);
        } else {
            tile->setInputs(inputs);
        }
        cells.append(tile);
    }
    return cells;
}

void PermissionPickerView::sync()
{
    // Cleared before the work starts, so a change signalled while the sync runs can queue a new
    // one instead of being lost.
    m_syncScheduled = false;
    m_state = PermissionPickerState::build(m_model);
    const AppLanguage lang = m_model.language();
    m_topBar->setTitle(L10n::tr(QStringLiteral("permFlow.title"), lang));
    m_home->setTitle(L10n::tr(QStringLiteral("common.home"), lang));
    m_back->setTitle(L10n::tr(QStringLiteral("common.back"), lang));

    m_dragHeader->setContent(m_state.drag.title, m_state.drag.subtitle, m_state.drag.count);
    const QList<QWidget *> dragCells = tilesFor(m_state.drag);
    QList<QWidget *> triggerCells;
    m_triggerSection->setVisible(m_state.trigger.has_value());
    if (m_state.trigger) {
        m_triggerHeader->setContent(m_state.trigger->title, m_state.trigger->subtitle, m_state.trigger->count);
        triggerCells = tilesFor(*m_state.trigger);
    }
    // Tiles of permissions the configuration no longer has go.
    for (auto it = m_tiles.begin(); it != m_tiles.end();) {
        // A tile stays when either section listed it in this pass, so both cell lists have to be
        // complete before this loop.
        if (dragCells.contains(it.value()) || triggerCells.contains(it.value())) {
            ++it;
            continue;
        }
        it.value()->hide();
        // Deletion waits for the event loop, so the pointer is still valid while the grids swap
        // their old cells for the new ones below. The tile is hidden at once so that it does not
        // show in the meantime.
        it.value()->deleteLater();
        it = m_tiles.erase(it);
    }
    m_dragGrid->setCells(dragCells);
    m_triggerGrid->setCells(triggerCells);
    // Needed here as well as on a resize, because the number of trigger tiles may have changed
    // while the width did not.
    applyColumns();

    const QFont footerFont = KitFont::system(11.5, QFont::Normal, lang);
    for (OneLineLabel *label : {m_footerTotal, m_footerDot, m_footerCovered})
        label->setTextFont(footerFont);
    m_footerTotal->setText(m_state.footerTotal);
    m_footerCovered->setText(m_state.footerCovered.value_or(QString()));
    // The dot separates the two footer texts, so it goes away together with the second one when no
    // permission has a mark.
    m_footerDot->setVisible(m_state.footerCovered.has_value());
    m_footerCovered->setVisible(m_state.footerCovered.has_value());
}

void PermissionPickerView::applyColumns()
{
    // Without a trigger section the count is 0, which yields one column for the hidden grid on a
    // wide viewport.
    const PermissionPickerState::Columns columns = PermissionPickerState::columns(
        m_scroll->viewport()->width(), m_state.trigger ? m_state.trigger->tiles.size() : 0);
    m_dragGrid->setColumns(columns.drag);
    m_triggerGrid->setColumns(columns.trigger);
}

bool PermissionPickerView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        applyColumns();
    // The event is observed, not consumed: the base class returns false, so the viewport still
    // handles its own resize.
    return QWidget::eventFilter(watched, event);
}

QList<QWidget *> PermissionPickerView::tabOrder() const
{
    return ReadingOrderFocus::order({m_topBar, m_content, m_footer});
}

} // namespace velmora
