#pragma once

#include "RawValueEnumeration.h"

namespace velmora {

struct GapCoverageScopeCases {
    enum Value {
        coreAI,            // the core list plus the known-application extras
        coreAndInfoPlist,  // as coreAI, plus every permission the application declares
    };
    static constexpr const char *rawValues[] = {"coreAI", "coreAndInfoPlist"};
    static constexpr const char *labelKeyPrefix = "core.gapScope.";
};

// Which permissions the gap analysis counts as expected of an application. Coded as its raw
// value; `label()` is "core.gapScope.<raw value>".
class GapCoverageScope : public RawValueEnumeration<GapCoverageScope, GapCoverageScopeCases> {
public:
    using RawValueEnumeration::RawValueEnumeration;
};

} // namespace velmora
