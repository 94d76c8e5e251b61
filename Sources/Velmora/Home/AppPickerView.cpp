/*
 * Builds the picker screen and keeps its widgets in line with the model and with the screen's own
 * scope, query and highlight. Changes in the model or the field go through m_sync, while scope and
 * arrow keys call sync directly; either way m_state is rebuilt and pushed into the widgets. Code
 * acting on the highlighted app reads it through state(), which flushes first, so Return right
 * after typing uses the new text. The opening rules are applied at most once, and not after the
 * user has acted during the first scan.
 */
#include "AppPickerView.h"

#include "AppModel.h"
#include "AppPickerEmptyState.h"
#include "AppPickerListView.h"
#include "AppPickerScopeChip.h"
#include "AppPickerScopeChips.h"
#include "AppPickerSearchBar.h"
#include "CoalescedSync.h"
#include "FooterActionButton.h"
#include "KitFont.h"
#include "OneLineLabel.h"
#include "SearchClearButton.h"
#include "TopChromeCapsuleButton.h"
#include "VT.h"
#include "VantelFooterBar.h"
#include "VantelTopBar.h"
#include "WindowDragArea.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace velmora {

namespace {
constexpr int focusDelayMs = 50;

QShortcut *screenKey(QWidget *screen, Qt::Key key, std::function<void()> action)
{
    // Fires wherever the focus is inside the screen, the search field included.
    auto *shortcut = new QShortcut(QKeySequence(key), screen);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    // A held arrow keeps moving the highlight. Escape fires once per press, so holding it cannot
    // clear the search and then leave the screen as well.
    shortcut->setAutoRepeat(key != Qt::Key_Escape);
    QObject::connect(shortcut, &QShortcut::activated, screen, std::move(action));
    return shortcut;
}
} // namespace

