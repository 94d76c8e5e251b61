#pragma once

#include "CardText.h"
#include "GuideProgressSegment.h"
#include "GuideTone.h"

#include <QList>
#include <optional>

namespace velmora {

// What the progress header shows: the read-out (the step under the pointer, else the position
// and the granted count), the overview toggle, and which segment is current.
struct GuideProgressHeaderState {
    struct Inputs {
        QList<GuideProgressSegment> segments;
        int dragCount = 0;
        int currentStepIndex = 0;
        bool showingCompletion = false;
        int completedCount = 0;
        bool showAllSteps = false;
        bool isForwardNavigation = true;  // the last step change went forward
        std::optional<int> hoveredIndex;
    };
    struct HoverReadout {
        int position = 0;  // 1-based
        int total = 0;
        QString title;     // verbatim
        CardText status;
        GuideTone statusTone = GuideTone::plain;
        bool operator==(const HoverReadout &) const = default;
    };

    int clampedIndex = 0;
    int stepNumber = 1;
    std::optional<HoverReadout> hover;  // shown instead of the default read-out
    CardText progress;                  // "all complete", or the position
    CardText enabledCount;
    bool hasEnabled = false;            // the count shows in emerald
    QString toggleSymbol;
    CardText toggleTitle;
    bool pillIsDone = false;            // the current step's pill shows in emerald

    // No segment is current during the completion screen.
    bool isCurrent(const Inputs &inputs, int index) const
    {
        return !inputs.showingCompletion && index == clampedIndex;
    }

    static int clamp(int currentStepIndex, qsizetype segmentCount);
    static CardText hoveredStatusText(const GuideProgressSegment &segment);
    static CardText segmentHelp(const GuideProgressSegment &segment);
    static QColor baseSegmentColor(const GuideProgressSegment &segment, bool hovered);
    static GuideProgressHeaderState derive(const Inputs &inputs);

    bool operator==(const GuideProgressHeaderState &) const = default;
};

} // namespace velmora
