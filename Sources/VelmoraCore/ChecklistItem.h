#pragma once

#include "ChecklistOrigin.h"
#include "PermissionDefinition.h"
#include "UsageDeclaration.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>

namespace velmora {

// One candidate permission of an application's checklist, with why it is there.
struct ChecklistItem {
    PermissionDefinition definition;
    QSet<ChecklistOrigin> origins;
    QList<UsageDeclaration> declarations;
    bool isSelected = false;

    const QString &id() const { return definition.id; }
    // The labels of the origins present, in the order Info.plist, known app, preset, AI common,
    // manual, joined by " · ".
    QString originDescription() const;

    bool operator==(const ChecklistItem &) const = default;
};

size_t qHash(const ChecklistItem &item, size_t seed = 0);

} // namespace velmora
