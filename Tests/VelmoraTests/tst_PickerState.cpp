/*
 * Checks the app picker's logic as plain data, with no widget on screen: what a query and scope
 * list, which row is highlighted, how moves clamp, and which badge, date and surrounding texts
 * result. The tests fill an AppPickerState::Inputs, call a static function on it and compare the
 * value that comes back. The catalogue() list is shared by the filter and screen tests, so its
 * order and its members are part of their expected results. Relative dates are measured from
 * fixedNow rather than the real clock, and texts are read in English, pinned before the first test
 * runs.
 */
#include "AppPickerBadge.h"
#include "AppPickerScope.h"
#include "AppPickerState.h"
#include "L10n.h"
#include "RelativeDateText.h"

#include <QtTest>

using namespace velmora;

namespace {

// Builds an app from its name alone where nothing else matters. The path derives from the name,
// and activeRow needs two builds of the same name to give equal ids, so its rows should have
// distinct names.
InstalledApp app(const QString &name, const QString &bundleID, const QDateTime &modified = {})
{
    InstalledApp made{QStringLiteral("/Applications/") + name + QStringLiteral(".app"), name, {}, {}, {}, {}};
    // An empty bundle id leaves the field untouched instead of storing an empty value; "Untitled"
    // in the catalogue stands for such an app.
    if (!bundleID.isEmpty())
        made.bundleIdentifier = bundleID;
    if (modified.isValid())
        made.modifiedDate = modified;
    return made;
}

// Keeps the list's order, so a comparison with an expected list checks the order as well as the
// members.
QStringList names(const QList<InstalledApp> &apps)
{
    QStringList result;
    for (const InstalledApp &each : apps)
        result.append(each.name);
    return result;
}

// Every scanned app, in the model's order; two of them agents, one recent.
AppPickerState::Inputs catalogue()
{
    AppPickerState::Inputs inputs;
    inputs.apps = {app("Claude", "com.anthropic.claude"), app("ChatGPT", "com.openai.chat"),
                   app("Café Noir", "com.example.noir"), app("Straße Maps", "de.maps.sm"),
                   app("Notes", "com.apple.notes"), app("Untitled", "")};
    // Picked by position: 0 and 1 are Claude and ChatGPT, 4 is Notes. Inserting an app before them
    // changes the agents or the recent app, and screenState also expects the counts 2 and 6.
    inputs.agentApps = {inputs.apps.at(0), inputs.apps.at(1)};
    inputs.recentApps = {inputs.apps.at(4)};
    return inputs;
}

// Noon, so that going back two hours stays on the same day.
const QDateTime fixedNow(QDate(2024, 1, 20), QTime(12, 0));

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. Values must be
// streamed in the order of the addColumn calls and with the column's type, hence the
// AppPickerScope(...) around each scope.
class tst_PickerState : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the test slots and their data functions, so the L10n::tr calls
    // that build expected texts in screenState_data already see English.
    void initTestCase() { L10n::resetForTesting(std::nullopt, QStringList{QStringLiteral("en")}); }

