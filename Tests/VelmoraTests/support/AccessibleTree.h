#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace velmora {

// What a screen reader finds under a widget: every shown element of its accessibility tree,
// depth first, as read through QAccessible.
struct AccessibleNode {
    QAccessible::Role role;
    QString name;
    QString description;
    QAccessible::State state;
};

QList<AccessibleNode> accessibleNodes(QWidget *root);
QStringList accessibleNames(QWidget *root);
// The first shown element with that name and role, or none (role unchecked when NoRole).
const AccessibleNode *findAccessible(const QList<AccessibleNode> &nodes, const QString &name,
                                     QAccessible::Role role = QAccessible::NoRole);

} // namespace velmora
