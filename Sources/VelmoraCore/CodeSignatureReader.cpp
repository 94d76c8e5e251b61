/*
 * Runs the code-signing tool on a bundle and turns its text output into entitlements or a signing
 * summary. entitlements() and signingSummary() build the arguments, pass them to run(), and hand
 * the ToolResult to a parser that needs no process. A failed run travels as status -1, which both
 * parsers report as unknown. The tool's path and timeout are the only shared state, guarded by a
 * mutex.
 */
#include "CodeSignatureReader.h"

#include "AppPath.h"
#include "CodePointOrder.h"
#include "CoreError.h"
#include "L10n.h"
#include "PropertyList.h"

#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QVariantMap>

namespace velmora {

namespace {

QMutex toolSettingsLock;
CodeSignatureReader::ToolSettings currentToolSettings;

CodeSignatureReader::ToolSettings toolSettings()
{
    // Returns a copy taken under the lock, so one run works with a matching path and timeout and
    // does not hold the mutex while it waits.
    QMutexLocker locker(&toolSettingsLock);
    return currentToolSettings;
}

// Absolute, so that a bundle path beginning with "-" can never be read as an option.
QString bundleArgument(const QString &appPath)
{
    return standardizedPath(appPath);
}

CodeSignatureReader::ToolResult failedRun(const QString &description)
{
    // The description goes where the tool's own error text would be; -1 makes both parsers stop
    // before reading it.
    return {-1, QString(), description};
}

} // namespace

CodeSignatureReader::ToolResult CodeSignatureReader::run(const QStringList &arguments)
{
    const ToolSettings settings = toolSettings();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(settings.path, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted(settings.timeoutMs))
        return failedRun(process.errorString());

    // waitForFinished keeps reading both pipes into the process's buffers while it waits, so
    // the child never blocks on a full pipe whatever it writes.
    if (!process.waitForFinished(settings.timeoutMs)) {
        // After the kill, the unlimited wait lets the child be reaped before the QProcess is
        // destroyed, which must not happen while it still runs.
        process.kill();
        process.waitForFinished(-1);
        return failedRun(QStringLiteral("%1 did not finish within %2 ms")
                             .arg(settings.path)
                             .arg(settings.timeoutMs));
    }
    ToolResult result;
    result.standardOutput = QString::fromUtf8(process.readAllStandardOutput());
    result.standardError = QString::fromUtf8(process.readAllStandardError());
    // A child killed by a signal has no exit status; report it as a failed run, never as 0.
    result.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return result;
}

CodeSignatureReader::Entitlements
CodeSignatureReader::entitlementsFromToolResult(const ToolResult &result)
{
    // Starts as unknown: isSandboxed stays absent after a failed run or one that printed nothing
    // at all.
    Entitlements entitlements;
    if (result.status != 0)
        return entitlements;

    // The property list is looked for in standard output if that holds a "<", otherwise in
    // standard error.
    const QString &text = result.standardOutput.contains(QLatin1Char('<')) ? result.standardOutput
                                                                            : result.standardError;
    qsizetype start = text.indexOf(QStringLiteral("<?xml"));
    if (start < 0)
        start = text.indexOf(QStringLiteral("<plist"));
    const QString endMarker = QStringLiteral("</plist>");
    const qsizetype end = text.lastIndexOf(endMarker);
    // Also rejects an end marker that lies wholly before the start: with the marker at 0 and the
    // start at 8, 0 + 8 <= 8. Output without a property list counts as not sandboxed.
    if (start < 0 || end < 0 || end + endMarker.size() <= start) {
        if (!result.standardOutput.isEmpty() || !result.standardError.isEmpty())
            entitlements.isSandboxed = false;
        return entitlements;
    }

    // Set before parsing, so that a malformed list or one whose root is no dictionary gives false
    // with no keys instead of unknown.
    entitlements.isSandboxed = false;
    QVariant parsed;
    try {
        // Cuts away text around the list: a start of 10 and an end marker at 200 give 200 + 8 - 10
        // = 198 characters.
        parsed = PropertyList::parse(text.mid(start, end + endMarker.size() - start).toUtf8());
    } catch (const CoreError &) {
        return entitlements;
    }
    if (parsed.typeId() != QMetaType::QVariantMap)
        return entitlements;
    const QVariantMap dictionary = parsed.toMap();
    const QVariant sandbox = dictionary.value(QStringLiteral("com.apple.security.app-sandbox"));
    // Only a real Boolean true counts; a string "true" or a number gives false.
    entitlements.isSandboxed = sandbox.typeId() == QMetaType::Bool && sandbox.toBool();
    entitlements.keys = dictionary.keys();
    // QVariantMap orders its keys by UTF-16 unit, which differs from code-point order beyond
    // U+FFFF.
    sortByCodePoint(entitlements.keys);
    return entitlements;
}

std::optional<QString> CodeSignatureReader::signingSummaryFromToolResult(const ToolResult &result)
{
    if (result.status != 0)
        return std::nullopt;

    // Both streams are searched, standard error first, because the tool prints its signing details
    // there.
    const QStringList lines = (result.standardError + result.standardOutput)
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString authorityPrefix = QStringLiteral("Authority=");
    const QString teamPrefix = QStringLiteral("TeamIdentifier=");
    std::optional<QString> authority;
    std::optional<QString> teamIdentifier;
    for (const QString &line : lines) {
        // The first authority wins, which is the signing certificate itself; the lines after it
        // name its issuers. An ad-hoc signature replaces whatever was found, and for the team the
        // last line counts.
        if (!authority && line.startsWith(authorityPrefix))
            authority = line.mid(authorityPrefix.size());
        if (line.startsWith(teamPrefix))
            teamIdentifier = line.mid(teamPrefix.size());
        if (line.startsWith(QStringLiteral("Signature=adhoc")))
            authority = L10n::tr(QStringLiteral("core.signing.adhoc"));
    }
    if (!authority)
        return std::nullopt;
    // "Authority=A" with "TeamIdentifier=T1" gives "A · Team T1"; with "not set" or no team line
    // it gives just "A".
    if (teamIdentifier && *teamIdentifier != QStringLiteral("not set"))
        return *authority + QStringLiteral(" \u00B7 Team ") + *teamIdentifier;
    return authority;
}

CodeSignatureReader::Entitlements CodeSignatureReader::entitlements(const QString &appPath)
{
    // The "-" after --entitlements sends the entitlements to standard output instead of a file.
    return entitlementsFromToolResult(
        run({QStringLiteral("-d"), QStringLiteral("--entitlements"), QStringLiteral("-"),
             QStringLiteral("--xml"), bundleArgument(appPath)}));
}

std::optional<QString> CodeSignatureReader::signingSummary(const QString &appPath)
{
    return signingSummaryFromToolResult(run({QStringLiteral("-dv"), bundleArgument(appPath)}));
}

void CodeSignatureReader::setToolSettingsForTesting(const ToolSettings &settings)
{
    QMutexLocker locker(&toolSettingsLock);
    currentToolSettings = settings;
}

void CodeSignatureReader::resetToolSettingsForTesting()
{
    // Takes no lock here: the setter locks the same non-recursive mutex, so holding it would
    // deadlock.
    setToolSettingsForTesting(ToolSettings());
}

} // namespace velmora
