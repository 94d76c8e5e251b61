// The permission picker's pure rules: its columns, the rows of its hairline grids, the corner
// indicator and progress bar of a tile, and the sections and footer read from the model.

#include "HairlineBentoGrid.h"
#include "PermFlowFixture.h"
#include "PermissionMatrixIndicator.h"
#include "PermissionPickerState.h"

#include <QtTest>
#include <cmath>

using namespace velmora;

// QTest::addColumn needs a type known to Qt's meta-type system, and the indicator table has a
// column for each of these enums. The macro specializes a Qt template, so it stands at global
// scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(PermissionMatrixIndicator::Kind)
Q_DECLARE_METATYPE(PermissionMatrixIndicator::Tone)

namespace {

using Kind = PermissionMatrixIndicator::Kind;
using Tone = PermissionMatrixIndicator::Tone;

// A grid row as text: the item indices, "-" for an empty cell.
QStringList rowTexts(const QList<QList<std::optional<qsizetype>>> &rows)
{
    // Zero rows give an empty list, not a list with one empty string, which is what the "no items"
    // and "no columns" cases compare with.
    QStringList result;
    for (const auto &row : rows) {
        QStringList cells;
        // The test is whether the cell holds a value, not what the value is, so item 0 prints as
        // "0" and is not taken for a blank.
        for (const auto &cell : row)
            cells.append(cell ? QString::number(*cell) : QStringLiteral("-"));
        result.append(cells.join(QLatin1Char(' ')));
    }
    return result;
}

// Both overloads reduce a list to its ids, so that a section's tiles and the model's definitions
// can be compared for content and order in one step.
QStringList ids(const QList<PermissionMatrixTileInputs> &tiles)
{
    QStringList result;
    for (const PermissionMatrixTileInputs &tile : tiles)
        result.append(tile.permission.id);
    return result;
}

QStringList ids(const QList<PermissionDefinition> &definitions)
{
    QStringList result;
    for (const PermissionDefinition &definition : definitions)
        result.append(definition.id);
    return result;
}

} // namespace

