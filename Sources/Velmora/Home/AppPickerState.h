#pragma once

#include "AppLanguage.h"
#include "AppModel.h"
#include "AppPickerRow.h"
#include "AppPickerScope.h"
#include "AppSearchIndex.h"
#include "InstalledApp.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace velmora {

// Everything the app picker shows, derived from the model's lists and the screen's own state
// (scope, search text as typed, the row last chosen by the keyboard). Pure: the screen builds it
// once per change and updates its widgets from it.
struct AppPickerState {
    struct Inputs {
        QList<InstalledApp> apps;
        QList<InstalledApp> agentApps;
        QList<InstalledApp> recentApps;
        // The search index of `apps`; made here when absent (the screen keeps one per list).
        const AppSearchIndex *searchIndex = nullptr;
        AppPickerScope scope = AppPickerScope::agents;
        QString query;
        std::optional<QString> keyboardSelectedID;
        AppLanguage language = AppLanguage::en;
        QDateTime now;
        std::function<AppModel::ProgressSummary(const InstalledApp &)> progress;
    };

    QList<InstalledApp> filteredApps;
    QList<AppPickerRow> rows;            // one per filtered app, in order
    int activeIndex = -1;                // the highlighted row; -1 when there are no rows
    bool showsScopeChips = true;         // while the search text is empty (untrimmed)
    bool showsClearButton = false;       // while it is not
    QList<QString> scopeLabels;          // one per scope, in scope order
    QString emptySymbol;                 // the empty state, shown when there are no rows
    QString emptyText;
    QString footerCount;
    bool showsStartButton = false;       // while an app is highlighted

    static AppPickerState build(const Inputs &inputs);

    // The list of a scope while the search is empty.
    static const QList<InstalledApp> &baseList(const Inputs &inputs);
    // The rows shown: the scope's list for an empty (trimmed) search, else every app whose name or
    // bundle identifier contains it, whatever the scope, in the model's order.
    static QList<InstalledApp> filter(const Inputs &inputs);
    // The highlighted row: the keyboard's choice while it is listed, else the first row.
    static int activeIndexIn(const QList<InstalledApp> &filtered, const std::optional<QString> &keyboardSelectedID);
    // The keyboard's choice after moving `delta` rows from the highlighted one, clamped at both
    // ends; none when there are no rows (nothing changes then).
    static std::optional<QString> movedSelection(const QList<InstalledApp> &filtered, int activeIndex, int delta);

    std::optional<InstalledApp> activeApp() const;
};

} // namespace velmora
