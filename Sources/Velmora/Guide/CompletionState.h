#pragma once

#include "CardText.h"

#include <QList>

namespace velmora {

class AppModel;
struct GuideState;

// The completion screen: its title, the summary of granted steps, and one chip per step. The
// chips show the person's marks alone: a switch only seen on in the settings window is not done.
struct CompletionState {
    struct Chip {
        QString id;
        QString title;
        bool isMarked = false;
        bool operator==(const Chip &) const = default;
    };

    CardText title;
    CardText summary;
    QList<Chip> chips;

    static CompletionState derive(const AppModel &model, const GuideState &guide, const QString &appPath);

    bool operator==(const CompletionState &) const = default;
};

} // namespace velmora
