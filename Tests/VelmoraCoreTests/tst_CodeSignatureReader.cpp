/*
 * Tests how entitlements and a signing summary are read from the output of the platform's
 * code-signing tool. Two tests feed recorded or inline output straight to the parsers; the others
 * start a shell script in place of the tool and check streams, exit status, time limit and
 * arguments. The replacement is a setting shared by the whole reader, so cleanup() puts it back
 * after each test row. Throughout, an empty optional means that the signature could not be
 * determined, which is kept apart from a definite "not sandboxed".
 */
#include "AppInspector.h"
#include "CodeSignatureReader.h"
#include "L10n.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;

// Lets QtTest carry the optionals as columns, so a row can expect "unknown" as well as a value.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

QString sample(const QString &name)
{
    // An empty name stands for an empty stream, so no file is opened.
    if (name.isEmpty())
        return {};
    QFile file(QStringLiteral(VELMORA_FIXTURES_DIR "/codesign/") + name);
    // Ends the whole run: with an empty text instead, rows that expect no result could pass for
    // the wrong reason.
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing code-signing sample %s", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// A sample by file name, or the text itself when it names no sample.
QString sampleOrText(const QString &value)
{
    // The ending alone decides, so inline text in a row must not end in ".txt".
    return value.endsWith(QStringLiteral(".txt")) ? sample(value) : value;
}

// Opens the document and the plist element but closes neither; each row adds its own ending, or
// leaves it out on purpose.
const QString plistHead = QStringLiteral(
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n");

} // namespace

class CodeSignatureReaderTest : public QObject {
    Q_OBJECT

private:
    // Holds the scripts and is deleted together with the test object.
    QTemporaryDir m_scripts;

    // A shell script standing in for the code-signing tool.
    QString writeTool(const QString &name, const QByteArray &body)
    {
        const QString path = m_scripts.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write %s", qPrintable(path));
        file.write("#!/bin/sh\n" + body + "\n");
        // Closed before it is run: this flushes the script, and some systems refuse to execute a
        // file that is still open for writing.
        file.close();
        // Without the execute permission the script could not be started, and each test using it
        // would see a start failure.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }

    void useTool(const QString &path, int timeoutMs = 10000)
    {
        CodeSignatureReader::setToolSettingsForTesting({path, timeoutMs});
    }

private slots:
    void init() { L10n::setCurrentLanguage(AppLanguage::en); }
    // Runs after failed rows too, so a script or a short time limit can't carry over into the next
    // test.
    void cleanup() { CodeSignatureReader::resetToolSettingsForTesting(); }

    void entitlementsFromOutput_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("standardOutput");
        QTest::addColumn<QString>("standardError");
        QTest::addColumn<std::optional<bool>>("isSandboxed");
        QTest::addColumn<QStringList>("keys");

        const QString sandboxed = QStringLiteral("entitlements-sandboxed.stdout.txt");
        const QStringList sandboxedKeys = {
            QStringLiteral("com.apple.application-identifier"),
            QStringLiteral("com.apple.security.app-sandbox"),
            QStringLiteral("com.apple.security.device.audio-input"),
            QStringLiteral("com.apple.security.network.client")};

        QTest::newRow("sandboxed, keys sorted")
            << 0 << sandboxed << "entitlements.stderr.txt" << std::optional<bool>(true) << sandboxedKeys;
        QTest::newRow("warning line before <?xml")
            << 0 << "entitlements-warning-first.stdout.txt" << "entitlements.stderr.txt"
            << std::optional<bool>(false)
            << QStringList{QStringLiteral("com.apple.security.automation.apple-events"),
                           QStringLiteral("com.apple.security.cs.allow-jit"),
                           QStringLiteral("com.apple.security.files.user-selected.read-write")};
        // The tool succeeded and said something, but gave no XML: this counts as no entitlements,
        // hence false and not unknown.
        QTest::newRow("status 0, only stderr text")
            << 0 << "" << "unsigned.stderr.txt" << std::optional<bool>(false) << QStringList();
        // Success with no output at all tells nothing about the app, so the answer stays unknown.
        QTest::newRow("both streams empty")
            << 0 << "" << "" << std::optional<bool>() << QStringList();
        // The status is checked before the content: even a complete plist is ignored after a
        // failure.
        QTest::newRow("non-zero status with valid XML")
            << 1 << sandboxed << "" << std::optional<bool>() << QStringList();
        // The keys arrive as b, a and are expected sorted. "a" holds false and is still listed,
        // since the list names keys, not granted rights.
        QTest::newRow("XML on stderr when stdout has no '<'")
            << 0 << "Executable=/x\n" << plistHead + "<dict><key>b</key><true/><key>a</key><false/></dict></plist>\n"
            << std::optional<bool>(false) << QStringList{"a", "b"};
        QTest::newRow("<plist without <?xml")
            << 0 << "<plist version=\"1.0\"><dict><key>com.apple.security.app-sandbox</key><true/></dict></plist>"
            << "" << std::optional<bool>(true) << QStringList{"com.apple.security.app-sandbox"};
        // Both markers are present, but the end lies before the start, so there is no range to cut
        // out and parse.
        QTest::newRow("markers out of order")
            << 0 << "</plist> trailing garbage <?xml version=\"1.0\"?>" << ""
            << std::optional<bool>(false) << QStringList();
        QTest::newRow("start marker without end")
            << 0 << plistHead + "<dict>" << "" << std::optional<bool>(false) << QStringList();
        QTest::newRow("XML that does not parse")
            << 0 << plistHead + "<dict><key>a</key></plist>" << "" << std::optional<bool>(false) << QStringList();
        QTest::newRow("top level not a dictionary")
            << 0 << plistHead + "<array><string>a</string></array></plist>" << ""
            << std::optional<bool>(false) << QStringList();
        // Just a boolean true means sandboxed. The string "true" does not, though its key is still
        // listed.
        QTest::newRow("sandbox key holding a string")
            << 0 << plistHead + "<dict><key>com.apple.security.app-sandbox</key><string>true</string></dict></plist>"
            << "" << std::optional<bool>(false) << QStringList{"com.apple.security.app-sandbox"};
        // UTF-16 stores characters beyond U+FFFF as surrogates, whose values lie below U+FFFD. A
        // plain QString comparison goes by those units and would put the first key ahead of the
        // second; code-point order puts it last.
        QTest::newRow("keys in code-point order, beyond U+FFFF after U+FFFD")
            << 0 << plistHead + QString::fromUtf8("<dict><key>\xF0\x9F\x98\x80</key><true/><key>\xEF\xBF\xBD</key><true/><key>z</key><true/></dict></plist>")
            << "" << std::optional<bool>(false)
            << QStringList{"z", QString::fromUtf8("\xEF\xBF\xBD"), QString::fromUtf8("\xF0\x9F\x98\x80")};
    }

    void entitlementsFromOutput()
    {
        QFETCH(int, status);
        QFETCH(QString, standardOutput);
        QFETCH(QString, standardError);
        QFETCH(std::optional<bool>, isSandboxed);
        QFETCH(QStringList, keys);

        const CodeSignatureReader::Entitlements entitlements = CodeSignatureReader::entitlementsFromToolResult(
            {status, sampleOrText(standardOutput), sampleOrText(standardError)});
        QCOMPARE(entitlements.isSandboxed, isSandboxed);
        QCOMPARE(entitlements.keys, keys);
    }

    void signingSummaryFromOutput_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("standardOutput");
        QTest::addColumn<QString>("standardError");
        QTest::addColumn<std::optional<QString>>("summary");

        // QtTest calls a data function before init(), so the language is named here instead of
        // relying on the current one.
        const QString adhoc = L10n::tr(QStringLiteral("core.signing.adhoc"), AppLanguage::en);
        QTest::newRow("developer id with team")
            << 0 << "" << "dv-developer-id.stderr.txt"
            << std::optional<QString>(QString::fromUtf8(
                   "Developer ID Application: Example Labs, Inc. (ABCDE12345) \xC2\xB7 Team ABCDE12345"));
        // Further authorities are ignored, and a team reported as not set adds no "Team" part.
        QTest::newRow("two authorities, team not set: first authority alone")
            << 0 << "" << "dv-team-not-set.stderr.txt"
            << std::optional<QString>(QStringLiteral("Local Signing Certificate"));
        QTest::newRow("ad-hoc replaces and ignores later authorities")
            << 0 << "" << "dv-adhoc.stderr.txt" << std::optional<QString>(adhoc);
        // Standard error is read first and standard output after it. The first authority is kept,
        // but a later team replaces an earlier one, so EARLY gives way to LATER.
        QTest::newRow("lines from stdout after stderr, later team wins")
            << 0 << "TeamIdentifier=LATER\n" << "Authority=A\nTeamIdentifier=EARLY\n"
            << std::optional<QString>(QString::fromUtf8("A \xC2\xB7 Team LATER"));
        QTest::newRow("non-zero status") << 1 << "" << "dv-developer-id.stderr.txt" << std::optional<QString>();
        // The summary is built on the authority; a team alone yields none.
        QTest::newRow("no authority") << 0 << "" << "Identifier=x\nTeamIdentifier=T\n" << std::optional<QString>();
        QTest::newRow("both empty") << 0 << "" << "" << std::optional<QString>();
    }

    void signingSummaryFromOutput()
    {
        QFETCH(int, status);
        QFETCH(QString, standardOutput);
        QFETCH(QString, standardError);
        QFETCH(std::optional<QString>, summary);

        QCOMPARE(CodeSignatureReader::signingSummaryFromToolResult(
                     {status, sampleOrText(standardOutput), sampleOrText(standardError)}),
                 summary);
    }

    void runDrainsBothStreamsAndDecodesUtf8()
    {
        // 2 MiB on each stream, far beyond a pipe's buffer, written stderr first.
        useTool(writeTool(QStringLiteral("chatty"),
                          "head -c 2097152 /dev/zero | tr '\\0' e >&2\n"
                          "head -c 2097152 /dev/zero | tr '\\0' o\n"
                          "printf '|%s' \"$@\"\nprintf 'bad:\\377\\n' >&2\nexit 7"));
        // "two words" must reach the tool as one argument; split by a shell, it would come back as
        // "|two|words".
        const auto result = CodeSignatureReader::run({QStringLiteral("-d"), QStringLiteral("two words")});
        QCOMPARE(result.status, 7);
        // The 13 extra characters are "|-d" with 3 and "|two words" with 10.
        QCOMPARE(result.standardOutput.size(), 2097152 + 13);
        QVERIFY(result.standardOutput.endsWith(QStringLiteral("|-d|two words")));
        // The byte 0xFF can't occur in UTF-8, so it is decoded as the replacement character and
        // the text around it survives.
        QVERIFY(result.standardError.endsWith(QStringLiteral("bad:\uFFFD\n")));
    }

    void runFailures_data()
    {
        QTest::addColumn<QByteArray>("script");  // empty: no executable at all
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<bool>("describesFailure");

        QTest::newRow("cannot start") << QByteArray() << 10000 << true;
        // With exec, sleep takes the place of the shell, so ending the process ends sleep too and
        // no child is left holding the pipes open.
        QTest::newRow("hangs past the time limit") << QByteArray("exec sleep 30") << 300 << true;
        // The shell kills itself, so there is no exit code to report, and no message is expected
        // either.
        QTest::newRow("killed by a signal") << QByteArray("kill -9 $$") << 10000 << false;
    }

    void runFailures()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, timeoutMs);
        QFETCH(bool, describesFailure);
        // "missing-tool" is not created by any test, so starting it fails. Otherwise the script is
        // named after its row, for example "killed-by-a-signal".
        useTool(script.isEmpty() ? m_scripts.filePath(QStringLiteral("missing-tool"))
                                 : writeTool(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-'), script),
                timeoutMs);

        QElapsedTimer clock;
        clock.start();
        const auto result = CodeSignatureReader::run({QStringLiteral("-dv")});
        // All three failures share the status -1, which the scripts' own exit codes can't produce,
        // as those lie between 0 and 255.
        QCOMPARE(result.status, -1);
        QVERIFY(result.standardOutput.isEmpty());
        QCOMPARE(!result.standardError.isEmpty(), describesFailure);
        // The hanging script would sleep for 30 seconds, so finishing within 10 shows that the
        // time limit ended it.
        QVERIFY(clock.elapsed() < 10000);
    }

    void bundlePathIsPassedAbsoluteAfterTheOptions()
    {
        // The stand-in answers with the bundle argument it received, as authority and as key.
        useTool(writeTool(QStringLiteral("echo-path"),
                          "case \"$1\" in\n"
                          "-dv) printf 'Authority=%s\\n' \"$2\" >&2 ;;\n"
                          "-d) [ \"$2|$3|$4\" = '--entitlements|-|--xml' ] || exit 9\n"
                          "    printf '<?xml version=\"1.0\"?><plist><dict><key>%s</key><true/></dict></plist>' \"$5\" ;;\n"
                          "*) exit 8 ;;\nesac"));
        // Passed on unchanged, this name would look like an option because of its dash; the
        // absolute path starts with a slash.
        const QString relative = QStringLiteral("-r.app");
        const QString absolute = QDir::current().absoluteFilePath(relative);

        QCOMPARE(CodeSignatureReader::signingSummary(relative), std::optional<QString>(absolute));
        const auto entitlements = CodeSignatureReader::entitlements(relative);
        // The script puts its fifth argument into the plist as a key. Any other order of options
        // makes it exit with 8 or 9, and no key would come back.
        QCOMPARE(entitlements.keys, QStringList{absolute});
        // The echoed path is the sole key, so the sandbox key is absent and the answer is a
        // definite false.
        QCOMPARE(entitlements.isSandboxed, std::optional<bool>(false));

        // inspect reads the signature even when the Info.plist is missing.
        const AppInspection inspection = AppInspector::inspect(relative, {}, true);
        // The error and the signature results have to appear together: failing to read the
        // Info.plist must not cut the inspection short.
        QVERIFY(inspection.inspectionError.has_value());
        QCOMPARE(inspection.entitlementKeys, QStringList{absolute});
        QCOMPARE(inspection.isSandboxed, std::optional<bool>(false));
        QCOMPARE(inspection.signingInfo, std::optional<QString>(absolute));
    }

    void missingToolGivesUnknownSignature()
    {
        // The real tool would be started here, as cleanup() has removed any script, and its answer
        // would depend on the machine.
        if (QFileInfo::exists(QString::fromLatin1(CodeSignatureReader::toolPath)))
            QSKIP("the platform's code-signing tool is installed here");
        const QString bundle = QStringLiteral("/Applications/Example.app");
        // A tool that can't be started gives an empty optional; false would claim that the app is
        // known to run without a sandbox.
        QCOMPARE(CodeSignatureReader::entitlements(bundle).isSandboxed, std::optional<bool>());
        QVERIFY(CodeSignatureReader::entitlements(bundle).keys.isEmpty());
        QCOMPARE(CodeSignatureReader::signingSummary(bundle), std::optional<QString>());
    }
};

// The reader and its scripts need no window, so a core application is enough.
QTEST_GUILESS_MAIN(CodeSignatureReaderTest)
#include "tst_CodeSignatureReader.moc"
