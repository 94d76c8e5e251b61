/*
 * Tests the stores for grants, the agent shelf and history against real files in temporary
 * folders, and the in-memory operations of a grant log. Grant states are written as short texts
 * that grants() turns into a GrantLogState, so a table row can hold both start and expected end.
 * The file tests put bytes or something odd at a path, run load() and save() there, and check both
 * what the store returns and what lies on disk. The rule running through them is that unusable
 * content loads as an empty state and is moved aside before a save takes its place.
 */
#include "AgentShelfStore.h"
#include "CoreError.h"
#include "GrantLogStore.h"
#include "HistoryStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace velmora;

namespace {
// A file that cannot be opened gives the same empty array as an empty one, so callers compare with
// text that is not empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes straight into the file, past the stores, creating its folder first. An existing file is
// truncated and refilled in place, which is how the tests play another program changing a state
// file.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// "perm:/a,/b;perm2:" as a grant log, for compact tables.
GrantLogState grants(const QString &text)
{
    // Fills byPermission directly, without mark(), so paths are neither sorted nor standardised.
    // That lets a row start from a list in the wrong order, such as "p:/D.app,/B.app".
    GrantLogState state;
    for (const QString &entry : text.split(';', Qt::SkipEmptyParts)) {
        // Text up to the first colon is the permission and the rest is the path list. "p:"
        // therefore gives an entry with an empty list, while "" gives no entry, and the tables
        // rely on that difference.
        const QString permission = entry.section(':', 0, 0);
        const QString paths = entry.section(':', 1);
        state.byPermission.insert(permission, paths.split(',', Qt::SkipEmptyParts));
    }
    return state;
}

// The file type at `path` itself (a link is not followed): 'f' file, 'd' folder, 'p' pipe,
// 'l' link, '-' nothing.
char fileType(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return '-';
    // The '?' covers the remaining types, such as devices and sockets, so it can never match an
    // expected letter.
    return S_ISREG(info.st_mode) ? 'f' : S_ISDIR(info.st_mode) ? 'd' : S_ISFIFO(info.st_mode) ? 'p' : S_ISLNK(info.st_mode) ? 'l' : '?';
}

// Loads through the store named "grants", "shelf" or "history" at `path`, saves one small state
// and reads it back: true when the load found nothing and the saved state came back.
bool loadsEmptyThenSaves(const QString &store, const QString &path)
{
    if (store == "grants") {
        GrantLogStore grantStore(path);
        const bool empty = grantStore.load() == GrantLogState{};
        grantStore.save(grants("camera:/A.app"));
        return empty && grantStore.load() == grants("camera:/A.app");
    }
    if (store == "shelf") {
        AgentShelfStore shelfStore(path);
        const bool empty = shelfStore.load() == AgentShelfState{};
        shelfStore.save({{"/A.app"}, {}});
        return empty && shelfStore.load() == AgentShelfState{{"/A.app"}, {}};
    }
    // The saved history is empty, so reading it back looks the same as finding nothing. The
    // isFile() check is what proves that save() put a regular file at the path; it follows links,
    // so a link to a device left there would fail it.
    HistoryStore historyStore(path);
    const bool empty = historyStore.load().isEmpty();
    historyStore.save({});
    return empty && historyStore.load().isEmpty() && QFileInfo(path).isFile();
}
} // namespace

class TestStateStores : public QObject {
    Q_OBJECT

private slots:
    void grantOperations_data();
    void grantOperations();
    void grantQueriesStandardisePaths();
    void grantLogLoad_data();
    void grantLogLoad();
    void grantLogRoundTrip();
    void shelfLoad_data();
    void shelfLoad();
    void shelfSaveWritesBothKeysAndCreatesFolder();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void failedSaveThrowsAndKeepsOldFile_data();
    void failedSaveThrowsAndKeepsOldFile();
    void damagedFileThatCannotBeMovedAsideStays();
    void everyDamageKeepsItsOwnCopy();
    void oddFileInPlaceOfStateFile_data();
    void oddFileInPlaceOfStateFile();
    void leftoverTemporaryFilesAreRemoved();
};

