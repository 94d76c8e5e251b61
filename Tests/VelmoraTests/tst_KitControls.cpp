/*
 * Drives the kit's prompt box, bars and pin button as live widgets and checks feedback timing,
 * language inheritance and the lifetime of replaced views. Timed work goes through MainQueue,
 * whose scheduler a test swaps for a clock it moves by hand, so 1.8 seconds pass without waiting.
 * Language tests set a language on some widget of a tree and read the result from the pins'
 * titles. Deletions are posted events, so the slot test flushes them before looking at its guarded
 * pointers.
 */
#include "AppLanguageEnvironment.h"
#include "DragEventLoop.h"
#include "L10n.h"
#include "MainQueue.h"
#include "MultiAppDragRegionView.h"
#include "TriggerPromptBox.h"
#include "VantelFooterBar.h"
#include "VantelTopBar.h"
#include "WindowPinButton.h"

#include <QPointer>
#include <QtTest>

using namespace velmora;

namespace {

// Main-queue work runs when the test moves the clock, never by itself.
class ManualClock {
public:
    // Stamps each piece of work with an absolute due time: a delay of 1.8 asked for at 1 is due at
    // 2.8. The scheduler holds this object's address, so the clock has to outlive its use.
    ManualClock()
    {
        MainQueue::setScheduler([this](double delay, MainQueue::Work work) { m_pending.append({m_now + delay, work}); });
    }
    // Replaces the scheduler that captured this object, which would otherwise be called after the
    // clock is gone.
    ~ManualClock() { MainQueue::setScheduler({}); }

    // Moves to an absolute time, not by a step, then runs what is due. The scan starts over after
    // each run because work may add entries to the list. Due entries run in the order they were
    // queued, and work they queue in turn is timed from the new time.
    void advanceTo(double seconds)
    {
        m_now = seconds;
        for (bool ran = true; ran;) {
            ran = false;
            for (qsizetype i = 0; i < m_pending.size(); ++i) {
                // A due time is a floating-point sum such as 1 + 1.8, and the tolerance keeps a
                // rounding error from making it late. It is far too small to let work due at 1.8
                // run at 1.79.
                if (m_pending[i].first <= m_now + 1e-9) {
                    // The entry leaves the list before it runs, so it cannot run twice and work()
                    // is free to append.
                    const auto work = m_pending.takeAt(i).second;
                    work();
                    ran = true;
                    break;
                }
            }
        }
    }

private:
    double m_now = 0;
    QList<QPair<double, MainQueue::Work>> m_pending;
};

// Counts the language changes a widget is sent.
class LanguageChangeCounter : public QObject {
public:
    // Counting starts at construction, so changes sent to the widget earlier are left out. The
    // widget is watched, not owned.
    explicit LanguageChangeCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::LanguageChange ? 1 : 0;
        // Lets the event through, so the widget still updates its texts while being counted.
        return false;
    }
};

} // namespace

class KitControlsTest : public QObject {
    Q_OBJECT
private slots:
    void promptBoxFeedback_data();
    void promptBoxFeedback();
    void languageReachesComponents();
    void languageSetOnASubtree_data();
    void languageSetOnASubtree();
    void barSlotsReplaceTheirViews();
};

void KitControlsTest::promptBoxFeedback_data()
{
    QTest::addColumn<int>("initialToken");
    // "<time> click", "<time> token <n>", "<time> prompt", "<time> on" or "<time> off" (expected state).
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<int>("copies");
    QTest::newRow("click shows the feedback for 1.8 s") << 0 << QStringList{"0 click", "0 on", "1.79 on", "1.8 off"} << 1;
    // Whatever the first click left pending for 1.8 must not end the feedback of the second, which
    // lasts until 1 + 1.8 = 2.8.
    QTest::newRow("a second click restarts it")
        << 0 << QStringList{"0 click", "1 click", "1.8 on", "2.79 on", "2.8 off"} << 2;
    // Going back from 1 to 0 is a change too, but only a rise shows the feedback.
    QTest::newRow("raised token shows it without copying")
        << 0 << QStringList{"0 token 1", "0 on", "1.8 off", "2 token 0", "2 off"} << 0;
    QTest::newRow("same token again shows nothing") << 4 << QStringList{"0 token 4", "0 off"} << 0;
    // The token given at construction is the baseline: 3 shows nothing, the later 4 does.
    QTest::newRow("initial token shows nothing") << 3 << QStringList{"0 off", "1 token 4", "1 on"} << 0;
    QTest::newRow("negative token shows nothing") << 0 << QStringList{"0 token -2", "0 off"} << 0;
    // The click at 0 would have ended at 1.8. That end must not cut short the click made at 1
    // after the prompt changed.
    QTest::newRow("new prompt hides it at once")
        << 0 << QStringList{"0 click", "0.5 prompt", "0.5 off", "1 click", "1 on", "1.8 on", "2.8 off"} << 2;
}

