// Titles and row labels as the settings window may show them: the matcher never fails on any
// text, and a label matches the name it spells even when its accents come decomposed.
#include "FuzzInput.h"
#include "PresetStore.h"
#include "SystemSettingsPaneMatcher.h"

#include <cstdlib>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::optional<PresetConfig> config = PresetStore::loadBundled();
    const QString text = QString::fromUtf8(fuzz::wholeInput(data, size));

    SystemSettingsPaneMatcher::permissionID(text);
    SystemSettingsPaneMatcher::permissionID(text, config);
    SystemSettingsPaneMatcher::windowTitleMatchesPermissionID(text, QStringLiteral("audioCapture"), config);
    SystemSettingsPaneMatcher::coveringPermissionIDs(text);

    const QString key = SystemSettingsPaneMatcher::normalize(text);
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    if (!key.isEmpty() && !SystemSettingsPaneMatcher::rowLabelMatchesCandidateNames(decomposed, {key}))
        std::abort();
    return 0;
}