void TestStateStores::grantOperations_data()
{
    // The permission is always "p" in the operation itself; entries under "q" are there to show
    // that other permissions are left alone.
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mark stores ascending, without duplicates")
        << "" << "mark" << QStringList{"/B/Z.app", "/A/Y.app", "/B/Z.app"} << "p:/A/Y.app,/B/Z.app";
    // U+1F600 sorts after U+FFE5 by scalar value, though its UTF-16 units sort before.
    QTest::newRow("ascending by scalar value, not UTF-16 unit")
        << "" << "mark" << QStringList{QString::fromUtf8("/\U0001F600.app"), QString::fromUtf8("/\uFFE5.app")}
        << QString::fromUtf8("p:/\uFFE5.app,/\U0001F600.app");
    // Differences far into long shared beginnings, and a path that begins another.
    QTest::newRow("ascending past long shared beginnings")
        << "" << "mark"
        << QStringList{"/Applications/Tools/Beta.app", "/Applications/Tools/Beta 2.app", "/Applications/Tools",
                       QString::fromUtf8("/Applications/Tools/\U0001F600.app"), "/Applications/Tools/Beta 10.app",
                       QString::fromUtf8("/Applications/Tools/\uFFE5.app"), "/Applications/Tools/Bet.app"}
        << QString::fromUtf8("p:/Applications/Tools,/Applications/Tools/Bet.app,/Applications/Tools/Beta 10.app,"
                             "/Applications/Tools/Beta 2.app,/Applications/Tools/Beta.app,/Applications/Tools/\uFFE5.app,"
                             "/Applications/Tools/\U0001F600.app");
    // A trailing slash, a "." and a ".." step all reduce to /Apps/X.app before duplicates are
    // dropped, so three arguments leave one path.
    QTest::newRow("equivalent spellings are one path")
        << "" << "mark" << QStringList{"/Apps/X.app/", "/Apps/./X.app", "/Apps/sub/../X.app"} << "p:/Apps/X.app";
    QTest::newRow("marking again changes nothing") << "p:/A.app" << "mark" << QStringList{"/A.app"} << "p:/A.app";
    // Marking nothing still creates the entry, in contrast to unmarking, which drops an entry once
    // its list is empty.
    QTest::newRow("mark with no paths writes an empty entry") << "" << "mark" << QStringList{} << "p:";
    QTest::newRow("unmark the last path removes the entry") << "p:/A.app;q:/A.app" << "unmark"
                                                            << QStringList{"/A.app/"} << "q:/A.app";
    QTest::newRow("unmark an unmarked path keeps the list") << "p:/A.app" << "unmark" << QStringList{"/B.app"}
                                                            << "p:/A.app";
    // An entry "p:" left behind here would make the maps differ, because an empty list is not the
    // same as no entry.
    QTest::newRow("unmark never creates an entry") << "q:/A.app" << "unmark" << QStringList{"/A.app"} << "q:/A.app";
    QTest::newRow("toggle marks") << "p:/B.app" << "toggle" << QStringList{"/A.app"} << "p:/A.app,/B.app";
    // The path is standardised before the lookup. Compared as spelled, "/./A.app" would not be
    // found and would be added instead of removed.
    QTest::newRow("toggle unmarks") << "p:/A.app" << "toggle" << QStringList{"/./A.app"} << "";
    // update: paths to mark, and those after a "-" to unmark, in one step.
    QTest::newRow("update marks and unmarks at once") << "p:/A.app,/B.app" << "update"
                                                      << QStringList{"/D.app", "/C.app/", "-/A.app"} << "p:/B.app,/C.app,/D.app";
    QTest::newRow("update unmarking the last path removes the entry") << "p:/A.app;q:/A.app" << "update"
                                                                     << QStringList{"-/A.app/"} << "q:/A.app";
    QTest::newRow("update never creates an entry by unmarking") << "q:/A.app" << "update" << QStringList{"-/A.app"}
                                                                << "q:/A.app";
    // /D.app is already in the list and is marked again, yet appears once; the new paths land
    // before, between and after the old ones.
    QTest::newRow("update merges into the sorted list") << "p:/B.app,/D.app" << "update"
                                                       << QStringList{"/E.app", "/A.app", "/C.app", "/D.app"}
                                                       << "p:/A.app,/B.app,/C.app,/D.app,/E.app";
    // A stored list need not be sorted, so update() cannot count on the order of what it merges
    // into: /D.app, /B.app and the new /C.app come out as B, C, D.
    QTest::newRow("update sorts a list stored out of order") << "p:/D.app,/B.app" << "update"
                                                              << QStringList{"/C.app"} << "p:/B.app,/C.app,/D.app";
    // Unmarking wins over marking in the same step, and no empty entry remains for a permission
    // that had none.
    QTest::newRow("update: marked and unmarked ends unmarked") << "" << "update" << QStringList{"/A.app", "-/A.app"} << "";
    QTest::newRow("clear removes the entry") << "p:/A.app;q:/B.app" << "clear" << QStringList{} << "q:/B.app";
    QTest::newRow("clear of an unknown permission") << "q:/B.app" << "clear" << QStringList{} << "q:/B.app";
}

