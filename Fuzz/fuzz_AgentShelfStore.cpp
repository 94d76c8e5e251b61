// "agent-shelf.json" of any content through its store: see checkStateStoreRoundTrip.
#include "AgentShelfStore.h"
#include "FuzzInput.h"
#include "StateStoreRoundTrip.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::checkStateStoreRoundTrip<AgentShelfStore>(fuzz::wholeInput(data, size), QStringLiteral("agent-shelf.json"));
    return 0;
}
