/*
 * Flattens a widget's accessibility tree into a list of copied nodes, parents before children,
 * which the name listing and the search then read.
 */
#include "AccessibleTree.h"

#include <QAccessibleInterface>
#include <QWidget>

namespace velmora {

namespace {
void collect(QAccessibleInterface *node, QList<AccessibleNode> &into, int depth)
{
    // An invisible node returns before its children are visited, so its whole subtree is left out.
    // The depth limit ends the walk even if a tree loops back on itself.
    if (!node || !node->isValid() || depth > 64 || node->state().invisible)
        return;
    into.append(AccessibleNode{node->role(), node->text(QAccessible::Name), node->text(QAccessible::Description),
                               node->state()});
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), into, depth + 1);
}
} // namespace

QList<AccessibleNode> accessibleNodes(QWidget *root)
{
    QList<AccessibleNode> nodes;
    collect(QAccessible::queryAccessibleInterface(root), nodes, 0);
    return nodes;
}

QStringList accessibleNames(QWidget *root)
{
    QStringList names;
    for (const AccessibleNode &node : accessibleNodes(root))
        names.append(node.name);
    return names;
}

// The result points into `nodes`, so that list must be kept in a variable for as long as the
// pointer is used.
const AccessibleNode *findAccessible(const QList<AccessibleNode> &nodes, const QString &name, QAccessible::Role role)
{
    for (const AccessibleNode &node : nodes) {
        if (node.name == name && (role == QAccessible::NoRole || node.role == role))
            return &node;
    }
    return nullptr;
}

} // namespace velmora
