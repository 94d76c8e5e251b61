/*
 * Derives the picker's contents from one set of inputs and keeps nothing between calls. build
 * filters the apps, finds the highlighted one in the result and then makes a row for each, so
 * indexes refer to the filtered list and not to the model's. filter and movedSelection also work
 * on their own, for choosing an opening row and moving the highlight.
 */
#include "AppPickerState.h"

#include "L10n.h"
#include "RelativeDateText.h"

#include <QHash>

namespace velmora {

// The result refers into `inputs`, so it is valid only as long as they are.
const QList<InstalledApp> &AppPickerState::baseList(const Inputs &inputs)
{
    switch (inputs.scope) {
    case AppPickerScope::agents:
        return inputs.agentApps;
    case AppPickerScope::recent:
        return inputs.recentApps;
    case AppPickerScope::all:
        break;
    }
    return inputs.apps;
}

QList<InstalledApp> AppPickerState::filter(const Inputs &inputs)
{
    const QString trimmed = AppSearchIndex::trimmedQuery(inputs.query);
    if (trimmed.isEmpty())
        return baseList(inputs);
    // Declared out here so that an index made below lives until the matches have been read.
    std::optional<AppSearchIndex> ownIndex;
    const AppSearchIndex *index = inputs.searchIndex;
    // Matches are positions in `apps`, so an index of another size is not used. A changed list of
    // the same length passes this check, so the caller has to pass null for a stale index.
    if (!index || index->size() != inputs.apps.size())
        index = &ownIndex.emplace(inputs.apps);
    QList<InstalledApp> result;
    for (int position : index->matches(trimmed))
        result.append(inputs.apps.at(position));
    return result;
}

int AppPickerState::activeIndexIn(const QList<InstalledApp> &filtered, const std::optional<QString> &keyboardSelectedID)
{
    if (filtered.isEmpty())
        return -1;
    if (keyboardSelectedID) {
        for (int i = 0; i < filtered.size(); ++i) {
            if (filtered.at(i).id() == *keyboardSelectedID)
                return i;
        }
    }
    return 0;
}

std::optional<QString> AppPickerState::movedSelection(const QList<InstalledApp> &filtered, int activeIndex, int delta)
{
    if (filtered.isEmpty())
        return std::nullopt;
    // With 5 rows, moving 1 from row 4 stays on 4 and moving -1 from row 0 stays on 0. An index
    // outside the list gives row 0 whatever the delta.
    const int target = activeIndex < 0 || activeIndex >= filtered.size()
        ? 0
        : std::clamp(activeIndex + delta, 0, int(filtered.size()) - 1);
    return filtered.at(target).id();
}

std::optional<InstalledApp> AppPickerState::activeApp() const
{
    if (activeIndex < 0 || activeIndex >= filteredApps.size())
        return std::nullopt;
    return filteredApps.at(activeIndex);
}

AppPickerState AppPickerState::build(const Inputs &inputs)
{
    const AppLanguage language = inputs.language;
    const auto tr = [language](const char *key, const FormatArgs &args = {}) {
        return L10n::tr(QLatin1String(key), args, language);
    };

    AppPickerState state;
    state.filteredApps = filter(inputs);
    state.activeIndex = activeIndexIn(state.filteredApps, inputs.keyboardSelectedID);
    // The chips go by the raw text while filter trims it: a single space swaps the chips for the
    // clear button but still lists the scope's apps.
    state.showsScopeChips = inputs.query.isEmpty();
    state.showsClearButton = !inputs.query.isEmpty();
    state.scopeLabels = {tr("picker.scopeAgents", {int(inputs.agentApps.size())}), tr("picker.scopeRecent"),
                         tr("picker.scopeAll", {int(inputs.apps.size())})};
    state.footerCount = tr("picker.appCount", {int(state.filteredApps.size())});
    state.showsStartButton = state.activeIndex >= 0;
    if (state.filteredApps.isEmpty()) {
        state.emptySymbol = inputs.query.isEmpty() ? QStringLiteral("square.grid.2x2") : QStringLiteral("magnifyingglass");
        state.emptyText = inputs.query.isEmpty() ? tr("picker.empty") : tr("picker.noMatch", {inputs.query});
    }

    const bool showsDates = inputs.scope == AppPickerScope::recent && inputs.query.isEmpty();
    // One moment serves all rows, so their relative dates agree with each other.
    const QDateTime now = inputs.now.isValid() ? inputs.now : QDateTime::currentDateTime();
    const QString allConfigured = tr("picker.allConfigured");
    // Many rows share a step count: format each count's label once.
    QHash<int, QString> countLabels;
    state.rows.reserve(state.filteredApps.size());
    for (int i = 0; i < state.filteredApps.size(); ++i) {
        const InstalledApp &app = state.filteredApps.at(i);
        // Without a progress callback a row gets the default summary.
        const AppModel::ProgressSummary progress = inputs.progress ? inputs.progress(app) : AppModel::ProgressSummary{};
        auto label = countLabels.find(progress.total);
        if (label == countLabels.end())
            label = countLabels.insert(progress.total, tr("picker.permissionCount", {progress.total}));
        AppPickerRow row;
        row.appPath = app.id();
        row.appName = app.name;
        row.subtitle = showsDates ? RelativeDateText::text(app.recencyDate(), language, now)
                                  : app.bundleIdentifier.value_or(QString());
        // activeIndex was found in this same list, so exactly one row is highlighted whenever
        // there are rows.
        row.isKeyboardSelected = i == state.activeIndex;
        row.doneCount = progress.done;
        row.totalCount = progress.total;
        row.allConfiguredLabel = allConfigured;
        row.permissionCountLabel = *label;
        state.rows.append(std::move(row));
    }
    return state;
}

} // namespace velmora
