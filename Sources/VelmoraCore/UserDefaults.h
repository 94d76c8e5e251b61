#pragma once

#include <QSettings>
#include <memory>

namespace velmora {

// The application's standard user-defaults store (normally ~/.config/Velmora/Velmora.conf).
// Every reader and writer of user defaults goes through this one place.
namespace UserDefaults {
std::unique_ptr<QSettings> standard();
}

} // namespace velmora
