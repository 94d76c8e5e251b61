/*
 * Chooses a progress badge from two counts and produces its text, keeping no state.
 */
#include "AppPickerBadge.h"

namespace velmora {

AppPickerBadge::Kind AppPickerBadge::kind(int done, int total)
{
    // The test on total keeps 0 of 0 out of allConfigured, so it ends as permissionCount. 7 of 7
    // is allConfigured, and 3 of 7 is partial.
    if (total > 0 && done >= total)
        return Kind::allConfigured;
    if (done <= 0)
        return Kind::permissionCount;
    return Kind::partial;
}

QString AppPickerBadge::text(int done, int total, const QString &allConfiguredLabel, const QString &permissionCountLabel)
{
    switch (kind(done, total)) {
    case Kind::allConfigured:
        return allConfiguredLabel;
    case Kind::permissionCount:
        return permissionCountLabel;
    case Kind::partial:
        break;
    }
    return QString::number(done) + QLatin1Char('/') + QString::number(total);
}

} // namespace velmora
