// How long one reading of the settings window takes for a large catalogue: a model with 1,000
// applications and a simulated settings window whose pane lists 300 of them. Prints the median of
// one poll (the reading in the background and the snapshot applied on the main thread, apart),
// for a steady pane and for one whose switches all flip, and of a full rescan.
//
//   bench_poll [iterations]

#include "AppModel.h"
#include "Executor.h"
#include "LinuxPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

constexpr int appCount = 1000;
constexpr int rowCount = 300;

// Runs every job at once on the calling thread and keeps how long each side took.
class TimingExecutor final : public Executor {
public:
    void runInBackground(Priority, Job job) override
    {
        QElapsedTimer timer;
        timer.start();
        job();
        // The hop back ran inside the job; take it out of the background time.
        background.push_back(double(timer.nsecsElapsed()) / 1e6 - pendingMain);
        pendingMain = 0;
    }
    void runOnMainThread(const QPointer<QObject> &context, Job work) override
    {
        QElapsedTimer timer;
        timer.start();
        if (context)
            work();
        pendingMain = double(timer.nsecsElapsed()) / 1e6;
        main.push_back(pendingMain);
    }
    void clear()
    {
        background.clear();
        main.clear();
    }

    std::vector<double> background;
    std::vector<double> main;

private:
    double pendingMain = 0;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString appName(int index)
{
    return QStringLiteral("Bench App %1").arg(index, 4, 10, QLatin1Char('0'));
}

bool makeCatalogue(const QString &root)
{
    for (int index = 0; index < appCount; ++index) {
        const QString contents = root + QLatin1Char('/') + appName(index) + QStringLiteral(".app/Contents");
        if (!QDir().mkpath(contents))
            return false;
        QFile plist(contents + QStringLiteral("/Info.plist"));
        const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                               "<key>CFBundleName</key><string>" + appName(index).toUtf8() + "</string>"
                               "<key>CFBundleIdentifier</key><string>com.example.bench" + QByteArray::number(index) + "</string>"
                               "<key>NSCameraUsageDescription</key><string>Video calls.</string>"
                               "</dict></plist>\n";
        if (!plist.open(QIODevice::WriteOnly) || plist.write(xml) < 0)
            return false;
    }
    return true;
}

// The Accessibility pane listing every third app, switched on or (with `flipped`) off.
bool writeFixture(const QString &path, bool flipped)
{
    QJsonArray rows;
    for (int row = 0; row < rowCount; ++row) {
        const bool on = (row % 2 == 0) != flipped;
        rows.append(QJsonObject{
            {"AXRole", "AXRow"},
            {"AXChildren", QJsonArray{QJsonObject{{"AXRole", "AXStaticText"}, {"AXValue", appName(row * 3)}},
                                      QJsonObject{{"AXRole", "AXCheckBox"}, {"AXValue", on}}}},
        });
    }
    const QJsonObject window{
        {"AXRole", "AXWindow"},
        {"AXIdentifier", "main"},
        {"AXTitle", "Accessibility"},
        {"AXChildren", QJsonArray{QJsonObject{{"AXRole", "AXTable"}, {"AXRows", rows}}}},
    };
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly)
           && file.write(QJsonDocument(QJsonObject{{"trusted", true}, {"running", true}, {"window", window}}).toJson()) >= 0
           && file.commit();
}

void print(const char *what, const std::vector<double> &milliseconds)
{
    std::printf("%-44s median %8.3f ms  (min %.3f, max %.3f, n=%zu)\n", what, median(milliseconds),
                milliseconds.empty() ? 0 : *std::min_element(milliseconds.begin(), milliseconds.end()),
                milliseconds.empty() ? 0 : *std::max_element(milliseconds.begin(), milliseconds.end()),
                milliseconds.size());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const int iterations = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 31;

    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    const QString root = home.path() + QStringLiteral("/Applications");
    const QString fixture = home.path() + QStringLiteral("/settings.json");
    if (!makeCatalogue(root) || !writeFixture(fixture, false)) {
        std::fprintf(stderr, "could not build the fixture under %s\n", qPrintable(home.path()));
        return 1;
    }

    qputenv("VELMORA_SIMULATED_SETTINGS", fixture.toUtf8());
    LinuxPlatform platform;
    TimingExecutor executor;

    AppModel::Environment environment;
    environment.accessibility = platform.accessibility();
    environment.scheduler = platform.scheduler();
    environment.executor = &executor;
    environment.appRoots = QStringList{root};
    AppModel model(environment);  // scans at once on this executor
    std::printf("catalogue: %lld apps, pane: %d rows, %d iterations\n", qint64(model.apps().size()), rowCount, iterations);

    // The first reading fills the candidate-name cache (one Info.plist per app); not counted.
    model.pollSystemSettingsNow();

    const auto measurePolls = [&](bool flipEachTime, const char *label) {
        std::vector<double> polls;
        executor.clear();
        bool flipped = false;
        for (int round = 0; round < iterations; ++round) {
            if (flipEachTime) {
                flipped = !flipped;
                writeFixture(fixture, flipped);
            }
            QElapsedTimer timer;
            timer.start();
            model.pollSystemSettingsNow();
            polls.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::vector<double> mainThread;
        for (size_t index = 0; index < polls.size(); ++index)
            mainThread.push_back(polls[index] - executor.background[index]);
        std::printf("-- %s\n", label);
        print("one poll, all of it", polls);
        print("  the reading (background)", executor.background);
        print("  the applied snapshot (main thread)", executor.main);
        print("  main-thread part of the poll", mainThread);
    };
    measurePolls(false, "steady pane (nothing changes)");
    measurePolls(true, "every switch flips (300 marks change, one save)");

    // Two main-thread operations the screens trigger often, for scale.
    const QString someApp = model.apps().at(appCount / 2).url;
    std::vector<double> stepBuilds;
    std::vector<double> shelfEdits;
    for (int round = 0; round < iterations; ++round) {
        QElapsedTimer timer;
        timer.start();
        model.buildSteps(someApp);
        stepBuilds.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        model.pinToShelf(someApp);
        shelfEdits.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("-- guide and shelf\n");
    print("the steps of one app", stepBuilds);
    print("one shelf edit (pin, save, derived lists)", shelfEdits);

    std::vector<double> rescans;
    executor.clear();
    for (int round = 0; round < std::max(3, iterations / 5); ++round) {
        QElapsedTimer timer;
        timer.start();
        model.refreshCatalog(false);
        rescans.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("-- full rescan\n");
    print("one rescan, all of it", rescans);
    print("  scan and declarations (background)", executor.background);
    print("  applied result (main thread)", executor.main);

    return 0;
}
