/*
 * Tests applications against built-in and configured glob patterns, and builds the agent shelf
 * from the catalogue and the user's pins and hides. The shelf is gathered in two passes, detected
 * agents first and then pinned paths, with a set of included identities keeping the second from
 * repeating the first. Hidden and pinned paths are standardized before use, because they are
 * compared with each application's id().
 */
#include "AgentCatalog.h"

#include "AgentMatcher.h"
#include "AppCatalog.h"
#include "AppNameOrder.h"
#include "AppPath.h"

#include <QHash>
#include <QSet>
#include <algorithm>

namespace velmora {
namespace AgentCatalog {

namespace {

// Product names of AI agent applications: anywhere in the name, or (for short, common words)
// the exact name.
const QStringList builtInNamePatterns = {
    QStringLiteral("*ChatGPT*"),     QStringLiteral("*Claude*"),        QStringLiteral("*Codex*"),
    QStringLiteral("*Cursor*"),      QStringLiteral("*Windsurf*"),      QStringLiteral("*Copilot*"),
    QStringLiteral("*Gemini*"),      QStringLiteral("*Perplexity*"),    QStringLiteral("*Ollama*"),
    QStringLiteral("*LM Studio*"),   QStringLiteral("*Msty*"),          QStringLiteral("*Raycast*"),
    QStringLiteral("*Kiro*"),        QStringLiteral("*Trae*"),          QStringLiteral("*Yuanbao*"),
    QStringLiteral("*ChatGLM*"),     QStringLiteral("*DeepSeek*"),      QStringLiteral("*Kimi*"),
    QStringLiteral("*Qwen*"),        QStringLiteral("*Doubao*"),        QStringLiteral("*Grok*"),
    QStringLiteral("*Mistral*"),     QStringLiteral("*GPT4All*"),       QStringLiteral("*AnythingLLM*"),
    QStringLiteral("*BoltAI*"),      QStringLiteral("*MindMac*"),       QStringLiteral("*TypingMind*"),
    QStringLiteral("*Enchanted*"),   QStringLiteral("*Chatbox*"),       QStringLiteral("*Cherry Studio*"),
    QStringLiteral("*Tabnine*"),     QStringLiteral("*Replit*"),        QStringLiteral("*Comet*"),
    QStringLiteral("*Superwhisper*"),
    QStringLiteral("Zed"),           QStringLiteral("Poe"),             QStringLiteral("Jan"),
    QStringLiteral("Dia"),           QStringLiteral("Warp"),
};

// Vendor prefixes of the same applications' bundle identifiers.
const QStringList builtInBundleIDPatterns = {
    QStringLiteral("com.openai.chat*"),
    QStringLiteral("com.openai.codex*"),
    QStringLiteral("com.anthropic.claudefordesktop*"),
    QStringLiteral("com.todesktop.230313mzl4w4u92*"),
    QStringLiteral("com.exafunction.windsurf*"),
    QStringLiteral("ai.perplexity.mac*"),
    QStringLiteral("com.electron.ollama*"),
    QStringLiteral("ai.elementlabs.lmstudio*"),
    QStringLiteral("dev.zed.Zed*"),
    QStringLiteral("dev.warp.Warp*"),
    QStringLiteral("com.raycast.macos*"),
    QStringLiteral("com.trae.app*"),
    QStringLiteral("com.deepseek.chat*"),
    QStringLiteral("com.moonshot.kimi*"),
    QStringLiteral("app.msty.app*"),
    QStringLiteral("com.kangfenmao.CherryStudio*"),
    QStringLiteral("company.thebrowser.dia*"),
};

// Keeps the built-in order and appends what is new. The comparison is exact and case-sensitive:
// "Zed" united with "Zed", "zed", "zed" gives "Zed", "zed".
QStringList united(const QStringList &builtIn, const QStringList &extra)
{
    QStringList patterns = builtIn;
    for (const QString &pattern : extra) {
        if (!patterns.contains(pattern))
            patterns.append(pattern);
    }
    return patterns;
}

} // namespace

const AgentPatternSet &defaultPatterns()
{
    // Copied from the lists above on the first call, so that call must come after this file's
    // globals are initialized.
    static const AgentPatternSet patterns{builtInNamePatterns, builtInBundleIDPatterns};
    return patterns;
}

AgentPatternSet effectivePatterns(const std::optional<PresetConfig> &config)
{
    // A configuration can only add patterns; without any, the built-in set is returned as it is.
    if (!config || !config->agentPatterns)
        return defaultPatterns();
    return {united(defaultPatterns().namePatterns, config->agentPatterns->namePatterns),
            united(defaultPatterns().bundleIDPatterns, config->agentPatterns->bundleIDPatterns)};
}

bool isAutoDetectedAgent(const InstalledApp &app, const std::optional<PresetConfig> &config)
{
    return isAutoDetectedAgent(app, effectivePatterns(config));
}

bool isAutoDetectedAgent(const InstalledApp &app, const AgentPatternSet &patterns)
{
    // The matcher is compiled again only when the patterns differ from the previous call's, so
    // alternating between two sets would compile each time.
    return AgentMatcher::shared(patterns)->isAgent(app);
}

QList<InstalledApp> resolveShelfApps(const QList<InstalledApp> &allApps, const std::optional<PresetConfig> &config,
                                     const AgentShelfState &state)
{
    // Kept as a list for the pinned pass below, which follows the order of adding; the set serves
    // the lookups while sorting.
    QStringList pinnedPaths;
    for (const QString &path : state.pinnedPaths)
        pinnedPaths.append(standardizedPath(path));
    const QSet<QString> pinned(pinnedPaths.cbegin(), pinnedPaths.cend());
    QSet<QString> hidden;
    for (const QString &path : state.hiddenPaths)
        hidden.insert(standardizedPath(path));

    // The first occurrence of each identity counts; one hash lookup per application.
    QHash<QString, qsizetype> indexByIdentity;
    indexByIdentity.reserve(allApps.size());
    QList<QString> identities;
    identities.reserve(allApps.size());
    std::vector<bool> isFirst(size_t(allApps.size()), false);
    for (qsizetype i = 0; i < allApps.size(); ++i) {
        identities.append(allApps[i].id());
        // operator[] inserts a missing key, so a grown size means a new identity. For identities
        // A, B, A the size goes 1, 2, 2: A keeps index 0, B gets 1, and the third entry is not
        // marked as first.
        const qsizetype known = indexByIdentity.size();
        qsizetype &index = indexByIdentity[identities.last()];
        if (indexByIdentity.size() != known) {
            index = i;
            isFirst[size_t(i)] = true;
        }
    }

    // Held for the whole pass, so the shared matcher's lock and pattern comparison are paid once
    // rather than per application.
    const std::shared_ptr<const AgentMatcher> matcher = AgentMatcher::shared(effectivePatterns(config));
    QList<InstalledApp> shelf;
    QSet<QString> included;
    for (qsizetype i = 0; i < allApps.size(); ++i) {
        const QString &identity = identities[i];
        // A hidden application is skipped even when it is pinned. It stays out of the included
        // set, so the pinned pass can still add it, and that is how pinning wins.
        if (!isFirst[size_t(i)] || hidden.contains(identity))
            continue;
        if (matcher->isAgent(allApps[i])) {
            shelf.append(allApps[i]);
            included.insert(identity);
        }
    }
    for (const QString &path : pinnedPaths) {
        // Covers agents already added above as well as pinned paths that become equal once
        // standardized.
        if (included.contains(path))
            continue;
        // The catalogue's record is preferred and the disk is read only for a path it lacks. No
        // pattern is tested here, so any application can be pinned.
        if (const auto found = indexByIdentity.constFind(path); found != indexByIdentity.cend())
            shelf.append(allApps[*found]);
        else if (AppCatalog::isAppBundle(path))
            shelf.append(AppCatalog::appFromDisk(path));
        // A pinned bundle that is gone stays in the state and returns once it exists again.
        included.insert(path);
    }

    const AppNameOrder byName;
    // Pinned applications form the first group whether they came from detection or from the pinned
    // pass. Applications the name order treats as equal keep the order in which they were
    // gathered.
    std::stable_sort(shelf.begin(), shelf.end(), [&](const InstalledApp &a, const InstalledApp &b) {
        const bool aPinned = pinned.contains(a.id());
        const bool bPinned = pinned.contains(b.id());
        if (aPinned != bPinned)
            return aPinned;
        return byName(a, b);
    });
    return shelf;
}

} // namespace AgentCatalog
} // namespace velmora
