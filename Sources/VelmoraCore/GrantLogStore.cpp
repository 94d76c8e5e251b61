/*
 * Translates the grant log to and from JSON of the form {"byPermission": {id: [paths]}} and hands
 * both functions to JsonStateStore, together with the file to use.
 */
#include "GrantLogStore.h"

#include <QJsonArray>
#include <QJsonObject>

namespace velmora {

namespace {
const QString byPermissionKey = QStringLiteral("byPermission");

std::optional<GrantLogState> decode(const QJsonValue &document)
{
    // A document that is not an object yields an undefined value here, so one check covers that
    // and a missing key.
    const QJsonValue byPermission = document.toObject().value(byPermissionKey);
    if (!byPermission.isObject())
        return std::nullopt;
    GrantLogState state;
    const QJsonObject entries = byPermission.toObject();
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        const auto paths = JsonStateFile::pathList(it.value());
        // One bad list rejects the whole document instead of dropping just that permission.
        if (!paths)
            return std::nullopt;
        state.byPermission.insert(it.key(), *paths);
    }
    return state;
}

QJsonValue encode(const GrantLogState &state)
{
    QJsonObject entries;
    for (auto it = state.byPermission.cbegin(); it != state.byPermission.cend(); ++it)
        entries.insert(it.key(), QJsonArray::fromStringList(it.value()));
    return QJsonObject{{byPermissionKey, entries}};
}
} // namespace

GrantLogStore::GrantLogStore(const QString &fileURL) : JsonStateStore(fileURL, decode, encode) {}

} // namespace velmora
