// What reading the settings window costs while a guide is shown: a model with 1,000 applications,
// wired to the platform as the application wires it (simulated settings window, thread pool),
// its guide screen live in the main window, and the model's own one-second tick fired by the
// benchmark so that each tick can be measured alone. Every tick goes the whole way: the gate
// (trust and the running check read from the fixture), the reading in the background, the
// snapshot applied on the main thread and the screen's update. Prints the main thread's CPU time
// per tick for a pane of 100, 300 and 1,000 rows, steady and with every switch flipping (also at
// 300 rows with every switch but the guided app's, whose own flip moves the guide between steps;
// flipping ticks come a second apart, as the timer's would, and the main thread's CPU between two
// of them, the change animating, is printed apart), and then the whole process's CPU share and
// the bytes it reads while idle with the real one-second timer, on the guide reading a 300-row
// pane while it waits for the app's switch (its live dot pulsing), and on the home screen, which
// reads none; then, as the idle guide's yardstick, the same live dot alone in a bare window of the
// same size: what a pulse drawn by this process costs here, whatever else the window holds.
//
//   build/bin/bench_poll [ticks per case] [idle seconds]     (default: 41 10)

#include "AppIconCache.h"
#include "AppModel.h"
#include "BenchFigures.h"
#include "BenchHome.h"
#include "CapturedTickScheduler.h"
#include "LinuxPlatform.h"
#include "LivePulseDot.h"
#include "MainWindow.h"
#include "MeasuredExecutor.h"
#include "ModelEnvironment.h"
#include "SyntheticCatalogue.h"
#include "VT.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTimer>

#include <numeric>

using namespace velmora;
using namespace velmora::bench;

namespace {

constexpr int appCount = 1000;

// Row 0 of every pane is the guided app's.
enum class GuidedRow { likeTheRest, staysOn, staysOff };

// The Accessibility pane with `rows` rows spread over the catalogue, every other one switched on
// (the other way round with `flipped`).
void writeFixture(const QString &path, int rows, bool flipped, GuidedRow guided = GuidedRow::likeTheRest)
{
    QJsonArray rowElements;
    for (int row = 0; row < rows; ++row) {
        const bool on = row == 0 && guided != GuidedRow::likeTheRest ? guided == GuidedRow::staysOn
                                                                      : (row % 2 == 0) != flipped;
        rowElements.append(QJsonObject{
            {"AXRole", "AXRow"},
            {"AXChildren", QJsonArray{QJsonObject{{"AXRole", "AXStaticText"}, {"AXValue", benchAppName(row * appCount / rows)}},
                                      QJsonObject{{"AXRole", "AXCheckBox"}, {"AXValue", on}}}},
        });
    }
    const QJsonObject window{
        {"AXRole", "AXWindow"},
        {"AXIdentifier", "main"},
        {"AXTitle", "Accessibility"},
        {"AXChildren", QJsonArray{QJsonObject{{"AXRole", "AXTable"}, {"AXRows", rowElements}}}},
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QJsonDocument(QJsonObject{{"trusted", true}, {"running", true}, {"window", window}}).toJson()) < 0
        || !file.commit())
        qFatal("cannot write the fixture %s", qPrintable(path));
}

