/*
 * Reads, writes, matches and hashes a known-app hint. fromJson and toJson walk the same field
 * table, so a key cannot differ between them.
 */
#include "KnownAppHint.h"

#include "ConfigRecordFields.h"
#include "Glob.h"
#include "RecordHashing.h"

namespace velmora {

namespace {
// A new member needs a row here, or it is neither read from nor written to the configuration.
const ConfigRecordField<KnownAppHint> jsonFields[] = {
    {"name", &KnownAppHint::name},
    {"bundleIDPatterns", &KnownAppHint::bundleIDPatterns},
    {"namePatterns", &KnownAppHint::namePatterns},
    {"presetID", &KnownAppHint::presetID},
    {"extraPermissionIDs", &KnownAppHint::extraPermissionIDs},
    {"note", &KnownAppHint::note},
};
} // namespace

KnownAppHint KnownAppHint::fromJson(const QJsonValue &value, const QString &path)
{
    return ConfigRecordFields::read(value, path, jsonFields);
}

QJsonObject KnownAppHint::toJson() const
{
    return ConfigRecordFields::write(*this, jsonFields);
}

bool KnownAppHint::matches(const std::optional<QString> &bundleID, const QString &appName) const
{
    // A bundle identifier that matches no pattern does not rule the app out: the name patterns
    // below are still tried. An absent pattern list is passed on as an empty one.
    if (bundleID && !bundleID->isEmpty() && Glob::matchesAny(bundleIDPatterns.value_or(QStringList()), *bundleID))
        return true;
    return Glob::matchesAny(namePatterns.value_or(QStringList()), appName);
}

size_t qHash(const KnownAppHint &h, size_t seed)
{
    return RecordHashing::combine(seed, h.name, h.bundleIDPatterns, h.namePatterns, h.presetID,
                                  h.extraPermissionIDs, h.note);
}

} // namespace velmora
