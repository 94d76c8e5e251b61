#pragma once

#include <QString>

namespace velmora {

// Why the drag card of one application is locked for one permission.
class DragProtectionReason {
public:
    enum class Kind {
        coveredByPermission,  // a broader permission that includes this one is already in effect
        liveEnabled,          // the settings window shows the application's switch on
        disabledInList,       // the settings window lists the application with its switch off
        markedGranted,        // the grant log marks the application as granted
    };

    static DragProtectionReason coveredByPermission(const QString &id) { return {Kind::coveredByPermission, id}; }
    static DragProtectionReason liveEnabled() { return {Kind::liveEnabled, {}}; }
    static DragProtectionReason disabledInList() { return {Kind::disabledInList, {}}; }
    static DragProtectionReason markedGranted() { return {Kind::markedGranted, {}}; }

    Kind kind() const { return m_kind; }
    // The covering permission's id for coveredByPermission, else empty.
    const QString &id() const { return m_id; }

    // Only a switch the settings window already shows on cannot be overridden by the user.
    bool allowsManualUnlock() const { return m_kind != Kind::liveEnabled; }

    bool operator==(const DragProtectionReason &) const = default;

private:
    DragProtectionReason(Kind kind, QString id) : m_kind(kind), m_id(std::move(id)) {}

    Kind m_kind;
    QString m_id;
};

} // namespace velmora