void KitControlsTest::promptBoxFeedback()
{
    QFETCH(int, initialToken);
    QFETCH(QStringList, script);
    QFETCH(int, copies);
    // Declared before the box, so the scheduler is in place when the box is built and stays until
    // the box is destroyed.
    ManualClock clock;
    TriggerPromptBox box("Please ask for Accessibility.", "Copy and send", Qt::white, false, initialToken);
    box.resize(box.sizeHint());
    box.show();
    int copyRequests = 0;
    connect(&box, &TriggerPromptBox::copyRequested, this, [&] { ++copyRequests; });
    for (const QString &line : script) {
        const QStringList step = line.split(' ');
        // Time moves before the step acts, so work due at that very moment has already run: "1.8
        // off" sees the feedback ended. Times in a script therefore go up or repeat.
        clock.advanceTo(step[0].toDouble());
        const QString &action = step[1];
        if (action == "click")
            QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
        else if (action == "token")
            box.setExternalCopyToken(step[2].toInt());
        else if (action == "prompt")
            box.setPrompt("Another prompt");
        else
            QVERIFY2(box.isShowingCopied() == (action == "on"), qPrintable(line));
    }
    QCOMPARE(copyRequests, copies);
}

void KitControlsTest::languageReachesComponents()
{
    QWidget screen;
    auto *bar = new VantelTopBar("Title", true, &screen);
    auto *pin = new WindowPinButton(false);
    // The pin is built without a parent and joins the screen's tree through the bar, which is how
    // the screen's language reaches it below.
    bar->setTrailing(pin);
    QCOMPARE(AppLanguageEnvironment::of(pin), AppLanguageEnvironment::defaultLanguage());

    AppLanguageEnvironment::set(&screen, AppLanguage::ja);
    QCOMPARE(pin->title(), L10n::tr("common.pin", AppLanguage::ja));
    // The tooltip is markup, so the translation is looked for in its escaped form.
    QVERIFY(pin->toolTip().contains(L10n::tr("common.pinTooltip", AppLanguage::ja).toHtmlEscaped()));
    // Pinning changes the help text with no language change involved, and the new text must still
    // be Japanese.
    pin->setPinned(true);
    QVERIFY(pin->toolTip().contains(L10n::tr("common.unpinTooltip", AppLanguage::ja).toHtmlEscaped()));

    // A subtree with its own language keeps it when the screen's changes.
    auto *popover = new QWidget(&screen);
    auto *popoverPin = new WindowPinButton(false, popover);
    AppLanguageEnvironment::set(popover, AppLanguage::ko);
    AppLanguageEnvironment::set(&screen, AppLanguage::es);
    QCOMPARE(pin->title(), L10n::tr("common.pin", AppLanguage::es));
    QCOMPARE(popoverPin->title(), L10n::tr("common.pin", AppLanguage::ko));
    // Were these two titles equal, the checks above could not tell which language a pin followed.
    QVERIFY(L10n::tr("common.pin", AppLanguage::es) != L10n::tr("common.pin", AppLanguage::ko));

    // A component moved under another subtree takes that subtree's language.
    pin->setParent(popover);
    QCOMPARE(pin->title(), L10n::tr("common.pin", AppLanguage::ko));

    // One built away from any window takes the language current now, also after a change.
    const AppLanguage before = L10n::currentLanguage();
    WindowPinButton loose(false);
    // The second round shows that the language is read afresh and not remembered from the first.
    for (const AppLanguage language : {AppLanguage::ko, AppLanguage::es}) {
        L10n::setCurrentLanguage(language);
        QCOMPARE(AppLanguageEnvironment::of(&loose), language);
    }
    // The current language is shared by the whole process, so it is put back for the tests that
    // follow.
    L10n::setCurrentLanguage(before);
}

// The tree: screen > panel > pin, and screen > popover > inner > popoverPin. `steps` set languages
// ("widget=language") in order; the pins must then show their title in the expected languages.
// However deep a component sits, one change tells it at most once to look its texts up again.
void KitControlsTest::languageSetOnASubtree_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("pinLanguage");
    QTest::addColumn<QString>("popoverPinLanguage");
    QTest::newRow("the screen's reaches every depth") << QStringList{"screen=ja"} << "ja" << "ja";
    QTest::newRow("a subtree's stays inside it") << QStringList{"screen=ja", "popover=ko"} << "ja" << "ko";
    QTest::newRow("a subtree with its own keeps it") << QStringList{"screen=ja", "popover=ko", "screen=es"} << "es" << "ko";
    // Setting ja where ja was already inherited still counts as the popover's own choice, so the
    // screen's es stops there.
    QTest::newRow("a subtree that set the language it had keeps it")
        << QStringList{"screen=ja", "popover=ja", "screen=es"} << "es" << "ja";
    QTest::newRow("a subtree set again follows its own") << QStringList{"popover=ko", "screen=ja", "popover=es"} << "ja" << "es";
    // Here the component itself carries the setting, with no subtree around it.
    QTest::newRow("a component that set its own reads it") << QStringList{"popoverPin=ko", "screen=es"} << "es" << "ko";
}

