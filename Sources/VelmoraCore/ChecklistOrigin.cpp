/*
 * Maps each origin to its raw string and back, and derives the translated label from that string.
 */
#include "ChecklistOrigin.h"

#include "L10n.h"
#include "RawValueLookup.h"

namespace velmora {

QString ChecklistOrigin::rawValue() const
{
    // Without a default label, compilers can warn about an unhandled enumerator; a value outside
    // the enumeration falls through to an empty string.
    switch (m_value) {
    case infoPlist: return QStringLiteral("infoPlist");
    case aiCommon: return QStringLiteral("aiCommon");
    case preset: return QStringLiteral("preset");
    case knownApp: return QStringLiteral("knownApp");
    case manual: return QStringLiteral("manual");
    }
    return {};
}

QString ChecklistOrigin::label() const
{
    // For knownApp the key is "core.origin.knownApp", so renaming a raw value also changes its
    // translation key.
    return L10n::tr(QStringLiteral("core.origin.") + rawValue());
}

QList<ChecklistOrigin> ChecklistOrigin::allCases()
{
    return {infoPlist, aiCommon, preset, knownApp, manual};
}

std::optional<ChecklistOrigin> ChecklistOrigin::fromRawValue(const QString &rawValue)
{
    return caseWithRawValue<ChecklistOrigin>(rawValue);
}

} // namespace velmora
