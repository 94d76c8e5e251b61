// Times a catalogue scan plus the quick declarations of every bundle against a baseline that only
// reads and parses each Info.plist once, on a synthetic tree of 1,000 bundles.
//
//   build/bin/bench_catalog [repetitions]

#include "AppCatalog.h"
#include "AppInspector.h"
#include "InfoPlistCache.h"
#include "PermissionGapAnalyzer.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <plist/plist.h>
#include <sys/resource.h>

using namespace velmora;

namespace {

constexpr int bundleCount = 1000;

const InfoPlistMappings mappings = {
    {"NSCameraUsageDescription", "camera"},
    {"NSMicrophoneUsageDescription", "microphone"},
    {"NSAppleEventsUsageDescription", "appleEvents"},
    {"NSContactsUsageDescription", "contacts"},
    {"NSCalendarsUsageDescription", "calendars"},
    {"NSPhotoLibraryUsageDescription", "photos"},
    {"NSSpeechRecognitionUsageDescription", "speechRecognition"},
    {"NSLocationUsageDescription", "location"},
    {"NSBluetoothAlwaysUsageDescription", "bluetooth"},
    {"NSLocalNetworkUsageDescription", "localNetwork"},
};

// A typical application's Info.plist: identity and version keys, a few usage declarations.
QList<QPair<QString, QString>> infoEntries(int index)
{
    const QString n = QString::number(index);
    QList<QPair<QString, QString>> entries = {
        {"CFBundleIdentifier", "com.bench.vendor" + QString::number(index % 37) + ".app" + n},
        {"CFBundleName", "Bench App " + n},
        {"CFBundleDisplayName", "Bench App " + n},
        {"CFBundleExecutable", "BenchApp" + n},
        {"CFBundleShortVersionString", "1." + QString::number(index % 10) + ".0"},
        {"CFBundleVersion", QString::number(1000 + index)},
        {"CFBundlePackageType", "APPL"},
        {"CFBundleInfoDictionaryVersion", "6.0"},
        {"LSMinimumSystemVersion", "13.0"},
        {"LSApplicationCategoryType", "public.app-category.productivity"},
        {"NSHumanReadableCopyright", "Copyright 2025 Bench Vendor " + n + ". All rights reserved."},
        {"NSPrincipalClass", "NSApplication"},
        {"NSMainNibFile", "MainMenu"},
        {"CFBundleIconFile", "AppIcon"},
        {"NSCameraUsageDescription", "Bench App " + n + " uses the camera for video calls."},
        {"NSMicrophoneUsageDescription", "Bench App " + n + " records your voice for dictation."},
    };
    if (index % 2 == 0)
        entries.append(qMakePair(QStringLiteral("NSAppleEventsUsageDescription"), "Bench App " + n + " automates other applications."));
    if (index % 5 == 0)
        entries.append(qMakePair(QStringLiteral("NSFooUsageDescription"), "An undeclared kind of access."));
    return entries;
}

QByteArray xmlPlist(const QList<QPair<QString, QString>> &entries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
                     "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto &[key, value] : entries)
        xml += "\t<key>" + key.toUtf8() + "</key>\n\t<string>" + value.toHtmlEscaped().toUtf8() + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

QByteArray binaryPlist(const QList<QPair<QString, QString>> &entries)
{
    plist_t dict = plist_new_dict();
    for (const auto &[key, value] : entries)
        plist_dict_set_item(dict, key.toUtf8().constData(), plist_new_string(value.toUtf8().constData()));
    char *bytes = nullptr;
    uint32_t length = 0;
    plist_to_bin(dict, &bytes, &length);
    const QByteArray result(bytes, qsizetype(length));
    free(bytes);
    plist_free(dict);
    return result;
}

QByteArray textPlist(const QList<QPair<QString, QString>> &entries)
{
    QByteArray text = "{\n";
    for (const auto &[key, value] : entries)
        text += "    " + key.toUtf8() + " = \"" + value.toUtf8() + "\";\n";
    return text + "}\n";
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// 1,000 bundles: most directly in the two roots, some in subfolders; the Info.plists alternate
// between XML, binary and text; every bundle has a Resources folder, as real apps do, and every
// tenth ships InfoPlist.strings in three languages.
QStringList buildTree(const QString &base, QStringList &roots)
{
    roots = {base + "/Applications", base + "/home/Applications"};
    QStringList bundles;
    for (int i = 0; i < bundleCount; ++i) {
        QString folder = roots.at(i % 5 == 4 ? 1 : 0);
        if (i % 8 == 7)
            folder += "/Suite " + QString::number(i % 16);
        const QString bundle = folder + "/Bench App " + QString::number(i) + ".app";
        const auto entries = infoEntries(i);
        const QByteArray plist = i % 3 == 0 ? xmlPlist(entries) : i % 3 == 1 ? binaryPlist(entries) : textPlist(entries);
        writeFile(bundle + "/Contents/Info.plist", plist);
        QDir().mkpath(bundle + "/Contents/Resources");
        if (i % 10 == 0) {
            for (const char *language : {"en", "de", "ja"}) {
                writeFile(bundle + "/Contents/Resources/" + language + ".lproj/InfoPlist.strings",
                          "\"NSCameraUsageDescription\" = \"Camera (" + QByteArray(language) + ")\";\n"
                          "\"CFBundleDisplayName\" = \"Bench " + QByteArray::number(i) + "\";\n");
            }
        }
        bundles.append(bundle);
    }
    return bundles;
}

template <typename Work>
double timeMs(Work work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 9;

    QTemporaryDir dir;
    QStringList roots;
    const QStringList bundles = buildTree(dir.path(), roots);

    qsizetype foundApps = 0;
    qsizetype foundDeclarations = 0;
    const auto catalogue = [&] {
        // Each run starts without parsed Info.plists, as after a start of the application.
        InfoPlistCache::clear();
        const QList<InstalledApp> apps = AppCatalog::scan(roots);
        foundApps = apps.size();
        foundDeclarations = 0;
        for (const InstalledApp &installed : apps)
            foundDeclarations += PermissionGapAnalyzer::quickDeclarations(installed.url, mappings).size();
    };
    qsizetype parsed = 0;
    const auto baseline = [&] {
        parsed = 0;
        for (const QString &bundle : bundles)
            parsed += AppInspector::readInfoPlist(bundle).size() > 0;
    };

    catalogue();  // warm the page cache for both
    baseline();
    QList<double> catalogueTimes;
    QList<double> baselineTimes;
    for (int i = 0; i < repetitions; ++i) {
        baselineTimes.append(timeMs(baseline));
        catalogueTimes.append(timeMs(catalogue));
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double catalogueMedian = median(catalogueTimes);
    const double baselineMedian = median(baselineTimes);
    QTextStream out(stdout);
    out << "bundles: " << bundles.size() << " (found " << foundApps << ", declarations " << foundDeclarations
        << ", Info.plists parsed " << parsed << "), repetitions: " << repetitions << "\n";
    out << "scan + quick declarations, median: " << QString::number(catalogueMedian, 'f', 2) << " ms\n";
    out << "baseline (read + parse each Info.plist once), median: " << QString::number(baselineMedian, 'f', 2)
        << " ms\n";
    out << "ratio: " << QString::number(catalogueMedian / baselineMedian, 'f', 2) << " (goal: at most 2)\n";
    out << "peak memory (ru_maxrss): " << QString::number(double(usage.ru_maxrss) / 1024.0, 'f', 1) << " MiB\n";
    return foundApps == bundleCount ? 0 : 1;
}
