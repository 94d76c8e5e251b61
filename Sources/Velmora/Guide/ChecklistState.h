#pragma once

#include "AppLanguage.h"
#include "CardText.h"
#include "PermissionDefinition.h"

#include <QList>

namespace velmora {

struct GuideState;

// One row of the all-steps overview.
struct ChecklistRowState {
    // What the row's end shows, the first that applies.
    enum class Trailing { grantedInSettings, granted, offInList, current, chevron };

    int offset = 0;   // position in the whole guide
    QString id;
    int number = 1;   // offset + 1
    QString title;
    QString symbol;
    bool isCurrent = false;
    bool isDone = false;
    bool isLiveEnabled = false;
    bool isDisabledInList = false;

    Trailing trailing() const;

    bool operator==(const ChecklistRowState &) const = default;
};

struct ChecklistSectionState {
    CardText title;
    QList<ChecklistRowState> rows;
    int doneCount = 0;

    bool isAllDone() const { return !rows.isEmpty() && doneCount == rows.size(); }

    bool operator==(const ChecklistSectionState &) const = default;
};

// The overview: the drag steps and the trigger steps, each section only when it has steps, and
// the permissions that could be added as extra steps.
struct ChecklistState {
    QList<ChecklistSectionState> sections;
    QList<PermissionDefinition> extras;

    static ChecklistState derive(const GuideState &guide, const QList<PermissionDefinition> &extras,
                                 AppLanguage language);

    bool operator==(const ChecklistState &) const = default;
};

} // namespace velmora
