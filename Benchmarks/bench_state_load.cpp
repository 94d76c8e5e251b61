// Prints how long loading a state file's path list takes: a grant log and a shelf of 80,000
// distinct application paths each (read, decoded, standardised and deduplicated), as at start-up.
#include "AgentShelfStore.h"
#include "GrantLogStore.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

using namespace velmora;

namespace {

constexpr int pathCount = 80'000;

QStringList manyPaths()
{
    QStringList paths;
    paths.reserve(pathCount);
    for (int i = 0; i < pathCount; ++i)
        paths << QStringLiteral("/Users/someone/Applications/Agent Number %1.app").arg(i);
    return paths;
}

template <typename Load>
double millisecondsOf(Load load)
{
    QElapsedTimer timer;
    timer.start();
    load();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main()
{
    QTemporaryDir folder;
    const QStringList paths = manyPaths();

    GrantLogStore grants(folder.filePath(QStringLiteral("grants.json")));
    GrantLogState log;
    log.byPermission.insert(QStringLiteral("accessibility"), paths);
    grants.save(log);
    qsizetype loaded = 0;
    const double grantMs = millisecondsOf([&] { loaded = grants.load().byPermission.value(QStringLiteral("accessibility")).size(); });
    std::printf("state load: grants.json with %lld paths: %.1f ms\n", qlonglong(loaded), grantMs);

    AgentShelfStore shelf(folder.filePath(QStringLiteral("agent-shelf.json")));
    shelf.save(AgentShelfState{paths, {}});
    const double shelfMs = millisecondsOf([&] { loaded = shelf.load().pinnedPaths.size(); });
    std::printf("state load: agent-shelf.json with %lld pinned paths: %.1f ms\n", qlonglong(loaded), shelfMs);
    return loaded == pathCount ? 0 : 1;
}
