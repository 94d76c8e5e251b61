// Prints the cost of the first table load and of cached lookups, and the parse rate of a large
// strings file. Lookups run on every redraw, so the cached figure is the one that matters.
#include "L10n.h"
#include "PropertyList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace velmora;

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);

    QElapsedTimer timer;
    timer.start();
    L10n::tr(QStringLiteral("benchmark.missing.key"), AppLanguage::ja);  // loads ja, en and zh-Hans
    std::printf("first lookup in ja (three tables loaded): %.3f ms\n", timer.nsecsElapsed() / 1e6);

    const QStringList keys = L10n::table(AppLanguage::en).keys() + QStringList{QStringLiteral("benchmark.missing.key")};
    constexpr int rounds = 200000;
    timer.restart();
    qsizetype characters = 0;
    for (int i = 0; i < rounds; ++i)
        characters += L10n::tr(keys[i % keys.size()], AppLanguage::ja).size();
    std::printf("cached lookup in ja: %.0f ns each (%d lookups, %lld characters)\n",
                double(timer.nsecsElapsed()) / rounds, rounds, qlonglong(characters));

    timer.restart();
    for (int i = 0; i < rounds; ++i)
        characters += L10n::tr(QStringLiteral("benchmark.missing.key"), {i, 2.5}, AppLanguage::es).size();
    std::printf("formatted lookup in es: %.0f ns each\n", double(timer.nsecsElapsed()) / rounds);

    QByteArray strings;
    for (int i = 0; i < 20000; ++i)
        strings += "/* entry */\n\"key." + QByteArray::number(i) + "\" = \"Text number %d with \\\"quotes\\\" and \\U00e9\";\n";
    timer.restart();
    const QVariantMap parsed = PropertyList::parse(strings).toMap();
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("strings file of %lld entries (%.1f MB): %.1f ms, %.1f MB/s\n", qlonglong(parsed.size()),
                strings.size() / 1e6, seconds * 1e3, strings.size() / 1e6 / seconds);
    return 0;
}
