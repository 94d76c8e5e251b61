/*
 * Checks how a System Settings window title leads to a permission, which row labels stand for a
 * given app bundle, and which reason, if any, protects an app from being dragged. Titles and
 * labels are compared in a normalised form; a title is looked up in the alias table first and then
 * in the definitions of a configuration, if one is passed. Bundles are built in a temporary
 * directory, and the drag rules receive their facts as arguments and a callback, so the results do
 * not depend on the apps or permissions of the machine.
 */
#include "L10n.h"
#include "CanonicalPermissionID.h"
#include "PresetConfig.h"
#include "PresetStore.h"
#include "SystemSettingsPaneMatcher.h"
#include "SystemSettingsTitleAlias.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace velmora;
namespace Matcher = SystemSettingsPaneMatcher;

namespace {

// Sets just the fields the title lookup is tested with; the others keep their defaults.
PermissionDefinition definition(const QString &id, const QString &title,
                                std::optional<QString> englishTitle = std::nullopt)
{
    PermissionDefinition result;
    result.id = id;
    result.title = title;
    result.englishTitle = std::move(englishTitle);
    return result;
}

// Returns an optional because the data column has that type, and QtTest requires the streamed
// value to have exactly the type of its column.
std::optional<PresetConfig> configWith(QList<PermissionDefinition> permissions)
{
    PresetConfig config;
    config.permissions = std::move(permissions);
    return config;
}

// QVERIFY returns from the function it stands in, so this helper must return void. A failure here
// marks the test as failed, but the caller carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // The parent directories may not exist yet, as with the en.lproj folder of the localised
    // names, and QFile does not create them.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Wraps key and value elements in the smallest XML property list. It serves for Info.plist and for
// InfoPlist.strings alike.
QByteArray xmlPlist(const QByteArray &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

} // namespace

class TestSystemSettingsPaneMatcher : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { L10n::setCurrentLanguage(AppLanguage::en); }

    void aliasTableIsComplete()
    {
        // The lookups below pass no configuration, so the answer can come from the table alone.
        const QList<SystemSettingsTitleAlias> &table = SystemSettingsTitleAlias::all();
        qsizetype titles = 0;
        for (const SystemSettingsTitleAlias &alias : table) {
            titles += alias.titles.size();
            // No title is shadowed by an earlier entry: each finds its own permission.
            for (const QString &title : alias.titles)
                QCOMPARE(Matcher::permissionID(title), alias.permissionID);
        }
        // The loop cannot notice an entry that has gone missing, since it checks just what is
        // there. The two totals catch that, and both may need changing when the table grows.
        QCOMPARE(table.size(), 21);
        QCOMPARE(titles, 164);
    }

    // Live detection reads the pane from its title: every title we show for a built-in permission
    // must lead back to that permission, not be taken by the table or another definition.
    void builtInTitlesLeadBackToTheirPermission()
    {
        const std::optional<QString> url = PresetStore::bundledConfigURL();
        QVERIFY(url.has_value());
        QFile file(*url);
        QVERIFY(file.open(QIODevice::ReadOnly));
        std::optional<PresetConfig> config;
        // Decoding reports errors by throwing. Catching here turns an exception into a failure
        // that shows its text, and the optional declared outside keeps the value for the loop.
        try {
            config = PresetStore::decode(file.readAll());
        } catch (const std::exception &error) {
            QFAIL(qPrintable(QStringLiteral("the built-in configuration does not decode: ") + QString::fromUtf8(error.what())));
        }
        // With an empty list the loop below would pass without having checked anything.
        QVERIFY2(!config->permissions.isEmpty(), "the built-in configuration has permissions");

        for (const PermissionDefinition &definition : config->permissions) {
            // Collects the plain title, the English one if present, and the title for each
            // language. Duplicates do no harm, they are merely looked up twice.
            QStringList titles{definition.title};
            if (definition.englishTitle)
                titles.append(*definition.englishTitle);
            for (AppLanguage language : AppLanguage::allCases())
                titles.append(definition.localizedTitle(language));
            for (const QString &title : titles) {
                const std::optional<QString> found = Matcher::permissionID(title, config);
                // Compared in canonical form, because the matcher folds ids too: a definition with
                // the id "appleEvents" is found as "automation".
                QVERIFY2(found == canonicalPermissionID(definition.id),
                         qPrintable(definition.id + ": \"" + title + "\" gives " + found.value_or("nothing")));
            }
        }
    }

