#pragma once

#include "LivePaneSnapshot.h"
#include "PresetConfig.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSet>
#include <QString>
#include <optional>

namespace velmora {

// Which listed application each row of a settings reading speaks for. Matching reads the
// candidates' bundles for their names the first time it meets them, so it runs beside the
// reading, on the pool; what it learns (names by bundle, the names' index, the rows' normalised
// labels) is kept for the next reading. Safe to call from any thread; calls wait for each other.
class LiveRowMatcher {
public:
    struct Candidate {
        QString path;
        QString url;
        std::optional<QString> name;  // none for an inspected app whose inspection is gone
    };
    // The applications a reading is matched against, each once, with the number of the rebuild
    // that made them: the same version is the same list.
    struct Candidates {
        quint64 version = 0;
        QList<Candidate> list;
    };
    // One permission's rows as the candidates' switches, by candidate path.
    struct PermissionRows {
        QString permissionID;
        QSet<QString> enabled;
        QSet<QString> disabled;
    };
    // A reading's rows for each permission it speaks for, and what they were matched against.
    struct Matched {
        QList<PermissionRows> permissions;
        quint64 candidatesVersion = 0;
        quint64 configGeneration = 0;
    };

    // For each permission the pane shows (LivePaneSnapshot::permissionIDsShown). Each candidate's
    // row is the first whose label is one of its names.
    Matched match(const Candidates &candidates, const LivePaneSnapshot &snapshot,
                  const std::optional<PresetConfig> &config, quint64 configGeneration);

private:
    const QHash<QString, QList<qsizetype>> &byName(const Candidates &candidates);
    const QString &normalizedLabel(const QString &label);

    QMutex m_mutex;
    QHash<QString, QSet<QString>> m_namesByPath;
    QHash<QString, QList<qsizetype>> m_byName;  // for the candidates of m_byNameVersion
    std::optional<quint64> m_byNameVersion;
    QHash<QString, QString> m_normalizedLabels;
    // The last match, for a reading that comes again unchanged.
    std::optional<LivePaneSnapshot> m_lastSnapshot;
    Matched m_last;
};

} // namespace velmora
