#pragma once

#include "InstalledApp.h"

#include <QList>
#include <QString>

namespace velmora {

// The search over one list of apps, for the app picker, the permission stage and the roster
// popover alike: an app matches when its name or its bundle
// identifier contains the query, ignoring case (full Unicode case folding, so "STRASSE" finds
// "Straße") but not accents, with composed and decomposed accents alike. The folded names are
// made once per list, so each keystroke only compares.
class AppSearchIndex {
public:
    AppSearchIndex() = default;
    explicit AppSearchIndex(const QList<InstalledApp> &apps);

    // The query with its leading and trailing spaces (any Unicode space separator) and tabs
    // removed; line breaks stay.
    static QString trimmedQuery(const QString &query);
    // The text as the index compares it: case-folded, canonically composed.
    static QString folded(const QString &text);

    // The positions in the indexed list of the apps matching `trimmed` (already trimmed and not
    // empty), in list order.
    QList<int> matches(const QString &trimmed) const;

    int size() const { return int(m_entries.size()); }

private:
    struct Entry {
        QString name;
        QString bundleIdentifier;
    };
    QList<Entry> m_entries;
};

} // namespace velmora
