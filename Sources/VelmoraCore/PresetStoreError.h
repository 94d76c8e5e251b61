#pragma once

#include "CoreError.h"

#include <QString>

namespace velmora {

// Failures of loading the preset configuration. `description()` is localised in the current language
// when the error is made.
class PresetStoreError : public CoreError {
public:
    enum class Kind { invalidConfig, bundledConfigMissing };

    static const QString errorDomain;   // "PresetStoreError"

    // A document that could not be decoded; `detail` names the key path and what was wrong
    // (e.g. "permissions[3].tip: missing").
    static PresetStoreError invalidConfig(const QString &detail);
    // No built-in "presets.json" was found.
    static PresetStoreError bundledConfigMissing();

    Kind kind() const { return m_kind; }
    const QString &detail() const { return m_detail; }   // empty for bundledConfigMissing

private:
    PresetStoreError(Kind kind, QString detail, QString description);

    Kind m_kind;
    QString m_detail;
};

} // namespace velmora
