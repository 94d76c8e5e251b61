// How long the application takes from its start to its first frame on screen, against a bare Qt
// window of the same size (build/bin/bare_qt_window), started alternately. Both run with the same
// first-frame probe (VELMORA_FIRST_FRAME_PROBE): it prints the monotonic clock once the first
// frame is painted and flushed, and quits. The application starts on its home screen with a home
// folder of a few hundred application bundles, each with a 512-pixel icon file. The platform is
// QT_QPA_PLATFORM, else xcb where DISPLAY names a display, else offscreen; a desktop's figures
// come from a display (xvfb-run gives one). The first run of each is a warm-up; the ratio is the
// median of the pairs' ratios.
//
//   xvfb-run -a build/bin/bench_startup [runs] [bundles]     (default: 15 300)

#include "BenchFigures.h"
#include "MainWindow.h"
#include "SyntheticCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using namespace velmora;
using namespace velmora::bench;

namespace {

// Milliseconds from the start of the process to its first flushed frame; none when it did not
// report one.
std::optional<double> timeToFirstFrame(const QString &program, const QStringList &arguments,
                                       const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    const double started = wallMilliseconds();
    process.start();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    for (const QByteArray &line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("first-frame "))
            return line.mid(12).toDouble() / 1e6 - started;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    const int bundles = argc > 2 ? std::max(1, atoi(argv[2])) : 300;

    QTemporaryDir home;
    CatalogueShape shape;
    shape.bundleCount = bundles;
    shape.roots = {home.path() + QStringLiteral("/Applications")};
    shape.icons = CatalogueShape::Icons::single512;
    makeCatalogue(shape);

    const QString binaries = QCoreApplication::applicationDirPath();
    const QString application = binaries + QStringLiteral("/Lumaret");
    const QString bare = binaries + QStringLiteral("/bare_qt_window");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("VELMORA_FIRST_FRAME_PROBE"), QStringLiteral("1"));
    environment.remove(QStringLiteral("VELMORA_SIMULATED_SETTINGS"));
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           environment.contains(QStringLiteral("DISPLAY")) ? QStringLiteral("xcb") : QStringLiteral("offscreen"));
    const QStringList bareArguments{QString::number(MainWindow::defaultWidth), QString::number(MainWindow::defaultHeight)};

    QList<double> applicationTimes, bareTimes;
    int failures = 0;
    for (int run = 0; run <= runs; ++run) {
        // Each start gets a runtime folder of its own: the single-instance socket lives there.
        QTemporaryDir runtime;
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QProcessEnvironment runEnvironment = environment;
        runEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        const auto applicationTime = timeToFirstFrame(application, {}, runEnvironment);
        const auto bareTime = timeToFirstFrame(bare, bareArguments, runEnvironment);
        if (!applicationTime || !bareTime) {
            ++failures;
            continue;
        }
        if (run == 0)
            continue;  // warm-up
        applicationTimes.append(*applicationTime);
        bareTimes.append(*bareTime);
    }

    printLine(QStringLiteral("start to first flushed frame, %1 bundles with icons, %2 runs each, alternately, platform %3")
                  .arg(bundles).arg(runs).arg(environment.value(QStringLiteral("QT_QPA_PLATFORM"))));
    const Figures applicationFigures = summarise(applicationTimes);
    const Figures bareFigures = summarise(bareTimes);
    printFigures(QStringLiteral("the application, home screen"), applicationFigures);
    printFigures(QStringLiteral("yardstick: a bare Qt window of the same size"), bareFigures);
    printTarget(QStringLiteral("application / bare window (median of the pairs)"), medianRatio(applicationTimes, bareTimes), 1.3);
    if (failures)
        printLine(QStringLiteral("  WRONG: %1 runs reported no first frame").arg(failures));
    return failures ? 1 : 0;
}