    // The search trims spaces and tabs only, finds names and bundle ids whatever the scope,
    // ignores case but not accents, and keeps the model's order.
    void filter_data()
    {
        QTest::addColumn<AppPickerScope>("scope");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("no search: the agents") << AppPickerScope(AppPickerScope::agents) << "" << QStringList{"Claude", "ChatGPT"};
        QTest::newRow("no search: the recent apps") << AppPickerScope(AppPickerScope::recent) << "" << QStringList{"Notes"};
        QTest::newRow("no search: all") << AppPickerScope(AppPickerScope::all) << ""
                                        << QStringList{"Claude", "ChatGPT", "Café Noir", "Straße Maps", "Notes", "Untitled"};
        // Trims to nothing, so this counts as no search and the recent list stays: Notes alone,
        // not all six apps.
        QTest::newRow("spaces only: the scope's list") << AppPickerScope(AppPickerScope::recent) << " \t " << QStringList{"Notes"};
        // An ideographic space, a no-break space, a tab and a thin space surround the word. Notes
        // is not an agent, so finding it also shows that the search left the scope.
        QTest::newRow("unicode spaces and tabs trimmed")
            << AppPickerScope(AppPickerScope::agents) << QString::fromUtf8("\u3000\u00a0\tnotes\u2009 ") << QStringList{"Notes"};
        // QString::trimmed() would drop the line break and find Notes. Here it stays part of the
        // query, and no name or bundle id contains it.
        QTest::newRow("a trailing line break is kept") << AppPickerScope(AppPickerScope::agents) << "notes\n" << QStringList{};
        QTest::newRow("a leading line break is kept") << AppPickerScope(AppPickerScope::agents) << "\nnotes" << QStringList{};
        QTest::newRow("bundle id") << AppPickerScope(AppPickerScope::agents) << "apple.no" << QStringList{"Notes"};
        QTest::newRow("the scope is ignored while searching")
            << AppPickerScope(AppPickerScope::recent) << "chat" << QStringList{"ChatGPT"};
        QTest::newRow("case ignored") << AppPickerScope(AppPickerScope::agents) << "CLAUDE" << QStringList{"Claude"};
        QTest::newRow("accents count") << AppPickerScope(AppPickerScope::agents) << "cafe" << QStringList{};
        QTest::newRow("accented query") << AppPickerScope(AppPickerScope::agents) << QString::fromUtf8("CAFÉ")
                                        << QStringList{"Café Noir"};
        // The query spells é as e plus a combining accent, while the name is expected to hold it
        // as one character. The two must compare equal although the code points differ, yet plain
        // "cafe" must still miss.
        QTest::newRow("decomposed accent") << AppPickerScope(AppPickerScope::agents) << QString::fromUtf8("cafe\u0301")
                                           << QStringList{"Café Noir"};
        // ß has to fold to two letters to equal SS; a comparison that folds one character to one
        // character would find nothing.
        QTest::newRow("full case folding") << AppPickerScope(AppPickerScope::agents) << "STRASSE" << QStringList{"Straße Maps"};
        // Sorted by name, Café Noir would come first. Straße Maps is left out because its id
        // starts with "de.", and Untitled because it has no id.
        QTest::newRow("model order, not sorted") << AppPickerScope(AppPickerScope::agents) << "com."
                                                 << QStringList{"Claude", "ChatGPT", "Café Noir", "Notes"};
        QTest::newRow("no match") << AppPickerScope(AppPickerScope::all) << "zzz" << QStringList{};
    }
    void filter()
    {
        QFETCH(AppPickerScope, scope);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        AppPickerState::Inputs inputs = catalogue();
        inputs.scope = scope;
        inputs.query = query;
        QCOMPARE(names(AppPickerState::filter(inputs)), expected);
        // The screen's kept index answers the same.
        const AppSearchIndex index(inputs.apps);
        // The index is handed over by address, so it has to live until filter() returns. The first
        // call ran on the same inputs without it, which makes the second a check that both ways
        // agree.
        inputs.searchIndex = &index;
        QCOMPARE(names(AppPickerState::filter(inputs)), expected);
    }

    // The highlight: the keyboard's row while it is listed, else the first; it is remembered
    // while a search hides it and comes back with it.
    void activeRow_data()
    {
        // The expected value is an index into the shown rows, with -1 for no highlight.
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<int>("active");

        QTest::newRow("nothing chosen") << QStringList{"A", "B", "C"} << "" << 0;
        QTest::newRow("chosen and listed") << QStringList{"A", "B", "C"} << "B" << 1;
        // B is the second app of the full list but the first one shown here, so its index is 0:
        // the highlight follows the id, not the old position.
        QTest::newRow("kept across filtering") << QStringList{"B", "C"} << "B" << 0;
        QTest::newRow("filtered out: the first row") << QStringList{"A", "C"} << "B" << 0;
        QTest::newRow("listed again") << QStringList{"A", "B", "C"} << "B" << 1;
        QTest::newRow("no rows") << QStringList{} << "B" << -1;
    }
    void activeRow()
    {
        QFETCH(QStringList, shown);
        QFETCH(QString, keyboard);
        QFETCH(int, active);
        QList<InstalledApp> rows;
        for (const QString &name : shown)
            rows.append(app(name, {}));
        // The choice is passed as an id taken from a separately built app, and no choice as
        // nullopt, not as an empty id.
        const std::optional<QString> chosen = keyboard.isEmpty() ? std::nullopt : std::optional<QString>(app(keyboard, {}).id());
        QCOMPARE(AppPickerState::activeIndexIn(rows, chosen), active);
    }

