// What the code-signing tool may print: its output and its error stream (two pieces of the input,
// decoded as the reader decodes them) read for the entitlements and the signing summary, under
// a zero and a failing exit status.
#include "CodeSignatureReader.h"
#include "FuzzInput.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> pieces = fuzz::splitInput(data, size, 2);
    for (int status : {0, 1}) {
        const CodeSignatureReader::ToolResult result{status, QString::fromUtf8(pieces[0]), QString::fromUtf8(pieces[1])};
        CodeSignatureReader::entitlementsFromToolResult(result);
        CodeSignatureReader::signingSummaryFromToolResult(result);
    }
    return 0;
}
