// Prints how long the agent detection's glob work takes for one catalogue scan: every pattern
// against every application name, for names with accents and plain ASCII names. Two ways: each
// pattern given alone (Glob::matches, the pattern prepared on every call) and the pattern list as
// agent detection uses it (Glob::matchesAny, the list prepared once). Medians of the rounds.
//
//   build/bin/bench_glob [rounds]     (default: 15)
#include "BenchFigures.h"
#include "Glob.h"

#include <functional>

using namespace velmora;
using namespace velmora::bench;

namespace {

Figures timeRounds(int rounds, const std::function<int()> &scan, int &matches)
{
    QList<double> times;
    for (int round = 0; round < rounds; ++round) {
        const double start = wallMilliseconds();
        matches = scan();
        times.append(wallMilliseconds() - start);
    }
    return summarise(times);
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
    QStringList patterns;
    for (int i = 0; i < 40; ++i)
        patterns << QStringLiteral("*Agent%1*").arg(i) << QStringLiteral("com.vendor%1.*").arg(i);

    for (const auto &[label, suffix] : {std::pair{"names with accents", "Café Édition"}, std::pair{"ASCII names", "Cafe Edition"}}) {
        QStringList names;
        for (int i = 0; i < 500; ++i)
            names << QStringLiteral("Application Number %1 %2").arg(i).arg(QString::fromUtf8(suffix));
        int alone = 0;
        int listed = 0;
        const Figures eachAlone = timeRounds(rounds, [&] {
            int found = 0;
            for (const QString &name : names)
                for (const QString &pattern : patterns)
                    found += Glob::matches(pattern, name) ? 1 : 0;
            return found;
        }, alone);
        const Figures asList = timeRounds(rounds, [&] {
            int found = 0;
            for (const QString &name : names)
                found += Glob::matchesAny(patterns, name) ? 1 : 0;
            return found;
        }, listed);
        printLine(QStringLiteral("== %1 patterns x %2 %3 per scan").arg(patterns.size()).arg(names.size()).arg(QString::fromLatin1(label)));
        printFigures(QStringLiteral("each pattern alone (%1 matches)").arg(alone), eachAlone);
        printFigures(QStringLiteral("the list, as agent detection (%1 names matched)").arg(listed), asList);
    }
    return 0;
}
