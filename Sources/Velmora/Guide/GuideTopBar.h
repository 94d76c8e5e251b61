#pragma once

#include "GuideMoreMenuState.h"
#include "VantelTopBar.h"

#include <optional>
#include <utility>

class QAction;
class QMenu;

namespace velmora {

class AppIconView;
class AppModel;
class OneLineLabel;
class MenuCapsuleButton;
class TopChromeCapsuleButton;
class WindowPinButton;

// The guide's top bar: back (or restore, while pinned), the app's icon and name; at the right the
// pin and the "more" menu (open, reveal, copy path, the bundle identifier, reset progress).
class GuideTopBar final : public VantelTopBar {
    Q_OBJECT
public:
    GuideTopBar(AppModel &model, const QString &appPath, QWidget *parent = nullptr);

    void sync(const QString &appName, const GuideMoreMenuState &menu);

    TopChromeCapsuleButton *backButton() const { return m_back; }
    MenuCapsuleButton *moreButton() const { return m_more; }
    WindowPinButton *pinButton() const { return m_pin; }
    QMenu *moreMenu() const { return m_menu; }
    OneLineLabel *nameLabel() const { return m_name; }

private:
    void back();
    void syncMenu(const GuideMoreMenuState &menu);

    AppModel &m_model;
    const QString m_appPath;
    std::optional<GuideMoreMenuState> m_menuState;
    AppLanguage m_menuLanguage = AppLanguage::en;
    std::optional<std::pair<bool, AppLanguage>> m_buttonsShown;  // pinned, language

    TopChromeCapsuleButton *m_back;
    AppIconView *m_icon;
    OneLineLabel *m_name;
    WindowPinButton *m_pin;
    MenuCapsuleButton *m_more;
    QMenu *m_menu;
    QAction *m_openAction = nullptr;
    QAction *m_revealAction = nullptr;
    QAction *m_copyPathAction = nullptr;
    QAction *m_identifierSeparator = nullptr;
    QAction *m_identifierAction = nullptr;
    QAction *m_resetSeparator = nullptr;
    QAction *m_resetAction = nullptr;
};

} // namespace velmora