void TestStateStores::grantOperations()
{
    QFETCH(QString, start);
    QFETCH(QString, operation);
    QFETCH(QStringList, paths);
    QFETCH(QString, expected);

    GrantLogState state = grants(start);
    const QString permission = QStringLiteral("p");
    if (operation == "mark")
        state.mark(permission, paths);
    else if (operation == "unmark")
        state.unmark(permission, paths.value(0));
    else if (operation == "toggle")
        state.toggle(permission, paths.value(0));
    else if (operation == "update") {
        QStringList marked;
        QStringList unmarked;
        // Real paths in the table begin with "/", so a leading "-" is free to serve as the sign
        // for unmarking: "-/A.app" goes to the second list as "/A.app".
        for (const QString &path : paths)
            (path.startsWith('-') ? unmarked : marked).append(path.startsWith('-') ? path.mid(1) : path);
        state.update(permission, marked, unmarked);
    }
    else
        state.clear(permission);
    // Comparing the whole map also catches stray empty entries and changes to other permissions.
    QCOMPARE(state.byPermission, grants(expected).byPermission);
}

void TestStateStores::grantQueriesStandardisePaths()
{
    // X.app stands under both permissions and Y.app only under screenRecording, so a query that
    // ignored the permission would give a wrong answer for Y.app.
    const GrantLogState state = grants("camera:/Apps/X.app;screenRecording:/Apps/X.app,/Apps/Y.app");
    QVERIFY(state.isMarked("camera", "/Apps/X.app/"));
    QVERIFY(state.isMarked("camera", "/Apps/./X.app"));
    QVERIFY(!state.isMarked("camera", "/Apps/Y.app"));
    QVERIFY(!state.isMarked("unknown", "/Apps/X.app"));
    QCOMPARE(state.markedPermissions("/Apps/../Apps/X.app"), (QSet<QString>{"camera", "screenRecording"}));
    // Asking about a permission without an entry gives an empty set, not an error.
    QCOMPARE(state.markedPaths("unknown"), QSet<QString>());
}

void TestStateStores::grantLogLoad_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    // Empty bytes mean that grantLogLoad() writes no file at all, so this row loads from a path
    // where nothing exists.
    QTest::newRow("missing file") << QByteArray() << "";
    QTest::newRow("empty object") << QByteArray("{}") << "";
    QTest::newRow("not JSON") << QByteArray("grants!") << "";
    QTest::newRow("byPermission of another type") << QByteArray(R"({"byPermission":[]})") << "";
    // One bad element discards the whole log: /A.app is not kept, although it is a proper string.
    QTest::newRow("an element that is not a string")
        << QByteArray(R"({"byPermission":{"camera":["/A.app",3]}})") << "";
    QTest::newRow("other keys ignored, escaped slashes read")
        << QByteArray(R"({"note":1,"byPermission":{"camera":["\/A.app"],"photos":[]}})") << "camera:/A.app;photos:";
    // The first two spellings become one path, but the list is not sorted on load: X.app stays
    // ahead of W.app, as in the file.
    QTest::newRow("stored paths standardised")
        << QByteArray(R"({"byPermission":{"camera":["/Apps/./X.app","/Apps/X.app/","/Apps/W.app"]}})")
        << "camera:/Apps/X.app,/Apps/W.app";
}

void TestStateStores::grantLogLoad()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("grants.json");
    if (!file.isEmpty())
        QVERIFY(writeAll(path, file));
    GrantLogStore store(path);
    QCOMPARE(store.load().byPermission, grants(expected).byPermission);
    // Loads again through the same store, so a repeated load has to give the same answer. The mark
    // is expected only in the row whose result names X.app.
    QVERIFY(store.load().isMarked("camera", "/Apps/X.app") == expected.contains("X.app"));
}

