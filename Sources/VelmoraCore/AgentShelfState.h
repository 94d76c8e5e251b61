#pragma once

#include <QHashFunctions>
#include <QStringList>

namespace velmora {

// The user's edits of the agent shelf, as stored in "agent-shelf.json".
struct AgentShelfState {
    QStringList pinnedPaths;  // added by the user, in the order of adding
    QStringList hiddenPaths;  // auto-detected agents the user removed

    bool operator==(const AgentShelfState &) const = default;
};

inline size_t qHash(const AgentShelfState &state, size_t seed = 0)
{
    return qHashMulti(seed, state.pinnedPaths, state.hiddenPaths);
}

} // namespace velmora
