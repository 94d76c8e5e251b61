#pragma once

#include "AppGuideStep.h"
#include "GuideLayer.h"
#include "GuideProgressSegment.h"
#include "GuideStepStatus.h"

#include <QList>
#include <QString>

namespace velmora {

class AppModel;
struct AppInspection;

// What the guide of one application shows, derived afresh from the model and the screen's own
// overview flag on every sync. Every part of the screen reads the one effective step index.
struct GuideState {
    QList<AppGuideStep> steps;
    QList<GuideStepStatus> statuses;  // one per step
    // The model's index when it names a step, else the first step; -1 when there are no steps.
    int currentIndex = -1;
    int dragCount = 0;
    QList<GuideProgressSegment> segments;
    int completedCount = 0;
    bool showAllSteps = false;
    bool showingCompletion = false;
    bool isPinned = false;
    GuideLayer layer = GuideLayer::spinner;
    QString appName;

    bool hasCurrentStep() const { return currentIndex >= 0; }
    const AppGuideStep &currentStep() const { return steps.at(currentIndex); }
    const GuideStepStatus &currentStatus() const { return statuses.at(currentIndex); }
    bool isLastStep() const { return hasCurrentStep() && currentIndex == steps.size() - 1; }

    static int effectiveStepIndex(int modelIndex, qsizetype stepCount);
    // The model's inspection when it is of this app, else none.
    static const AppInspection *inspectionOf(const AppModel &model, const QString &appURL);
    // The inspection's name when it is of this app, else the catalogue's, else the bundle's file name.
    static QString appNameOf(const AppModel &model, const QString &appURL, const QString &appPath);
    static GuideState derive(const AppModel &model, const QString &appURL, const QString &appPath,
                             bool showAllSteps);
};

} // namespace velmora
