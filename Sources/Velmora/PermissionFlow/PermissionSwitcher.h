#pragma once

#include "ChromeButton.h"
#include "ContentRow.h"
#include "PermissionDefinition.h"

class QMenu;

namespace velmora {

class AppModel;

// The stage's top-bar menu of permissions: the current one's symbol and short title in a
// capsule; a click opens the menu (drag permissions, then those the app must ask for), owned by
// the screen. Choosing one reports its id.
class PermissionSwitcher : public ChromeButton {
    Q_OBJECT
public:
    PermissionSwitcher(AppModel &model, QWidget *menuParent, QWidget *parent = nullptr);

    void setPermission(const PermissionDefinition &permission);
    const PermissionDefinition &permission() const { return m_permission; }
    // The menu as it would open now (tests read its items); the caller owns it.
    QMenu *buildMenu() const;

    QSize sizeHint() const override;

signals:
    void permissionChosen(const QString &permissionID);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ContentRow label() const;

    AppModel &m_model;
    QWidget *m_menuParent;
    PermissionDefinition m_permission;
};

} // namespace velmora
