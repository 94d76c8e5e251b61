/*
 * Turns the model and one guide step into a plain value that describes the step stage. derive()
 * works from top to bottom, and later fields build on earlier ones: the status helps decide the
 * live part, the opened flag picks the step one texts, and the drag protection feeds both step two
 * and the card.
 */
#include "StepStageState.h"

#include "AppModel.h"
#include "PermissionVisualSpec.h"
#include "VT.h"

namespace velmora {

// The short system name note wins over the declaration text, and an empty string counts as absent.
// The flag in the result is true for the declaration text.
std::optional<StepStageState::Note> StepStageState::conciseNote(const AppGuideStep &step, AppLanguage language)
{
    const std::optional<QString> shortNote = step.definition.localizedSystemNameShortNote(language);
    if (shortNote && !shortNote->isEmpty())
        return Note{*shortNote, false};
    if (step.declarationText && !step.declarationText->isEmpty())
        return Note{*step.declarationText, true};
    return std::nullopt;
}

StepStageState::LivePart StepStageState::livePartFor(bool isGranted, bool hasAccessibilityAccess, bool isLiveSynced)
{
    // Missing access is tested first: an ungranted step without it gets the button even when live
    // synced. A granted step goes on to the sync test.
    if (!isGranted && !hasAccessibilityAccess)
        return LivePart::enableButton;
    return isLiveSynced ? LivePart::indicator : LivePart::none;
}

StepStageState StepStageState::derive(const AppModel &model, const AppGuideStep &step, const QString &appPath,
                                      const QString &appName)
{
    const PermissionDefinition &definition = step.definition;
    const AppLanguage language = model.language();
    const QString id = definition.id;
    const QString shortTitle = definition.localizedShortTitle(language);

    StepStageState state;
    state.permissionID = id;
    state.dragSupported = definition.dragSupported;
    state.isPinned = model.isPinned();
    state.title = definition.localizedTitle(language);
    state.fallbackSymbol = definition.symbolName();
    state.note = conciseNote(step, language);
    state.openError = model.lastOpenError();
    state.status = GuideStepStatus::of(model, id, appPath);
    state.accent = PermissionVisualSpec::spec(id, state.fallbackSymbol).accent;

    const std::optional<DragProtectionReason> protection = model.dragProtection(id, appPath);
    std::optional<QString> coveredByTitle;
    // For other kinds of protection the title stays unset and id() isn't read.
    if (protection && protection->kind() == DragProtectionReason::Kind::coveredByPermission)
        coveredByTitle = model.shortPaneTitle(protection->id());
    const bool liveSynced = model.isLiveSynced(id);
    // A live synced permission counts as opened even if its id isn't in the opened set.
    state.opened = model.openedPermissionIDs().contains(id) || liveSynced;
    state.stepOneTitle = {state.opened ? QStringLiteral("guide.step1Opened") : QStringLiteral("guide.step1Open"),
                          {shortTitle}};
    state.stepOneHelp = {state.opened ? QStringLiteral("guide.step1OpenedHelp") : QStringLiteral("guide.step1OpenHelp"),
                         {state.title}};
    state.stepTwo = StepTwoStatus::of(protection, coveredByTitle, model.shortPaneTitle(QStringLiteral("screenRecording")));
    state.livePart = livePartFor(state.status.isGranted(), model.hasAccessibilityAccess(), liveSynced);
    // Reuses the values derived above, so card and stage agree on grant, protection and opened
    // state.
    state.card = {
        .appURL = appPath,
        .appName = appName,
        .targetPermissionTitle = shortTitle,
        .accent = VT::coral(),
        .isGranted = state.status.isGranted(),
        .liveStatus = state.status.liveStatus,
        .dragProtection = protection,
        .coveredByTitle = coveredByTitle,
        .isPinned = state.isPinned,
        .settingsOpened = state.opened,
    };
    return state;
}

} // namespace velmora
