#pragma once

#include "AppGuideStep.h"
#include "AppLanguage.h"
#include "CardText.h"
#include "GuideStepStatus.h"
#include "HeroAppDragCardInputs.h"
#include "StepTwoStatus.h"

#include <QColor>
#include <optional>

namespace velmora {

class AppModel;

// What the stage of one step shows: its header, the last error of opening the settings window,
// and on a drag step the open-the-pane button, the status line with its live part and the drag
// card; a trigger step hands its status to the trigger card.
struct StepStageState {
    struct Note {
        QString text;
        bool isDeclaration = false;  // the app's own usage text: quoted, with "Info.plist" as help
        bool operator==(const Note &) const = default;
    };
    // At the end of the status line: nothing, the live indicator, or the button that asks for access.
    enum class LivePart { none, indicator, enableButton };

    QString permissionID;
    bool dragSupported = false;
    bool isPinned = false;
    QString title;
    QString fallbackSymbol;
    std::optional<Note> note;
    std::optional<QString> openError;
    GuideStepStatus status;
    QColor accent;

    // The drag step.
    bool opened = false;  // the pane was opened in this guide, or the settings window shows it
    CardText stepOneTitle;
    CardText stepOneHelp;
    StepTwoStatus stepTwo;
    LivePart livePart = LivePart::none;
    HeroAppDragCardInputs card;

    static std::optional<Note> conciseNote(const AppGuideStep &step, AppLanguage language);
    static LivePart livePartFor(bool isGranted, bool hasAccessibilityAccess, bool isLiveSynced);
    static StepStageState derive(const AppModel &model, const AppGuideStep &step, const QString &appPath,
                                 const QString &appName);

    bool operator==(const StepStageState &) const = default;
};

} // namespace velmora
