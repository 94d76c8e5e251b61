#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace velmora {

// Entitlements and a one-line signing summary from the platform's code-signing tool. Every
// failure of the tool yields the unknown state. Stateless apart from the test seam; any thread.
// entitlements() and signingSummary() block until the tool exits (at most toolTimeoutMs).
class CodeSignatureReader {
public:
    CodeSignatureReader() = delete;

    struct Entitlements {
        std::optional<bool> isSandboxed;  // absent: unknown
        QStringList keys;                 // top-level keys, ascending by code point
    };

    // One run of the tool. `status` is -1 when it could not be started, did not finish in
    // time or crashed; the stream members are named so because stdout/stderr are C macros.
    struct ToolResult {
        int status = -1;
        QString standardOutput;
        QString standardError;
    };

    static constexpr const char *toolPath = "/usr/bin/codesign";
    static constexpr int toolTimeoutMs = 30000;

    static Entitlements entitlements(const QString &appPath);
    static std::optional<QString> signingSummary(const QString &appPath);

    // Runs the tool with `arguments` (no shell), draining both streams, decoding UTF-8 with
    // replacement characters.
    static ToolResult run(const QStringList &arguments);

    // The parsing of the tool's output, apart from running it.
    static Entitlements entitlementsFromToolResult(const ToolResult &result);
    static std::optional<QString> signingSummaryFromToolResult(const ToolResult &result);

    // --- Test seam: run() starts `path` instead of the tool and waits at most `timeoutMs`.
    // Tests only; production code never calls these.
    struct ToolSettings {
        QString path = QString::fromLatin1(toolPath);
        int timeoutMs = toolTimeoutMs;
    };
    static void setToolSettingsForTesting(const ToolSettings &settings);
    static void resetToolSettingsForTesting();
};

} // namespace velmora
