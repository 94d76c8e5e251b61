/*
 * Writes small JSON fixtures to a temporary folder and checks what the Linux workspace and
 * accessibility services answer from them. One SimulatedSettingsWindow stands behind both
 * services, so a link opened through the workspace decides what accessibility reads next. The
 * usual order is to write the file, build a SimulatedDesktop on the same path, act, and read back.
 * Some tests rewrite the file under a living desktop, to tell what is read from disk from what is
 * kept in memory. The remaining ones cover services without a simulation and the environment
 * variable that names the fixture.
 */
#include "JsonAccessibilityElement.h"
#include "LinuxAccessibility.h"
#include "LinuxPlatform.h"
#include "MainQueue.h"
#include "LinuxWorkspace.h"
#include "RecordingAppLauncher.h"
#include "SimulatedSettingsWindow.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <QtTest>

#include <sys/stat.h>

using namespace velmora;

namespace {

// Ends in the question mark, so an anchor appended to it becomes the whole query of the link.
const QString modernPrefix = QStringLiteral("x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension?");
const QString legacyPrefix = QStringLiteral("x-apple.systempreferences:com.apple.preference.security?");

QUrl modernLink(const QString &anchor)
{
    return QUrl(modernPrefix + anchor);
}

// The settings services of the Linux build over one fixture file, as main wires them.
struct SimulatedDesktop {
    // The path need not name an existing file: without one, trust reads false and settings links
    // are refused.
    explicit SimulatedDesktop(const QString &fixturePath)
        : window(fixturePath)
    {
    }
    // Declaration order matters: the workspace and the accessibility service take pointers to the
    // window and the launcher, so those two are built before them and destroyed after them.
    SimulatedSettingsWindow window;
    RecordingAppLauncher launcher;
    LinuxWorkspace workspace{&launcher, &window};
    LinuxAccessibility accessibility{&window};

    AccessibilityValue read(const AccessibilityElement &element, const char *name)
    {
        return accessibility.attribute(element, QString::fromLatin1(name));
    }
    // Starts again from the application element on each call, so the answer follows the current
    // fixture. Untrusted, not running and no window all end in the same empty list.
    QList<AccessibilityElement> windows()
    {
        const AccessibilityElement app = accessibility.applicationElement(SimulatedSettingsWindow::processIdentifier);
        return read(app, "AXWindows").toElements().value_or(QList<AccessibilityElement>());
    }
    // The front window's title, or "-" when there is no window.
    QString frontTitle()
    {
        // A window without a title gives an empty string, which stays distinct from the "-" of no
        // window at all.
        const auto list = windows();
        return list.isEmpty() ? QStringLiteral("-") : read(list.first(), "AXTitle").toText().value_or(QString());
    }
};

} // namespace

class tst_PlatformSimulatedSettings : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Set anew by init, so a fixture written for one data row is not seen by the next.
    QString m_path;
    int m_fixtureCount = 0;

    // Rewrites the file in place under the same path, so a desktop already built on it meets the
    // new content. The file closes on leaving the function, which flushes the bytes before the
    // caller reads them.
    void writeFixture(const QByteArray &json)
    {
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(json);
    }

