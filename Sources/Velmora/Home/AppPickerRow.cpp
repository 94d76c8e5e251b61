/*
 * Turns a row's counts and labels into its badge's words, and joins name, second line (if present)
 * and badge into one description.
 */
#include "AppPickerRow.h"

#include "AppPickerBadge.h"

#include <QStringList>

namespace velmora {

QString AppPickerRow::badgeText() const
{
    return AppPickerBadge::text(doneCount, totalCount, allConfiguredLabel, permissionCountLabel);
}

QString AppPickerRow::accessibleText() const
{
    QStringList parts{appName};
    if (!subtitle.isEmpty())
        parts.append(subtitle);
    parts.append(badgeText());
    return parts.join(QStringLiteral(", "));
}

} // namespace velmora