AppPickerView::AppPickerView(AppModel &model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_topBar(new VantelTopBar(QString(), true))
    , m_home(new TopChromeCapsuleButton(QStringLiteral("chevron.left")))
    , m_other(new TopChromeCapsuleButton(QStringLiteral("plus")))
    , m_searchBar(new AppPickerSearchBar)
    , m_list(new AppPickerListView)
    , m_empty(new AppPickerEmptyState)
    , m_count(new OneLineLabel(QString(), QFont(), VT::textTertiary()))
    , m_back(new FooterActionButton(QString(), QString(), QStringLiteral("Esc")))
    , m_start(new FooterActionButton(QString(), QStringLiteral("arrow.right"), QStringLiteral("\u21A9"), true))
    , m_sync(new CoalescedSync(this, [this] { sync(); }))
{
    m_topBar->setWindowDragArea(new WindowDragArea);
    m_topBar->setLeading(m_home);
    m_topBar->setTrailing(m_other);
    connect(m_home, &QAbstractButton::clicked, &m_model, &AppModel::goHome);
    connect(m_other, &QAbstractButton::clicked, &m_model, &AppModel::chooseAppWithPanel);

    QLineEdit *field = m_searchBar->field();
    connect(field, &QLineEdit::textChanged, this, [this] {
        // Typing counts as the user's own choice, so a first scan that lands later does not reset
        // the scope and highlight.
        m_touched = true;
        m_sync->schedule();
    });
    // Opening the guide replaces this screen; the root view deletes it later, never inside here.
    connect(field, &QLineEdit::returnPressed, this, &AppPickerView::openActiveApp);
    connect(m_searchBar->clearButton(), &QAbstractButton::clicked, field, &QLineEdit::clear);
    connect(m_searchBar->chips(), &AppPickerScopeChips::scopeChosen, this, &AppPickerView::setScope);

    connect(m_list, &AppPickerListView::appClicked, this, [this](const QString &appPath) {
        // The path is looked up in the list last shown; a click on an app that is no longer in it
        // does nothing.
        for (const InstalledApp &app : std::as_const(m_state.filteredApps)) {
            if (app.id() == appPath) {
                m_model.openAppGuide(app.url);
                return;
            }
        }
    });

    auto *contentHolder = new QWidget;
    m_content = new QStackedLayout(contentHolder);
    m_content->addWidget(m_list);
    m_content->addWidget(m_empty);

    auto *footer = new VantelFooterBar(false);
    footer->setLeading(m_count);
    auto *actions = new QWidget;
    auto *actionsRow = new QHBoxLayout(actions);
    actionsRow->setContentsMargins(0, 0, 0, 0);
    actionsRow->setSpacing(6);
    actionsRow->addWidget(m_back);
    actionsRow->addWidget(m_start);
    footer->setTrailing(actions);
    connect(m_back, &QAbstractButton::clicked, &m_model, &AppModel::goHome);
    connect(m_start, &QAbstractButton::clicked, this, &AppPickerView::openActiveApp);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // These widgets were made without a parent; adding them to the layout makes them children of
    // this screen, which then deletes them.
    column->addWidget(m_topBar);
    column->addWidget(m_searchBar);
    column->addWidget(contentHolder, 1);
    column->addWidget(footer);

    screenKey(this, Qt::Key_Up, [this] { moveSelection(-1); });
    screenKey(this, Qt::Key_Down, [this] { moveSelection(1); });
    screenKey(this, Qt::Key_Escape, [this] { handleEscape(); });

    // Marks the index at once, without waiting for a sync, so that inputs() never pairs the old
    // index with the new list. The syncs themselves come from the two signals connected below.
    connect(&m_model, &AppModel::appsChanged, this, [this] { m_searchIndexStale = true; });
    for (auto change : {&AppModel::changed, &AppModel::languageChanged})
        connect(&m_model, change, m_sync, &CoalescedSync::schedule);

    // An app list still being scanned for the first time gets the opening rules when it lands.
    m_awaitingFirstScan = m_model.apps().isEmpty() && m_model.isScanning();
    // Runs before the first sync, so the first state is already built with the opening scope and
    // highlight.
    if (!m_awaitingFirstScan)
        applyAppearance();
    sync();
}

QString AppPickerView::query() const
{
    return m_searchBar->field()->text();
}

void AppPickerView::applyAppearance()
{
    // Without agent apps the default scope would open on an empty list, so all apps are shown.
    // With no apps at all the scope stays as it is.
    if (m_model.agentApps().isEmpty() && !m_model.apps().isEmpty())
        m_scope = AppPickerScope::all;
    // Filtered after the scope is settled, since the first row depends on it.
    const QList<InstalledApp> rows = AppPickerState::filter(inputs());
    m_keyboardSelectedID = rows.isEmpty() ? std::nullopt : std::optional<QString>(rows.first().id());
}

void AppPickerView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Focus is requested on the first show only; later shows leave it where it is.
    if (m_focusRequested)
        return;
    m_focusRequested = true;
    // With `this` as context the call is dropped if the screen is deleted before the delay has
    // passed.
    QTimer::singleShot(focusDelayMs, this, [this] { m_searchBar->field()->setFocus(Qt::OtherFocusReason); });
}

AppPickerState::Inputs AppPickerView::inputs() const
{
    AppPickerState::Inputs inputs;
    inputs.apps = m_model.apps();
    inputs.agentApps = m_model.agentApps();
    inputs.recentApps = m_model.recentApps();
    // A stale index is held back, and filter then makes its own if there is a search. This pointer
    // and the progress callback refer to the screen, so the inputs must not outlive it.
    inputs.searchIndex = m_searchIndexStale ? nullptr : &m_searchIndex;
    inputs.scope = m_scope;
    inputs.query = query();
    inputs.keyboardSelectedID = m_keyboardSelectedID;
    inputs.language = m_model.language();
    inputs.now = QDateTime::currentDateTime();
    inputs.progress = [this](const InstalledApp &app) { return m_model.progressSummary(app); };
    return inputs;
}

// The reference is to m_state, which the next sync overwrites; take what is needed from it before
// causing one.
const AppPickerState &AppPickerView::state()
{
    m_sync->flush();
    return m_state;
}

