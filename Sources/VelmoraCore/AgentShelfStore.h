#pragma once

#include "AgentShelfState.h"
#include "JsonStateStore.h"

#include <QString>

namespace velmora {

// Owns "agent-shelf.json". load() never fails: a missing file, or one that is not the shelf's
// JSON, gives the empty state; save() throws CoreError and leaves the previous file as it was.
class AgentShelfStore : public JsonStateStore<AgentShelfState> {
public:
    explicit AgentShelfStore(const QString &fileURL);
};

} // namespace velmora
