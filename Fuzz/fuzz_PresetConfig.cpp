// A user's "presets.json": the strict decoder accepts it or throws PresetStoreError; what it
// accepts writes back to JSON that decodes to the same configuration, and drives the checklist and
// the gap analysis of an application that declares every mapped key and matches every hint.
#include "ChecklistBuilder.h"
#include "FuzzInput.h"
#include "GrantLogState.h"
#include "InstalledApp.h"
#include "PermissionGapAnalyzer.h"
#include "PresetStore.h"
#include "PresetStoreError.h"

#include <QJsonDocument>
#include <cstdlib>

using namespace velmora;

namespace {

// An inspected application that the configuration's own texts describe, so that the hints match
// and the mapped keys are declared, with one key the configuration does not know.
AppInspection inspectionFor(const PresetConfig &config)
{
    AppInspection inspection;
    inspection.url = QStringLiteral("/Applications/Fuzzed.app");
    inspection.displayName = QStringLiteral("Fuzzed");
    if (config.knownApps) {
        for (const KnownAppHint &hint : *config.knownApps) {
            if (hint.bundleIDPatterns && !hint.bundleIDPatterns->isEmpty())
                inspection.bundleIdentifier = hint.bundleIDPatterns->first();
            if (hint.namePatterns && !hint.namePatterns->isEmpty())
                inspection.displayName = hint.namePatterns->first();
        }
    }
    QStringList keys = config.infoPlistMappings.keys();
    keys.append(QStringLiteral("NSFuzzedUsageDescription"));
    for (const QString &key : keys) {
        const bool known = config.infoPlistMappings.contains(key);
        inspection.declarations.append(
            {key, QStringLiteral("Because."), known ? config.infoPlistMappings.value(key) : QStringLiteral("declared:") + key, known});
    }
    return inspection;
}

void checkRoundTrip(const PresetConfig &config)
{
    const QByteArray written = QJsonDocument(config.toJson()).toJson();
    try {
        if (PresetStore::decode(written) == config)
            return;
    } catch (const PresetStoreError &) {
    }
    std::abort();  // what was accepted must survive being written out
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    PresetConfig config;
    try {
        config = PresetStore::decode(fuzz::wholeInput(data, size));
    } catch (const PresetStoreError &) {
        return 0;
    }
    checkRoundTrip(config);
    config.defaultPreset();

    const AppInspection inspection = inspectionFor(config);
    QList<ChecklistItem> items = ChecklistBuilder::build(inspection, config);
    ChecklistBuilder::matchingHint(inspection, config);
    for (const Preset &preset : config.presets)
        items = ChecklistBuilder::apply(preset, items);
    if (config.knownApps) {
        for (const KnownAppHint &hint : *config.knownApps)
            items = ChecklistBuilder::apply(hint, config, items);
    }

    InstalledApp app;
    app.url = inspection.url;
    app.name = inspection.displayName;
    app.bundleIdentifier = inspection.bundleIdentifier;
    GrantLogState grants;
    for (const PermissionDefinition &permission : config.permissions)
        grants.mark(permission.id, {app.url});
    for (GapCoverageScope scope : {GapCoverageScope(GapCoverageScope::coreAI), GapCoverageScope(GapCoverageScope::coreAndInfoPlist)}) {
        const AppPermissionGap gap = PermissionGapAnalyzer::analyze(app, inspection.declarations, config, grants, scope);
        gap.missing();
        gap.missingDragSupported();
        gap.missingAppTriggered();
        gap.completionRatio();
    }
    return 0;
}
