#pragma once

#include "InstalledApp.h"

#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace velmora {

// What the permission stage gives the batch drag card on every sync.
struct BatchHeroDragCardInputs {
    QList<InstalledApp> apps;               // all are dragged, in this order
    QString headline;                       // shown as given
    std::optional<QString> subtitleOverride;
    QString targetPermissionTitle;
    QColor accent;                          // accepted; the look does not read it
    bool isPinned = false;

    bool operator==(const BatchHeroDragCardInputs &) const = default;
};

} // namespace velmora
