/*
 * Hashes the same four fields that the defaulted equality compares, so equal declarations hash
 * alike.
 */
#include "UsageDeclaration.h"

namespace velmora {

size_t qHash(const UsageDeclaration &declaration, size_t seed)
{
    return qHashMulti(seed, declaration.key, declaration.text, declaration.permissionID,
                      declaration.isKnownKey);
}

} // namespace velmora
