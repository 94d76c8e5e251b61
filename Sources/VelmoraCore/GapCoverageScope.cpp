/*
 * Maps the two scopes to stored names, labels and back, with rawValue() as the base of both other
 * directions.
 */
#include "GapCoverageScope.h"

#include "L10n.h"

namespace velmora {

QString GapCoverageScope::rawValue() const
{
    return m_value == coreAI ? QStringLiteral("coreAI") : QStringLiteral("coreAndInfoPlist");
}

QString GapCoverageScope::label() const
{
    return L10n::tr(QStringLiteral("core.gapScope.") + rawValue());
}

QList<GapCoverageScope> GapCoverageScope::allCases()
{
    return {coreAI, coreAndInfoPlist};
}

// Compares exactly, case included: "coreAI" gives coreAI, while "coreai" gives none.
std::optional<GapCoverageScope> GapCoverageScope::fromRawValue(const QString &rawValue)
{
    for (const GapCoverageScope scope : allCases()) {
        if (scope.rawValue() == rawValue)
            return scope;
    }
    return std::nullopt;
}

} // namespace velmora
