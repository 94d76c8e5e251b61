/*
 * Turns a pane's rows into sets of candidate paths whose switch is on or off, one pair of sets per
 * permission. match holds the mutex throughout; its helpers use the shared caches without locking,
 * so they may run only from inside it. Labels and names meet in the normalised form of
 * SystemSettingsPaneMatcher: byName maps names to candidates, normalizedLabel gives the lookup
 * key.
 */
#include "LiveRowMatcher.h"

#include "SystemSettingsPaneMatcher.h"

#include <vector>

namespace velmora {

const QHash<QString, QList<qsizetype>> &LiveRowMatcher::byName(const Candidates &candidates)
{
    // The index holds positions in candidates.list, so it is valid only for the version it was
    // built from.
    if (m_byNameVersion == candidates.version)
        return m_byName;
    m_byName.clear();
    for (qsizetype index = 0; index < candidates.list.size(); ++index) {
        const Candidate &candidate = candidates.list.at(index);
        auto names = m_namesByPath.constFind(candidate.path);
        if (names == m_namesByPath.cend())
            names = m_namesByPath.insert(candidate.path,
                                         SystemSettingsPaneMatcher::candidateNames(candidate.url, candidate.name));
        for (const QString &name : *names)
            m_byName[name].append(index);
    }
    m_byNameVersion = candidates.version;
    return m_byName;
}

const QString &LiveRowMatcher::normalizedLabel(const QString &label)
{
    // A pane shows the same labels reading after reading; bounded for panes that do not.
    if (const auto found = m_normalizedLabels.constFind(label); found != m_normalizedLabels.cend())
        return *found;
    // Clearing ends the life of references returned earlier, so use each result before the next
    // call.
    if (m_normalizedLabels.size() >= 8192)
        m_normalizedLabels.clear();
    return *m_normalizedLabels.insert(label, SystemSettingsPaneMatcher::normalize(label));
}

LiveRowMatcher::Matched LiveRowMatcher::match(const Candidates &candidates, const LivePaneSnapshot &snapshot,
                                              const std::optional<PresetConfig> &config, quint64 configGeneration)
{
    QMutexLocker lock(&m_mutex);
    // The configuration itself is not compared, so a changed one needs a new configGeneration.
    if (m_lastSnapshot == snapshot && m_last.candidatesVersion == candidates.version
        && m_last.configGeneration == configGeneration)
        return m_last;

    Matched matched{{}, candidates.version, configGeneration};
    for (const QString &id : snapshot.permissionIDsShown()) {
        const std::optional<QList<LiveAppSwitchEntry>> rows = snapshot.entries(id, config);
        if (!rows)
            continue;
        // The rows are walked in order, each label one lookup among the candidates' names.
        const QHash<QString, QList<qsizetype>> &owners = byName(candidates);
        // Starts afresh for each permission, so a candidate can have a switch in each list.
        std::vector<bool> taken(size_t(candidates.list.size()), false);
        PermissionRows permission{id, {}, {}};
        for (const LiveAppSwitchEntry &row : *rows) {
            const auto found = owners.constFind(normalizedLabel(row.appName));
            if (found == owners.cend())
                continue;
            // Candidates that share a name all take the row. With rows Foo on, then foo off, the
            // second finds them taken and they stay enabled.
            for (qsizetype candidate : *found) {
                if (taken[size_t(candidate)])
                    continue;
                taken[size_t(candidate)] = true;
                (row.isEnabled ? permission.enabled : permission.disabled).insert(candidates.list.at(candidate).path);
            }
        }
        matched.permissions.append(std::move(permission));
    }
    m_lastSnapshot = snapshot;
    m_last = matched;
    return matched;
}

} // namespace velmora
