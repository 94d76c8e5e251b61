/*
 * Renders an item's origins as one line of text and hashes items by value.
 */
#include "ChecklistItem.h"

#include <QStringList>

namespace velmora {

QString ChecklistItem::originDescription() const
{
    // A QSet iterates in no fixed order, so this list sets the order of the labels.
    static const QList<ChecklistOrigin> displayOrder{ChecklistOrigin::infoPlist, ChecklistOrigin::knownApp,
                                                     ChecklistOrigin::preset, ChecklistOrigin::aiCommon,
                                                     ChecklistOrigin::manual};
    QStringList labels;
    for (ChecklistOrigin origin : displayOrder) {
        if (origins.contains(origin))
            labels.append(origin.label());
    }
    return labels.join(QStringLiteral(" \u00B7 "));
}

size_t qHash(const ChecklistItem &item, size_t seed)
{
    // Covers the same four members as operator==, so equal items hash alike.
    return qHashMulti(seed, item.definition, item.origins, item.declarations, item.isSelected);
}

} // namespace velmora
