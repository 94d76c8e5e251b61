// The guide's pure decisions as tables: which layer shows, the one effective step, the status
// rule, the segment track's geometry and hit test, the header's read-out, the footer, the
// trigger card's cases, the step-two status, the overview's rows and the step transition.

#include "ChecklistState.h"
#include "DirectionalStepTransition.h"
#include "GuideFooterState.h"
#include "GuideLayer.h"
#include "GuideProgressHeaderState.h"
#include "GuideState.h"
#include "GuideStepStatus.h"
#include "KeycapLabel.h"
#include "SegmentHover.h"
#include "SegmentTrackGeometry.h"
#include "StepTwoStatus.h"
#include "TriggerCardState.h"

#include <QtTest>
#include <limits>

using namespace velmora;

// QTest tables keep their cells by metatype, so a type used in addColumn and QFETCH has to be
// known to the meta system. The type streamed into a row must also match its column exactly, which
// is why rows write std::optional<int>(0) or a typed none instead of a bare 0 or std::nullopt.
Q_DECLARE_METATYPE(LivePermissionStatus)
Q_DECLARE_METATYPE(GuideLayer)
Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(std::optional<DragProtectionReason>)

namespace {

using Live = LivePermissionStatus;

// Flattens a footer button into one string so a table row can state the whole look: title key,
// [symbol], <keycap>, then the two style words, in that fixed order and with empty parts left out.
// A granted last step reads "guide.finish [checkmark] <→> prominent emerald". The action is not
// part of the text; footerActions checks it.
QString describe(const std::optional<GuideFooterButton> &button)
{
    if (!button)
        return QStringLiteral("-");
    QString text = button->title.key;
    if (!button->symbol.isEmpty())
        text += QStringLiteral(" [") + button->symbol + u']';
    if (!button->keycap.isEmpty())
        text += QStringLiteral(" <") + button->keycap + u'>';
    if (button->prominent)
        text += QStringLiteral(" prominent");
    if (button->emerald)
        text += QStringLiteral(" emerald");
    return text;
}

// Gives symbol, title key and action name, separated by spaces. The title's arguments are left out
// here, so triggerCard checks the app name in them separately.
QString describe(const TriggerCardState::Button &button)
{
    // Indexed by the enum's integer value, so the names must stand in the same order as the
    // enumerators. Adding or moving an action means changing this array as well. The tone, badge,
    // body and trailing arrays further down depend on the same rule.
    static const char *const actions[] = {"openSettings", "launch", "copyAndLaunch"};
    return button.symbol + u' ' + button.title.key + u' ' + QLatin1String(actions[int(button.action)]);
}

// The title carries the zero-based index, while the texts under test count from one. Segment 2 is
// therefore "Step 2" but shows as "3 / 4", which makes a mix-up of index and position visible in
// the expected strings.
GuideProgressSegment segment(int index, bool drag, bool done = false, bool off = false)
{
    return {index, QStringLiteral("p%1").arg(index), QStringLiteral("Step %1").arg(index), drag, done, off};
}

// Uses the id as the title too and leaves the other fields at their defaults. A test that needs
// more, such as a symbol, sets it on the returned step.
AppGuideStep step(const QString &id, bool drag)
{
    AppGuideStep step;
    step.definition.id = id;
    step.definition.title = id;
    step.definition.dragSupported = drag;
    return step;
}

} // namespace

// QTest runs the private slots as tests. A slot ending in _data is run first to fill the table for
// the slot of the same name, which is then called once for each row. The column names given to
// addColumn must match the variable names in QFETCH, since the lookup is by string at run time.
class tst_GuideStates : public QObject {
    Q_OBJECT

private slots:
    void layerChoice_data()
    {
        // The rows fix a precedence: overview first, then completion, then the stage if there is a
        // step. The spinner is what remains when all three flags are false, so an overview or
        // completion screen still shows while the step list is empty.
        QTest::addColumn<bool>("overview");
        QTest::addColumn<bool>("completion");
        QTest::addColumn<bool>("hasStep");
        QTest::addColumn<GuideLayer>("layer");
        QTest::newRow("a step") << false << false << true << GuideLayer::stage;
        QTest::newRow("no steps") << false << false << false << GuideLayer::spinner;
        QTest::newRow("completion") << false << true << true << GuideLayer::completion;
        QTest::newRow("completion without steps") << false << true << false << GuideLayer::completion;
        QTest::newRow("overview over completion") << true << true << true << GuideLayer::overview;
        QTest::newRow("overview without steps") << true << false << false << GuideLayer::overview;
    }
    void layerChoice()
    {
        QFETCH(bool, overview);
        QFETCH(bool, completion);
        QFETCH(bool, hasStep);
        QFETCH(GuideLayer, layer);
        QCOMPARE(guideLayerFor(overview, completion, hasStep), layer);
    }

