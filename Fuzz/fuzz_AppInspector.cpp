// An application bundle on disk: its Info.plist and its English InfoPlist.strings (two pieces of
// the input), read through the inspector, the gap analysis's quick read and the pane matcher's
// candidate names. None of them may throw.
#include "AppInspector.h"
#include "FuzzInput.h"
#include "PermissionGapAnalyzer.h"
#include "ScratchFolder.h"
#include "SystemSettingsPaneMatcher.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QByteArray> pieces = fuzz::splitInput(data, size, 2);
    const QString bundle = fuzz::ScratchFolder::fresh() + QStringLiteral("/Fuzzed.app");
    fuzz::ScratchFolder::write(bundle + QStringLiteral("/Contents/Info.plist"), pieces[0]);
    fuzz::ScratchFolder::write(bundle + QStringLiteral("/Contents/Resources/en.lproj/InfoPlist.strings"), pieces[1]);

    const InfoPlistMappings mappings{{QStringLiteral("NSCameraUsageDescription"), QStringLiteral("camera")},
                                     {QStringLiteral("NSMicrophoneUsageDescription"), QStringLiteral("microphone")}};
    const AppInspection inspection = AppInspector::inspect(bundle, mappings, false);
    inspection.versionDescription();
    inspection.sandboxDescription();
    PermissionGapAnalyzer::quickDeclarations(bundle, mappings);
    SystemSettingsPaneMatcher::candidateNames(bundle, inspection.displayName);
    return 0;
}
