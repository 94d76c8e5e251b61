/*
 * Wires the guide's top bar to the model: buttons and menu entries call the model directly, and
 * sync brings the shown state up to date. sync compares with what it last showed, so button texts
 * and the menu are redone only on a change. The remembered values start out empty, which makes the
 * first sync fill in everything. The menu's actions do not exist until that first sync has run
 * syncMenu.
 */
#include "GuideTopBar.h"

#include "AppIconView.h"
#include "AppModel.h"
#include "KitFont.h"
#include "L10n.h"
#include "MenuCapsuleButton.h"
#include "OneLineLabel.h"
#include "PlainText.h"
#include "StackLayout.h"
#include "TopChromeCapsuleButton.h"
#include "VT.h"
#include "WindowPinButton.h"

#include <QMenu>

namespace velmora {

GuideTopBar::GuideTopBar(AppModel &model, const QString &appPath, QWidget *parent)
    : VantelTopBar(QString(), false, parent)
    , m_model(model)
    , m_appPath(appPath)
    , m_back(new TopChromeCapsuleButton(QStringLiteral("chevron.left")))
    , m_icon(new AppIconView(appPath, 22, 0))
    , m_name(new OneLineLabel({}, QFont(), VT::textPrimary()))
    , m_pin(new WindowPinButton(model.isPinned()))
    , m_more(new MenuCapsuleButton(QStringLiteral("ellipsis")))
    , m_menu(new QMenu(this))
{
    setLeading(StackLayout::rowOf(8, {m_back, m_icon, m_name}, Qt::AlignVCenter));
    setTrailing(StackLayout::rowOf(6, {m_pin, m_more}, Qt::AlignVCenter));
    m_more->setMenu(m_menu);
    connect(m_back, &QAbstractButton::clicked, this, &GuideTopBar::back);
    connect(m_pin, &QAbstractButton::clicked, &m_model, &AppModel::togglePinned);
}

void GuideTopBar::back()
{
    // A pinned panel only turns back into the window; the guide stays.
    if (m_model.isPinned())
        m_model.setIsPinned(false);
    else
        m_model.goToPickApp();
}

void GuideTopBar::sync(const QString &appName, const GuideMoreMenuState &menu)
{
    const AppLanguage language = m_model.language();
    const bool pinned = m_model.isPinned();
    // The buttons' help changes only with the pin and the language.
    if (m_buttonsShown != std::pair(pinned, language)) {
        // Remembered as a pair, so a change of either the pin or the language refreshes symbol,
        // help and accessible names together.
        m_buttonsShown = std::pair(pinned, language);
        m_back->setSymbol(pinned ? QStringLiteral("arrow.down.left.and.arrow.up.right") : QStringLiteral("chevron.left"));
        const QString backHelp =
            L10n::tr(pinned ? QStringLiteral("common.restoreWindow") : QStringLiteral("guide.backToPickerHelp"), language);
        m_back->setToolTip(PlainText::toolTip(backHelp));
        // The accessible name takes the text as it is; only the tool tip goes through PlainText.
        m_back->setAccessibleName(backHelp);
        const QString moreTitle = L10n::tr(QStringLiteral("guide.moreActions"), language);
        m_more->setAccessibleName(moreTitle);
        m_more->setToolTip(PlainText::toolTip(moreTitle));
    }
    m_name->setTextFont(KitFont::system(13.5, QFont::DemiBold, language));
    m_name->setText(appName);
    m_pin->setPinned(pinned);
    // The language is compared too, since the same menu state reads differently in another
    // language. The starting value of m_menuLanguage does not matter, because m_menuState is still
    // empty then.
    if (m_menuState != menu || m_menuLanguage != language)
        syncMenu(menu);
}

void GuideTopBar::syncMenu(const GuideMoreMenuState &menu)
{
    m_menuState = menu;
    const AppLanguage language = m_model.language();
    m_menuLanguage = language;
    // The actions are made once; a change renames them and puts the optional ones in or out.
    if (!m_openAction) {
        // m_openAction also serves as the sign that all seven actions exist, so they have to be
        // created together in this block.
        m_openAction = m_menu->addAction(QString(), this, [this] { m_model.launchApp(m_appPath); });
        m_revealAction = m_menu->addAction(QString(), this, [this] { m_model.revealInFileManager(m_appPath); });
        m_copyPathAction = m_menu->addAction(QString(), this, [this] { m_model.copyPath(m_appPath); });
        // The optional actions belong to the bar and not to the menu, so they outlive being taken
        // out of it.
        m_identifierSeparator = new QAction(this);
        m_identifierSeparator->setSeparator(true);
        m_identifierAction = new QAction(this);
        // Disabled because the identifier is only there to be read.
        m_identifierAction->setEnabled(false);
        m_resetSeparator = new QAction(this);
        m_resetSeparator->setSeparator(true);
        m_resetAction = new QAction(this);
        connect(m_resetAction, &QAction::triggered, this, [this] { m_model.clearGrantsForApp(m_appPath); });
    }
    // App names and bundle identifiers are outside text: an "&" stays an "&".
    m_openAction->setText(PlainText::title(menu.openApp.resolved(language)));
    m_revealAction->setText(PlainText::title(L10n::tr(QStringLiteral("common.revealInFinder"), language)));
    m_copyPathAction->setText(PlainText::title(L10n::tr(QStringLiteral("common.copyPath"), language)));
    // Without an identifier the text is empty, and the action is not put back below.
    m_identifierAction->setText(PlainText::title(menu.bundleIdentifier.value_or(QString())));
    m_resetAction->setText(PlainText::title(L10n::tr(QStringLiteral("guide.resetAppProgress"), language)));
    // All four are taken out first and the wanted ones appended again, which keeps their order
    // fixed and avoids doubles. With no identifier but a reset, the menu reads open, reveal, copy
    // path, separator, reset. Removing an action that is not in the menu does nothing.
    for (QAction *action : {m_identifierSeparator, m_identifierAction, m_resetSeparator, m_resetAction})
        m_menu->removeAction(action);
    if (menu.bundleIdentifier)
        m_menu->addActions({m_identifierSeparator, m_identifierAction});
    // Each separator goes in with its own entry, so no line is left at the end of the menu.
    if (menu.showsReset)
        m_menu->addActions({m_resetSeparator, m_resetAction});
}

} // namespace velmora