private slots:
    // Qt Test runs this before every data row, not just once per test function. The counter goes
    // up first, so the names begin at settings-1.json, and a row that writes nothing finds no file
    // at its path.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("settings-%1.json").arg(++m_fixtureCount));
    }

    // Two defaults meet here: a valid object without a boolean "trusted" counts as trusted, while
    // a fixture that cannot be read or parsed counts as untrusted, and no prompt changes that.
    void trust_data()
    {
        QTest::addColumn<QByteArray>("fixture");  // empty: no file
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("trustedBefore");
        QTest::addColumn<bool>("trustedAfterRequest");

        QTest::newRow("defaults") << QByteArray("{}") << false << true << true;
        QTest::newRow("untrusted, no prompt") << QByteArray(R"({"trusted": false})") << false << false << false;
        QTest::newRow("prompt grants") << QByteArray(R"({"trusted": false})") << true << false << true;
        QTest::newRow("prompt refused") << QByteArray(R"({"trusted": false, "trustOnPrompt": false})") << true << false << false;
        // A string is not a boolean, so the value is ignored and the default of true stays.
        QTest::newRow("wrong type keeps default") << QByteArray(R"({"trusted": "no"})") << false << true << true;
        QTest::newRow("missing file") << QByteArray() << true << false << false;
        // The closing brace is left out on purpose; the flag itself is well formed and still does
        // not count.
        QTest::newRow("malformed") << QByteArray(R"({"trusted": true)") << true << false << false;
        QTest::newRow("not an object") << QByteArray("[true]") << true << false << false;
        // The padding alone fills the limit, and the 11 bytes around it push the file over. The
        // JSON is valid otherwise, so size is the sole reason for the refusal.
        QTest::newRow("oversized") << QByteArray("{\"pad\": \"") + QByteArray(SimulatedSettingsWindow::maxFixtureBytes, 'x') + "\"}"
                                   << true << false << false;
        // The word is a marker that trust() turns into a FIFO. Nobody writes to it, so a plain
        // blocking open for reading would hang the test.
        QTest::newRow("a named pipe is not waited on") << QByteArray("pipe") << true << false << false;
        // Flags are read from the top level alone, as a full JSON reader would read them.
        QTest::newRow("the last of duplicate keys") << QByteArray(R"({"trusted": true, "trusted": false})") << false << false << false;
        // The last value decides even when its type is wrong: 0 is no boolean, the earlier false
        // is already replaced, and the default of true applies.
        QTest::newRow("a duplicate of another type") << QByteArray(R"({"trusted": false, "trusted": 0})") << false << true << true;
        // The strings hold a closing brace and an escaped quote. A scan that counted braces inside
        // strings would lose its depth and could take a nested flag for a top-level one.
        QTest::newRow("nested flags are not the fixture's")
            << QByteArray("{\"window\": {\"trusted\": false, \"x\": [\"}\", \"\\\"\", {\"trusted\": false}]}, \"panes\": {}}")
            << false << true << true;
        // The reader has to step over an empty object, a spaced empty array, an exponent number
        // and a string ending in an escaped quote before it meets the flag, which has a tab before
        // its colon and a newline after it.
        QTest::newRow("after empty, scalar and spaced values")
            << QByteArray("{\"w\": {}, \"p\" : [ ], \"n\": -1.5e3, \"s\": \"}\\\"\", \"trusted\"\t:\n false }") << false << false << false;
        QTest::newRow("an escaped key") << QByteArray(R"({"tr\u0075sted": false})") << false << false << false;
        QTest::newRow("a raw tab in a string, which JSON forbids") << QByteArray("{\"trusted\": false, \"pad\": \"a\tb\"}")
                                                                   << false << false << false;
        QTest::newRow("deep nesting after the flag")
            << QByteArray("{\"trusted\": false, \"deep\": ") + QByteArray(600, '[') + QByteArray(600, ']') + "}" << false << false << false;
        // The top-level flag says true and comes before the broken part, yet the whole fixture is
        // rejected: it has to be valid to its end before any flag counts.
        QTest::newRow("malformed deep inside") << QByteArray(R"({"trusted": true, "window": {"AXRole": }})") << true << false << false;
    }

    // The order of the three checks matters. A prompt can change the state, so trust is read
    // before the request, and read again after it to show that the answer of the request also
    // holds for later calls.
    void trust()
    {
        QFETCH(QByteArray, fixture);
        QFETCH(bool, prompt);
        QFETCH(bool, trustedBefore);
        QFETCH(bool, trustedAfterRequest);
        // Three ways to prepare the path: a FIFO for the marker, the given bytes as a file, or
        // nothing at all for an empty array.
        if (fixture == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
        else if (!fixture.isEmpty())
            writeFixture(fixture);
        SimulatedDesktop desktop(m_path);
        QCOMPARE(desktop.accessibility.isProcessTrusted(), trustedBefore);
        QCOMPARE(desktop.accessibility.requestTrust(prompt), trustedAfterRequest);
        QCOMPARE(desktop.accessibility.isProcessTrusted(), trustedAfterRequest);
    }

    // Acceptance and launch are separate answers: with "launchOnOpen" false, or "running"
    // explicitly false, the link is accepted and the application still does not run.
    void linksAndRunning_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::addColumn<QUrl>("link");
        QTest::addColumn<bool>("runningBefore");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("runningAfter");

        const QUrl link = modernLink(QStringLiteral("Privacy_Accessibility"));
        QTest::newRow("defaults: link launches") << QByteArray("{}") << link << false << true << true;
        QTest::newRow("already running") << QByteArray(R"({"running": true})") << link << true << true << true;
        QTest::newRow("no launch on open") << QByteArray(R"({"launchOnOpen": false})") << link << false << true << false;
        QTest::newRow("said not running: the link does not launch") << QByteArray(R"({"running": false})") << link << false << true << false;
        // A refused link has no side effect, so the application is not launched either.
        QTest::newRow("refused links") << QByteArray(R"({"refuseLinks": true})") << link << false << false << false;
        QTest::newRow("legacy link") << QByteArray("{}") << QUrl(legacyPrefix + QStringLiteral("Privacy_Camera")) << false << true << true;
        // The default fixture accepts links, so here the scheme alone causes the refusal.
        QTest::newRow("other scheme refused") << QByteArray("{}") << QUrl(QStringLiteral("https://example.com/")) << false << false << false;
        QTest::newRow("unreadable fixture") << QByteArray("not json") << link << false << false << false;
    }

    void linksAndRunning()
    {
        QFETCH(QByteArray, fixture);
        QFETCH(QUrl, link);
        QFETCH(bool, runningBefore);
        QFETCH(bool, accepted);
        QFETCH(bool, runningAfter);
        writeFixture(fixture);
        SimulatedDesktop desktop(m_path);

        // Builds the complete expected list, so the comparisons below check the bundle identifier
        // and the process identifier and not just the number of entries.
        const auto runningList = [](bool running) {
            return running ? QList<RunningApplication>{{QStringLiteral("com.apple.systempreferences"), SimulatedSettingsWindow::processIdentifier}}
                           : QList<RunningApplication>{};
        };
        QCOMPARE(desktop.workspace.runningApplications(), runningList(runningBefore));
        QCOMPARE(desktop.workspace.openUrl(link), accepted);
        QCOMPARE(desktop.workspace.runningApplications(), runningList(runningAfter));
        // Settings links are answered by the simulated window; neither an accepted nor a refused
        // one may reach the launcher.
        QVERIFY(desktop.launcher.openedFiles().isEmpty());
    }

    void fileUrlOpensWithTheDesktop()
    {
        SimulatedDesktop desktop(m_path);  // no fixture: links refused, files still open
        QVERIFY(desktop.workspace.openUrl(QUrl::fromLocalFile(QStringLiteral("/tmp/x/presets.json"))));
        // The launcher records the plain local path, not the file URL it came from.
        QCOMPARE(desktop.launcher.openedFiles(), QStringList{QStringLiteral("/tmp/x/presets.json")});
        QVERIFY(!desktop.workspace.openUrl(modernLink(QStringLiteral("Privacy_Camera"))));
    }

    // The anchor is the value of an "anchor" or "path" item if the query has one, and otherwise
    // the bare query text, percent-decoded.
    void paneAnchor_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("modern") << modernPrefix + "Privacy_ScreenCapture" << QStringLiteral("Privacy_ScreenCapture");
        QTest::newRow("legacy") << legacyPrefix + "Privacy_AllFiles" << QStringLiteral("Privacy_AllFiles");
        // Without a query there is no anchor, and the result is empty rather than the path of the
        // link.
        QTest::newRow("no anchor") << QStringLiteral("x-apple.systempreferences:com.apple.settings.PrivacySecurity.extension") << QStringLiteral("");
        QTest::newRow("anchor item") << QStringLiteral("x-apple.systempreferences:com.apple.preference.security?anchor=Privacy_Camera") << QStringLiteral("Privacy_Camera");
        // Just the value of the path item is taken; the "&x=1" behind it is dropped.
        QTest::newRow("path item") << QStringLiteral("x-apple.systempreferences:com.apple.Settings?path=Privacy_Photos&x=1") << QStringLiteral("Privacy_Photos");
        // With two question marks the text after the last one counts: "a?b?Privacy_Microphone"
        // gives "Privacy_Microphone", not "b?Privacy_Microphone".
        QTest::newRow("last question mark") << QStringLiteral("x-apple.systempreferences:a?b?Privacy_Microphone") << QStringLiteral("Privacy_Microphone");
        // %5F is the underscore, so the encoded link finds the same pane as the plain one.
        QTest::newRow("percent-encoded") << modernPrefix + "Privacy%5FCamera" << QStringLiteral("Privacy_Camera");
    }

    void paneAnchor()
    {
        QFETCH(QString, link);
        QFETCH(QString, anchor);
        QCOMPARE(SimulatedSettingsWindow::paneAnchor(QUrl(link)), anchor);
    }

    void frontWindow_data()
    {
        QTest::addColumn<QByteArray>("fixture");
        QTest::addColumn<QStringList>("anchorsOpened");
        QTest::addColumn<QString>("frontTitle");

        // Holds the members without the outer braces, so that each row can append keys such as
        // "window" or "refuseLinks" before closing the object.
        const QByteArray panes = R"("panes": {"Privacy_Accessibility": {"AXTitle": "Accessibility"},
                                             "Privacy_Camera": {"AXTitle": "Camera"}})";
        QTest::newRow("nothing opened") << "{" + panes + "}" << QStringList() << QStringLiteral("-");
        // Both links are accepted and the second replaces the first, so the title comes from the
        // Camera pane.
        QTest::newRow("last accepted pane") << "{" + panes + "}" << QStringList{QStringLiteral("Privacy_Accessibility"), QStringLiteral("Privacy_Camera")} << QStringLiteral("Camera");
        // An accepted link to an anchor with no pane still replaces the earlier one: the window
        // goes away instead of staying on Camera.
        QTest::newRow("unknown pane") << "{" + panes + "}" << QStringList{QStringLiteral("Privacy_Camera"), QStringLiteral("Privacy_Nope")} << QStringLiteral("-");
        // A "window" key outranks the panes, whatever link was opened last.
        QTest::newRow("fixed window wins") << "{" + panes + R"(, "window": {"AXTitle": "Fixed"}})" << QStringList{QStringLiteral("Privacy_Camera")} << QStringLiteral("Fixed");
        QTest::newRow("refused link keeps none") << "{" + panes + R"(, "refuseLinks": true})" << QStringList{QStringLiteral("Privacy_Camera")} << QStringLiteral("-");
        // "running" is true and the link is accepted, so missing trust is the one thing that hides
        // the window.
        QTest::newRow("untrusted reads nothing") << "{" + panes + R"(, "trusted": false, "running": true})" << QStringList{QStringLiteral("Privacy_Camera")} << QStringLiteral("-");
        // Even a fixed window stays hidden while the application does not run: the link is
        // accepted, but "launchOnOpen" keeps it from launching.
        QTest::newRow("not running reads nothing") << QByteArray(R"({"launchOnOpen": false, "window": {"AXTitle": "Fixed"}})") << QStringList{QStringLiteral("Privacy_Camera")} << QStringLiteral("-");
    }

    void frontWindow()
    {
        QFETCH(QByteArray, fixture);
        QFETCH(QStringList, anchorsOpened);
        QFETCH(QString, frontTitle);
        writeFixture(fixture);
        SimulatedDesktop desktop(m_path);
        // The results of openUrl are not checked, because one row opens a link that is meant to be
        // refused.
        for (const QString &anchor : anchorsOpened)
            desktop.workspace.openUrl(modernLink(anchor));
        QCOMPARE(desktop.frontTitle(), frontTitle);
    }

    void elementAttributes()
    {
        // The last row holds a cell for each JSON type, and its AXGroup carries the odd shapes: a
        // null value, a list with a member that is no object, and an object where a list is usual.
        writeFixture(R"({"running": true, "window": {
            "AXRole": "AXWindow", "AXSubrole": "AXStandardWindow", "AXIdentifier": "main", "AXTitle": "Accessibility",
            "AXChildren": [
                {"AXRole": "AXOutline", "AXDescription": "Sidebar", "AXRows": []},
                {"AXRole": "AXTable", "AXRows": [
                    {"AXRole": "AXRow", "AXChildren": [
                        {"AXRole": "AXStaticText", "AXIdentifier": "Foo_Title", "AXValue": " Foo "},
                        {"AXRole": "AXCheckBox", "AXValue": 1},
                        {"AXRole": "AXSwitch", "AXValue": true},
                        {"AXRole": "AXSlider", "AXValue": 0.5},
                        {"AXRole": "AXGroup", "AXValue": null, "AXChildren": [1, {}], "AXRows": {"a": 1}}
                    ]}
                ]}
            ]}})");
        SimulatedDesktop desktop(m_path);
        const auto windows = desktop.windows();
        QCOMPARE(windows.size(), 1);
        const AccessibilityElement window = windows.first();
        QCOMPARE(desktop.read(window, "AXSubrole").toText(), QStringLiteral("AXStandardWindow"));
        QCOMPARE(desktop.read(window, "AXIdentifier").toText(), QStringLiteral("main"));
        // A key the fixture does not hold reads as absent, unlike the sidebar's empty AXRows
        // below, which reads as a list with no elements.
        QVERIFY(desktop.read(window, "AXRows").isAbsent());

        const auto lists = desktop.read(window, "AXChildren").toElements().value();
        QCOMPARE(lists.size(), 2);
        QCOMPARE(desktop.read(lists[0], "AXDescription").toText(), QStringLiteral("Sidebar"));
        QCOMPARE(desktop.read(lists[0], "AXRows").toElements(), QList<AccessibilityElement>());
        const auto rows = desktop.read(lists[1], "AXRows").toElements().value();
        QCOMPARE(rows.size(), 1);
        const auto cells = desktop.read(rows[0], "AXChildren").toElements().value();
        QCOMPARE(cells.size(), 5);

        // The surrounding spaces are kept; trimming is left to whoever reads the value.
        QCOMPARE(desktop.read(cells[0], "AXValue").toText(), QStringLiteral(" Foo "));
        QCOMPARE(desktop.read(cells[1], "AXValue").toInteger(), 1);
        // Types are not converted into each other: the JSON number 1 is an integer and gives no
        // boolean, while the JSON true of the next cell does.
        QCOMPARE(desktop.read(cells[1], "AXValue").toBoolean(), std::nullopt);
        QCOMPARE(desktop.read(cells[2], "AXValue").toBoolean(), true);
        QCOMPARE(desktop.read(cells[3], "AXValue").toReal(), 0.5);
        // An explicit null cannot be told from a missing key.
        QVERIFY(desktop.read(cells[4], "AXValue").isAbsent());
        // One member that is no object, here the 1 in [1, {}], makes the whole value Other; the
        // valid {} is not returned as a partial list.
        QCOMPARE(desktop.read(cells[4], "AXChildren").type(), AccessibilityValue::Type::Other);
        QCOMPARE(desktop.read(cells[4], "AXRows").type(), AccessibilityValue::Type::Other);
        QVERIFY(desktop.read(cells[4], "AXTitle").isAbsent());
        // A default-constructed element belongs to no node and can still be asked, with an absent
        // value as the answer.
        QVERIFY(desktop.read(AccessibilityElement(), "AXRole").isAbsent());
    }

    void nestingIsCapped()
    {
        QJsonObject element{{QStringLiteral("AXRole"), QStringLiteral("AXGroup")}};
        // Builds from the inside out: each pass wraps the element so far as the single child of a
        // new one, ending at three times the permitted depth.
        for (int level = 0; level < 3 * JsonAccessibilityElement::maxDepth; ++level)
            element = QJsonObject{{QStringLiteral("AXChildren"), QJsonArray{element}}};
        AccessibilityElement current = JsonAccessibilityElement::fromJson(element);
        int depth = 0;
        // Walks down until AXChildren no longer yields a list. Without the cap the count would
        // reach 3 * maxDepth; with it the walk stops at exactly maxDepth steps.
        while (auto children = JsonAccessibilityElement::attribute(current, QStringLiteral("AXChildren")).toElements()) {
            current = children->first();
            ++depth;
        }
        QCOMPARE(depth, JsonAccessibilityElement::maxDepth);
    }

    void fileIsReadAfreshButPromptStateStays()
    {
        writeFixture(R"({"trusted": false, "window": {"AXTitle": "One"}})");
        SimulatedDesktop desktop(m_path);
        QVERIFY(!desktop.accessibility.isProcessTrusted());
        // The window is in the file, but without trust it cannot be read.
        QCOMPARE(desktop.frontTitle(), QStringLiteral("-"));

        writeFixture(R"({"trusted": true, "running": true, "window": {"AXTitle": "Two"}})");
        QVERIFY(desktop.accessibility.isProcessTrusted());
        QCOMPARE(desktop.frontTitle(), QStringLiteral("Two"));

        writeFixture(R"({"trusted": false, "running": false})");
        QVERIFY(!desktop.accessibility.isProcessTrusted());
        QVERIFY(desktop.workspace.runningApplications().isEmpty());
        // What only memory holds survives the edit: a granted prompt, a launch by link.
        QVERIFY(desktop.accessibility.requestTrust(true));
        QVERIFY(desktop.workspace.openUrl(modernLink(QStringLiteral("Privacy_Camera"))));
        // The file still says untrusted and no longer mentions "running", so both answers below
        // rest on memory. The link was opened while the file had no panes; the anchor is
        // remembered and looked up in the new file.
        writeFixture(R"({"trusted": false, "panes": {"Privacy_Camera": {"AXTitle": "Camera"}}})");
        QVERIFY(desktop.accessibility.isProcessTrusted());
        QCOMPARE(desktop.frontTitle(), QStringLiteral("Camera"));
        QCOMPARE(desktop.window.lastAcceptedAnchor(), QStringLiteral("Privacy_Camera"));

        // Memory does not help without a file: the earlier grant and the earlier launch both stop
        // counting once the fixture cannot be read.
        QFile::remove(m_path);
        QVERIFY(!desktop.accessibility.isProcessTrusted());
        QVERIFY(desktop.workspace.runningApplications().isEmpty());
    }

    // Three sources in order of rank: an explicit "running" in the file, then a remembered launch,
    // then the default of not running.
    void explicitRunningWinsOverALaunchOnEveryRead()
    {
        writeFixture(R"({"window": {"AXTitle": "Pane"}})");
        SimulatedDesktop desktop(m_path);
        QVERIFY(desktop.workspace.openUrl(modernLink(QStringLiteral("Privacy_Camera"))));
        QCOMPARE(desktop.workspace.runningApplications().size(), 1);

        // Settings quit: the file says so, although a link launched it before.
        writeFixture(R"({"running": false, "window": {"AXTitle": "Pane"}})");
        QVERIFY(desktop.workspace.runningApplications().isEmpty());
        // The fixture leaves trust at its default of true, so the null element comes from the
        // application not running.
        QVERIFY(desktop.accessibility.applicationElement(SimulatedSettingsWindow::processIdentifier).isNull());
        writeFixture(R"({"running": true, "window": {"AXTitle": "Pane"}})");
        QCOMPARE(desktop.frontTitle(), QStringLiteral("Pane"));
        // Once the file no longer says, the launch counts again.
        writeFixture(R"({"window": {"AXTitle": "Pane"}})");
        QCOMPARE(desktop.frontTitle(), QStringLiteral("Pane"));
    }

    void anEditOfTheSameSizeShowsByTheNextPoll()
    {
        // Written in place within one tick of the file system's clock: the stamp alone may not
        // tell the two apart. The accesses of one poll share a reading; the next poll sees the edit.
        writeFixture(R"({"running": true, "window": {"AXTitle": "One", "AXChildren": [{"AXValue": true}]}})");
        SimulatedDesktop desktop(m_path);
        QCOMPARE(desktop.frontTitle(), QStringLiteral("One"));
        // Same length as the first version: "One" and "Two" have three letters, and true and 1234
        // take four bytes each. Neither the size nor, perhaps, the time stamp gives the edit away.
        writeFixture(R"({"running": true, "window": {"AXTitle": "Two", "AXChildren": [{"AXValue": 1234}]}})");
        // Lets the shared reading expire first; an immediate read could still be answered from the
        // first version.
        QTest::qWait(300);
        QCOMPARE(desktop.frontTitle(), QStringLiteral("Two"));
        const auto children = desktop.read(desktop.windows().first(), "AXChildren").toElements().value();
        // Checks a value deeper in the tree too, so that a new title over old children would not
        // pass.
        QCOMPARE(desktop.read(children.first(), "AXValue").toInteger(), std::optional<qint64>(1234));
    }

    void demoFixtureWalksThroughAGrant()
    {
        // The directory is a string macro from the build, joined to the rest of the path at
        // compile time. This test leaves the file as it is, since writeFixture writes to m_path
        // alone.
        SimulatedDesktop desktop(QStringLiteral(VELMORA_FIXTURES_DIR "/SimulatedSettings/demo.json"));
        QVERIFY(!desktop.accessibility.isProcessTrusted());
        QVERIFY(desktop.workspace.runningApplications().isEmpty());
        // The grant has to come before the titles are read, or frontTitle would return "-" for
        // every pane.
        QVERIFY(desktop.accessibility.requestTrust(true));
        QVERIFY(desktop.workspace.openUrl(modernLink(QStringLiteral("Privacy_ScreenCapture"))));
        QCOMPARE(desktop.workspace.runningApplications().size(), 1);
        QCOMPARE(desktop.frontTitle(), QStringLiteral("Screen & System Audio Recording"));
        const auto lists = desktop.read(desktop.windows().first(), "AXChildren").toElements().value();
        QCOMPARE(lists.size(), 2);
        // A link in the older form moves the front window just as the modern one did.
        QVERIFY(desktop.workspace.openUrl(QUrl(legacyPrefix + QStringLiteral("Privacy_Accessibility"))));
        QCOMPARE(desktop.frontTitle(), QStringLiteral("Accessibility"));
    }

    // Null pointers are valid arguments here and mean that no simulation exists. Each question
    // then gets false, a null element or an empty list, and even a prompt grants nothing.
    void withoutSimulationNothingAnswers()
    {
        LinuxAccessibility accessibility(nullptr);
        LinuxWorkspace workspace(nullptr, nullptr);
        QVERIFY(!accessibility.requestTrust(true));
        QVERIFY(!accessibility.isProcessTrusted());
        QVERIFY(accessibility.applicationElement(SimulatedSettingsWindow::processIdentifier).isNull());
        QVERIFY(!workspace.openUrl(modernLink(QStringLiteral("Privacy_Accessibility"))));
        QVERIFY(workspace.runningApplications().isEmpty());
    }

    void linuxPlatformWiresTheCoreHooks()
    {
        writeFixture(R"({"running": true})");
        // Has to be set before the platform is constructed, as that is when the variable is read.
        qputenv("VELMORA_SIMULATED_SETTINGS", m_path.toLocal8Bit());
        {
            LinuxPlatform platform;
            // Cleared while the platform lives: the checks below show that it no longer needs the
            // variable, and the second platform further down starts without one.
            qunsetenv("VELMORA_SIMULATED_SETTINGS");
            QVERIFY(platform.simulatedSettingsWindow());
            QCOMPARE(Workspace::shared().runningApplications().size(), 1);
            QVERIFY(platform.accessibility()->isProcessTrusted());

            // Delayed core work runs on the main thread, also when asked for from a worker.
            QThread *ranOn = nullptr;
            std::unique_ptr<QThread> worker(QThread::create([&] { MainQueue::after(0.01, [&] { ranOn = QThread::currentThread(); }); }));
            worker->start();
            // Blocks the main thread, so the delayed call cannot run there yet. QTRY_COMPARE then
            // processes events until it has run, and compares the thread that ran it with the main
            // one.
            QVERIFY(worker->wait(5000));
            QTRY_COMPARE(ranOn, QThread::currentThread());
        }
        // The platform left its scope above, and the shared workspace no longer answers from its
        // simulation.
        QVERIFY(Workspace::shared().runningApplications().isEmpty());
        LinuxPlatform plain;
        QVERIFY(!plain.simulatedSettingsWindow());
        QVERIFY(!plain.accessibility()->isProcessTrusted());
    }

    void environmentNamesTheFixture()
    {
        qputenv("VELMORA_SIMULATED_SETTINGS", "");
        // An empty variable counts as no variable.
        QVERIFY(!SimulatedSettingsWindow::fromEnvironment());
        // No file is written at this path: naming one is enough to get a window, whether or not it
        // can be read.
        qputenv("VELMORA_SIMULATED_SETTINGS", m_path.toLocal8Bit());
        const auto window = SimulatedSettingsWindow::fromEnvironment();
        QVERIFY(window);
        QCOMPARE(window->fixturePath(), m_path);
        qunsetenv("VELMORA_SIMULATED_SETTINGS");
    }
};

// No GUI application is needed, but the core one gives the event loop that qWait and QTRY_COMPARE
// run on. The .moc include below is required because the Q_OBJECT class is defined in this source
// file.
QTEST_GUILESS_MAIN(tst_PlatformSimulatedSettings)
#include "tst_PlatformSimulatedSettings.moc"
