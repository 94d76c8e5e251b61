#pragma once

#include <QString>

namespace velmora {

// Symbol names of the interface (and of users' presets) resolved to the icon files compiled in
// from the symbol table. Any name is accepted: one without an icon draws "lock.shield".
namespace SymbolCatalog {

inline constexpr auto fallbackSymbol = "lock.shield";

bool isMapped(const QString &name);
// The resource path of the icon that draws `name`, ":/symbols/<name>.svg" or the fallback's.
QString resourcePath(const QString &name);

} // namespace SymbolCatalog
} // namespace velmora
