// Property lists from outside in any of their forms (XML, binary, old-style text), also as deep
// documents: the reader either gives a value or throws CoreError, and the value can always be
// described.
#include "CoreError.h"
#include "FuzzInput.h"
#include "PropertyList.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::readPlainAndDeep(data, size, [](const QByteArray &bytes) {
        try {
            PropertyList::describe(PropertyList::parse(bytes));
        } catch (const CoreError &) {
        }
    });
    return 0;
}
