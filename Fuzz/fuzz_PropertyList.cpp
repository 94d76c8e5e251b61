// Property lists from outside in any of their forms (XML, binary, old-style text): the reader
// either gives a value or throws CoreError, and the value can always be described.
#include "CoreError.h"
#include "FuzzInput.h"
#include "PropertyList.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const QVariant value = PropertyList::parse(fuzz::wholeInput(data, size));
        PropertyList::describe(value);
    } catch (const CoreError &) {
    }
    return 0;
}