// Lets queued work run: the background jobs, their main-thread steps, the screens' queued syncs
// and the repaints these ask for.
void settle(MeasuredExecutor &executor)
{
    while (!executor.idle())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs the event loop, without spinning, for `milliseconds`.
void runEventLoop(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

struct IdleFigures {
    double share = 0;           // percent of one core, the whole process
    double bytesPerSecond = 0;  // read from files
};

// The event loop left alone for `seconds`.
IdleFigures idleFor(int seconds)
{
    const double cpuStart = processCpuMilliseconds();
    const qint64 bytesStart = processBytesRead();
    const double wallStart = wallMilliseconds();
    runEventLoop(seconds * 1000);
    const double elapsed = (wallMilliseconds() - wallStart) / 1000;
    return {(processCpuMilliseconds() - cpuStart) / (elapsed * 1000) * 100,
            double(processBytesRead() - bytesStart) / elapsed};
}

struct TickFigures {
    Figures mainThread;  // everything the main thread did for the tick
    Figures tick;        // the tick's own handler (the gate)
    Figures applied;     // the reading's result applied to the model
    Figures background;  // the reading itself, on a pool thread
    Figures afterwards;  // the main thread between the tick and the next: what the change animates
};

// The model's timer reads the pane once a second.
constexpr int tickPeriodMs = 1000;

TickFigures measureTicks(CapturedTickScheduler &scheduler, MeasuredExecutor &executor, const QString &fixture,
                         int rows, bool flipping, int ticks, GuidedRow guided = GuidedRow::likeTheRest)
{
    bool flipped = false;
    writeFixture(fixture, rows, flipped, guided);
    if (!flipping)
        runEventLoop(3000);  // a steady pane has not changed for a while
    scheduler.fireTick();  // the first reading of this pane (caches, marks) is not counted
    settle(executor);
    executor.takeBackground();
    executor.takeMain();

    QList<double> mainThread, tick, applied, background, afterwards;
    for (int round = 0; round < ticks; ++round) {
        if (flipping) {
            flipped = !flipped;
            writeFixture(fixture, rows, flipped, guided);
        }
        const double wallStart = wallMilliseconds();
        const double start = threadCpuMilliseconds();
        tick.append(scheduler.fireTick());
        settle(executor);
        mainThread.append(threadCpuMilliseconds() - start);
        const QList<double> steps = executor.takeMain();
        const QList<double> jobs = executor.takeBackground();
        applied.append(std::accumulate(steps.cbegin(), steps.cend(), 0.0));
        background.append(std::accumulate(jobs.cbegin(), jobs.cend(), 0.0));
        if (flipping) {
            // The next tick comes when the timer's would: the changes this one animates (a guide's
            // step, a card's look) run their course in between, and are counted apart.
            const double between = threadCpuMilliseconds();
            runEventLoop(std::max(0, tickPeriodMs - int(wallMilliseconds() - wallStart)));
            afterwards.append(threadCpuMilliseconds() - between);
        }
    }
    return {summarise(mainThread), summarise(tick), summarise(applied), summarise(background), summarise(afterwards)};
}

void waitUntil(const std::function<bool()> &done)
{
    while (!done())
        runEventLoop(20);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int ticks = argc > 1 ? std::max(1, atoi(argv[1])) : 41;
    const int idleSeconds = argc > 2 ? std::max(1, atoi(argv[2])) : 10;

    QTemporaryDir home;
    useAsHome(home.path());
    const QString root = home.path() + QStringLiteral("/Applications");
    CatalogueShape shape;
    shape.bundleCount = appCount;
    shape.roots = {root};
    shape.subfolders = false;
    const QStringList bundles = makeCatalogue(shape).bundles;
    const QString guided = bundles.first();  // row 0 of every pane
    const QString fixture = home.path() + QStringLiteral("/settings.json");
    writeFixture(fixture, 300, false);
    qputenv("VELMORA_SIMULATED_SETTINGS", fixture.toUtf8());

    LinuxPlatform platform;
    printLine(QStringLiteral("catalogue: %1 apps; guide of %2; %3 ticks per case; platform %4")
                  .arg(appCount).arg(guided.section(QLatin1Char('/'), -1)).arg(ticks)
                  .arg(QGuiApplication::platformName()));

    {
        MeasuredExecutor executor(*platform.executor());
        CapturedTickScheduler scheduler(*platform.scheduler());
        AppModel::Environment environment = modelEnvironment(platform, QCoreApplication::arguments());
        environment.scheduler = &scheduler;
        environment.executor = &executor;
        environment.appRoots = QStringList{root};
        AppModel model(environment);
        MainWindow window(model);
        window.show();
        waitUntil([&] { return !model.isScanning() && executor.idle(); });
        AppIconCache::shared().waitForPrewarm();
        model.openAppGuide(guided);
        settle(executor);

        QList<std::pair<int, TickFigures>> steady, flipping, othersFlipping;
        for (int rows : {100, 300, 1000}) {
            steady.append({rows, measureTicks(scheduler, executor, fixture, rows, false, ticks)});
            flipping.append({rows, measureTicks(scheduler, executor, fixture, rows, true, ticks)});
            if (rows == 300)
                othersFlipping.append({rows, measureTicks(scheduler, executor, fixture, rows, true, ticks, GuidedRow::staysOn)});
        }
        for (const auto &[label, cases] : {std::pair{"steady pane (nothing changes)", steady},
                                           std::pair{"every switch flips (each tick changes every mark)", flipping},
                                           std::pair{"every switch but the guided app's flips (its guide stays on its step)", othersFlipping}}) {
            printLine(QStringLiteral("== %1").arg(QString::fromLatin1(label)));
            for (const auto &[rows, figures] : cases) {
                printFigures(QStringLiteral("%1 rows: main thread per tick").arg(rows), figures.mainThread);
                printFigures(QStringLiteral("  of which the tick's gate"), figures.tick);
                printFigures(QStringLiteral("  of which the reading applied to the model"), figures.applied);
                printFigures(QStringLiteral("  the reading itself (pool thread CPU)"), figures.background);
                if (figures.afterwards.count > 0)
                    printFigures(QStringLiteral("  then, until the next tick: the change animating"), figures.afterwards);
            }
        }
        const auto at = [](const QList<std::pair<int, TickFigures>> &cases, int rows) {
            for (const auto &[count, figures] : cases)
                if (count == rows)
                    return figures.mainThread.median;
            return 0.0;
        };
        printLine(QStringLiteral("== targets"));
        printTarget(QStringLiteral("steady, 300 rows: main thread per tick, ms"), at(steady, 300), 0.5);
        printTarget(QStringLiteral("flipping, 300 rows: main thread per tick, ms"), at(flipping, 300), 2.0);
        printTarget(QStringLiteral("steady: per-row cost at 1,000 rows / at 300 rows"),
                    (at(steady, 1000) / 1000) / (at(steady, 300) / 300), 1.2);
        printTarget(QStringLiteral("flipping: per-row cost at 1,000 rows / at 300 rows"),
                    (at(flipping, 1000) / 1000) / (at(flipping, 300) / 300), 1.2);
    }

    // Idle: the application as it runs, its real timer and thread pool, nothing changing: on the
    // guide, which reads the pane every second, and on the home screen, which reads nothing.
    double guideShare = 0;
    for (const bool onGuide : {true, false}) {
        // A first visit: no marks or settings left by the cases above, the guide on its first step.
        for (const char *folder : {"/share", "/config"})
            QDir(home.path() + QLatin1String(folder)).removeRecursively();
        writeFixture(fixture, 300, false, GuidedRow::staysOff);
        AppModel::Environment environment = modelEnvironment(platform, QCoreApplication::arguments());
        environment.appRoots = QStringList{root};
        AppModel model(environment);
        MainWindow window(model);
        window.show();
        waitUntil([&] { return !model.isScanning(); });
        AppIconCache::shared().waitForPrewarm();
        if (onGuide)
            model.openAppGuide(guided);
        // The first readings, whatever the screen animates on arrival, and the fixture's age
        // passing the point after which a stamp alone tells its edits apart.
        runEventLoop(3000);

        const IdleFigures idle = idleFor(idleSeconds);
        if (onGuide)
            guideShare = idle.share;
        printLine(QStringLiteral("== idle on %1, 300-row pane in the fixture, nothing changing, %2 s")
                      .arg(onGuide ? QStringLiteral("the guide waiting for the app's switch (live dot pulsing)")
                                   : QStringLiteral("the home screen"))
                      .arg(idleSeconds));
        printTarget(QStringLiteral("whole process, percent of one core"), idle.share, 0.3, " %");
        printLine(QStringLiteral("  %1 %2").arg(QStringLiteral("bytes read per second (/proc/self/io rchar)"), -58)
                      .arg(idle.bytesPerSecond, 9, 'f', 0));
        if (onGuide && !model.livePaneSnapshot())
            printLine(QStringLiteral("  WRONG: the guide read no pane"));
        if (onGuide && model.liveStatus(QStringLiteral("accessibility"), guided) != LivePermissionStatus::disabledInList)
            printLine(QStringLiteral("  WRONG: the guide is not waiting for the app's switch"));
    }
    {
        QWidget bare;
        bare.resize(MainWindow::defaultWidth, MainWindow::defaultHeight);
        (new LivePulseDot(VT::emerald(), &bare))->move(40, 40);
        bare.show();
        runEventLoop(3000);
        const IdleFigures idle = idleFor(idleSeconds);
        printLine(QStringLiteral("== yardstick: the same live dot alone in a bare window of the same size, %1 s").arg(idleSeconds));
        printLine(QStringLiteral("  %1 %2 %").arg(QStringLiteral("whole process, percent of one core"), -58)
                      .arg(idle.share, 9, 'f', 3));
        printLine(QStringLiteral("  %1 %2 %").arg(QStringLiteral("the waiting guide's idle above it"), -58)
                      .arg(guideShare - idle.share, 9, 'f', 3));
    }
    return 0;
}