void TestStateStores::grantLogRoundTrip()
{
    QTemporaryDir dir;
    // Neither Velmora nor nested exists yet, so save() has to create both folders.
    const QString path = dir.filePath("Velmora/nested/grants.json");
    const GrantLogState state = grants("screenRecording:/Apps/B.app;accessibility:/Apps/A.app");
    GrantLogStore store(path);
    store.save(state);
    QCOMPARE(store.load(), state);

    const QByteArray text = readAll(path);
    // The state names screenRecording first, but the file lists its keys in alphabetical order.
    QVERIFY(text.indexOf("\"accessibility\"") < text.indexOf("\"screenRecording\""));
    // In the file itself this reads \/Apps\/A.app: slashes are written escaped, and load() above
    // has shown that they are read back as plain ones.
    QVERIFY(text.contains("\\/Apps\\/A.app"));
    QVERIFY(text.contains('\n'));
}

void TestStateStores::shelfLoad_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<AgentShelfState>("expected");

    // Both keys are required. With hiddenPaths absent the pinned path is not used either, and the
    // shelf loads as empty.
    QTest::newRow("only pinnedPaths") << QByteArray(R"({"pinnedPaths":["/A.app"]})") << AgentShelfState{};
    QTest::newRow("wrong element type") << QByteArray(R"({"pinnedPaths":[1],"hiddenPaths":[]})") << AgentShelfState{};
    QTest::newRow("an array") << QByteArray(R"([])") << AgentShelfState{};
    // "\/X\/..\/H.app" is /X/../H.app once unescaped and /H.app once standardised. The pinned list
    // keeps the order of the file, B before A.
    QTest::newRow("both keys, paths standardised, other keys ignored")
        << QByteArray(R"({"hiddenPaths":["\/X\/..\/H.app"],"pinnedPaths":["/B.app/","/A.app"],"extra":true})")
        << AgentShelfState{{"/B.app", "/A.app"}, {"/H.app"}};
}

void TestStateStores::shelfLoad()
{
    QFETCH(QByteArray, file);
    QFETCH(AgentShelfState, expected);

    QTemporaryDir dir;
    const QString path = dir.filePath("agent-shelf.json");
    QVERIFY(writeAll(path, file));
    QCOMPARE(AgentShelfStore(path).load(), expected);
}

void TestStateStores::shelfSaveWritesBothKeysAndCreatesFolder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("new/folder/agent-shelf.json");
    AgentShelfStore store(path);
    // An empty state must still write both arrays, since a shelf file lacking one of the keys
    // counts as damaged on the next load.
    store.save({});
    const QJsonObject object = QJsonDocument::fromJson(readAll(path)).object();
    QCOMPARE(object.keys(), (QStringList{"hiddenPaths", "pinnedPaths"}));
    QVERIFY(object.value("hiddenPaths").isArray());
    QVERIFY(object.value("pinnedPaths").isArray());

    // Z.app is pinned before A.app on purpose: the round trip must keep that order and not sort
    // it.
    const AgentShelfState state{{"/Apps/Z.app", "/Apps/A.app"}, {"/Apps/H.app"}};
    store.save(state);
    QCOMPARE(store.load(), state);
}

void TestStateStores::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QByteArray>("damaged");
    QTest::addColumn<bool>("loadFirst");  // false: damaged by someone else since the store last read it

    QTest::newRow("grant log, not JSON") << "grants" << QByteArray("{\"byPermission\": {") << true;
    QTest::newRow("grant log, wrong shape") << "grants" << QByteArray(R"({"byPermission":{"camera":"/A.app"}})") << true;
    QTest::newRow("shelf, missing key") << "shelf" << QByteArray(R"({"pinnedPaths":["/Keep.app"]})") << true;
    // With no load beforehand, save() has to examine the existing file itself; relying on the
    // result of an earlier load would overwrite the damaged content.
    QTest::newRow("grant log saved without a load") << "grants" << QByteArray("{\"byPermission\": {") << false;
    QTest::newRow("shelf saved without a load") << "shelf" << QByteArray(R"({"pinnedPaths":["/Keep.app"]})") << false;
}

