/*
 * Turns the model's state for one application and one permission into the plain values a drag card
 * shows. guideCard() reads the model at each call and keeps nothing, so its result is a snapshot
 * that has to be made again after a change.
 */
#include "PlaceholderCardInputs.h"

#include "AppModel.h"
#include "PermissionVisualSpec.h"

namespace velmora::PlaceholderCardInputs {

namespace {

QColor accentOf(const AppModel &model, const QString &permissionID)
{
    // With no configuration, or an ID it does not know, the fallback symbol is used and the accent
    // still comes from the visual spec.
    const auto definition = model.config() ? model.config()->permission(permissionID) : std::nullopt;
    const QString fallbackSymbol = definition ? definition->symbolName() : QStringLiteral("lock.shield");
    return PermissionVisualSpec::spec(permissionID, fallbackSymbol).accent;
}

} // namespace

bool isGranted(const AppModel &model, const QString &permissionID, const QString &appPath)
{
    // Either source is enough: a mark in the grants counts even while the live status is not
    // enabled.
    return model.liveStatus(permissionID, appPath) == LivePermissionStatus::enabled
        || model.grants().isMarked(permissionID, appPath);
}

HeroAppDragCardInputs guideCard(const AppModel &model, const QString &appPath, const QString &appName,
                                const PermissionDefinition &definition)
{
    const std::optional<DragProtectionReason> protection = model.dragProtection(definition.id, appPath);
    std::optional<QString> coveredByTitle;
    // Only this kind of protection has its ID looked up as a pane title; otherwise the title stays
    // unset.
    if (protection && protection->kind() == DragProtectionReason::Kind::coveredByPermission)
        coveredByTitle = model.shortPaneTitle(protection->id());
    return {
        .appURL = appPath,
        .appName = appName,
        .targetPermissionTitle = definition.localizedShortTitle(model.language()),
        .accent = accentOf(model, definition.id),
        .isGranted = isGranted(model, definition.id, appPath),
        .liveStatus = model.liveStatus(definition.id, appPath),
        .dragProtection = protection,
        .coveredByTitle = coveredByTitle,
        .isPinned = model.isPinned(),
        .settingsOpened = model.openedPermissionIDs().contains(definition.id),
    };
}

} // namespace velmora::PlaceholderCardInputs
