/*
 * Shows a searchable list of the installed apps, each row marked when the app is among the agents.
 * Typing and model changes both go through `scheduleSync` to `sync`, which rebuilds the wanted
 * order and touches the layout only if that order differs. Clicks change nothing here directly:
 * they call the model, whose change signal brings the new marks back. `m_rows` holds a row for
 * each app met so far and still installed, while `m_order` lists the ids now in the layout.
 */
#include "DarkManageRosterPopover.h"

#include "AppModel.h"
#include "DarkScrollArea.h"
#include "L10n.h"
#include "ManageRosterRow.h"
#include "PlainTextButton.h"
#include "RosterSearch.h"
#include "RosterSearchField.h"
#include "StackLayout.h"
#include "VT.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

namespace {

QWidget *hairline(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(1);
    // A plain widget paints its palette's window colour only with auto-fill on.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, VT::hairline());
    line->setPalette(palette);
    return line;
}

// The search row on its darker band.
class SearchBand final : public QWidget {
public:
    explicit SearchBand(QWidget *parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), VT::black(0.22)); }
};

} // namespace

DarkManageRosterPopover::DarkManageRosterPopover(AppModel &model, QWidget *parent)
    : QFrame(parent, Qt::Popup), m_model(model),
      m_search(new RosterSearchField(RosterSearchField::Style{11.5, 12.5, false})),
      m_list(new QWidget), m_listLayout(new QVBoxLayout(m_list)),
      m_chooseOther(new PlainTextButton(QString(), 11.5, QFont::Medium, VT::textPrimary())),
      m_reset(new PlainTextButton(QString(), 11.5, QFont::Normal, VT::textSecondary()))
{
    setObjectName(QStringLiteral("manageRosterPopover"));
    setFixedWidth(popoverWidth);
    QVBoxLayout *column = StackLayout::column(this, 0);

    auto *band = new SearchBand(this);
    auto *bandRow = new QHBoxLayout(band);
    bandRow->setContentsMargins(12, 10, 12, 10);
    bandRow->addWidget(m_search);
    column->addWidget(band);
    column->addWidget(hairline(this));

    auto *scroll = new DarkScrollArea(this);
    scroll->setFixedHeight(280);
    m_listLayout->setContentsMargins(6, 6, 6, 6);
    m_listLayout->setSpacing(2);
    // The stretch stays the last item and pushes the rows to the top; `sync` inserts rows by index
    // from 0, always ahead of it.
    m_listLayout->addStretch(1);
    scroll->setContentWidget(m_list);
    column->addWidget(scroll);
    column->addWidget(hairline(this));

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 9, 12, 9);
    bottom->addWidget(m_chooseOther);
    bottom->addStretch(1);
    bottom->addWidget(m_reset);
    column->addLayout(bottom);

    connect(m_search, &RosterSearchField::textEdited, this, &DarkManageRosterPopover::scheduleSync);
    connect(m_chooseOther, &QAbstractButton::clicked, this, [this] { m_model.chooseAppWithPanel(); });
    connect(m_reset, &QAbstractButton::clicked, this, [this] { m_model.resetShelfToAutoDetected(); });
    connect(&m_model, &AppModel::changed, this, &DarkManageRosterPopover::scheduleSync);
    // Fills texts and rows at once, so the popover is complete before it is first shown.
    sync();
}

void DarkManageRosterPopover::popUnder(QWidget *anchor)
{
    // The query lives only while the popover is shown: each opening starts with all apps.
    if (!m_search->text().isEmpty())
        setQuery(QString());
    // The size must be settled first, since the placement below uses `width()` and `height()`.
    adjustSize();
    const QPoint bottomRight = anchor->mapToGlobal(QPoint(anchor->width(), anchor->height() + 6));
    // Lines up the popover's right edge with the anchor's, 6 below it.
    QPoint topLeft(bottomRight.x() - width(), bottomRight.y());
    if (const QScreen *screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        // The inner `qMax` keeps the upper bound from falling below the lower one when the popover
        // is larger than the screen's room; it then starts at the left or top edge. With room from
        // 0 to 1439 and a width of 300, x stays within 0 to 1139.
        topLeft.setX(qBound(room.left(), topLeft.x(), qMax(room.left(), room.right() - width())));
        topLeft.setY(qBound(room.top(), topLeft.y(), qMax(room.top(), room.bottom() - height())));
    }
    move(topLeft);
    show();
}

