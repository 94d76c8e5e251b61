#pragma once

#include "InstalledApp.h"

#include <QCollator>
#include <QList>

namespace velmora {

// The order of application names shown to the user, as the file manager sorts them: localised,
// case-insensitive, runs of digits compared by value ("App 9" before "App 10"). One instance per
// sort: a collator is not shared between threads.
class AppNameOrder {
public:
    AppNameOrder();

    int compare(const QString &a, const QString &b) const;
    bool operator()(const InstalledApp &a, const InstalledApp &b) const { return compare(a.name, b.name) < 0; }

    // Stable: equal names keep their order in the list.
    static void sort(QList<InstalledApp> &apps);
    // The positions of the apps in that order.
    static QList<qsizetype> sortedPositions(const QList<InstalledApp> &apps);

private:
    QCollator m_collator;
};

} // namespace velmora