    void normalize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // White space is removed inside the text as well as at its ends, and letters become lower
        // case; the ampersand stays.
        QTest::newRow("spaces and case") << " Screen &  System Audio Recording\n" << "screen&systemaudiorecording";
        QTest::newRow("no-break spaces") << QStringLiteral("Screen\u00A0Recording") << "screenrecording";
        // The letter a followed by U+0301 becomes the single character U+00E1, so both spellings
        // of an accented title compare equal.
        QTest::newRow("decomposed accent") << QStringLiteral("Ca\u0301mara") << QStringLiteral("c\u00E1mara");
        QTest::newRow("punctuation stays") << "App-Management." << "app-management.";
        // The line separator U+2028 counts as white space too. Nothing is left, and the result is
        // an empty string.
        QTest::newRow("blank") << QStringLiteral(" \t\u00A0\u2028") << "";
    }

    void normalize()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Matcher::normalize(text), expected);
    }

    void permissionIDForTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<std::optional<PresetConfig>>("config");
        QTest::addColumn<std::optional<QString>>("expected");

        // Typed empty values, since a bare std::nullopt would not have the type of the column.
        const std::optional<PresetConfig> none;
        const std::optional<QString> noID;
        const std::optional<QString> fullDisk = QStringLiteral("fullDiskAccess");
        QTest::newRow("exact") << "Full Disk Access" << none << fullDisk;
        QTest::newRow("lower case") << "full disk access" << none << fullDisk;
        QTest::newRow("no-break space") << QStringLiteral("Full\u00A0Disk Access") << none << fullDisk;
        QTest::newRow("padded, no spaces") << " \tFULLDISKACCESS\n" << none << fullDisk;
        // Titles match as a whole; the beginning of a known title is not enough.
        QTest::newRow("first two words only") << "Full Disk" << none << noID;
        QTest::newRow("blank") << "   " << none << noID;
        // Arrives as o plus a combining accent and still finds its entry, because normalisation
        // composes the two.
        QTest::newRow("decomposed accent") << QStringLiteral("Grabacio\u0301n de pantalla") << none
                                           << std::optional<QString>(QStringLiteral("screenRecording"));
        QTest::newRow("CJK variant") << QStringLiteral("完全磁盘访问") << none << fullDisk;

        const auto camera = std::optional<QString>(QStringLiteral("camera"));
        // The configuration gives this title to "microphone", but the table already knows it as
        // "camera" and is asked first. A configuration cannot redirect a title that the table
        // holds.
        QTest::newRow("table wins over configuration")
            << "Camera" << configWith({definition("microphone", "Camera")}) << camera;
        // The table does not know this title, as the last row shows, so the definition supplies
        // "appleEvents", which is then returned under its canonical name.
        QTest::newRow("appleEvents folded")
            << "Apple Events Control" << configWith({definition("appleEvents", "Apple Events Control")})
            << std::optional<QString>(QStringLiteral("automation"));
        // The first definition does not match and is passed over. The second matches by its
        // English title alone: "my  pane" and "My Pane" both normalise to "mypane".
        QTest::newRow("english title")
            << "my  pane" << configWith({definition("other", "Other"), definition("custom", "Eigene", "My Pane")})
            << std::optional<QString>(QStringLiteral("custom"));
        // When two definitions share a title, their order in the list decides.
        QTest::newRow("first matching definition")
            << "Twice" << configWith({definition("first", "Twice"), definition("second", "Twice")})
            << std::optional<QString>(QStringLiteral("first"));
        QTest::newRow("not configured") << "Apple Events Control" << none << noID;
    }

    void permissionIDForTitle()
    {
        QFETCH(QString, title);
        QFETCH(std::optional<PresetConfig>, config);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(Matcher::permissionID(title, config), expected);
    }

    void windowTitleMatchesPermission_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("permissionID");
        QTest::addColumn<bool>("expected");
        QTest::newRow("screen list, screen") << "Screen Recording" << "screenRecording" << true;
        // The relation works one way. The screen recording list also holds apps for audio capture,
        // but the list for audio alone, two rows below, does not count for screen recording.
        QTest::newRow("screen list holds audio") << "Screen Recording" << "audioCapture" << true;
        QTest::newRow("audio list, audio") << "System Audio Recording" << "audioCapture" << true;
        QTest::newRow("audio list, not screen") << "System Audio Recording" << "screenRecording" << false;
        QTest::newRow("other list") << "Camera" << "microphone" << false;
        QTest::newRow("unknown title") << "General" << "camera" << false;
    }

    void windowTitleMatchesPermission()
    {
        QFETCH(QString, title);
        QFETCH(QString, permissionID);
        QFETCH(bool, expected);
        QCOMPARE(Matcher::windowTitleMatchesPermissionID(title, permissionID), expected);
    }

    void candidateNamesAndRowLabels_data()
    {
        QTest::addColumn<QByteArray>("infoPlist");  // empty: no Info.plist
        QTest::addColumn<QByteArray>("localizedStrings");
        QTest::addColumn<std::optional<QString>>("knownName");
        QTest::addColumn<QSet<QString>>("expected");

        // The bundle is named "My Agent.app" in each row, so its file name alone yields "myagent",
        // with the extension removed.
        QTest::newRow("no Info.plist") << QByteArray() << QByteArray() << std::optional<QString>()
                                       << QSet<QString>{"myagent"};
        // The name is trimmed and loses its extension whatever the case: " Agent Pro.APP " becomes
        // "agentpro". It is added to the file name and does not replace it.
        QTest::newRow("known name loses .APP")
            << QByteArray() << QByteArray() << std::optional<QString>(" Agent Pro.APP ")
            << QSet<QString>{"myagent", "agentpro"};
        // The integer under CFBundleName is skipped without spoiling the display name beside it. A
        // known name made of blanks adds no candidate, not even an empty one.
        QTest::newRow("Info.plist names, non-string skipped")
            << xmlPlist("<key>CFBundleDisplayName</key><string>Agent\u00A0Studio</string>"
                        "<key>CFBundleName</key><integer>3</integer>")
            << QByteArray() << std::optional<QString>("  ")
            << QSet<QString>{"myagent", "agentstudio"};
        // A damaged property list is no error; the file name remains as the only candidate.
        QTest::newRow("unparsable Info.plist") << QByteArray("not a plist") << QByteArray()
                                               << std::optional<QString>() << QSet<QString>{"myagent"};
        // Localised names join the others: "agent" comes from Info.plist and "agentdeluxe" from
        // the strings file, while "myagent" stays.
        QTest::newRow("localised names")
            << xmlPlist("<key>CFBundleName</key><string>Agent.app</string>")
            << xmlPlist("<key>CFBundleDisplayName</key><string>Agent Deluxe</string>")
            << std::optional<QString>() << QSet<QString>{"myagent", "agent", "agentdeluxe"};
    }

    void candidateNamesAndRowLabels()
    {
        QFETCH(QByteArray, infoPlist);
        QFETCH(QByteArray, localizedStrings);
        QFETCH(std::optional<QString>, knownName);
        QFETCH(QSet<QString>, expected);

        // The directory and the bundle in it are deleted when this object goes out of scope, also
        // when a check returns early.
        QTemporaryDir dir;
        const QString bundle = dir.filePath(QStringLiteral("My Agent.app"));
        QVERIFY(QDir().mkpath(bundle + QStringLiteral("/Contents")));
        if (!infoPlist.isEmpty())
            writeFile(bundle + QStringLiteral("/Contents/Info.plist"), infoPlist);
        if (!localizedStrings.isEmpty())
            writeFile(bundle + QStringLiteral("/Contents/Resources/en.lproj/InfoPlist.strings"), localizedStrings);

        // The trailing slash is deliberate. Taking the text after the last slash as the file name
        // would give an empty string instead of "myagent".
        const QSet<QString> names = Matcher::candidateNames(bundle + QStringLiteral("/"), knownName);
        QCOMPARE(names, expected);

        // Each row expects "myagent" in its set, so these checks hold for all of them. The label
        // is normalised in the same way as the names.
        QVERIFY(Matcher::rowLabelMatchesCandidateNames(QStringLiteral("My Agent"), names));
        QVERIFY(Matcher::rowLabelMatchesCandidateNames(QStringLiteral(" my\u00A0AGENT "), names));
        // A label keeps its extension, unlike a candidate name: "myagent.app" is not in the set.
        // The next label fails because "myagent2" merely begins with a candidate.
        QVERIFY(!Matcher::rowLabelMatchesCandidateNames(QStringLiteral("My Agent.app"), names));
        QVERIFY(!Matcher::rowLabelMatchesCandidateNames(QStringLiteral("My Agent 2"), names));
        // A blank label normalises to an empty string, which this set does contain. It must be
        // refused all the same, or a row without text would pass for the app.
        QSet<QString> withEmpty = names;
        withEmpty.insert(QString());
        QVERIFY(!Matcher::rowLabelMatchesCandidateNames(QStringLiteral("  "), withEmpty));
    }

    void dragProtection_data()
    {
        using Reason = std::optional<DragProtectionReason>;
        QTest::addColumn<QString>("permissionID");
        QTest::addColumn<LivePermissionStatus>("liveStatus");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QStringList>("activeBroader");
        QTest::addColumn<Reason>("expected");
        QTest::addColumn<QStringList>("asked");
        // Looked at only when a reason is returned, so its value has no effect in the rows that
        // expect Reason().
        QTest::addColumn<bool>("unlockable");

        const QStringList screen{QStringLiteral("screenRecording")};
        const QStringList nobody;
        const auto live = LivePermissionStatus::enabled;
        const auto listed = LivePermissionStatus::disabledInList;
        const auto unknown = LivePermissionStatus::unknown;
        // All the conditions hold at once here, and the live state decides. The empty list of
        // questions shows that the callback is not called once an earlier rule has answered.
        QTest::newRow("live on beats everything") << "audioCapture" << live << true << screen
                                                  << Reason(DragProtectionReason::liveEnabled()) << nobody << false;
        // A known "off" state outranks the mark, and unlike the live "on" state it can be unlocked
        // by hand.
        QTest::newRow("listed off beats the mark") << "audioCapture" << listed << true << screen
                                                   << Reason(DragProtectionReason::disabledInList()) << nobody << true;
        QTest::newRow("mark beats broader") << "audioCapture" << unknown << true << screen
                                            << Reason(DragProtectionReason::markedGranted()) << nobody << true;
        // With no live state and no mark, the callback is asked about the broader permission, and
        // the reason carries that permission's id.
        QTest::newRow("covered by screen recording")
            << "audioCapture" << unknown << false << screen
            << Reason(DragProtectionReason::coveredByPermission(QStringLiteral("screenRecording"))) << screen << true;
        // Asked in the same way, but the answer is no, so there is no reason to protect.
        QTest::newRow("broader not active") << "audioCapture" << unknown << false << nobody << Reason() << screen << false;
        // The callback would say yes to both ids, but it is never asked, because no broader
        // permission covers the camera.
        QTest::newRow("no covering permission") << "camera" << unknown << false << QStringList{"camera", "screenRecording"}
                                                << Reason() << nobody << false;
        // Screen recording being active does not make it cover itself.
        QTest::newRow("screen recording itself") << "screenRecording" << unknown << false << screen
                                                 << Reason() << nobody << false;
    }

    void dragProtection()
    {
        QFETCH(QString, permissionID);
        QFETCH(LivePermissionStatus, liveStatus);
        QFETCH(bool, marked);
        QFETCH(QStringList, activeBroader);
        QFETCH(std::optional<DragProtectionReason>, expected);

        QStringList asked;
        // Answers from the row's list and notes each id, so the test sees which questions were put
        // and in what order, not just the outcome.
        const std::optional<DragProtectionReason> reason =
            Matcher::dragProtection(permissionID, liveStatus, marked, [&](const QString &id) {
                asked.append(id);
                return activeBroader.contains(id);
            });
        QCOMPARE(reason, expected);
        QTEST(asked, "asked");
        if (reason)
            QTEST(reason->allowsManualUnlock(), "unlockable");
        // Two reasons of the same kind are equal only if they name the same permission. This does
        // not depend on the row.
        QCOMPARE(DragProtectionReason::coveredByPermission("a") == DragProtectionReason::coveredByPermission("b"), false);
    }
};

QTEST_GUILESS_MAIN(TestSystemSettingsPaneMatcher)
#include "tst_SystemSettingsPaneMatcher.moc"
