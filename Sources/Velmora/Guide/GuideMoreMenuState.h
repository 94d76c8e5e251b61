#pragma once

#include "CardText.h"

#include <optional>

namespace velmora {

class AppModel;

// The items of the top bar's "more" menu that depend on the model.
struct GuideMoreMenuState {
    CardText openApp;
    // Only when the model's inspection is of this app and names one.
    std::optional<QString> bundleIdentifier;
    bool showsReset = false;  // some step is granted

    static GuideMoreMenuState derive(const AppModel &model, const QString &appURL, const QString &appName,
                                     int completedCount);

    bool operator==(const GuideMoreMenuState &) const = default;
};

} // namespace velmora