QString DarkManageRosterPopover::query() const
{
    return m_search->text();
}

void DarkManageRosterPopover::setQuery(const QString &query)
{
    m_search->setText(query);
    // Synchronous, unlike typing, so the rows match the query when this returns.
    sync();
}

QList<ManageRosterRow *> DarkManageRosterPopover::displayedRows() const
{
    QList<ManageRosterRow *> rows;
    for (const QString &id : m_order)
        rows.append(m_rows.value(id));
    return rows;
}

// Merges a burst of signals into one pass in a later turn of the event loop. A change reported
// during a row's click is thus handled after the click has returned, not while the row is still
// emitting.
void DarkManageRosterPopover::scheduleSync()
{
    if (m_syncScheduled)
        return;
    m_syncScheduled = true;
    QTimer::singleShot(0, this, &DarkManageRosterPopover::sync);
}

void DarkManageRosterPopover::sync()
{
    // Cleared at the start, so a change arriving during the pass schedules another one.
    m_syncScheduled = false;
    const AppLanguage language = m_model.language();
    m_search->setPlaceholder(L10n::tr(QStringLiteral("permFlow.popoverSearchPlaceholder"), language));
    m_chooseOther->setTitle(L10n::tr(QStringLiteral("permFlow.popoverChooseOther"), language));
    m_reset->setTitle(L10n::tr(QStringLiteral("permFlow.popoverResetDefault"), language));

    QSet<QString> agentSet;
    for (const InstalledApp &app : m_model.agentApps())
        agentSet.insert(app.id());
    // Taken from all apps rather than the filtered ones: it separates rows to delete from rows the
    // search merely hides.
    QSet<QString> installed;
    for (const InstalledApp &app : m_model.apps())
        installed.insert(app.id());
    QStringList order;
    for (const InstalledApp &app : RosterSearch::filter(m_model.apps(), m_search->text())) {
        ManageRosterRow *row = m_rows.value(app.id());
        if (!row) {
            row = new ManageRosterRow(app, false, m_list);
            row->hide();
            // Connected once, on creation; later passes reuse the row and only refresh its app and
            // mark.
            connect(row, &QAbstractButton::clicked, this, [this, row] { toggle(row); });
            m_rows.insert(app.id(), row);
        }
        row->setApp(app);
        row->setIncluded(agentSet.contains(app.id()));
        order.append(app.id());
    }
    // Rows of apps no longer installed go; those the search hides wait, hidden.
    for (auto it = m_rows.begin(); it != m_rows.end();) {
        if (installed.contains(it.key())) {
            ++it;
            continue;
        }
        m_listLayout->removeWidget(it.value());
        // Hidden straight away, because `deleteLater` leaves the row alive until control returns
        // to the event loop.
        it.value()->hide();
        it.value()->deleteLater();
        it = m_rows.erase(it);
    }
    // Typing that leaves the same matches, or a change of marks alone, ends here without moving a
    // widget.
    if (order == m_order)
        return;
    for (const QString &id : std::as_const(m_order)) {
        // The id may belong to a row just erased above, in which case the lookup gives null.
        if (ManageRosterRow *row = m_rows.value(id)) {
            m_listLayout->removeWidget(row);
            row->hide();
        }
    }
    // With all old rows out, each index is also the layout position. Going from A, B, C to A, C
    // takes out all three, then puts A at 0 and C at 1, with the stretch after them.
    for (qsizetype index = 0; index < order.size(); ++index) {
        ManageRosterRow *row = m_rows.value(order.at(index));
        m_listLayout->insertWidget(int(index), row);
        row->show();
    }
    m_order = order;
}

void DarkManageRosterPopover::toggle(ManageRosterRow *row)
{
    // The mark the row shows when clicked decides, whatever a sync may bring meanwhile.
    if (row->isIncluded())
        m_model.removeFromShelf(row->app().id());
    else
        m_model.pinToShelf(row->app().url);
}

void DarkManageRosterPopover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), VT::canvasTint());
    painter.setPen(VT::white(0.1));
    // The half-pixel inset centres the one-pixel line on the outermost pixels; without it the
    // right and bottom lines would fall outside the widget.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

} // namespace velmora