void TestStateStores::damagedFileIsKeptAside()
{
    QFETCH(QString, store);
    QFETCH(QByteArray, damaged);
    QFETCH(bool, loadFirst);

    QTemporaryDir dir;
    const QString path = dir.filePath(store == "grants" ? "grants.json" : "agent-shelf.json");
    QVERIFY(writeAll(path, damaged));
    // Takes the first name for a kept copy, so the store has to move on to ".damaged-2" and must
    // not replace what is there.
    QVERIFY(writeAll(path + ".damaged", "an older damaged copy"));

    if (store == "grants") {
        GrantLogStore grantStore(path);
        if (loadFirst)
            QCOMPARE(grantStore.load(), GrantLogState{});
        grantStore.save(grants("camera:/A.app"));
        QCOMPARE(grantStore.load(), grants("camera:/A.app"));
    } else {
        AgentShelfStore shelfStore(path);
        if (loadFirst)
            QCOMPARE(shelfStore.load(), AgentShelfState{});
        shelfStore.save({{"/A.app"}, {}});
        QCOMPARE(shelfStore.load(), (AgentShelfState{{"/A.app"}, {}}));
    }
    // The older copy stays; this one gets the next free name.
    QCOMPARE(readAll(path + ".damaged"), QByteArray("an older damaged copy"));
    QCOMPARE(readAll(path + ".damaged-2"), damaged);

    // A sound file is written over in place; the kept copies stay.
    GrantLogStore(dir.filePath("grants.json")).save({});
    QCOMPARE(readAll(path + ".damaged-2"), damaged);
    QVERIFY(!QFileInfo::exists(path + ".damaged-3"));
}

void TestStateStores::failedSaveThrowsAndKeepsOldFile_data()
{
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<QString>("file");

    // CI runs as root: a regular file where a folder is expected is what makes a write fail.
    QTest::newRow("a file where the folder should be") << "Velmora" << "Velmora/grants.json";
    // Here the blocked folder lies two levels above the file, so creating the missing folders
    // fails at the first of them.
    QTest::newRow("a file where an intermediate folder should be") << "Support" << "Support/Velmora/grants.json";
}

void TestStateStores::failedSaveThrowsAndKeepsOldFile()
{
    QFETCH(QString, blocker);
    QFETCH(QString, file);

    QTemporaryDir dir;
    const QByteArray old = "the user's old file";
    QVERIFY(writeAll(dir.filePath(blocker), old));
    GrantLogStore store(dir.filePath(file));
    // A path that cannot exist loads as an empty state without throwing; only the save reports the
    // trouble.
    QCOMPARE(store.load(), GrantLogState{});
    QVERIFY_THROWS_EXCEPTION(CoreError, store.save(grants("camera:/A.app")));
    // The file in the way belongs to the user, so it must be neither removed nor replaced by a
    // folder.
    QCOMPARE(readAll(dir.filePath(blocker)), old);
}

void TestStateStores::damagedFileThatCannotBeMovedAsideStays()
{
    // A name that fits, but not with ".damaged" added (names are at most 255 bytes).
    QTemporaryDir dir;
    // 245 letters and ".json" make 250 bytes, which fits; ".damaged" brings that to 258, so the
    // rename has to fail.
    const QString damagedPath = dir.filePath(QString(245, u'x') + ".json");
    QVERIFY(writeAll(damagedPath, "{"));
    AgentShelfStore shelf(damagedPath);
    shelf.load();
    // When the damaged file cannot be kept under another name, the save must give up and leave it
    // where it is, as overwriting it would lose the only copy.
    QVERIFY_THROWS_EXCEPTION(CoreError, shelf.save({}));
    QCOMPARE(readAll(damagedPath), QByteArray("{"));
}

void TestStateStores::everyDamageKeepsItsOwnCopy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("grants.json");
    // One store object serves the whole test while the file changes behind its back, so what it
    // knows from its own last save must not be taken for the present content.
    GrantLogStore store(path);
    QVERIFY(writeAll(path, "first damage"));
    store.save(grants("camera:/A.app"));
    QVERIFY(writeAll(path, "second damage"));
    store.save(grants("camera:/B.app"));

    QCOMPARE(readAll(path + ".damaged"), QByteArray("first damage"));
    QCOMPARE(readAll(path + ".damaged-2"), QByteArray("second damage"));
    QCOMPARE(store.load(), grants("camera:/B.app"));

    // Damaged in place right after a save, at the same size and within the same tick of the
    // clock: still told apart from what was saved, and kept.
    store.save(grants("camera:/C.app"));
    QByteArray third = readAll(path);
    // No JSON text can begin with 'x', so this one byte makes the file unreadable while its length
    // stays the same.
    third[0] = 'x';
    QVERIFY(writeAll(path, third));
    store.save(grants("camera:/D.app"));
    QCOMPARE(readAll(path + ".damaged-3"), third);
    QCOMPARE(store.load(), grants("camera:/D.app"));
}

