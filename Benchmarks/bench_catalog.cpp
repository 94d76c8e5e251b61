// What a catalogue scan costs the person, end to end: AppModel::refreshCatalog with its
// background scan and declarations and the result applied on the main thread (icons apart), at
// 1,000, 5,000 and 20,000 bundles. Each size is measured against a yardstick written here: a
// plain program doing the same whole job once (list the folders, stat each bundle, read and
// parse each Info.plist, look for the .lproj folders and read the translations, sort by name),
// run in turn with the scan; the ratios are medians of those pairs' ratios. Also prints the
// system calls per bundle of both, counted by tracing one run of each in a child process.
//
//   build/bin/bench_catalog [repetitions] [bundle counts...]     (default: 7 1000 5000 20000)

#include "AppCatalog.h"
#include "AppInspector.h"
#include "AppModel.h"
#include "AppNameOrder.h"
#include "BenchFigures.h"
#include "BenchHome.h"
#include "InfoPlistCache.h"
#include "InlineExecutor.h"
#include "L10n.h"
#include "PropertyList.h"
#include "SyntheticCatalogue.h"
#include "SystemCallCounter.h"
#include "TimerScheduler.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::bench;

namespace {

// --- The yardstick: the whole job, written plainly.

QByteArray readWhole(const QString &path)
{
    // Reads with plain system calls: one open, fstat, read and close per regular file, so the
    // yardstick's call count stays near the least the job needs. A file that is missing or
    // unreadable gives an empty array, and the caller cannot tell that from an empty file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info {};
    QByteArray bytes;
    // A folder can be opened read-only too, so the type check keeps its size from being taken as a
    // length to read.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.resize(qsizetype(info.st_size));
        const ssize_t got = ::read(fd, bytes.data(), size_t(bytes.size()));
        // Trims the buffer to what the one read returned. A failed read (-1) becomes length 0, not
        // a negative size.
        bytes.resize(got < 0 ? 0 : qsizetype(got));
    }
    ::close(fd);
    return bytes;
}

// Lists a folder in the order readdir gives, unsorted. Skipping names that start with a dot drops
// "." and ".." along with hidden entries. A folder that cannot be opened gives an empty list, so a
// bundle without Resources needs no special case.
QStringList entryNames(const QString &folder)
{
    QStringList names;
    if (DIR *directory = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent *entry = ::readdir(directory)) {
            if (entry->d_name[0] != '.')
                names.append(QFile::decodeName(entry->d_name));
        }
        ::closedir(directory);
    }
    return names;
}

// usageTexts is keyed by the Info.plist key. It is filled with the plist's own wording first, and
// a translation then overwrites entries in place.
struct PlainApp {
    InstalledApp record;
    QHash<QString, QString> usageTexts;
};

void addBundle(const QString &path, const QString &name, const QStringList &languageFolders, QList<PlainApp> &apps)
{
    // With flags 0 statx follows symbolic links, so a link to a bundle folder counts as a bundle.
    // A plain file named like a bundle is dropped here.
    struct statx info {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), 0, STATX_TYPE | STATX_MTIME | STATX_BTIME, &info) != 0
        || !S_ISDIR(info.stx_mode))
        return;
    PlainApp app;
    app.record.url = path;
    // Removes ".app", so "Notes.app" becomes "Notes". Both callers check that ending first; any
    // other name would lose four real characters.
    app.record.name = name.chopped(4);
    app.record.modifiedDate = QDateTime::fromSecsSinceEpoch(qint64(info.stx_mtime.tv_sec), QTimeZone::utc());
    QVariantMap plist;
    // If parsing throws, plist stays empty and the bundle is still appended, with its name and
    // date but no identifier or usage texts.
    try {
        plist = PropertyList::parse(readWhole(path + QStringLiteral("/Contents/Info.plist"))).toMap();
    } catch (const std::exception &) {
    }
    app.record.bundleIdentifier = plist.value(QStringLiteral("CFBundleIdentifier")).toString();
    bool declares = false;
    for (auto it = plist.cbegin(); it != plist.cend(); ++it) {
        if (it.key().endsWith(QLatin1String("UsageDescription"))) {
            app.usageTexts.insert(it.key(), it.value().toString());
            declares = true;
        }
    }
    // Only bundles with at least one usage text pay for listing Resources and reading a
    // translation.
    if (declares) {
        const QString resources = path + QStringLiteral("/Contents/Resources");
        // One listing answers for every candidate language, in place of a failed open for each
        // .lproj folder that does not exist.
        const QStringList present = entryNames(resources);
        // The order of languageFolders is the preference order, and the first folder present wins.
        // With fr then en wanted and only en.lproj there, fr is skipped, en is read and the loop
        // ends. It also ends if that strings file is missing or malformed, which leaves the
        // Info.plist texts standing.
        for (const QString &language : languageFolders) {
            if (!present.contains(language + QStringLiteral(".lproj")))
                continue;
            try {
                const QVariantMap strings =
                    PropertyList::parse(readWhole(resources + QLatin1Char('/') + language + QStringLiteral(".lproj/InfoPlist.strings")))
                        .toMap();
                for (auto it = strings.cbegin(); it != strings.cend(); ++it) {
                    // A strings file can translate other keys too, so only those already declared
                    // in Info.plist are replaced and none are added.
                    if (app.usageTexts.contains(it.key()))
                        app.usageTexts.insert(it.key(), it.value().toString());
                }
            } catch (const std::exception &) {
            }
            break;
        }
    }
    apps.append(std::move(app));
}