    void effectiveStepIndex_data()
    {
        QTest::addColumn<int>("modelIndex");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("effective");
        QTest::newRow("in range") << 2 << 3 << 2;
        QTest::newRow("last") << 2 << 3 << 2;
        // An index outside the list falls back to the first step and is not clamped to the last: 5
        // of 3 gives 0, not 2. The header's clampedIndex follows another rule, where 9 of 4 gives
        // 3, so the two can't be swapped for each other.
        QTest::newRow("past the end shows the first step") << 5 << 3 << 0;
        QTest::newRow("just past the end") << 3 << 3 << 0;
        QTest::newRow("negative") << -1 << 3 << 0;
        // With no steps, even index 0 is out of range and the answer is -1, which callers must
        // treat as "no step" before they index a list.
        QTest::newRow("no steps") << 0 << 0 << -1;
    }
    void effectiveStepIndex()
    {
        QFETCH(int, modelIndex);
        QFETCH(int, count);
        QFETCH(int, effective);
        QCOMPARE(GuideState::effectiveStepIndex(modelIndex, count), effective);
    }

    // The status rule every part of the guide shares (segments, rows, footer, stage).
    void stepStatus_data()
    {
        QTest::addColumn<LivePermissionStatus>("live");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("liveEnabled");
        QTest::addColumn<bool>("offInList");
        QTest::newRow("nothing known") << Live::unknown << false << false << false << false;
        // A live reading of "enabled" grants the step without a mark, and a mark grants it without
        // a reading. isLiveEnabled follows the reading alone, so the next row is granted but not
        // live enabled.
        QTest::newRow("switch on, no mark") << Live::enabled << false << true << true << false;
        QTest::newRow("marked, nothing read") << Live::unknown << true << true << false << false;
        QTest::newRow("listed off, not marked") << Live::disabledInList << false << false << false << true;
        // The mark outranks a reading of "off". isDisabledInList therefore needs both the reading
        // and a missing mark, and in this table no row is granted and off at once. Callers can
        // test the two in either order.
        QTest::newRow("marked but listed off: done, not off") << Live::disabledInList << true << true << false << false;
    }
    void stepStatus()
    {
        QFETCH(LivePermissionStatus, live);
        QFETCH(bool, marked);
        QFETCH(bool, granted);
        QFETCH(bool, liveEnabled);
        QFETCH(bool, offInList);
        const GuideStepStatus status{live, marked};
        QCOMPARE(status.isGranted(), granted);
        QCOMPARE(status.isLiveEnabled(), liveEnabled);
        QCOMPARE(status.isDisabledInList(), offInList);
    }

    // x in track points; the track is 110 wide. Without a divider each of 4 cells is 27.5 wide;
    // with one (3 drag steps of 5) each cell is 20 wide and the divider spans 60..70.
    void segmentHitTest_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("dragCount");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<std::optional<int>>("index");
        // Infinity and NaN are tried for both width and x. Converting such a value to int is
        // undefined in C++, so the hit test has to settle these cases before it turns a position
        // into an index.
        const qreal inf = std::numeric_limits<qreal>::infinity();
        const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
        const std::optional<int> none;

        // These first rows have no usable cells, so the answer is an empty optional whatever x is.
        // Without segments or with a zero width, a cell width would come from or lead to a
        // division by zero.
        QTest::newRow("no segments") << 0 << 0 << 110.0 << 10.0 << none;
        QTest::newRow("no width yet") << 4 << 2 << 0.0 << 10.0 << none;
        QTest::newRow("negative width") << 4 << 2 << -5.0 << 10.0 << none;
        QTest::newRow("infinite width") << 4 << 2 << inf << 10.0 << none;
        QTest::newRow("width not a number") << 4 << 2 << nan << 10.0 << none;
        // Both kinds of step are present, so the 10 point divider is taken off the width first: 8
        // - 10 = -2 leaves nothing for the four cells.
        QTest::newRow("divider wider than the track") << 4 << 2 << 8.0 << 1.0 << none;

        QTest::newRow("only drag steps: first") << 4 << 4 << 110.0 << 0.0 << std::optional<int>(0);
        // A cell owns its left edge but not its right one. 27.5 / 27.5 is exactly 1, so the shared
        // edge belongs to segment 1, while 27.49 is still in segment 0.
        QTest::newRow("only drag steps: boundary goes right") << 4 << 4 << 110.0 << 27.5 << std::optional<int>(1);
        QTest::newRow("only drag steps: just before it") << 4 << 4 << 110.0 << 27.49 << std::optional<int>(0);
        QTest::newRow("only trigger steps") << 4 << 0 << 110.0 << 109.0 << std::optional<int>(3);
        // Positions off the track are clamped to the nearest end, infinities included: -30 gives
        // the first segment and 500 the last. NaN has no nearest end, so it gives no segment.
        QTest::newRow("no divider: negative x") << 4 << 0 << 110.0 << -30.0 << std::optional<int>(0);
        QTest::newRow("no divider: past the track") << 4 << 0 << 110.0 << 500.0 << std::optional<int>(3);
        QTest::newRow("no divider: +inf") << 4 << 0 << 110.0 << inf << std::optional<int>(3);
        QTest::newRow("no divider: -inf") << 4 << 0 << 110.0 << -inf << std::optional<int>(0);
        QTest::newRow("no divider: NaN") << 4 << 0 << 110.0 << nan << none;

