// How the permission stage copes with a large roster: 1,000 agents on the shelf and a settings
// pane that lists 300 of them. Prints the time to build the stage (its first sync makes every
// tile) and to lay it out and paint it once, then, for one poll of the settings window whose
// switches all flip, the time the model takes to apply it and the stage to sync its tiles in
// place; and the sync after a selection change. Medians over the iterations.
//
//   bench_permission_stage [iterations]

#include "AppModel.h"
#include "DarkAppTile.h"
#include "Executor.h"
#include "LinuxPlatform.h"
#include "PermissionStageView.h"
#include "StageAppGrid.h"

#include <QApplication>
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

constexpr int agentCount = 1000;
constexpr int listedCount = 300;

// Every job at once on this thread (the reading included), the hop back right after it.
class InlineExecutor final : public Executor {
public:
    void runInBackground(Priority, Job job) override { job(); }
    void runOnMainThread(const QPointer<QObject> &context, Job work) override
    {
        if (context)
            work();
    }
};

QString agentName(int index)
{
    return QStringLiteral("Codex Agent %1").arg(index, 4, 10, QLatin1Char('0'));  // agents by name
}

bool makeAgents(const QString &folder)
{
    for (int index = 0; index < agentCount; ++index) {
        const QString contents = QStringLiteral("%1/%2.app/Contents").arg(folder, agentName(index));
        QFile plist(contents + QStringLiteral("/Info.plist"));
        const QByteArray xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                              "<key>CFBundleName</key><string>%1</string></dict></plist>\n")
                                   .arg(agentName(index))
                                   .toUtf8();
        if (!QDir().mkpath(contents) || !plist.open(QIODevice::WriteOnly) || plist.write(xml) != xml.size())
            return false;
    }
    return true;
}

// The Accessibility pane with every listed agent's switch on, or off when `on` is false.
bool writePane(const QString &path, bool on)
{
    QJsonArray rows;
    for (int row = 0; row < listedCount; ++row) {
        const QJsonArray cells{QJsonObject{{"AXRole", "AXStaticText"}, {"AXValue", agentName(row * 3)}},
                               QJsonObject{{"AXRole", "AXCheckBox"}, {"AXValue", on}}};
        rows.append(QJsonObject{{"AXRole", "AXRow"}, {"AXChildren", cells}});
    }
    const QJsonObject table{{"AXRole", "AXTable"}, {"AXRows", rows}};
    const QJsonObject pane{{"AXRole", "AXWindow"}, {"AXTitle", "Accessibility"}, {"AXChildren", QJsonArray{table}}};
    QSaveFile file(path);
    const QByteArray json = QJsonDocument(QJsonObject{{"running", true}, {"window", pane}}).toJson();
    return file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit();
}

double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char *what, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    std::printf("%-46s median %8.2f ms  (min %.2f, max %.2f, n=%zu)\n", what, samples[samples.size() / 2],
                samples.front(), samples.back(), samples.size());
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int iterations = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;

    QTemporaryDir home;
    for (const char *variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        qputenv(variable, home.path().toUtf8());
    const QString folder = home.path() + QStringLiteral("/Applications");
    const QString pane = home.path() + QStringLiteral("/settings.json");
    if (!makeAgents(folder) || !writePane(pane, true)) {
        std::fprintf(stderr, "could not build the fixture under %s\n", qPrintable(home.path()));
        return 1;
    }
    qputenv("VELMORA_SIMULATED_SETTINGS", pane.toUtf8());
    LinuxPlatform platform;
    InlineExecutor executor;
    AppModel::Environment environment;
    environment.accessibility = platform.accessibility();
    environment.scheduler = platform.scheduler();
    environment.executor = &executor;
    environment.appRoots = QStringList{folder};
    AppModel model(environment);
    model.openPermissionStage(QStringLiteral("accessibility"));
    model.pollSystemSettingsNow();  // fills the model's name caches; not counted
    std::printf("agents: %lld, listed in the pane: %d, iterations: %d\n", qint64(model.agentApps().size()), listedCount,
                iterations);

    std::vector<double> builds, firstPaints;
    for (int round = 0; round < std::max(3, iterations / 3); ++round) {
        std::unique_ptr<PermissionStageView> stage;
        builds.push_back(millisecondsOf([&] { stage = std::make_unique<PermissionStageView>(model, QStringLiteral("accessibility")); }));
        firstPaints.push_back(millisecondsOf([&] {
            stage->resize(820, 600);
            stage->grab();
        }));
    }
    std::printf("-- building the stage\n");
    report("the stage and its first sync (every tile)", builds);
    report("  then its layout and first paint", firstPaints);

    PermissionStageView stage(model, QStringLiteral("accessibility"));
    stage.resize(820, 600);
    stage.grab();
    const QList<DarkAppTile *> tiles = stage.grid()->displayedTiles();
    std::vector<double> applied, synced, selections;
    bool on = true;
    for (int round = 0; round < iterations; ++round) {
        on = !on;
        writePane(pane, on);
        applied.push_back(millisecondsOf([&] { model.pollSystemSettingsNow(); }));
        synced.push_back(millisecondsOf([&] { stage.syncNow(); }));
        tiles.at(round % tiles.size())->click();
        selections.push_back(millisecondsOf([&] { stage.syncNow(); }));
    }
    if (stage.grid()->displayedTiles() != tiles)
        std::fprintf(stderr, "the grid made tiles again\n");
    std::printf("-- one poll that flips %d switches\n", listedCount);
    report("the model reads and applies it", applied);
    report("the stage syncs its tiles in place", synced);
    std::printf("-- one selection change\n");
    report("the stage syncs its tiles in place", selections);
    return 0;
}
