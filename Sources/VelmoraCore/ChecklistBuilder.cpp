/*
 * Merges declared, common AI, preset and known-app permissions into one list of items keyed by
 * permission id, then selects among them. build() collects through ChecklistList, which folds a
 * repeated permission into one item with several origins, and leaves every item unselected. The
 * apply() overloads take such a list by value and return it with selections set, so the caller's
 * copy stays as it was.
 */
#include "ChecklistBuilder.h"

#include "BundleBaseName.h"
#include "CanonicalPermissionID.h"
#include "KnownAppHintMatch.h"
#include "L10n.h"

#include <QHash>

namespace velmora::ChecklistBuilder {

namespace {

// Items in order of first appearance, each permission once.
class ChecklistList {
public:
    bool contains(const QString &key) const { return m_indexByKey.contains(key); }

    // Adds the origin to the item under the key, or appends a new item for the definition.
    ChecklistItem &addOrigin(const QString &key, const PermissionDefinition &definition, ChecklistOrigin origin)
    {
        // An existing item keeps the definition it was first added with; the one passed now is
        // ignored and only the origin is merged.
        const auto found = m_indexByKey.constFind(key);
        if (found != m_indexByKey.cend()) {
            ChecklistItem &item = m_items[*found];
            item.origins.insert(origin);
            return item;
        }
        // The size before the append is the new item's index: with two items listed, the third is
        // stored under 2. Swapping these two steps would put every index one too high.
        m_indexByKey.insert(key, m_items.size());
        m_items.append(ChecklistItem{definition, {origin}, {}, false});
        return m_items.last();
    }

    // Moves the items out but leaves the index behind, so this must be the last call on the list.
    QList<ChecklistItem> take() { return std::move(m_items); }

private:
    // Only appended to while building, since m_indexByKey holds positions in it.
    QList<ChecklistItem> m_items;
    QHash<QString, qsizetype> m_indexByKey;
};


} // namespace

QList<ChecklistItem> build(const AppInspection &inspection, const PresetConfig &config)
{
    ChecklistList list;

    for (const UsageDeclaration &declaration : inspection.declarations) {
        PermissionDefinition definition;
        if (const auto configured = config.permission(declaration.permissionID))
            definition = *configured;
        else
            definition = unknownDeclarationDefinition(declaration);
        const QString key = canonicalPermissionID(definition.id);
        // A declared "appleEvents" gets the key "automation" and, where configured, that
        // definition, so it shares one item with an "automation" listed by a preset.
        if (key != definition.id) {
            if (const auto folded = config.permission(key))
                definition = *folded;
        }
        ChecklistItem &item = list.addOrigin(key, definition, ChecklistOrigin::infoPlist);
        // Several declarations can lead to one permission: distinct ones are all kept, an
        // identical one is dropped.
        if (!item.declarations.contains(declaration))
            item.declarations.append(declaration);
    }

    for (const QString &id : config.aiCommonPermissionIDs) {
        if (const auto definition = config.permission(id))
            list.addOrigin(id, *definition, ChecklistOrigin::aiCommon);
    }

    for (const Preset &preset : config.presets) {
        for (const QString &id : preset.permissionIDs) {
            // A permission already listed is skipped and gets no preset origin, unlike the AI and
            // hint steps, which add theirs to existing items.
            if (list.contains(id))
                continue;
            if (const auto definition = config.permission(id))
                list.addOrigin(id, *definition, ChecklistOrigin::preset);
        }
    }

    if (const std::optional<KnownAppHint> hint = matchingHint(inspection, config)) {
        for (const QString &id : hint->extraPermissionIDs.value_or(QStringList())) {
            if (const auto definition = config.permission(id))
                list.addOrigin(id, *definition, ChecklistOrigin::knownApp);
        }
    }
    return list.take();
}

std::optional<KnownAppHint> matchingHint(const AppInspection &inspection, const PresetConfig &config)
{
    return KnownAppHintMatch::firstMatching(config, inspection.bundleIdentifier, inspection.displayName,
                                            bundleBaseName(inspection.url));
}

QList<ChecklistItem> apply(const Preset &preset, QList<ChecklistItem> items)
{
    for (ChecklistItem &item : items) {
        // Assigns instead of adding, so an earlier selection outside the preset is cleared.
        item.isSelected = preset.permissionIDs.contains(item.id())
                          || (preset.includeInfoPlistFindings && item.origins.contains(ChecklistOrigin::infoPlist));
    }
    return items;
}

QList<ChecklistItem> apply(const KnownAppHint &hint, const PresetConfig &config, QList<ChecklistItem> items)
{
    // Without a preset id, or with one the configuration lacks, the incoming selection stays.
    if (hint.presetID) {
        for (const Preset &preset : config.presets) {
            if (preset.id == *hint.presetID) {
                items = apply(preset, std::move(items));
                break;
            }
        }
    }
    // Must follow the preset, which overwrites every selection; extras only switch items on.
    const QStringList extras = hint.extraPermissionIDs.value_or(QStringList());
    for (ChecklistItem &item : items) {
        if (extras.contains(item.id()))
            item.isSelected = true;
    }
    return items;
}

QString friendlyUnknownTitle(const QString &infoPlistKey)
{
    QString title = infoPlistKey;
    if (title.startsWith(QLatin1String("NS")))
        title.remove(0, 2);
    // Prefix and suffix are cut independently; 16 is the length of "UsageDescription".
    // "NSCameraUsageDescription" becomes "Camera".
    if (title.endsWith(QLatin1String("UsageDescription")))
        title.chop(16);
    return title + QStringLiteral(" (") + infoPlistKey + QLatin1Char(')');
}

PermissionDefinition unknownDeclarationDefinition(const UsageDeclaration &declaration)
{
    PermissionDefinition definition;
    definition.id = declaration.permissionID;
    definition.title = friendlyUnknownTitle(declaration.key);
    definition.anchor = QString();
    definition.dragSupported = false;
    definition.tip = L10n::tr(QStringLiteral("core.unknownDecl.tip"));
    return definition;
}

} // namespace velmora::ChecklistBuilder
