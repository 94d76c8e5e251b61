#pragma once

#include <QString>

namespace velmora {

// What one row of the app picker shows. Two rows are equal when everything they show is equal, so
// an unchanged row is not repainted.
struct AppPickerRow {
    QString appPath;               // the app identity (standardised bundle path)
    QString appName;
    QString subtitle;              // the second line; empty hides it
    bool isKeyboardSelected = false;
    int doneCount = 0;             // guide steps marked granted
    int totalCount = 0;            // guide steps
    QString allConfiguredLabel;    // the all-configured badge's words
    QString permissionCountLabel;  // the badge's words while nothing is done

    // The badge's words for this row's counts.
    QString badgeText() const;
    // What a screen reader says of the row: its name, its bundle id or date, and its badge.
    QString accessibleText() const;

    bool operator==(const AppPickerRow &) const = default;
};

} // namespace velmora
