#include "AppMenuCommands.h"

#include "AppModel.h"
#include "L10n.h"
#include "LanguageMenuContent.h"
#include "PlainText.h"
#include "PrimaryActionProvider.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace velmora {

AppMenuCommands::AppMenuCommands(AppModel &model, QMenuBar *menuBar, QWidget *window, ScreenLookup currentScreen)
    : QObject(window)
    , m_model(model)
    , m_window(window)
    , m_menuBar(menuBar)
    , m_currentScreen(std::move(currentScreen))
{
    // There is no application menu here: the file group and the settings group share one menu,
    // in the order the groups are installed, and navigation has its own.
    QMenu *file = addMenu(QStringLiteral("menu.file"));
    addCommand(file, QStringLiteral("menu.chooseApp"), QKeySequence(Qt::CTRL | Qt::Key_O),
               [this] { m_model.chooseAppWithPanel(); });
    addCommand(file, QStringLiteral("menu.rescanApps"), QKeySequence(Qt::CTRL | Qt::Key_R),
               [this] { m_model.refreshCatalog(false); });
    file->addSeparator();
    addCommand(file, QStringLiteral("menu.editCustomPresets"), {}, [this] { m_model.editCustomPresets(); });
    addCommand(file, QStringLiteral("menu.reloadConfig"), {}, [this] { m_model.reloadConfig(); });
    file->addSeparator();
    QMenu *language = file->addMenu(QString());
    m_titled.append({language, QStringLiteral("language.menuTitle")});
    new LanguageMenuContent(m_model, language);

    QMenu *navigate = addMenu(QStringLiteral("menu.navigate"));
    addCommand(navigate, QStringLiteral("menu.home"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { m_model.goHome(); });
    addCommand(navigate, QStringLiteral("menu.byApp"), QKeySequence(Qt::CTRL | Qt::Key_1),
               [this] { m_model.goToPickApp(); });
    addCommand(navigate, QStringLiteral("menu.byPermission"), QKeySequence(Qt::CTRL | Qt::Key_2),
               [this] { m_model.goToPickPermission(); });
    navigate->addSeparator();
    QAction *openSettings = addCommand(navigate, QStringLiteral("menu.openCurrentSettings"),
                                       QKeySequence(Qt::CTRL | Qt::Key_Return), [this] { openCurrentSettings(); });
    // The keypad's Enter is the same key to the person pressing it.
    openSettings->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    navigate->addSeparator();
    m_pinAction = addCommand(navigate, QStringLiteral("menu.pinBesideSettings"),
                             QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), {});
    m_pinAction->setCheckable(true);
    connect(m_pinAction, &QAction::triggered, this, &AppMenuCommands::setPinnedFromMenu);

    connect(&m_model, &AppModel::languageChanged, this, &AppMenuCommands::retitle);
    connect(&m_model, &AppModel::isPinnedChanged, this, &AppMenuCommands::syncPinCheck);
    retitle();
    syncPinCheck();
}

QMenu *AppMenuCommands::addMenu(const QString &titleKey)
{
    QMenu *menu = m_menuBar->addMenu(QString());
    m_titled.append({menu, titleKey});
    m_menus.append(menu);
    return menu;
}

QAction *AppMenuCommands::addCommand(QMenu *menu, const QString &titleKey, const QKeySequence &shortcut,
                                     std::function<void()> action)
{
    QAction *item = menu->addAction(QString());
    item->setObjectName(titleKey);
    item->setShortcut(shortcut);
    // The window holds the action too: its shortcut works while the menu bar is hidden.
    item->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(item);
    if (action)
        connect(item, &QAction::triggered, this, [action = std::move(action)] { action(); });
    m_titled.append({item, titleKey});
    return item;
}

QAction *AppMenuCommands::action(const QString &titleKey) const
{
    for (const Titled &titled : m_titled) {
        if (titled.key == titleKey)
            return qobject_cast<QAction *>(titled.item);
    }
    return nullptr;
}

void AppMenuCommands::retitle()
{
    for (const Titled &titled : m_titled) {
        const QString title = PlainText::title(L10n::tr(titled.key, m_model.language()));
        if (auto *menu = qobject_cast<QMenu *>(titled.item))
            menu->setTitle(title);
        else if (auto *action = qobject_cast<QAction *>(titled.item))
            action->setText(title);
    }
}

void AppMenuCommands::syncPinCheck()
{
    m_pinAction->setChecked(m_model.isPinned());
}

void AppMenuCommands::openCurrentSettings()
{
    if (PrimaryActionProvider *screen = m_currentScreen ? m_currentScreen() : nullptr) {
        if (screen->performPrimaryAction())
            return;
    }
    if (const auto definition = m_model.activePermission())
        m_model.guideToSettings(*definition, definition->dragSupported);
}

void AppMenuCommands::setPinnedFromMenu(bool pinned)
{
    m_model.setIsPinned(pinned);
    if (!pinned)
        return;
    if (const auto definition = m_model.activePermission())
        m_model.openSettings(*definition);
}

} // namespace velmora