        QTest::newRow("divider: inside the last drag cell") << 5 << 3 << 110.0 << 59.0 << std::optional<int>(2);
        // The divider has no dead zone. Its span of 60..70 is split at 65: 64.9 goes to the last
        // drag cell (2), and 65.0 goes to the first trigger cell (3), by the same rule that a
        // boundary goes right.
        QTest::newRow("divider: its left half") << 5 << 3 << 110.0 << 64.9 << std::optional<int>(2);
        QTest::newRow("divider: its exact middle") << 5 << 3 << 110.0 << 65.0 << std::optional<int>(3);
        QTest::newRow("divider: its right half") << 5 << 3 << 110.0 << 69.0 << std::optional<int>(3);
        QTest::newRow("divider: first trigger cell") << 5 << 3 << 110.0 << 75.0 << std::optional<int>(3);
        // Past the divider, cells are counted from its right edge: (90 - 70) / 20 = 1, added to
        // the 3 drag steps, gives 4. Dividing 90 by 20 directly would also give 4, but 75 would
        // then give 3 only by luck of these numbers, so keep the offset in mind when changing the
        // widths.
        QTest::newRow("divider: trigger boundary") << 5 << 3 << 110.0 << 90.0 << std::optional<int>(4);
        QTest::newRow("divider: negative x") << 5 << 3 << 110.0 << -1.0 << std::optional<int>(0);
        QTest::newRow("divider: past the track") << 5 << 3 << 110.0 << 1e9 << std::optional<int>(4);
        QTest::newRow("divider: +inf") << 5 << 3 << 110.0 << inf << std::optional<int>(4);
        QTest::newRow("divider: -inf") << 5 << 3 << 110.0 << -inf << std::optional<int>(0);
        QTest::newRow("divider: NaN") << 5 << 3 << 110.0 << nan << none;
    }
    void segmentHitTest()
    {
        QFETCH(int, count);
        QFETCH(int, dragCount);
        QFETCH(qreal, width);
        QFETCH(qreal, x);
        QFETCH(std::optional<int>, index);
        const SegmentTrackGeometry geometry(count, dragCount, width);
        QCOMPARE(geometry.segmentIndex(x), index);
    }

    // Every bar's cell gets its own clicks: the centre of each drawn bar hits that bar's segment.
    void barsAndHitTestAgree_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("dragCount");
        QTest::newRow("with a divider") << 7 << 4;
        QTest::newRow("drag steps only") << 5 << 5;
        QTest::newRow("one trigger step") << 2 << 1;
    }
    void barsAndHitTestAgree()
    {
        QFETCH(int, count);
        QFETCH(int, dragCount);
        // A width of 333 does not divide evenly for the rows with a divider: 7 steps share 323
        // points, about 46.14 each. That lets the test catch drawing and hit testing that round
        // differently.
        const SegmentTrackGeometry geometry(count, dragCount, 333);
        for (int i = 0; i < count; ++i) {
            const QRectF cell = geometry.cellRect(i, 16);
            const QRectF bar = geometry.barRect(i, 8, 3);
            QVERIFY(cell.contains(bar));
            QCOMPARE(geometry.segmentIndex(bar.center().x()), std::optional<int>(i));
            // Half a point inside either edge stays clear of the shared boundary, which belongs to
            // the cell on its right, so both probes must return this cell's own index.
            QCOMPARE(geometry.segmentIndex(cell.left() + 0.5), std::optional<int>(i));  // the margin is the bar's
            QCOMPARE(geometry.segmentIndex(cell.right() - 0.5), std::optional<int>(i));
        }
        // The divider must touch both neighbours, with no gap or overlap. The guard is needed
        // because with 5 drag steps of 5 there is no first trigger cell, and cellRect(dragCount)
        // would ask for index 5 in a list that ends at 4.
        if (geometry.hasDivider()) {
            const QRectF divider = geometry.dividerRect(16);
            QCOMPARE(divider.left(), geometry.cellRect(dragCount - 1, 16).right());
            QCOMPARE(divider.right(), geometry.cellRect(dragCount, 16).left());
        }
    }

    void segmentHover_data()
    {
        QTest::addColumn<QList<int>>("moves");  // -1: over no segment, -2: the pointer leaves
        QTest::addColumn<std::optional<int>>("hovered");
        QTest::addColumn<bool>("countingDown");
        QTest::newRow("first entry keeps the direction") << QList<int>{3} << std::optional<int>(3) << false;
        QTest::newRow("to a higher step rolls up") << QList<int>{2, 5} << std::optional<int>(5) << false;
        // The direction comes from comparing the new index with the one hovered before: 2 to 5
        // counts up, then 5 to 1 sets countingDown. A first entry has nothing to compare with, so
        // the flag keeps its starting value, false.
        QTest::newRow("back to a lower one rolls down") << QList<int>{2, 5, 1} << std::optional<int>(1) << true;
        QTest::newRow("over no segment changes nothing") << QList<int>{4, -1} << std::optional<int>(4) << false;
        // Traced: 4 to 1 sets countingDown, then leaving clears the index but not the flag. In the
        // next row the pointer returns at 6; there is no previous index left to compare with, so
        // the flag stays true although 6 is higher than 1.
        QTest::newRow("leaving keeps the direction") << QList<int>{4, 1, -2} << std::optional<int>() << true;
        QTest::newRow("re-entering keeps it too") << QList<int>{4, 1, -2, 6} << std::optional<int>(6) << true;
    }
    void segmentHover()
    {
        QFETCH(QList<int>, moves);
        QFETCH(std::optional<int>, hovered);
        QFETCH(bool, countingDown);
        SegmentHover hover;
        for (int move : moves) {
            // Leaving and being over no segment are different events. leave() empties the index,
            // while moveTo(std::nullopt) keeps the last one, so 4 followed by -1 still shows
            // segment 4.
            if (move == -2)
                hover.leave();
            else
                hover.moveTo(move >= 0 ? std::optional<int>(move) : std::nullopt);
        }
        QCOMPARE(hover.index, hovered);
        QCOMPARE(hover.countingDown, countingDown);
    }

    void headerReadout_data()
    {
        QTest::addColumn<int>("segments");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("completion");
        QTest::addColumn<std::optional<int>>("hovered");
        QTest::addColumn<int>("clamped");
        QTest::addColumn<QString>("readout");
        const std::optional<int> none;
        QTest::newRow("step 2 of 4") << 4 << 1 << false << none << 1 << "guide.stepProgress(2, 4) guide.enabledCount(1)";
        // The current index is clamped into the list before it is shown: -3 becomes 0 and 9
        // becomes 3. With no segments it settles at 0, not -1, so the text reads "1, 0" and
        // stepNumber stays at 1 or above.
        QTest::newRow("below 0") << 4 << -3 << false << none << 0 << "guide.stepProgress(1, 4) guide.enabledCount(1)";
        QTest::newRow("beyond the last") << 4 << 9 << false << none << 3 << "guide.stepProgress(4, 4) guide.enabledCount(1)";
        QTest::newRow("no segments") << 0 << 0 << false << none << 0 << "guide.stepProgress(1, 0) guide.enabledCount(1)";
        QTest::newRow("completion") << 4 << 3 << true << none << 3 << "guide.allComplete guide.enabledCount(1)";
        QTest::newRow("hovering a done step") << 4 << 0 << false << std::optional<int>(2) << 0
                                              << "3 / 4 Step 2 guide.statusEnabled emerald";
        QTest::newRow("hovering a pending drag step") << 4 << 0 << false << std::optional<int>(0) << 0
                                                      << "1 / 4 Step 0 guide.statusPendingDrag plain";
        QTest::newRow("hovering a trigger step listed off") << 4 << 0 << false << std::optional<int>(3) << 0
                                                            << "4 / 4 Step 3 guide.statusOffInList amber";
        // A hovered index is not clamped like the current one. 7 of 4 matches no segment, so the
        // read-out returns to the default progress text instead of describing the wrong step.
        QTest::newRow("a hovered index out of range shows the default") << 4 << 0 << false << std::optional<int>(7) << 0
                                                                         << "guide.stepProgress(1, 4) guide.enabledCount(1)";
    }
    void headerReadout()
    {
        QFETCH(int, segments);
        QFETCH(int, current);
        QFETCH(bool, completion);
        QFETCH(std::optional<int>, hovered);
        QFETCH(int, clamped);
        QFETCH(QString, readout);
        // One fixture covers the hover tones: two pending drag steps, a done trigger step and a
        // trigger step listed off. The drag steps come first, as the geometry and dragCount
        // expect. mid() cuts the list to the row's size, and 0 gives an empty list.
        const QList<GuideProgressSegment> all{segment(0, true), segment(1, true), segment(2, false, true),
                                              segment(3, false, false, true)};
        GuideProgressHeaderState::Inputs inputs;
        inputs.segments = all.mid(0, segments);
        // Keeps the drag count from exceeding the number of segments, so the empty row passes 0
        // and not 2.
        inputs.dragCount = std::min(segments, 2);
        inputs.currentStepIndex = current;
        inputs.showingCompletion = completion;
        // The count is an input and is not worked out from the segments, which is why
        // guide.enabledCount(1) appears even in the row that has no segments.
        inputs.completedCount = 1;
        inputs.hoveredIndex = hovered;
        const GuideProgressHeaderState state = GuideProgressHeaderState::derive(inputs);
        QCOMPARE(state.clampedIndex, clamped);
        QCOMPARE(state.stepNumber, clamped + 1);
        QString shown;
        // A valid hover replaces both the progress text and the enabled count, so the string is
        // built in one form or the other and the row's expected text shows which branch was taken.
        if (state.hover) {
            static const char *const tones[] = {"plain", "emerald", "amber"};
            shown = QStringLiteral("%1 / %2 %3 %4 %5")
                        .arg(state.hover->position)
                        .arg(state.hover->total)
                        .arg(state.hover->title, state.hover->status.key, QLatin1String(tones[int(state.hover->statusTone)]));
        } else {
            // Arguments are printed in brackets only when there are some, so "guide.allComplete"
            // stands bare while progress reads "guide.stepProgress(2, 4)".
            const auto text = [](const CardText &t) {
                return t.args.isEmpty() ? t.key : t.key + u'(' + t.args.join(QStringLiteral(", ")) + u')';
            };
            shown = text(state.progress) + u' ' + text(state.enabledCount);
        }
        // Only the text is compared above; the loop that follows checks the highlight. It uses the
        // clamped index, so with a current index of 9 it is segment 3 that must be current.
        QCOMPARE(shown, readout);
        // During the completion screen no segment is current.
        for (int i = 0; i < inputs.segments.size(); ++i)
            QCOMPARE(state.isCurrent(inputs, i), !completion && i == clamped);
    }

    void headerToggleAndPill()
    {
        GuideProgressHeaderState::Inputs inputs;
        inputs.segments = {segment(0, true, true), segment(1, false)};
        inputs.currentStepIndex = 0;
        GuideProgressHeaderState state = GuideProgressHeaderState::derive(inputs);
        QCOMPARE(state.toggleSymbol, QStringLiteral("list.bullet"));
        // The extra round brackets are needed because QCOMPARE is a macro: the preprocessor splits
        // arguments at commas inside braces, but not at commas inside round brackets.
        QCOMPARE(state.toggleTitle, (CardText{"guide.allStepsCount", {"2"}}));
        // pillIsDone follows the segment at the current index. Index 0 is done here; moving to
        // index 1, which is pending, turns it off below.
        QVERIFY(state.pillIsDone);
        inputs.showAllSteps = true;
        inputs.currentStepIndex = 1;
        state = GuideProgressHeaderState::derive(inputs);
        QCOMPARE(state.toggleSymbol, QStringLiteral("chevron.up"));
        QCOMPARE(state.toggleTitle.key, QStringLiteral("guide.hideChecklist"));
        QVERIFY(!state.pillIsDone);
        // The help text counts from one, so segment 0 gives "1" beside its title "Step 0". The
        // done flag selects the key, while the arguments keep the same form.
        QCOMPARE(GuideProgressHeaderState::segmentHelp(inputs.segments.at(0)), (CardText{"guide.segmentHelpDone", {"1", "Step 0"}}));
        QCOMPARE(GuideProgressHeaderState::segmentHelp(inputs.segments.at(1)), (CardText{"guide.segmentHelp", {"2", "Step 1"}}));
        // Default inputs have no segments, so derive must not read the current one. The pill then
        // counts as not done.
        QCOMPARE(GuideProgressHeaderState::derive({}).pillIsDone, false);
    }

    void footer_data()
    {
        QTest::addColumn<bool>("overview");
        QTest::addColumn<bool>("completion");
        QTest::addColumn<bool>("hasStep");
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("last");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");  // hint | leading | previous | trailing
        // The shortcut text comes from KeycapLabel at run time, so these rows follow whatever form
        // that helper gives instead of fixing one here.
        const QString home = "common.home <" + KeycapLabel::withCommand("0") + ">";
        // An open overview ignores the step flags: granted is true here, yet there is no status
        // and no Previous button, just the hint and the way back. The next row shows that it also
        // wins over completion.
        QTest::newRow("overview") << true << false << true << true << false << 1
                                  << "guide.checklistFooterHint | - | - | guide.backToCurrentStep <Esc> prominent";
        QTest::newRow("overview over completion") << true << true << true << true << true << 2
                                                  << "guide.checklistFooterHint | - | - | guide.backToCurrentStep <Esc> prominent";
        QTest::newRow("completion") << false << true << true << true << true << 2
                                    << "- | " + home + " | - | guide.reviewSteps [arrow.left]";
        QTest::newRow("no steps") << false << false << false << false << false << -1 << "- | " + home + " | - | -";
        // Index 0 is what removes Previous. The last flag is separate and changes the trailing
        // button from markAndNext to markAndFinish, so a guide with one step has both effects at
        // once.
        QTest::newRow("first, pending") << false << false << true << false << false << 0
                                        << "- | guide.skip | - | guide.markAndNext [checkmark.circle.fill] prominent emerald";
        QTest::newRow("middle, pending") << false << false << true << false << false << 1
                                         << "- | guide.skip | guide.previousStep <←> | guide.markAndNext [checkmark.circle.fill] prominent emerald";
        QTest::newRow("last, pending") << false << false << true << false << true << 2
                                       << "- | guide.skip | guide.previousStep <←> | guide.markAndFinish [checkmark.circle.fill] prominent emerald";
        // Granting swaps both ends: Skip becomes the enabled status, and the trailing button
        // becomes Next with the <→> keycap. The pending rows show no keycap there, since that
        // button also marks the step.
        QTest::newRow("middle, granted") << false << false << true << true << false << 1
                                         << "- | guide.statusEnabled [checkmark.circle.fill] emerald | guide.previousStep <←> | guide.nextStep <→> prominent emerald";
        QTest::newRow("last, granted") << false << false << true << true << true << 2
                                       << "- | guide.statusEnabled [checkmark.circle.fill] emerald | guide.previousStep <←> | guide.finish [checkmark] <→> prominent emerald";
        QTest::newRow("one step, granted: no Previous") << false << false << true << true << true << 0
                                                       << "- | guide.statusEnabled [checkmark.circle.fill] emerald | - | guide.finish [checkmark] <→> prominent emerald";
    }
    void footer()
    {
        QFETCH(bool, overview);
        QFETCH(bool, completion);
        QFETCH(bool, hasStep);
        QFETCH(bool, granted);
        QFETCH(bool, last);
        QFETCH(int, index);
        QFETCH(QString, expected);
        // The braces fill the inputs by position, and five of the six are bools. Reordering the
        // fields would still compile but would mix up the flags, so the order must stay overview,
        // completion, hasStep, granted, last, index.
        const GuideFooterState state = GuideFooterState::derive({overview, completion, hasStep, granted, last, index});
        const QString shown = QStringList{state.hint ? state.hint->key : QStringLiteral("-"), describe(state.leading),
                                          describe(state.previous), describe(state.trailing)}
                                  .join(QStringLiteral(" | "));
        QCOMPARE(shown, expected);
    }

    void footerActions()
    {
        using Action = GuideFooterButton::Action;
        // Checks what the describe strings leave out, with -1 for a missing button. The leading
        // item of a granted step looks like a status but carries toggleGrant, and Finish on the
        // last step uses the plain advance action.
        const auto actions = [](const GuideFooterState::Inputs &in) {
            const GuideFooterState s = GuideFooterState::derive(in);
            return QList<int>{s.leading ? int(s.leading->action) : -1, s.previous ? int(s.previous->action) : -1,
                              s.trailing ? int(s.trailing->action) : -1};
        };
        QCOMPARE(actions({false, false, true, false, false, 1}),
                 (QList<int>{int(Action::skip), int(Action::previous), int(Action::markAndAdvance)}));
        QCOMPARE(actions({false, false, true, true, true, 1}),
                 (QList<int>{int(Action::toggleGrant), int(Action::previous), int(Action::advance)}));
        QCOMPARE(actions({false, true, true, true, true, 1}), (QList<int>{int(Action::goHome), -1, int(Action::reviewSteps)}));
        QCOMPARE(actions({true, false, true, true, true, 1}), (QList<int>{-1, -1, int(Action::closeOverview)}));
    }

    void triggerCard_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<LivePermissionStatus>("live");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<QString>("expected");  // capsule | subtitle | body | rim | primary | secondary
        QTest::newRow("prompt, pending")
            << "camera" << Live::unknown << false << true
            << "guide.badgeInAppTrigger/plain | guide.triggerSubHasPrompt | prompt | plain | doc.on.doc guide.copyAndLaunch copyAndLaunch | arrow.up.forward.app common.viewSettings openSettings";
        // Without a prompt the card shows a hint and a play symbol, but the primary action is
        // still copyAndLaunch. Whether anything is copied is decided by copyAndLaunchCopies, which
        // is false here.
        QTest::newRow("no prompt, pending")
            << "camera" << Live::unknown << false << false
            << "guide.badgeInAppTrigger/plain | guide.triggerSubManual | hint | plain | play common.launchAppNamed copyAndLaunch | arrow.up.forward.app common.viewSettings openSettings";
        // This id changes the capsule and subtitle of a pending step. Once the switch is listed
        // off, the shared wording takes over, as the later systemAdministration row shows.
        QTest::newRow("system administration, even with a prompt")
            << "systemAdministration" << Live::unknown << false << true
            << "guide.badgeOnDemand/plain | guide.triggerSubSystemAdmin | prompt | plain | doc.on.doc guide.copyAndLaunch copyAndLaunch | arrow.up.forward.app common.viewSettings openSettings";
        // A live switch and a mark give the same card except for the capsule and subtitle, which
        // say where the knowledge comes from. Both drop the prompt from the body although one was
        // supplied.
        QTest::newRow("switch on, no mark")
            << "camera" << Live::enabled << false << true
            << "guide.statusSystemEnabled/emerald | guide.triggerSubLiveEnabled | none | emerald | play common.launchAppNamed copyAndLaunch | arrow.up.forward.app common.openSettings openSettings";
        QTest::newRow("only marked")
            << "camera" << Live::unknown << true << true
            << "guide.statusEnabled/emerald | guide.triggerSubGranted | none | emerald | play common.launchAppNamed copyAndLaunch | arrow.up.forward.app common.openSettings openSettings";
        // When listed off, the buttons trade places: Settings becomes primary, since the switch
        // has to be turned on there. The secondary button uses launch, not copyAndLaunch, so the
        // prompt is not copied even though one exists.
        QTest::newRow("listed off, not marked")
            << "systemAdministration" << Live::disabledInList << false << true
            << "guide.statusOffInList/amber | guide.triggerSubDisabledInList | callout | amber | arrow.up.forward.app common.openSettings openSettings | play common.launchAppNamed launch";
        QTest::newRow("listed off but marked: granted")
            << "camera" << Live::disabledInList << true << false
            << "guide.statusEnabled/emerald | guide.triggerSubGranted | none | emerald | play common.launchAppNamed copyAndLaunch | arrow.up.forward.app common.openSettings openSettings";
    }
    void triggerCard()
    {
        QFETCH(QString, id);
        QFETCH(LivePermissionStatus, live);
        QFETCH(bool, marked);
        QFETCH(bool, prompt);
        QFETCH(QString, expected);
        const TriggerCardState s = TriggerCardState::derive(id, {live, marked}, prompt, QStringLiteral("Agent"));
        static const char *const tones[] = {"plain", "emerald", "amber"};
        static const char *const bodies[] = {"none", "callout", "prompt", "hint"};
        const QString shown = QStringList{s.capsule.key + u'/' + QLatin1String(tones[int(s.capsuleTone)]), s.subtitle.key,
                                          QLatin1String(bodies[int(s.body)]), QLatin1String(tones[int(s.rimTint)]),
                                          describe(s.primary), describe(s.secondary)}
                                  .join(QStringLiteral(" | "));
        QCOMPARE(shown, expected);
        const bool granted = GuideStepStatus{live, marked}.isGranted();
        QCOMPARE(s.showsCheckmark, granted);
        // The subtitle warns exactly when the callout is shown, so the two can't drift apart.
        QCOMPARE(s.subtitleWarns, s.body == TriggerCardState::Body::disabledCallout);
        // Only a pending step with a prompt copies it; the app's name goes into the labels.
        const bool copies = prompt && !granted
                         && s.body != TriggerCardState::Body::disabledCallout;
        QCOMPARE(s.copyAndLaunchCopies, copies);
        // The Settings buttons have fixed titles and are skipped. Any other title must carry the
        // app name passed to derive as its single argument.
        const QList<CardText> titles{s.primary.title, s.secondary.title};
        for (const CardText &title : titles) {
            if (title.key != QLatin1String("common.openSettings") && title.key != QLatin1String("common.viewSettings"))
                QCOMPARE(title.args, QStringList{"Agent"});
        }
    }

    void stepTwoStatus_data()
    {
        QTest::addColumn<std::optional<DragProtectionReason>>("protection");
        QTest::addColumn<QString>("coveredBy");
        QTest::addColumn<QString>("expected");
        // No protection reason means the step can still be dragged, so the badge keeps its number.
        // The other rows replace it with a check or, when the permission is listed off, a switch.
        QTest::newRow("free: drag into Settings") << std::optional<DragProtectionReason>() << "" << "number guide.step2DragToSettings() plain";
        QTest::newRow("switch on") << std::optional(DragProtectionReason::liveEnabled()) << "" << "check guide.step2LiveEnabled() emerald";
        QTest::newRow("listed off") << std::optional(DragProtectionReason::disabledInList()) << "" << "switch guide.step2DisabledInList() amber";
        QTest::newRow("marked") << std::optional(DragProtectionReason::markedGranted()) << "" << "check guide.step2MarkedGranted() emerald";
        QTest::newRow("covered, named")
            << std::optional(DragProtectionReason::coveredByPermission("screenRecording")) << "Screen"
            << "check guide.step2CoveredBy(Screen) emerald";
        // The reason carries an id, not a display name. If no name is found for it, the fallback
        // given as the third argument fills the text, so the title never has an empty place.
        QTest::newRow("covered, no name: the fallback")
            << std::optional(DragProtectionReason::coveredByPermission("screenRecording")) << ""
            << "check guide.step2CoveredBy(Screen Recording) emerald";
    }
    void stepTwoStatus()
    {
        QFETCH(std::optional<DragProtectionReason>, protection);
        QFETCH(QString, coveredBy);
        QFETCH(QString, expected);
        // The table uses an empty string for "no name", which is turned into std::nullopt here so
        // that the fallback applies.
        const StepTwoStatus s = StepTwoStatus::of(protection, coveredBy.isEmpty() ? std::nullopt : std::optional(coveredBy),
                                                  QStringLiteral("Screen Recording"));
        static const char *const badges[] = {"number", "check", "switch"};
        static const char *const tones[] = {"plain", "emerald", "amber"};
        QCOMPARE(QStringLiteral("%1 %2(%3) %4").arg(QLatin1String(badges[int(s.badge)]), s.title.key,
                                                     s.title.args.join(", "), QLatin1String(tones[int(s.tone)])),
                 expected);
    }

    // The overview: sections only when they have rows, numbers over the whole guide, one current
    // row (the effective step, none during completion), and the status at the row's end.
    void checklist_data()
    {
        QTest::addColumn<QList<bool>>("drag");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("completion");
        QTest::addColumn<QString>("expected");
        const QList<bool> mixed{true, true, true, false, false};
        // Traced: p0 is marked, p1 is current and p2 pending, so the first section is 1/3. In the
        // second, p3 has its switch on without a mark and counts as done, while p4 is listed off
        // and does not, giving 1/2. Row numbers run on from 3 to 4 across the sections.
        QTest::newRow("both kinds")
            << mixed << 1 << false
            << "guide.sectionDrag 1/3: 1 granted, 2 current, 3 chevron | guide.sectionTrigger 1/2: 4 inSettings, 5 offInList";
        // The current index is still 1, but completion suppresses it, so row 2 falls back to the
        // chevron of a pending step.
        QTest::newRow("completion: none current")
            << mixed << 1 << true
            << "guide.sectionDrag 1/3: 1 granted, 2 chevron, 3 chevron | guide.sectionTrigger 1/2: 4 inSettings, 5 offInList";
        // The star marks a row that is current but shows another status. Granted wins over current
        // at the row's end, so without the star this case would look like a row that isn't
        // current.
        QTest::newRow("a current granted row keeps the granted status")
            << mixed << 0 << false
            << "guide.sectionDrag 1/3: 1 granted*, 2 chevron, 3 chevron | guide.sectionTrigger 1/2: 4 inSettings, 5 offInList";
        QTest::newRow("only drag steps") << QList<bool>{true, true} << 1 << false << "guide.sectionDrag 1/2: 1 granted, 2 current";
        QTest::newRow("only trigger steps") << QList<bool>{false, false} << 0 << false
                                            << "guide.sectionTrigger 1/2: 1 granted*, 2 chevron";
    }
    void checklist()
    {
        QFETCH(QList<bool>, drag);
        QFETCH(int, current);
        QFETCH(bool, completion);
        QFETCH(QString, expected);
        // Statuses by position: marked, nothing, nothing, switch on, listed off.
        const QList<GuideStepStatus> statuses{{Live::unknown, true}, {}, {}, {Live::enabled, false}, {Live::disabledInList, false}};
        GuideState guide;
        // steps and statuses are parallel lists matched by position, so they are filled in pairs.
        // The status table has five entries, which limits a row of this test to five steps.
        for (int i = 0; i < drag.size(); ++i) {
            guide.steps.append(step(QStringLiteral("p%1").arg(i), drag.at(i)));
            guide.statuses.append(statuses.at(i));
        }
        guide.currentIndex = current;
        guide.showingCompletion = completion;
        const ChecklistState state = ChecklistState::derive(guide, {}, AppLanguage::en);
        static const char *const trailing[] = {"inSettings", "granted", "offInList", "current", "chevron"};
        QStringList sections;
        for (const ChecklistSectionState &section : state.sections) {
            QStringList rows;
            for (const ChecklistRowState &row : section.rows)
                rows.append(QStringLiteral("%1 %2%3").arg(row.number).arg(QLatin1String(trailing[int(row.trailing())]),
                                                                        row.isCurrent && row.trailing() != ChecklistRowState::Trailing::current ? "*" : ""));
            sections.append(QStringLiteral("%1 %2/%3: %4").arg(section.title.key).arg(section.doneCount).arg(section.rows.size()).arg(rows.join(", ")));
        }
        QCOMPARE(sections.join(QStringLiteral(" | ")), expected);
    }

    void checklistSymbols()
    {
        GuideState guide;
        // The three steps cover the order of choice: a symbol set on the step is used, otherwise
        // one is found by id, and an unknown id gets lock.shield. The ids "madeUp" and
        // "alsoMadeUp" have no symbol of their own, so "star" can come only from the definition.
        AppGuideStep known = step(QStringLiteral("camera"), false);
        AppGuideStep unknown = step(QStringLiteral("madeUp"), false);
        AppGuideStep ownSymbol = step(QStringLiteral("alsoMadeUp"), false);
        ownSymbol.definition.symbol = QStringLiteral("star");
        guide.steps = {known, unknown, ownSymbol};
        // One default status per step keeps the lists the same length. None is granted, so the
        // section can't be all done. As all three are trigger steps, they land in a single
        // section, which is why first() is enough below.
        guide.statuses = {{}, {}, {}};
        const ChecklistState state = ChecklistState::derive(guide, {}, AppLanguage::en);
        const QList<ChecklistRowState> &rows = state.sections.first().rows;
        QCOMPARE(rows.at(0).symbol, QStringLiteral("camera"));
        QCOMPARE(rows.at(1).symbol, QStringLiteral("lock.shield"));
        QCOMPARE(rows.at(2).symbol, QStringLiteral("star"));
        QVERIFY(!state.sections.first().isAllDone());
        QVERIFY(!ChecklistSectionState{}.isAllDone());  // an empty section is never "all done"
    }

    void stepTransition_data()
    {
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<qreal>("entersFrom");
        QTest::addColumn<qreal>("leavesTo");
        // The leaving step moves the opposite way and covers 0.72 of the distance: 30 * 0.72 =
        // 21.6, and with the shorter pinned travel 22 * 0.72 = 15.84. Going backward flips both
        // signs.
        QTest::newRow("forward") << true << false << 30.0 << -21.6;
        QTest::newRow("forward, pinned") << true << true << 22.0 << -15.84;
        QTest::newRow("backward") << false << false << -30.0 << 21.6;
        QTest::newRow("backward, pinned") << false << true << -22.0 << 15.84;
    }
    void stepTransition()
    {
        QFETCH(bool, forward);
        QFETCH(bool, pinned);
        QFETCH(qreal, entersFrom);
        QFETCH(qreal, leavesTo);
        using Phase = DirectionalStepTransition::Phase;
        const qreal travel = DirectionalStepTransition::travelFor(pinned);
        const auto appear = DirectionalStepTransition::look(Phase::willAppear, forward, travel);
        const auto gone = DirectionalStepTransition::look(Phase::didDisappear, forward, travel);
        const auto rest = DirectionalStepTransition::look(Phase::identity, forward, travel);
        // The offsets are products of decimals that have no exact binary form, so they are
        // compared with a relative tolerance. That works because none of the expected values is
        // zero.
        QVERIFY(qFuzzyCompare(appear.offsetX, entersFrom));
        QVERIFY(qFuzzyCompare(gone.offsetX, leavesTo));
        // At rest the look must be fully neutral: no offset, full opacity and size, and clickable.
        // Any leftover here would stay visible after the transition ends.
        const DirectionalStepTransition::Look identity{0, 1, 1, true};
        QCOMPARE(rest, identity);
        // Direction affects the offset alone. Both ends share zero opacity, a slight shrink and no
        // hit testing, so a step that has faded out can't catch clicks meant for the one in place.
        for (const auto &away : {appear, gone}) {
            QCOMPARE(away.opacity, 0.0);
            QCOMPARE(away.scale, 0.992);
            QVERIFY(!away.hitTesting);
        }
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. This suits them
// because they compare plain values and open no window. The moc include after it is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(tst_GuideStates)
#include "tst_GuideStates.moc"
