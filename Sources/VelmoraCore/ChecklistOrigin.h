#pragma once

#include "RawValueEnumeration.h"

namespace velmora {

struct ChecklistOriginCases {
    enum Value { infoPlist, aiCommon, preset, knownApp, manual };
    static constexpr const char *rawValues[] = {"infoPlist", "aiCommon", "preset", "knownApp", "manual"};
    static constexpr const char *labelKeyPrefix = "core.origin.";
};

// Why a permission is on a checklist. Coded as its raw value; `label()` is "core.origin.<raw value>".
class ChecklistOrigin : public RawValueEnumeration<ChecklistOrigin, ChecklistOriginCases> {
public:
    using RawValueEnumeration::RawValueEnumeration;
};

} // namespace velmora
