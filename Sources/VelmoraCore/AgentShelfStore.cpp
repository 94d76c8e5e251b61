/*
 * Supplies the base store with the two conversions between the shelf state and its JSON object.
 */
#include "AgentShelfStore.h"

#include <QJsonArray>
#include <QJsonObject>

namespace velmora {

namespace {
const QString pinnedKey = QStringLiteral("pinnedPaths");
const QString hiddenKey = QStringLiteral("hiddenPaths");

// Both keys are required; other keys are ignored.
std::optional<AgentShelfState> decode(const QJsonValue &document)
{
    // A document that is not an object becomes an empty one, so it ends in the same check as
    // missing keys.
    const QJsonObject object = document.toObject();
    const auto pinned = JsonStateFile::pathList(object.value(pinnedKey));
    const auto hidden = JsonStateFile::pathList(object.value(hiddenKey));
    // One undecodable list rejects the whole state rather than keeping the other half.
    if (!pinned || !hidden)
        return std::nullopt;
    return AgentShelfState{*pinned, *hidden};
}

QJsonValue encode(const AgentShelfState &state)
{
    return QJsonObject{{pinnedKey, QJsonArray::fromStringList(state.pinnedPaths)},
                       {hiddenKey, QJsonArray::fromStringList(state.hiddenPaths)}};
}
} // namespace

AgentShelfStore::AgentShelfStore(const QString &fileURL) : JsonStateStore(fileURL, decode, encode) {}

} // namespace velmora