qsizetype plainWholeJob(const QStringList &roots, const QStringList &languageFolders)
{
    QList<PlainApp> apps;
    for (const QString &root : roots) {
        for (const QString &name : entryNames(root)) {
            const QString path = root + QLatin1Char('/') + name;
            if (name.endsWith(QLatin1String(".app"))) {
                addBundle(path, name, languageFolders, apps);
                continue;
            }
            struct stat info {};
            // lstat does not follow links, so a symbolic link to a folder is not searched, unlike
            // a link to a bundle, which addBundle accepts.
            if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
                continue;
            for (const QString &inner : entryNames(path)) {
                if (inner.endsWith(QLatin1String(".app")))
                    addBundle(path + QLatin1Char('/') + inner, inner, languageFolders, apps);
            }
        }
    }
    const AppNameOrder order;
    // A stable sort keeps bundles that compare equal in the order they were found.
    std::stable_sort(apps.begin(), apps.end(), [&](const PlainApp &a, const PlainApp &b) { return order(a.record, b.record); });
    return apps.size();
}

// --- The figures of one size.

struct SizeResult {
    int bundles = 0;
    Figures firstScan;
    Figures rescan;
    Figures yardstick;
    double firstScanRatio = 0;  // medians of the pairs' ratios
    double rescanRatio = 0;
};

