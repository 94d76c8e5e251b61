#pragma once

#include <QString>

namespace velmora {

// Keycap texts name the platform's command modifier: "⌘" on macOS, "Ctrl" elsewhere.
namespace KeycapLabel {

QString commandModifier();
// The label of Command plus `key`: "⌘0" on macOS, "Ctrl+0" elsewhere.
QString withCommand(const QString &key);

} // namespace KeycapLabel
} // namespace velmora
