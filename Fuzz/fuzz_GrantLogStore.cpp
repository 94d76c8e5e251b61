// "grants.json" of any content through its store: see checkStateStoreRoundTrip.
#include "GrantLogStore.h"
#include "FuzzInput.h"
#include "StateStoreRoundTrip.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::checkStateStoreRoundTrip<GrantLogStore>(fuzz::wholeInput(data, size), QStringLiteral("grants.json"));
    return 0;
}
