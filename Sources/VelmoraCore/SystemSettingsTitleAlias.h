#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// The section and window titles the settings app shows for one privacy list, in its own wording
// in the six interface languages (up to three variants each).
struct SystemSettingsTitleAlias {
    QString permissionID;
    QStringList titles;

    // The whole table in lookup order: the first title that matches decides. It wins over the
    // configuration's titles, which cannot redirect a title to another permission.
    static const QList<SystemSettingsTitleAlias> &all();
};

} // namespace velmora