void KitControlsTest::languageSetOnASubtree()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, pinLanguage);
    QFETCH(QString, popoverPinLanguage);
    QHash<QString, QWidget *> tree;
    QWidget screen;
    tree["screen"] = &screen;
    tree["panel"] = new QWidget(&screen);
    auto *pin = new WindowPinButton(false, tree["panel"]);
    tree["pin"] = pin;
    tree["popover"] = new QWidget(&screen);
    tree["inner"] = new QWidget(tree["popover"]);
    auto *popoverPin = new WindowPinButton(false, tree["inner"]);
    tree["popoverPin"] = popoverPin;
    // Splits "popover=ko" into the widget's name in the tree and a language's raw value.
    const auto set = [&](const QString &step) {
        AppLanguageEnvironment::set(tree.value(step.section('=', 0, 0)), *AppLanguage::fromRawValue(step.section('=', 1)));
    };
    // All steps but the last only prepare the tree. The counters are attached afterwards, so they
    // see the one change under test.
    for (const QString &step : steps.mid(0, steps.size() - 1))
        set(step);
    LanguageChangeCounter pinTold(pin);
    LanguageChangeCounter popoverPinTold(popoverPin);
    set(steps.last());

    const auto titleIn = [](const QString &language) { return L10n::tr("common.pin", *AppLanguage::fromRawValue(language)); };
    QCOMPARE(pin->title(), titleIn(pinLanguage));
    QCOMPARE(popoverPin->title(), titleIn(popoverPinLanguage));
    // Zero is allowed: when the screen turns es, a pin under a popover set to ko has nothing to
    // look up.
    QVERIFY2(pinTold.count <= 1 && popoverPinTold.count <= 1,
             qPrintable(QStringLiteral("told %1 and %2 times").arg(pinTold.count).arg(popoverPinTold.count)));
    // The titles tell the languages apart.
    const QStringList used{"en", "es", "ja", "ko"};
    QStringList titles;
    for (const QString &language : used)
        titles.append(titleIn(language));
    QCOMPARE(QSet<QString>(titles.begin(), titles.end()).size(), used.size());
}

void KitControlsTest::barSlotsReplaceTheirViews()
{
    VantelTopBar top;
    VantelFooterBar footer;
    // The lambdas differ in type, so both are wrapped in std::function to share one list. The same
    // checks then run on a slot of each bar.
    for (auto setter : {std::function<void(QWidget *)>([&](QWidget *w) { top.setLeading(w); }),
                        std::function<void(QWidget *)>([&](QWidget *w) { footer.setTrailing(w); })}) {
        // A QPointer turns null when its widget is deleted, which makes the deletion visible here.
        QPointer<QWidget> first = new QWidget;
        setter(first);
        QPointer<QWidget> second = new QWidget;
        setter(second);
        // Deferred deletions wait for an event loop, and the test body does not return to one, so
        // they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QVERIFY(second);
        // Null empties the slot, and the view that was in it is deleted just like a replaced one.
        setter(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!second);
    }
    QPointer<QWidget> area = new QWidget;
    top.setWindowDragArea(area);
    top.resize(500, 40);
    top.show();
    QCOMPARE(area->geometry(), top.rect());
    QCOMPARE(top.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).first(), area.data());  // lowest: behind the rest

    // A view replaced while a drag from it runs goes only once the drag has ended.
    QPointer<QWidget> dragging = new QWidget;
    auto *region = new MultiAppDragRegionView(dragging);
    region->resize(60, 26);
    top.setLeading(dragging);
    QStringList log;
    // One callback replaces the view under drag, the other logs whether its QPointer is still set.
    region->assign(regionSyncedDuringDrag([&] { top.setLeading(new QWidget); },
                                          [&] { log.append(dragging ? "kept during the drag" : "deleted during the drag"); }));
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    QTest::mousePress(region, Qt::LeftButton, {}, QPoint(5, 5));
    // Moves 20 pixels with the button held, which starts the drag. The log is read straight
    // afterwards, so the drag has run by the time this call returns.
    QTest::mouseMove(region, QPoint(25, 5));
    QCOMPARE(log, QStringList{"kept during the drag"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dragging);
}

QTEST_MAIN(KitControlsTest)
#include "tst_KitControls.moc"
