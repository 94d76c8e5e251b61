// "history.json" of any content through its store: see checkStateStoreRoundTrip.
#include "HistoryStore.h"
#include "FuzzInput.h"
#include "StateStoreRoundTrip.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::checkStateStoreRoundTrip<HistoryStore>(fuzz::wholeInput(data, size), QStringLiteral("history.json"));
    return 0;
}
