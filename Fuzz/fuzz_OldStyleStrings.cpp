// The old-style text form of ".strings" files, in UTF-8 or UTF-16 with or without a byte-order
// mark, also as deep documents: the parser gives a value or throws CoreError.
#include "CoreError.h"
#include "FuzzInput.h"
#include "OldStylePropertyList.h"
#include "PropertyList.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::readPlainAndDeep(data, size, [](const QByteArray &bytes) {
        try {
            PropertyList::describe(OldStylePropertyList::parse(OldStylePropertyList::decodeText(bytes)));
        } catch (const CoreError &) {
        }
    });
    return 0;
}
