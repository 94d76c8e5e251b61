#include "FakeAccessibility.h"
#include "LivePaneSnapshot.h"
#include "RecordingWorkspace.h"
#include "SystemSettingsReader.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

using namespace velmora;

namespace {

// Elements in the simulated-window format, small enough to read a whole window in one table row.
QJsonObject element(const QString &role, QJsonObject attributes = {})
{
    attributes.insert(QStringLiteral("AXRole"), role);
    return attributes;
}

QJsonObject withChildren(QJsonObject object, const QJsonArray &children)
{
    object.insert(QStringLiteral("AXChildren"), children);
    return object;
}

// An element showing one value, e.g. a text or a switch.
QJsonObject valueElement(const QString &role, const QJsonValue &value, const QString &identifier)
{
    QJsonObject attributes{{"AXValue", value}};
    if (!identifier.isEmpty())
        attributes.insert(QStringLiteral("AXIdentifier"), identifier);
    return element(role, attributes);
}

QJsonObject text(const QString &value, const QString &identifier = {})
{
    return valueElement(QStringLiteral("AXStaticText"), value, identifier);
}

QJsonObject toggle(const QJsonValue &value, const QString &identifier = {}, const QString &role = QStringLiteral("AXCheckBox"))
{
    return valueElement(role, value, identifier);
}

QJsonObject row(const QJsonArray &children)
{
    return withChildren(element(QStringLiteral("AXRow")), children);
}

QJsonObject appRow(const QString &name, bool enabled)
{
    return row({text(name), toggle(enabled)});
}

QJsonObject list(const QJsonArray &rows, const QString &description = {}, const QString &role = QStringLiteral("AXTable"))
{
    QJsonObject attributes{{"AXRows", rows}};
    if (!description.isEmpty())
        attributes.insert(QStringLiteral("AXDescription"), description);
    return element(role, attributes);
}

QJsonObject group(const QJsonArray &children)
{
    return withChildren(element(QStringLiteral("AXGroup")), children);
}

// The element wrapped in `levels` groups, so that it sits that much deeper.
QJsonObject nested(QJsonObject inner, int levels)
{
    for (int level = 0; level < levels; ++level)
        inner = group({inner});
    return inner;
}

QJsonObject window(const QString &title, const QJsonArray &children, const QString &identifier = {},
                   const QString &subrole = {})
{
    QJsonObject attributes{{"AXTitle", title}};
    if (!identifier.isEmpty())
        attributes.insert(QStringLiteral("AXIdentifier"), identifier);
    if (!subrole.isEmpty())
        attributes.insert(QStringLiteral("AXSubrole"), subrole);
    return withChildren(element(QStringLiteral("AXWindow"), attributes), children);
}

// A window with one list of these rows.
QJsonArray paneWithRows(const QString &title, const QJsonArray &rows)
{
    return {window(title, {list(rows)})};
}

// "A=1,B=0" for one list; sections in brackets.
QString describe(const QList<LiveAppSwitchEntry> &entries)
{
    QStringList parts;
    for (const LiveAppSwitchEntry &entry : entries)
        parts << entry.appName + (entry.isEnabled ? "=1" : "=0");
    return '[' + parts.join(',') + ']';
}

// "title|id|[...][...]", or "none".
QString describe(const std::optional<LivePaneSnapshot> &snapshot)
{
    if (!snapshot)
        return QStringLiteral("none");
    QString sections;
    for (const QList<LiveAppSwitchEntry> &section : snapshot->sections)
        sections += describe(section);
    return snapshot->windowTitle + '|' + snapshot->permissionID.value_or(QStringLiteral("-")) + '|' + sections;
}

QString describe(const std::optional<QList<LiveAppSwitchEntry>> &entries)
{
    return entries ? describe(*entries) : QStringLiteral("none");
}

const QString accessibilityTitle = QStringLiteral("Accessibility");
const QString screenTitle = QStringLiteral("Screen & System Audio Recording");

} // namespace