// Most cases here are tables over static functions that need no model: column counts, grid rows,
// the indicator and the progress bar. The remaining ones build a PermissionPickerState from a
// model, mark apps or rewrite the configuration, and compare the result with what the model itself
// lists. A state is read once per build, so a test that changes the model builds again.
class tst_PermFlowPickerState : public QObject {
    Q_OBJECT

private slots:
    void columns_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("triggerCount");
        QTest::addColumn<int>("dragColumns");
        QTest::addColumn<int>("triggerColumns");
        // Together with the 660.0 rows this pins the threshold: 659.9 is still narrow, and 660
        // itself is wide.
        QTest::newRow("narrow") << 659.9 << 5 << 2 << 2;
        // Every ordered comparison with NaN is false, so a check written as "width < 660" would
        // call it wide. The expected result is the narrow layout.
        QTest::newRow("not a number") << qreal(std::nan("")) << 5 << 2 << 2;
        QTest::newRow("wide, one trigger") << 660.0 << 1 << 4 << 1;
        // With no triggers the count is still 1, a lower bound that keeps a column count from
        // becoming zero.
        QTest::newRow("wide, no trigger") << 660.0 << 0 << 4 << 1;
        QTest::newRow("wide, two") << 660.0 << 2 << 4 << 2;
        QTest::newRow("wide, five") << 800.0 << 5 << 4 << 5;
        // Seven triggers are capped at five columns, so the last two need a second row.
        QTest::newRow("wide, seven") << 660.0 << 7 << 4 << 5;
    }
    void columns()
    {
        QFETCH(qreal, width);
        QFETCH(int, triggerCount);
        QFETCH(int, dragColumns);
        QFETCH(int, triggerColumns);
        QCOMPARE(PermissionPickerState::columns(width, triggerCount),
                 (PermissionPickerState::Columns{dragColumns, triggerColumns}));
    }

    void rows_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QStringList>("rows");
        // Seven items in four columns need two rows, 4 + 3, and the last row is padded to full
        // width with one empty cell.
        QTest::newRow("seven in four") << 7 << 4 << QStringList{"0 1 2 3", "4 5 6 -"};
        QTest::newRow("exactly full") << 4 << 2 << QStringList{"0 1", "2 3"};
        QTest::newRow("one in three") << 1 << 3 << QStringList{"0 - -"};
        QTest::newRow("no items") << 0 << 4 << QStringList{};
        // Zero columns must give no rows, so the row count cannot come from an unguarded division
        // by the column count.
        QTest::newRow("no columns") << 3 << 0 << QStringList{};
    }
    void rows()
    {
        QFETCH(int, items);
        QFETCH(int, columns);
        QFETCH(QStringList, rows);
        QCOMPARE(rowTexts(HairlineBentoGrid::rows(items, columns)), rows);
    }

    void indicator_data()
    {
        QTest::addColumn<int>("granted");
        QTest::addColumn<int>("agents");
        QTest::addColumn<bool>("compact");
        QTest::addColumn<bool>("hovering");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("dot");
        QTest::addColumn<Tone>("tone");
        QTest::addColumn<QString>("text");  // count and total as shown
        QTest::addColumn<qreal>("arrowOpacity");
        QTest::newRow("all agents") << 3 << 3 << false << false << Kind::ratio << true << Tone::emerald << "3/3" << 0.0;
        QTest::newRow("one of four") << 1 << 4 << false << false << Kind::ratio << false << Tone::primary << "1/4" << 0.0;
        // The text keeps the raw numbers, "5/3", while the dot and tone are those of a complete
        // tile: completeness means at least as many marks as agents.
        QTest::newRow("more marks than agents") << 5 << 3 << false << false << Kind::ratio << true << Tone::emerald << "5/3"
                                                << 0.0;
        // Without agents there is no ratio to show and nothing to complete, so the marks appear as
        // a bare count with no dot.
        QTest::newRow("marks, no agents") << 2 << 0 << false << false << Kind::count << false << Tone::emerald << "2" << 0.0;
        QTest::newRow("none of four") << 0 << 4 << false << false << Kind::zeroRatio << false << Tone::faint << "0/4" << 0.0;
        // Hovering replaces the "0/4" text with the arrow. The case below has the arrow too, but
        // at opacity 0, because it is not hovered.
        QTest::newRow("none of four, hovered") << 0 << 4 << false << true << Kind::arrow << false << Tone::faint << "" << 0.88;
        QTest::newRow("no agents") << 0 << 0 << false << false << Kind::arrow << false << Tone::faint << "" << 0.0;
        QTest::newRow("compact, some") << 2 << 3 << true << false << Kind::compactCount << false << Tone::emerald << "2" << 0.0;
        // A compact tile drops the total, "3" and not "3/3", and hovering does not bring up the
        // arrow once there is a count.
        QTest::newRow("compact, all") << 3 << 3 << true << true << Kind::compactCount << true << Tone::emerald << "3" << 0.0;
        QTest::newRow("compact, none") << 0 << 3 << true << false << Kind::arrow << false << Tone::faint << "" << 0.0;
    }
    void indicator()
    {
        QFETCH(int, granted);
        QFETCH(int, agents);
        QFETCH(bool, compact);
        QFETCH(bool, hovering);
        QFETCH(Kind, kind);
        QFETCH(bool, dot);
        QFETCH(Tone, tone);
        QFETCH(QString, text);
        QFETCH(qreal, arrowOpacity);
        const PermissionMatrixIndicator indicator = PermissionMatrixIndicator::derive(granted, agents, compact, hovering);
        QCOMPARE(indicator.kind, kind);
        QCOMPARE(indicator.dot, dot);
        QCOMPARE(indicator.tone, tone);
        // The two parts are joined before comparing, so the table fixes what is read on the tile
        // and not which part holds the slash.
        QCOMPARE(indicator.countText + indicator.totalText, text);
        QCOMPARE(indicator.arrowOpacity, arrowOpacity);
    }

    void progress_data()
    {
        QTest::addColumn<int>("granted");
        QTest::addColumn<int>("agents");
        QTest::addColumn<bool>("hasFill");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<qreal>("widthOf200");
        QTest::addColumn<qreal>("widthOf10");
        QTest::newRow("all") << 3 << 3 << true << true << 200.0 << 10.0;
        // A quarter of 200 is 50, but a quarter of 10 would be 2.5 and the table expects 5: a bar
        // with any fill has a minimum width.
        QTest::newRow("a quarter") << 1 << 4 << true << false << 50.0 << 5.0;
        // 5/3 of 200 would be about 333, so the fraction is capped at the full width.
        QTest::newRow("more marks than agents") << 5 << 3 << true << true << 200.0 << 10.0;
        QTest::newRow("none") << 0 << 3 << false << false << 0.0 << 0.0;
        // Marks without agents give no bar, although the indicator still shows their count.
        QTest::newRow("no agents") << 2 << 0 << false << false << 0.0 << 0.0;
    }
    void progress()
    {
        QFETCH(int, granted);
        QFETCH(int, agents);
        QFETCH(bool, hasFill);
        QFETCH(bool, complete);
        QFETCH(qreal, widthOf200);
        QFETCH(qreal, widthOf10);
        const PermissionMatrixProgress progress = PermissionMatrixProgress::derive(granted, agents);
        QCOMPARE(progress.hasFill, hasFill);
        QCOMPARE(progress.complete, complete);
        QCOMPARE(progress.fillWidth(200), widthOf200);
        QCOMPARE(progress.fillWidth(10), widthOf10);
    }

    // The sections follow the model's two lists; counts are agents' marks only, and the footer
    // names the covered permissions only when there is one.
    void sectionsAndFooter()
    {
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        PermissionPickerState state = PermissionPickerState::build(model);
        QCOMPARE(ids(state.drag.tiles), ids(model.dragPermissions()));
        // QVERIFY leaves the test on failure, so the trigger section is not dereferenced below
        // when it is absent.
        QVERIFY(state.trigger);
        QCOMPARE(ids(state.trigger->tiles), ids(model.appTriggeredPermissions()));
        QCOMPARE(state.drag.count, model.dragPermissions().size());
        QVERIFY(!state.drag.tiles.first().compact && state.trigger->tiles.first().compact);
        const int total = int(model.dragPermissions().size() + model.appTriggeredPermissions().size());
        QCOMPARE(state.footerTotal, model.t(QStringLiteral("permFlow.footerTotal"), {total}));
        QVERIFY(!state.footerCovered);

        // Notes is not an agent, so these three marks count as 2 of 3 agents.
        model.markGranted(QStringLiteral("accessibility"), fixture.paths({"Claude", "Codex", "Notes"}));
        // Camera is marked for Notes alone. With no agent's mark it does not count as configured,
        // which keeps configuredPermissions at 1.
        model.markGranted(QStringLiteral("camera"), fixture.paths({"Notes"}));
        state = PermissionPickerState::build(model);
        // This reference points into the state just rebuilt, so it has to be taken after the
        // assignment above.
        const PermissionMatrixTileInputs &accessibility = state.drag.tiles.first();
        QCOMPARE(accessibility.permission.id, QStringLiteral("accessibility"));
        QCOMPARE(accessibility.grantedCount, 2);
        QCOMPARE(accessibility.totalAgents, 3);
        QCOMPARE(state.configuredPermissions, 1);
        QCOMPARE(state.footerCovered, std::optional<QString>(model.t(QStringLiteral("permFlow.footerCovered"), {1})));
    }

    // A tile's help text is the system-name note, else the why, else the title.
    void helpText()
    {
        PermFlowFixture fixture;
        AppModel &model = fixture.model();
        const PermissionPickerState state = PermissionPickerState::build(model);
        for (const PermissionMatrixTileInputs &tile : state.drag.tiles + state.trigger->tiles) {
            const PermissionDefinition &p = tile.permission;
            const QString expected = p.localizedSystemNameNote(model.language())
                                         .value_or(p.localizedWhy(model.language()).value_or(p.localizedTitle(model.language())));
            QCOMPARE(tile.helpText, expected);
        }
        // The loop would also pass if no tile had a note. This makes sure that the second drag
        // tile takes its help from something other than the why.
        QVERIFY(state.drag.tiles.at(1).helpText != state.drag.tiles.at(1).permission.localizedWhy(model.language()));
    }

    void noTriggerPermissions()
    {
        ModelHarness harness;
        // The configuration is rewritten before startScanned, so the model starts with it.
        ModelHarness::writeUserConfig([](QJsonObject &root) {
            QJsonArray kept;
            for (const QJsonValue &value : root.value(QStringLiteral("permissions")).toArray()) {
                // toBool gives false for an absent key, so entries without "dragSupported" are
                // dropped as well.
                if (value.toObject().value(QStringLiteral("dragSupported")).toBool())
                    kept.append(value);
            }
            root.insert(QStringLiteral("permissions"), kept);
        });
        const PermissionPickerState state = PermissionPickerState::build(harness.startScanned());
        // The section is absent altogether, not present with an empty tile list.
        QVERIFY(!state.trigger);
        QVERIFY(!state.drag.tiles.isEmpty());
    }
};

// The moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(tst_PermFlowPickerState)
#include "tst_PermFlowPickerState.moc"