void AppPickerView::setScope(AppPickerScope scope)
{
    m_touched = true;
    m_scope = scope;
    // With no choice stored, the sync highlights the first row of the new scope's list.
    m_keyboardSelectedID.reset();
    // This hands the new scope to the chips, which is what moves their pill.
    sync();
}

void AppPickerView::moveSelection(int delta)
{
    const AppPickerState &current = state();
    // `target` holds its own copy of the identifier, so it is still good after sync() has replaced
    // the state behind `current`.
    const std::optional<QString> target = AppPickerState::movedSelection(current.filteredApps, current.activeIndex, delta);
    if (!target)
        return;
    m_touched = true;
    m_keyboardSelectedID = target;
    ++m_keyboardScrollToken;
    // The rows have to carry the new highlight before the list is centred on it, so this does not
    // wait for a scheduled sync.
    sync();
    m_list->centerOn(*target);
}

void AppPickerView::handleEscape()
{
    // The raw text counts: even a lone space is cleared first, and only the next press goes home.
    if (!query().isEmpty()) {
        m_searchBar->field()->clear();
        return;
    }
    m_model.goHome();
}

void AppPickerView::openActiveApp()
{
    // `active` is a copy, so its url stays valid even if m_state is rebuilt during the call.
    // Without a highlighted row nothing happens.
    if (const std::optional<InstalledApp> active = state().activeApp())
        m_model.openAppGuide(active->url);
}

// False tells the caller that no row was highlighted and nothing was opened.
bool AppPickerView::performPrimaryAction()
{
    if (!state().activeApp())
        return false;
    openActiveApp();
    return true;
}

void AppPickerView::sync()
{
    // The wait ends once the scan stops, even with no apps found, or as soon as apps are listed.
    // This comes before the state is built because applyAppearance may change the scope and
    // highlight.
    if (m_awaitingFirstScan && (!m_model.isScanning() || !m_model.apps().isEmpty())) {
        m_awaitingFirstScan = false;
        if (!m_touched)
            applyAppearance();
    }
    // Rebuilt before inputs() is called below, so the build can use it; syncs with an unchanged
    // list keep the index they have.
    if (m_searchIndexStale) {
        m_searchIndex = AppSearchIndex(m_model.apps());
        m_searchIndexStale = false;
    }
    m_state = AppPickerState::build(inputs());

    const AppLanguage language = m_model.language();
    const auto tr = [this](const char *key) { return m_model.t(QLatin1String(key)); };
    m_topBar->setTitle(tr("picker.title"));
    m_list->setAccessibleName(tr("picker.title"));
    m_home->setTitle(tr("common.home"));
    m_other->setTitle(tr("picker.otherLocation"));

    QLineEdit *field = m_searchBar->field();
    m_searchBar->setFieldFont(KitFont::system(14.5, QFont::Normal, language));
    field->setPlaceholderText(tr("picker.searchPlaceholder"));
    field->setAccessibleName(tr("picker.searchPlaceholder"));
    m_searchBar->clearButton()->setAccessibleName(tr("picker.clearSearch"));
    m_searchBar->clearButton()->setToolTip(tr("picker.clearSearch"));
    m_searchBar->chips()->setLabels(m_state.scopeLabels);
    // Passed on every sync; setCurrent slides only when the scope differs, so repeated syncs do
    // not restart the animation.
    m_searchBar->chips()->setCurrent(m_scope);
    m_searchBar->showScopeChips(m_state.showsScopeChips);

    if (m_state.rows.isEmpty()) {
        m_empty->set(m_state.emptySymbol, m_state.emptyText, KitFont::system(14, QFont::Medium, language));
        m_content->setCurrentWidget(m_empty);
    } else {
        m_content->setCurrentWidget(m_list);
    }
    // Also called without rows, so the list behind the empty state does not keep the old ones.
    m_list->setRows(m_state.rows, language);

    m_count->setTextFont(KitFont::system(11.5, QFont::Normal, language));
    m_count->setText(m_state.footerCount);
    m_back->setTitle(tr("common.back"));
    m_start->setTitle(tr("picker.startGuide"));
    m_start->setVisible(m_state.showsStartButton);
}

} // namespace velmora
