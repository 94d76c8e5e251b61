#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace velmora {

// One application bundle found on disk.
struct InstalledApp {
    QString url;                              // the bundle path as found (not standardised)
    QString name;                             // display name without one trailing ".app"
    std::optional<QString> bundleIdentifier;  // "CFBundleIdentifier" of its Info.plist
    std::optional<QDateTime> modifiedDate;
    std::optional<QDateTime> addedDate;
    std::optional<QDateTime> createdDate;

    // The app identity used across the system: the standardised bundle path.
    QString id() const;
    // The newest of the three dates; distantPast() when none is known.
    QDateTime recencyDate() const;

    static QDateTime distantPast();

    bool operator==(const InstalledApp &) const = default;
};

size_t qHash(const InstalledApp &app, size_t seed = 0);

} // namespace velmora