class tst_SystemSettingsReader : public QObject {
    Q_OBJECT

private:
    static std::optional<LivePaneSnapshot> read(const QJsonArray &windows, bool trusted = true, bool running = true,
                                                int *trustRequests = nullptr)
    {
        FakeAccessibility accessibility;
        accessibility.setTrusted(trusted);
        accessibility.setSettingsWindows(windows);
        RecordingWorkspace workspace;
        workspace.setRunningApplications({{QStringLiteral("com.example.other"), 7}});
        workspace.setSystemSettingsRunning(running);
        const auto snapshot = SystemSettingsReader::readCurrentPane(accessibility, workspace, std::nullopt);
        if (trustRequests)
            *trustRequests = accessibility.trustRequests();
        return snapshot;
    }

private slots:
    void unreadableWindowGivesNoSnapshot_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QJsonArray>("windows");

        const QJsonArray pane = paneWithRows(accessibilityTitle, {appRow("Alpha", true)});
        QTest::newRow("untrusted") << false << true << pane;
        QTest::newRow("settings not running") << true << false << pane;
        QTest::newRow("no windows") << true << true << QJsonArray();
        QTest::newRow("empty title") << true << true << paneWithRows(QString(), {appRow("Alpha", true)});
        QTest::newRow("title of another type") << true << true
                                               << QJsonArray{withChildren(QJsonObject{{"AXTitle", QJsonArray()}}, {list({appRow("Alpha", true)})})};
    }

    void unreadableWindowGivesNoSnapshot()
    {
        QFETCH(bool, trusted);
        QFETCH(bool, running);
        QFETCH(QJsonArray, windows);

        int trustRequests = -1;
        QCOMPARE(describe(read(windows, trusted, running, &trustRequests)), QStringLiteral("none"));
        QCOMPARE(trustRequests, 0);  // reading never asks for trust
    }

    void readCurrentPane_data()
    {
        QTest::addColumn<QJsonArray>("windows");
        QTest::addColumn<QString>("expected");

        // Window choice.
        QTest::newRow("main wins over an earlier standard window")
            << QJsonArray{window(screenTitle, {list({appRow("Screen", true)})}, {}, "AXStandardWindow"),
                          window(accessibilityTitle, {list({appRow("Alpha", true)})}, "main")}
            << "Accessibility|accessibility|[Alpha=1]";
        QTest::newRow("first standard window without main")
            << QJsonArray{window(screenTitle, {list({appRow("Screen", true)})}, "other"),
                          window(accessibilityTitle, {list({appRow("Alpha", false)})}, {}, "AXStandardWindow")}
            << "Accessibility|accessibility|[Alpha=0]";
        QTest::newRow("else the first window")
            << QJsonArray{window(accessibilityTitle, {list({appRow("Alpha", true)})}, {}, "AXDialog"),
                          window(screenTitle, {list({appRow("Screen", true)})})}
            << "Accessibility|accessibility|[Alpha=1]";
        QTest::newRow("title naming no pane keeps the title, reads nothing")
            << paneWithRows(QStringLiteral(" Wi-Fi "), {appRow("Alpha", true)}) << " Wi-Fi |-|";

        // Lists.
        QTest::newRow("sidebar lists are not application lists")
            << QJsonArray{window(accessibilityTitle, {list({appRow("Sidebar row", true)}, "Sidebar", "AXOutline"),
                                                      list({appRow("Beta", true)}, "サイドバー"),
                                                      list({appRow("Gamma", false)}, "barra lateral", "AXList"),
                                                      list({appRow("Alpha", true)})})}
            << "Accessibility|accessibility|[Alpha=1]";
        QTest::newRow("sidebar description compared exactly")
            << QJsonArray{window(accessibilityTitle, {list({appRow("Alpha", true)}, "SIDEBAR")})}
            << "Accessibility|accessibility|[Alpha=1]";
        QTest::newRow("two lists in tree order")
            << QJsonArray{window(screenTitle, {group({list({appRow("Screen", true)})}), list({appRow("Audio", false)}, {}, "AXList")})}
            << "Screen & System Audio Recording|screenRecording|[Screen=1][Audio=0]";
        QTest::newRow("a list whose rows yield nothing adds no section")
            << QJsonArray{window(accessibilityTitle, {list({row({text("No switch")}), row({toggle(true)})}), list({appRow("Alpha", true)})})}
            << "Accessibility|accessibility|[Alpha=1]";
        QTest::newRow("rows from children when the list has no rows")
            << QJsonArray{window(accessibilityTitle, {withChildren(element("AXOutline"), {appRow("Alpha", true)})})}
            << "Accessibility|accessibility|[Alpha=1]";
        QTest::newRow("an empty rows list wins over children")
            << QJsonArray{window(accessibilityTitle, {withChildren(list({}), {appRow("Alpha", true)})})} << "Accessibility|accessibility|";
        QTest::newRow("sheets, toolbars and menu bars are not read")
            << QJsonArray{window(accessibilityTitle, {withChildren(element("AXSheet"), {list({appRow("Sheet", true)})}),
                                                      withChildren(element("AXToolbar"), {list({appRow("Toolbar", true)})}),
                                                      withChildren(element("AXMenuBar"), {list({appRow("Menu", true)})})})}
            << "Accessibility|accessibility|";

        // Switches named after their application, read only when no list gave rows.
        QTest::newRow("named switches, case-folded duplicates")
            << QJsonArray{window(accessibilityTitle, {group({toggle(true, "Alpha_Toggle")}), toggle(false, "ALPHA_Toggle"),
                                                      toggle(false, "Beta_Toggle", "AXSwitch"), toggle(true, "_Toggle"),
                                                      toggle(true, "Plain")})}
            << "Accessibility|accessibility|[Alpha=1,Beta=0]";
        QTest::newRow("named switches inside a list without rows, not in the sidebar")
            << QJsonArray{window(accessibilityTitle, {list({row({toggle(true, "Side_Toggle")})}, "Sidebar", "AXOutline"),
                                                      list({row({toggle(true, "Alpha_Toggle")}), row({text("Nothing")})})})}
            << "Accessibility|accessibility|[Alpha=1]";
        QTest::newRow("named switch without a value is walked past")
            << QJsonArray{window(accessibilityTitle, {withChildren(toggle(QJsonValue(), "Outer_Toggle"), {toggle(true, "Inner_Toggle")})})}
            << "Accessibility|accessibility|[Inner=1]";
        QTest::newRow("list rows win over named switches elsewhere")
            << QJsonArray{window(accessibilityTitle, {toggle(true, "Loose_Toggle"), list({appRow("Alpha", false)})})}
            << "Accessibility|accessibility|[Alpha=0]";

        // Row extraction.
        QTest::newRow("padded title text wins over plain text")
            << paneWithRows(accessibilityTitle, {row({text("Plain"), group({text("  Titled App  ", "row_Title")}), toggle(true)})})
            << "Accessibility|accessibility|[Titled App=1]";
        QTest::newRow("last title text, first plain text")
            << paneWithRows(accessibilityTitle, {row({text("One", "a_Title"), text("Two", "b_Title"), toggle(true)}),
                                                 row({text("First"), text("Second"), toggle(false)})})
            << "Accessibility|accessibility|[Two=1,First=0]";
        QTest::newRow("text from the title when the value is blank")
            << paneWithRows(accessibilityTitle, {row({element("AXStaticText", {{"AXValue", "  "}, {"AXTitle", " Alpha "}}), toggle(true)})})
            << "Accessibility|accessibility|[Alpha=1]";
        QTest::newRow("name from the named switch")
            << paneWithRows(accessibilityTitle, {row({toggle(true, "Gamma_Toggle")}), row({toggle(true, "_Toggle")})})
            << "Accessibility|accessibility|[Gamma=1]";
        QTest::newRow("named switch state wins over a plain switch")
            << paneWithRows(accessibilityTitle, {row({text("Alpha"), toggle(true), toggle(false, "x_Toggle")})})
            << "Accessibility|accessibility|[Alpha=0]";
        QTest::newRow("name without switch, switch without name")
            << paneWithRows(accessibilityTitle, {row({text("Alpha")}), row({toggle(true), text("   ")}), appRow("Beta", true)})
            << "Accessibility|accessibility|[Beta=1]";

        // Switch values.
        QTest::newRow("boolean values")
            << paneWithRows(accessibilityTitle,
                            {row({text("Upper"), toggle("TRUE")}), row({text("Word"), toggle("yes")}), row({text("One"), toggle("1")}),
                             row({text("Two"), toggle(2)}), row({text("Zero"), toggle(0)}), row({text("Half"), toggle(0.5)}),
                             row({text("Object"), toggle(QJsonObject())}), row({text("Null"), toggle(QJsonValue())}),
                             row({text("Bool"), toggle(false)})})
            << "Accessibility|accessibility|[Upper=1,Word=0,One=1,Two=1,Zero=0,Half=0,Bool=0]";
        QTest::newRow("a number as a name")
            << paneWithRows(accessibilityTitle, {row({element("AXStaticText", {{"AXValue", 42}}), toggle(true)})})
            << "Accessibility|accessibility|[42=1]";
        QTest::newRow("real numbers as names, in plain decimals")
            << paneWithRows(accessibilityTitle, {row({element("AXStaticText", {{"AXValue", 0.00001}}), toggle(true)}),
                                                 row({element("AXStaticText", {{"AXValue", -2.5}}), toggle(false)}),
                                                 row({element("AXStaticText", {{"AXValue", 1e21}}), toggle(true)})})
            << "Accessibility|accessibility|[0.00001=1,-2.5=0,1000000000000000000000=1]";

        // Depth limits: the window is depth 0, each row is depth 0 of its own walk.
        QTest::newRow("list at depth 16 is read")
            << QJsonArray{window(accessibilityTitle, {nested(list({appRow("Alpha", true)}), 15)})} << "Accessibility|accessibility|[Alpha=1]";
        QTest::newRow("list at depth 17 is not read")
            << QJsonArray{window(accessibilityTitle, {nested(list({appRow("Alpha", true)}), 16)})} << "Accessibility|accessibility|";
        QTest::newRow("named switch at depth 17 is not read")
            << QJsonArray{window(accessibilityTitle, {nested(toggle(true, "Alpha_Toggle"), 16)})} << "Accessibility|accessibility|";
        QTest::newRow("switch at row depth 6 is read, at 7 not")
            << paneWithRows(accessibilityTitle, {row({text("Six"), nested(toggle(true), 5)}), row({text("Seven"), nested(toggle(true), 6)})})
            << "Accessibility|accessibility|[Six=1]";
        QTest::newRow("no list is searched below a list")
            << paneWithRows(accessibilityTitle, {row({list({appRow("Inner", false)})})}) << "Accessibility|accessibility|";
    }

    void readCurrentPane()
    {
        QFETCH(QJsonArray, windows);
        QFETCH(QString, expected);

        QCOMPARE(describe(read(windows)), expected);
    }

    // A reading kept for the next is used only while it still holds: same application element
    // of a tree that never changes, same configuration.
    void readingIsKeptWhileTheTreeCannotHaveChanged()
    {
        FakeAccessibility accessibility;
        accessibility.setElementsNeverChange(true);
        accessibility.setSettingsWindows(paneWithRows(accessibilityTitle, {appRow("Alpha", true)}));
        RecordingWorkspace workspace;
        workspace.setSystemSettingsRunning(true);
        SystemSettingsReader::ReadingMemo memo;
        const auto readNow = [&](quint64 generation) {
            const int before = accessibility.attributeReads();
            const QString seen = describe(SystemSettingsReader::readCurrentPane(accessibility, workspace, std::nullopt,
                                                                                generation, memo));
            return std::pair{seen, accessibility.attributeReads() > before};
        };
        const QString alpha = QStringLiteral("Accessibility|accessibility|[Alpha=1]");
        QCOMPARE(readNow(1), std::pair(alpha, true));
        QCOMPARE(readNow(1), std::pair(alpha, false));
        QCOMPARE(readNow(2), std::pair(alpha, true));  // another configuration
        accessibility.setSettingsWindows(paneWithRows(accessibilityTitle, {appRow("Alpha", false)}));
        QCOMPARE(readNow(2), std::pair(QStringLiteral("Accessibility|accessibility|[Alpha=0]"), true));
        accessibility.setTrusted(false);
        QCOMPARE(readNow(2), std::pair(QStringLiteral("none"), false));
        accessibility.setTrusted(true);
        // A live tree is walked every time.
        accessibility.setElementsNeverChange(false);
        QCOMPARE(readNow(2).second, true);
        QCOMPARE(readNow(2).second, true);
    }

    void readCurrentPaneUsesConfigurationTitles()
    {
        PresetConfig config;
        PermissionDefinition camera;
        camera.id = QStringLiteral("camera-custom");
        camera.title = QStringLiteral("Kamerazugriff");
        config.permissions = {camera};

        FakeAccessibility accessibility;
        accessibility.setSettingsWindows(paneWithRows(camera.title, {appRow("Alpha", true)}));
        RecordingWorkspace workspace;
        workspace.setSystemSettingsRunning(true);
        QCOMPARE(describe(SystemSettingsReader::readCurrentPane(accessibility, workspace, config)),
                 QStringLiteral("Kamerazugriff|camera-custom|[Alpha=1]"));
        QCOMPARE(describe(SystemSettingsReader::readCurrentPane(accessibility, workspace, std::nullopt)),
                 QStringLiteral("Kamerazugriff|-|"));
    }

    void entriesForPermission_data()
    {
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<QString>("paneID");
        QTest::addColumn<int>("sectionCount");  // of [A=1], [B=0], [C=1]
        QTest::addColumn<QString>("requestedID");
        QTest::addColumn<QString>("expected");

        QTest::newRow("screen list of two") << screenTitle << "screenRecording" << 2 << "screenRecording" << "[A=1]";
        QTest::newRow("audio list of two") << screenTitle << "screenRecording" << 2 << "audioCapture" << "[B=0]";
        QTest::newRow("audio with one list") << screenTitle << "screenRecording" << 1 << "audioCapture" << "none";
        QTest::newRow("screen with no lists") << screenTitle << "screenRecording" << 0 << "screenRecording" << "[]";
        QTest::newRow("accessibility on the screen pane") << screenTitle << "screenRecording" << 2 << "accessibility" << "none";
        QTest::newRow("accessibility lists joined") << accessibilityTitle << "accessibility" << 3 << "accessibility" << "[A=1,B=0,C=1]";
        QTest::newRow("audio on the accessibility pane") << accessibilityTitle << "accessibility" << 2 << "audioCapture" << "none";
        QTest::newRow("title naming no pane") << "Wi-Fi" << "" << 1 << "accessibility" << "none";
    }

    void entriesForPermission()
    {
        QFETCH(QString, windowTitle);
        QFETCH(QString, paneID);
        QFETCH(int, sectionCount);
        QFETCH(QString, requestedID);
        QFETCH(QString, expected);

        const QList<QList<LiveAppSwitchEntry>> all{{{"A", true}}, {{"B", false}}, {{"C", true}}};
        LivePaneSnapshot snapshot;
        snapshot.windowTitle = windowTitle;
        if (!paneID.isEmpty())
            snapshot.permissionID = paneID;
        snapshot.sections = all.mid(0, sectionCount);
        QCOMPARE(describe(snapshot.entries(requestedID, std::nullopt)), expected);
    }
};

QTEST_GUILESS_MAIN(tst_SystemSettingsReader)
#include "tst_SystemSettingsReader.moc"
