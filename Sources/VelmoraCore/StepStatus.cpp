/*
 * Turns the four step states into raw text and back, reading by comparing against the raw value of
 * one case after another, and builds the label's key from that same text.
 */
#include "StepStatus.h"

#include "L10n.h"
#include "RawValueLookup.h"

namespace velmora {

QString StepStatus::rawValue() const
{
    switch (m_value) {
    case pending: return QStringLiteral("pending");
    case openedSettings: return QStringLiteral("openedSettings");
    case completed: return QStringLiteral("completed");
    case skipped: return QStringLiteral("skipped");
    }
    return {};
}

QString StepStatus::label() const
{
    return L10n::tr(QStringLiteral("core.stepStatus.") + rawValue());
}

QList<StepStatus> StepStatus::allCases()
{
    return {pending, openedSettings, completed, skipped};
}

std::optional<StepStatus> StepStatus::fromRawValue(const QString &rawValue)
{
    // The comparison is case-sensitive: "skipped" finds its case, "Skipped" gives none.
    return caseWithRawValue<StepStatus>(rawValue);
}

} // namespace velmora
