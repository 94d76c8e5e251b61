/*
 * Chooses the modifier when compiled and joins a key to it, with a plus sign only outside macOS.
 */
#include "KeycapLabel.h"

namespace velmora::KeycapLabel {

QString commandModifier()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("\u2318");
#else
    return QStringLiteral("Ctrl");
#endif
}

QString withCommand(const QString &key)
{
#ifdef Q_OS_MACOS
    return commandModifier() + key;
#else
    return commandModifier() + QLatin1Char('+') + key;
#endif
}

} // namespace velmora::KeycapLabel
