#pragma once

#include <QColor>
#include <QString>

namespace velmora {

// The look of one permission: the symbol that stands for it and its accent colour.
struct PermissionVisualSpec {
    QColor accent;
    QString symbol;

    // A permission id not in the table gets the neutral grey and `fallbackSymbol`, unchanged
    // (callers pass the definition's symbol, or "lock.shield" when it has none).
    static PermissionVisualSpec spec(const QString &permissionID, const QString &fallbackSymbol);

    bool operator==(const PermissionVisualSpec &) const = default;
};

} // namespace velmora
