#include "UserDefaults.h"

namespace velmora {

std::unique_ptr<QSettings> UserDefaults::standard()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Velmora"), QStringLiteral("Velmora"));
}

} // namespace velmora
