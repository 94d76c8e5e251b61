#pragma once

#include "CardText.h"
#include "GuideStepStatus.h"
#include "GuideTone.h"

#include <QString>

namespace velmora {

// The in-app trigger card of a permission the app must ask for itself: the status capsule and the
// line under the app's name, what the body offers, and its two buttons.
struct TriggerCardState {
    enum class Body { none, disabledCallout, promptBox, manualHint };
    enum class Action { openSettings, launch, copyAndLaunch };

    struct Button {
        QString symbol;
        qreal symbolPoints = 11.5;
        CardText title;
        Action action = Action::openSettings;
        bool operator==(const Button &) const = default;
    };

    CardText capsule;
    GuideTone capsuleTone = GuideTone::plain;  // plain: the neutral capsule
    CardText subtitle;
    bool subtitleWarns = false;
    Body body = Body::none;
    GuideTone rimTint = GuideTone::plain;       // plain: the neutral rim
    bool showsCheckmark = false;
    Button primary;
    Button secondary;
    // Copy-and-launch puts the prompt on the pasteboard; without a prompt, or once granted, it only launches.
    bool copyAndLaunchCopies = false;

    static TriggerCardState derive(const QString &permissionID, const GuideStepStatus &status, bool hasPrompt,
                                   const QString &appName);

    bool operator==(const TriggerCardState &) const = default;
};

} // namespace velmora