// What may stand where a state file belongs. None may block the load or be read whole; each
// counts as damaged and is kept aside as it is by the next save.
void TestStateStores::oddFileInPlaceOfStateFile_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("odd");
    // Three stores by four oddities give twelve rows, named for example "grants, pipe".
    for (const char *store : {"grants", "shelf", "history"}) {
        for (const char *odd : {"pipe", "over-size", "link to /dev/zero", "folder"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(store, odd))) << QString(store) << QString(odd);
    }
}

void TestStateStores::oddFileInPlaceOfStateFile()
{
    QFETCH(QString, store);
    QFETCH(QString, odd);

    QTemporaryDir dir;
    const QString path = dir.filePath("state.json");
    // The type that the entry moved aside must still have; 'f' holds for the over-size file, and
    // the other branches set their own.
    char keptType = 'f';
    if (odd == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        keptType = 'p';
    } else if (odd == "over-size") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(JsonStateFile::maxBytes + 1));   // sparse: no disk space used
    } else if (odd == "link to /dev/zero") {
        // The link itself is to be moved, not what it points to, which is why fileType() uses
        // lstat() and expects 'l'.
        QVERIFY(QFile::link("/dev/zero", path));
        keptType = 'l';
    } else {
        // The inner folder keeps this one from being empty, so a plain rmdir could not clear the
        // path; it has to be moved as a whole.
        QVERIFY(QDir().mkpath(path + "/inside"));
        keptType = 'd';
    }

    QVERIFY(loadsEmptyThenSaves(store, path));
    QCOMPARE(fileType(path + ".damaged"), keptType);
    // The full size shows that the large file was moved aside uncut, not shortened to the limit.
    if (odd == "over-size")
        QCOMPARE(QFileInfo(path + ".damaged").size(), JsonStateFile::maxBytes + 1);
}

// A save killed half-way leaves QSaveFile's "<name>.XXXXXX" beside the file.
void TestStateStores::leftoverTemporaryFilesAreRemoved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("grants.json");
    // Both endings are six letters in mixed case. The names below each miss that shape in some way
    // and have to survive.
    const QStringList leftovers{"grants.json.qWzErT", "grants.json.AbCdEf"};
    // The near misses are ordinary words in lower case, with one capital or all in capitals,
    // endings of seven letters, one with a digit, the temporary file of another state file, and a
    // name without the dot before its ending.
    const QStringList others{"grants.json.backup", "grants.json.Backup", "grants.json.BACKUP", "grants.json.damaged",
                             "grants.json.Ab1dEf", "grants.json.AbCdEfG", "agent-shelf.json.AbCdEf", "grants.jsonXAbCdEf"};
    // All of them get the same content, so only the name can decide which are removed.
    for (const QString &name : leftovers + others)
        QVERIFY(writeAll(dir.filePath(name), "{"));
    QVERIFY(writeAll(path, R"({"byPermission":{"camera":["/A.app"]}})"));

    GrantLogStore store(path);
    // No save happens in this test: the leftovers must be gone once the store has been opened and
    // loaded.
    QCOMPARE(store.load(), grants("camera:/A.app"));
    for (const QString &name : leftovers)
        QVERIFY2(!QFileInfo::exists(dir.filePath(name)), qPrintable(name));
    for (const QString &name : others)
        QVERIFY2(QFileInfo::exists(dir.filePath(name)), qPrintable(name));
    // The bytes have unescaped slashes and no line break, unlike what save() writes, so a load
    // that rewrote the file would show here.
    QCOMPARE(readAll(path), QByteArray(R"({"byPermission":{"camera":["/A.app"]}})"));
}

QTEST_GUILESS_MAIN(TestStateStores)
#include "tst_StateStores.moc"