    // Moves are clamped at both ends; with no rows nothing moves.
    void move_data()
    {
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("active");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("target");  // -1: no move

        QTest::newRow("down") << 3 << 0 << 1 << 1;
        QTest::newRow("up") << 3 << 2 << -1 << 1;
        // 2 + 1 would be 3, past the end, and is clamped to 2. The result is still a selection,
        // not "no move", so a caller can tell this case from an empty list.
        QTest::newRow("down on the last row") << 3 << 2 << 1 << 2;
        QTest::newRow("up on the first row") << 3 << 0 << -1 << 0;
        QTest::newRow("one row") << 1 << 0 << 1 << 0;
        QTest::newRow("no rows") << 0 << -1 << 1 << -1;
        // From -1 one step down lands on 0, the first row.
        QTest::newRow("highlight not found: the first row") << 3 << -1 << 1 << 0;
    }
    void move()
    {
        QFETCH(int, rowCount);
        QFETCH(int, active);
        QFETCH(int, delta);
        QFETCH(int, target);
        QList<InstalledApp> rows;
        for (int i = 0; i < rowCount; ++i)
            rows.append(app(QStringLiteral("App %1").arg(i), {}));
        const std::optional<QString> moved = AppPickerState::movedSelection(rows, active, delta);
        // Checked before the optional is read: a target of -1 expects no value at all, and
        // rows.at(-1) would be out of range.
        QCOMPARE(moved.has_value(), target >= 0);
        if (moved)
            QCOMPARE(*moved, rows.at(target).id());
    }

    void badge_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");

