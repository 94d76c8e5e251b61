#pragma once

#include "PermissionDefinition.h"
#include "VantelTopBar.h"

#include <optional>

namespace velmora {

class AppModel;
class OpenSettingsButton;
class PermissionSwitcher;
class TopChromeCapsuleButton;
class WindowPinButton;

// The stage's top bar: back (or restore, while pinned) and the permission switcher at the
// leading end; the pin and "Open Settings" at the trailing end. The stage acts on its signals.
class PermissionStageTopBar : public VantelTopBar {
    Q_OBJECT
public:
    PermissionStageTopBar(AppModel &model, QWidget *menuParent, QWidget *parent = nullptr);

    void sync(const std::optional<PermissionDefinition> &permission, bool pinned);

    TopChromeCapsuleButton *backButton() const { return m_back; }
    PermissionSwitcher *switcher() const { return m_switcher; }
    WindowPinButton *pinButton() const { return m_pin; }
    OpenSettingsButton *openSettingsButton() const { return m_openSettings; }

signals:
    void backPressed();
    void permissionChosen(const QString &permissionID);
    void pinPressed();
    void openSettingsPressed();

private:
    AppModel &m_model;
    TopChromeCapsuleButton *m_back;
    PermissionSwitcher *m_switcher;
    WindowPinButton *m_pin;
    OpenSettingsButton *m_openSettings;
};

} // namespace velmora
