// Prints how long the agent detection's glob work takes for one catalogue scan: every pattern
// against every application name.
#include "Glob.h"

#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>

using namespace velmora;

int main()
{
    QStringList patterns;
    for (int i = 0; i < 40; ++i)
        patterns << QStringLiteral("*Agent%1*").arg(i) << QStringLiteral("com.vendor%1.*").arg(i);
    QStringList names;
    for (int i = 0; i < 500; ++i)
        names << QStringLiteral("Application Number %1 Café Édition").arg(i);

    QElapsedTimer timer;
    timer.start();
    int matches = 0;
    const int rounds = 5;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &name : names) {
            for (const QString &pattern : patterns)
                matches += Glob::matches(pattern, name) ? 1 : 0;
        }
    }
    const double perScan = double(timer.nsecsElapsed()) / 1e6 / rounds;
    std::printf("glob: %lld patterns x %lld names: %.2f ms per scan (%d matches)\n", qlonglong(patterns.size()),
                qlonglong(names.size()), perScan, matches);
    return 0;
}
