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
    const QJsonObject object = document.toObject();
    const auto pinned = JsonStateFile::pathList(object.value(pinnedKey));
    const auto hidden = JsonStateFile::pathList(object.value(hiddenKey));
    if (!pinned || !hidden)
        return std::nullopt;
    return AgentShelfState{*pinned, *hidden};
}
} // namespace

AgentShelfStore::AgentShelfStore(const QString &fileURL) : m_fileURL(fileURL), m_file(fileURL) {}

AgentShelfState AgentShelfStore::load()
{
    QMutexLocker locker(&m_lock);
    return m_file.readDecoded(decode);
}

void AgentShelfStore::save(const AgentShelfState &state)
{
    QMutexLocker locker(&m_lock);
    QJsonObject object;
    object.insert(pinnedKey, QJsonArray::fromStringList(state.pinnedPaths));
    object.insert(hiddenKey, QJsonArray::fromStringList(state.hiddenPaths));
    m_file.write(object);
}

} // namespace velmora
