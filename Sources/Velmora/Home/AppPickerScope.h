#pragma once

#include "RawValueEnumeration.h"

namespace velmora {

struct AppPickerScopeCases {
    enum Value { agents, recent, all };
    static constexpr const char *rawValues[] = {"agents", "recent", "all"};
    // The chips' labels carry counts and are built by the picker's state, not from this prefix.
    static constexpr const char *labelKeyPrefix = "";
};

// Which list the app picker shows while its search is empty: the agent shelf, the recently
// changed apps, or every scanned app.
class AppPickerScope : public RawValueEnumeration<AppPickerScope, AppPickerScopeCases> {
public:
    using RawValueEnumeration::RawValueEnumeration;
};

} // namespace velmora