SizeResult measure(int bundleCount, int repetitions, const QString &base)
{
    QTemporaryDir dir(base + QStringLiteral("/catalogue-XXXXXX"));
    CatalogueShape shape;
    shape.bundleCount = bundleCount;
    shape.roots = {dir.path() + QStringLiteral("/Applications"), dir.path() + QStringLiteral("/home/Applications")};
    makeCatalogue(shape);
    // Worked out once, outside the timed part, so the yardstick is not charged for choosing
    // languages.
    const QStringList languageFolders =
        AppInspector::infoPlistStringsFolderNames(L10n::currentLanguage(), AppLanguage::systemPreferredLanguages());

    TimerScheduler scheduler;  // its timers never fire: no event loop runs
    // The environment keeps plain pointers to the scheduler and executor, so both are declared
    // ahead of the models and outlive them.
    InlineExecutor executor;
    AppModel::Environment environment;
    environment.scheduler = &scheduler;
    environment.executor = &executor;
    environment.appRoots = shape.roots;

    // The first scan of a start: a new model and nothing parsed yet (the files are in the page
    // cache for both sides after the warm-up).
    const auto newModelWithHeldScan = [&] {
        InfoPlistCache::clear();
        // The scan that the constructor starts is held back until runHeld, which keeps building
        // the model out of the measured time.
        executor.holding = true;
        auto model = std::make_unique<AppModel>(environment);
        executor.holding = false;
        executor.clear();
        return model;
    };

    plainWholeJob(shape.roots, languageFolders);
    newModelWithHeldScan();
    executor.runHeld();

    QList<double> firstScans, firstScanMain, rescans, rescanMain, yardsticks;
    qsizetype found = 0;
    qsizetype plainFound = 0;
    // Each round adds one entry to every list, so equal indexes belong to the same round.
    // medianRatio relies on that pairing, and a machine that slows down for a while affects both
    // sides of a pair.
    for (int round = 0; round < repetitions; ++round) {
        double start = wallMilliseconds();
        plainFound = plainWholeJob(shape.roots, languageFolders);
        yardsticks.append(wallMilliseconds() - start);

        std::unique_ptr<AppModel> model = newModelWithHeldScan();
        firstScans.append(executor.runHeld());
        firstScanMain.append(executor.main.value(0));
        found = model->apps().size();

        // Without this, main.value(0) below would still be the first scan's figure instead of the
        // rescan's.
        executor.clear();
        start = wallMilliseconds();
        // Nothing is held now, so the call does the whole rescan before it returns. It uses the
        // model and plist cache that the first scan just filled.
        model->refreshCatalog(false);
        rescans.append(wallMilliseconds() - start);
        rescanMain.append(executor.main.value(0));
    }

    // System calls of one run of each, in a traced child.
    std::unique_ptr<AppModel> counted = newModelWithHeldScan();
    const auto scanCalls = countSystemCalls([&] { executor.runHeld(); });
    // The traced run happened in a child process, so here the scan is still held and the model
    // still empty. The held work is dropped and an untraced refresh fills the model and the cache,
    // so that the next count is of a true rescan.
    executor.held.clear();
    counted->refreshCatalog(false);
    const auto rescanCalls = countSystemCalls([&] { counted->refreshCatalog(false); });
    const auto plainCalls = countSystemCalls([&] { plainWholeJob(shape.roots, languageFolders); });

    SizeResult result;
    result.bundles = bundleCount;
    result.firstScan = summarise(firstScans);
    result.rescan = summarise(rescans);
    result.yardstick = summarise(yardsticks);
    result.firstScanRatio = medianRatio(firstScans, yardsticks);
    result.rescanRatio = medianRatio(rescans, yardsticks);
    const Figures main = summarise(firstScanMain);
    // Scales a total to 1,000 apps: with 5,000 bundles the factor is 0.2, so a 20 ms apply is
    // shown as 4 ms against the target of 5.
    const double perThousand = 1000.0 / bundleCount;

    printLine(QStringLiteral("== %1 bundles (found %2, yardstick found %3), %4 repetitions")
                  .arg(bundleCount).arg(found).arg(plainFound).arg(repetitions));
    printFigures(QStringLiteral("first scan, end to end"), result.firstScan);
    printFigures(QStringLiteral("  of which applied on the main thread"), main);
    printFigures(QStringLiteral("rescan (nothing changed), end to end"), result.rescan);
    printFigures(QStringLiteral("  of which applied on the main thread"), summarise(rescanMain));
    printFigures(QStringLiteral("yardstick: the whole job, plainly"), result.yardstick);
    // Milliseconds times 1,000 over the bundle count gives microseconds each: 250 ms for 1,000
    // bundles is 250 us.
    printFigures(QStringLiteral("first scan per bundle"),
                 Figures{result.firstScan.median * 1000 / bundleCount, result.firstScan.max * 1000 / bundleCount, 0,
                         result.firstScan.count}, "us");
    printTarget(QStringLiteral("first scan / yardstick (median of the pairs)"), result.firstScanRatio, 1.3);
    printTarget(QStringLiteral("rescan / yardstick (median of the pairs)"), result.rescanRatio, 1.3);
    printTarget(QStringLiteral("main-thread apply per 1,000 apps, ms (median)"), main.median * perThousand, 5);
    // A count that could not be taken is shown as -1, a value no real count can give.
    const auto perBundle = [&](const std::optional<qint64> &calls) {
        return calls ? double(*calls) / bundleCount : -1.0;
    };
    printTarget(QStringLiteral("system calls per bundle, first scan"), perBundle(scanCalls), 10);
    printTarget(QStringLiteral("system calls per bundle, rescan"), perBundle(rescanCalls), 10);
    printLine(QStringLiteral("  %1 %2").arg(QStringLiteral("system calls per bundle, yardstick"), -58)
                  .arg(perBundle(plainCalls), 9, 'f', 3));
    // A mismatch is only printed; the figures still go into the result and the exit code stays 0.
    if (found != bundleCount)
        printLine(QStringLiteral("  WRONG: the scan found %1 of %2 bundles").arg(found).arg(bundleCount));
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number, and max raises that to 1, so at least one round
    // runs and no list of times is empty.
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QList<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.append(std::max(1, atoi(argv[i])));
    if (sizes.isEmpty())
        sizes = {1000, 5000, 20000};

    // The model's own files (configuration copy, shelf, grants) go to a home of the benchmark's.
    QTemporaryDir home;
    // Has to come before measure, which builds the models.
    useAsHome(home.path());

    QList<SizeResult> results;
    for (int size : sizes)
        results.append(measure(size, repetitions, home.path()));

    // Takes the first and last sizes as given, without sorting, so the counts should be passed in
    // ascending order.
    if (results.size() > 1) {
        const SizeResult &smallest = results.first();
        const SizeResult &largest = results.last();
        // Equal values mean linear growth: 50 ms for 1,000 bundles is 0.05 each and 1,200 ms for
        // 20,000 is 0.06, a ratio of 1.2, right at the target.
        const auto perBundle = [](const Figures &figures, int bundles) { return figures.median / bundles; };
        printLine(QStringLiteral("== scaling, %1 against %2 bundles").arg(largest.bundles).arg(smallest.bundles));
        printTarget(QStringLiteral("per-bundle cost ratio, first scan"),
                    perBundle(largest.firstScan, largest.bundles) / perBundle(smallest.firstScan, smallest.bundles), 1.2);
        printTarget(QStringLiteral("per-bundle cost ratio, rescan"),
                    perBundle(largest.rescan, largest.bundles) / perBundle(smallest.rescan, smallest.bundles), 1.2);
        printLine(QStringLiteral("  %1 %2").arg(QStringLiteral("per-bundle cost ratio, yardstick"), -58)
                      .arg(perBundle(largest.yardstick, largest.bundles) / perBundle(smallest.yardstick, smallest.bundles), 9,
                           'f', 3));
    }
    // Linux reports ru_maxrss in KiB, hence the division by 1,024. It is the peak of the whole
    // process over all sizes, and RUSAGE_SELF leaves out the traced children.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    printLine(QStringLiteral("peak memory (ru_maxrss): %1 MiB").arg(double(usage.ru_maxrss) / 1024.0, 0, 'f', 1));
    return 0;
}
