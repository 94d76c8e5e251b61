/*
 * Builds the two preset-loading failures, each with its own kind and translated text.
 */
#include "PresetStoreError.h"

#include "L10n.h"

namespace velmora {

const QString PresetStoreError::errorDomain = QStringLiteral("PresetStoreError");

// The kind doubles as the error code, 0 for invalidConfig and 1 for bundledConfigMissing, so
// reordering the enum changes the codes.
PresetStoreError::PresetStoreError(Kind kind, QString detail, QString description)
    : CoreError(errorDomain, int(kind), std::move(description)), m_kind(kind), m_detail(std::move(detail))
{
}

PresetStoreError PresetStoreError::invalidConfig(const QString &detail)
{
    return PresetStoreError(Kind::invalidConfig, detail,
                            L10n::tr(QStringLiteral("core.error.invalidConfig"), {detail}));
}

PresetStoreError PresetStoreError::bundledConfigMissing()
{
    return PresetStoreError(Kind::bundledConfigMissing, QString(),
                            L10n::tr(QStringLiteral("core.error.bundledConfigMissing")));
}

} // namespace velmora
