#pragma once

#include "GrantLogState.h"
#include "JsonStateStore.h"

#include <QString>

namespace velmora {

// Owns "grants.json". load() never fails: a missing file, or one that is not the grant log's
// JSON, gives the empty log, and stored paths come back standardised; save() throws CoreError and
// leaves the previous file as it was.
class GrantLogStore : public JsonStateStore<GrantLogState> {
public:
    explicit GrantLogStore(const QString &fileURL);
};

} // namespace velmora
