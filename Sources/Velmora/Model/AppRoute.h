/*
 * Pairs a screen kind with the one string that screen needs. The constructor is private, so a
 * route starts from one of the static factories, which keep kind and payload in step.
 */
#pragma once

#include <QString>

namespace velmora {

// The screen the root view shows.
class AppRoute {
public:
    enum class Kind { appGuide, permissionStage, home, pickApp, pickPermission };

    static AppRoute appGuide(const QString &appPath) { return AppRoute(Kind::appGuide, appPath); }
    static AppRoute permissionStage(const QString &permissionID) { return AppRoute(Kind::permissionStage, permissionID); }
    static AppRoute home() { return AppRoute(Kind::home, {}); }
    static AppRoute pickApp() { return AppRoute(Kind::pickApp, {}); }
    static AppRoute pickPermission() { return AppRoute(Kind::pickPermission, {}); }

    Kind kind() const { return m_kind; }
    // The bundle path of appGuide, the permission id of permissionStage, empty otherwise.
    const QString &payload() const { return m_payload; }
    // Checks the kind first, so a permission id is never handed out as a path; any other kind
    // gives an empty string.
    QString appPath() const { return m_kind == Kind::appGuide ? m_payload : QString(); }
    QString permissionID() const { return m_kind == Kind::permissionStage ? m_payload : QString(); }

    // Compares kind and payload together: two appGuide routes with different paths are unequal.
    bool operator==(const AppRoute &other) const = default;

private:
    AppRoute(Kind kind, QString payload) : m_kind(kind), m_payload(std::move(payload)) {}
    Kind m_kind;
    QString m_payload;
};

} // namespace velmora
