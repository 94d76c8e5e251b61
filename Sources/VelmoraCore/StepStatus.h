#pragma once

#include "RawValueEnumeration.h"

namespace velmora {

struct StepStatusCases {
    enum Value { pending, openedSettings, completed, skipped };
    static constexpr const char *rawValues[] = {"pending", "openedSettings", "completed", "skipped"};
    static constexpr const char *labelKeyPrefix = "core.stepStatus.";
};

// Where one step of a past guide session ended. Coded as its raw value; `label()` is
// "core.stepStatus.<raw value>".
class StepStatus : public RawValueEnumeration<StepStatus, StepStatusCases> {
public:
    using RawValueEnumeration::RawValueEnumeration;
};

} // namespace velmora