        const int all = int(AppPickerBadge::Kind::allConfigured);
        const int count = int(AppPickerBadge::Kind::permissionCount);
        const int partial = int(AppPickerBadge::Kind::partial);
        // With no steps, 0 of 0 could also pass for complete. Nothing done has to win over
        // everything done, so that such an app doesn't read as configured.
        QTest::newRow("no steps") << 0 << 0 << count << "count";
        QTest::newRow("nothing done") << 0 << 5 << count << "count";
        QTest::newRow("some done") << 3 << 7 << partial << "3/7";
        QTest::newRow("all done") << 4 << 4 << all << "all";
        // Surplus marks count as complete; the badge must not show "5/4".
        QTest::newRow("more marks than steps") << 5 << 4 << all << "all";
        QTest::newRow("negative done") << -1 << 2 << count << "count";
    }
    void badge()
    {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(int, kind);
        QFETCH(QString, text);
        QCOMPARE(int(AppPickerBadge::kind(done, total)), kind);
        // "all" and "count" are labels the caller supplies and come back unchanged. Only the
        // partial badge composes its own text, such as "3/7".
        QCOMPARE(AppPickerBadge::text(done, total, QStringLiteral("all"), QStringLiteral("count")), text);
    }

    // A short relative date in the interface language, against a fixed clock.
    void relativeDate_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<AppLanguage>("language");
        QTest::addColumn<QString>("expected");

        QTest::newRow("days, English") << fixedNow.addDays(-3) << AppLanguage(AppLanguage::en) << "3 days ago";
        QTest::newRow("days, Korean") << fixedNow.addDays(-3) << AppLanguage(AppLanguage::ko) << QString::fromUtf8("3일 전");
        QTest::newRow("hours, English") << fixedNow.addSecs(-2 * 3600) << AppLanguage(AppLanguage::en) << "2 hr. ago";
        QTest::newRow("hours, Korean") << fixedNow.addSecs(-2 * 3600) << AppLanguage(AppLanguage::ko)
                                       << QString::fromUtf8("2시간 전");
        // 15 days are two weeks and a day; the odd day is dropped, not shown.
        QTest::newRow("weeks, English") << fixedNow.addDays(-15) << AppLanguage(AppLanguage::en) << "2 wk. ago";
        QTest::newRow("months, Korean") << fixedNow.addMonths(-3) << AppLanguage(AppLanguage::ko)
                                        << QString::fromUtf8("3개월 전");
        QTest::newRow("years, English") << fixedNow.addYears(-2) << AppLanguage(AppLanguage::en) << "2 yr. ago";
        // distantPast() marks an unknown date and must give an empty text, not a huge number of
        // years. An invalid QDateTime is treated alike.
        QTest::newRow("no known date") << InstalledApp::distantPast() << AppLanguage(AppLanguage::en) << "";
        QTest::newRow("invalid date") << QDateTime() << AppLanguage(AppLanguage::ko) << "";
    }
    void relativeDate()
    {
        QFETCH(QDateTime, date);
        QFETCH(AppLanguage, language);
        QFETCH(QString, expected);
        QCOMPARE(RelativeDateText::text(date, language, fixedNow), expected);
    }

    // What the rows and the rest of the screen show for a search and a scope.
    void screenState_data()
    {
        QTest::addColumn<AppPickerScope>("scope");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("subtitles");
        QTest::addColumn<bool>("chips");
        QTest::addColumn<QString>("emptySymbol");
        QTest::addColumn<QString>("emptyText");

        QTest::newRow("recent: dates") << AppPickerScope(AppPickerScope::recent) << "" << QStringList{"3 days ago"} << true
                                       << "" << "";
        // Two spaces are typed text but no search. The list stays the recent one, while the chips
        // hide and the second line changes from the date to the bundle id.
        QTest::newRow("recent, spaces typed: bundle ids") << AppPickerScope(AppPickerScope::recent) << "  "
                                                          << QStringList{"com.apple.notes"} << false << "" << "";
        QTest::newRow("agents: bundle ids") << AppPickerScope(AppPickerScope::agents) << ""
                                            << QStringList{"com.anthropic.claude", "com.openai.chat"} << true << "" << "";
        QTest::newRow("no bundle id: no second line") << AppPickerScope(AppPickerScope::all) << "untitled"
                                                      << QStringList{""} << false << "" << "";
        // The message quotes the query as typed, trailing space included, although matching
        // ignores that space.
        QTest::newRow("no match") << AppPickerScope(AppPickerScope::all) << "zzz " << QStringList{} << false
                                  << "magnifyingglass" << L10n::tr("picker.noMatch", {QStringLiteral("zzz ")});
    }
    void screenState()
    {
        QFETCH(AppPickerScope, scope);
        QFETCH(QString, query);
        QFETCH(QStringList, subtitles);
        QFETCH(bool, chips);
        QFETCH(QString, emptySymbol);
        QFETCH(QString, emptyText);

        AppPickerState::Inputs inputs = catalogue();
        // Only the copy in recentApps gets a date. The same app in apps stays undated, and a row
        // shows the date only in the recent scope with nothing typed.
        inputs.recentApps.first().modifiedDate = fixedNow.addDays(-3);
        inputs.scope = scope;
        inputs.query = query;
        inputs.now = fixedNow;
        // The same progress for every app, so each row's badge must read "1/4" whatever the search
        // lists.
        inputs.progress = [](const InstalledApp &) { return AppModel::ProgressSummary{1, 4}; };
        const AppPickerState state = AppPickerState::build(inputs);
        QStringList shown;
        for (const AppPickerRow &row : state.rows)
            shown.append(row.subtitle);
        QCOMPARE(shown, subtitles);
        QCOMPARE(state.showsScopeChips, chips);
        QCOMPARE(state.showsClearButton, !chips);
        QCOMPARE(state.emptySymbol, emptySymbol);
        QCOMPARE(state.emptyText, emptyText);
        QCOMPARE(state.showsStartButton, !subtitles.isEmpty());
        // The footer counts the rows listed now, unlike the chips below.
        QCOMPARE(state.footerCount, L10n::tr("picker.appCount", {int(subtitles.size())}));
        // The chips count the whole lists, not the search result.
        QCOMPARE(state.scopeLabels, (QList<QString>{L10n::tr("picker.scopeAgents", {2}), L10n::tr("picker.scopeRecent"),
                                                     L10n::tr("picker.scopeAll", {6})}));
        for (const AppPickerRow &row : state.rows) {
            QCOMPARE(row.badgeText(), QStringLiteral("1/4"));
            // No keyboard choice was set, so the first row is the selected one. The state is
            // const, so first() refers to the very element the loop visits and the addresses can
            // be compared.
            QCOMPARE(row.isKeyboardSelected, &row == &state.rows.first());
        }
    }

    // Default inputs have no apps and no query. That gives the message for an empty scope with its
    // own symbol, not the magnifying glass of a search without a match.
    void emptyScope()
    {
        AppPickerState::Inputs inputs;
        const AppPickerState state = AppPickerState::build(inputs);
        QVERIFY(state.rows.isEmpty());
        QCOMPARE(state.activeIndex, -1);
        QVERIFY(!state.activeApp());
        QCOMPARE(state.emptySymbol, QStringLiteral("square.grid.2x2"));
        QCOMPARE(state.emptyText, L10n::tr("picker.empty"));
        QVERIFY(!state.showsStartButton);
    }

    // Pins the exact strings and the order of allCases(). Reading back is case-sensitive, and an
    // unknown or null string gives no scope instead of a default one.
    void scopeRawValues()
    {
        QStringList raw;
        for (AppPickerScope scope : AppPickerScope::allCases())
            raw.append(scope.rawValue());
        QCOMPARE(raw, (QStringList{"agents", "recent", "all"}));
        QCOMPARE(AppPickerScope::fromRawValue(QStringLiteral("recent")), std::optional<AppPickerScope>(AppPickerScope::recent));
        QVERIFY(!AppPickerScope::fromRawValue(QStringLiteral("Recent")));
        QVERIFY(!AppPickerScope::fromRawValue(QString()));
    }
};

// The guiless main creates a QCoreApplication only, so nothing in these tests may build a widget.
// The moc include after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_PickerState)
#include "tst_PickerState.moc"
