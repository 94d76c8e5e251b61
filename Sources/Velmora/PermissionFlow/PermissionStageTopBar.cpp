/*
 * Arranges the stage's top controls once and adapts them to the current permission and to the
 * pinned state. Presses and choices are passed on as signals, and the pin button does not decide
 * its own state: the owner changes the model and then calls sync(), which shows the result.
 */
#include "PermissionStageTopBar.h"

#include "AppModel.h"
#include "L10n.h"
#include "OpenSettingsButton.h"
#include "PermissionSwitcher.h"
#include "PlainText.h"
#include "StackLayout.h"
#include "TopChromeCapsuleButton.h"
#include "WindowPinButton.h"


namespace velmora {

PermissionStageTopBar::PermissionStageTopBar(AppModel &model, QWidget *menuParent, QWidget *parent)
    : VantelTopBar(QString(), true, parent), m_model(model),
      m_back(new TopChromeCapsuleButton(QStringLiteral("chevron.left"))),
      m_switcher(new PermissionSwitcher(model, menuParent)), m_pin(new WindowPinButton(model.isPinned())),
      m_openSettings(new OpenSettingsButton)
{
    setLeading(StackLayout::rowOf(8, {m_back, m_switcher}));
    setTrailing(StackLayout::rowOf(6, {m_pin, m_openSettings}));
    connect(m_back, &QAbstractButton::clicked, this, &PermissionStageTopBar::backPressed);
    connect(m_switcher, &PermissionSwitcher::permissionChosen, this, &PermissionStageTopBar::permissionChosen);
    connect(m_pin, &QAbstractButton::clicked, this, &PermissionStageTopBar::pinPressed);
    connect(m_openSettings, &QAbstractButton::clicked, this, &PermissionStageTopBar::openSettingsPressed);
}

void PermissionStageTopBar::sync(const std::optional<PermissionDefinition> &permission, bool pinned)
{
    const AppLanguage lang = m_model.language();
    // While the window is pinned the same button restores it, so symbol and tooltip change
    // together; the signal it sends stays the same.
    m_back->setSymbol(pinned ? QStringLiteral("arrow.down.left.and.arrow.up.right") : QStringLiteral("chevron.left"));
    const QString backHelp = L10n::tr(pinned ? QStringLiteral("common.restoreWindow") : QStringLiteral("permFlow.backToListHelp"), lang);
    m_back->setToolTip(PlainText::toolTip(backHelp));
    m_pin->setPinned(pinned);
    m_switcher->setVisible(permission.has_value());
    m_openSettings->setVisible(permission.has_value());
    // Everything below reads the permission. The controls that depend on it were hidden above, so
    // their old texts may stay.
    if (!permission)
        return;
    m_switcher->setPermission(*permission);
    m_openSettings->setTitle(L10n::tr(QStringLiteral("common.openSettings"), lang));
    m_openSettings->setHelp(m_model.t(QStringLiteral("guide.step1OpenHelp"), {permission->localizedTitle(lang)}));
    // The key hint is shown just in the unpinned window.
    m_openSettings->setShowsKeycap(!pinned);
}

} // namespace velmora
