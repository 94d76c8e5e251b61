#include "AppMenuCommands.h"

#include "AppModel.h"
#include "KitFont.h"
#include "L10n.h"
#include "LanguageMenuContent.h"
#include "PlainText.h"
#include "PrimaryActionProvider.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace velmora {

AppMenuCommands::AppMenuCommands(AppModel &model, QWidget *window, ScreenLookup currentScreen)
    : QObject(window)
    , m_model(model)
    , m_window(window)
    , m_currentScreen(std::move(currentScreen))
    , m_menu(new QMenu(window))
{
    m_menu->setObjectName(QStringLiteral("primaryMenu"));
    // The groups one after the other, apart by separators: the file group, the settings group,
    // the navigation group, then the window's own commands.
    addCommand(QStringLiteral("menu.chooseApp"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { m_model.chooseAppWithPanel(); });
    addCommand(QStringLiteral("menu.rescanApps"), QKeySequence(Qt::CTRL | Qt::Key_R), [this] { m_model.refreshCatalog(false); });
    m_menu->addSeparator();
    addCommand(QStringLiteral("menu.editCustomPresets"), {}, [this] { m_model.editCustomPresets(); });
    addCommand(QStringLiteral("menu.reloadConfig"), {}, [this] { m_model.reloadConfig(); });
    m_menu->addSeparator();
    QMenu *language = m_menu->addMenu(QString());
    m_titled.append({language, QStringLiteral("language.menuTitle")});
    new LanguageMenuContent(m_model, language);
    m_menu->addSeparator();

    addCommand(QStringLiteral("menu.home"), QKeySequence(Qt::CTRL | Qt::Key_0), [this] { m_model.goHome(); });
    addCommand(QStringLiteral("menu.byApp"), QKeySequence(Qt::CTRL | Qt::Key_1), [this] { m_model.goToPickApp(); });
    addCommand(QStringLiteral("menu.byPermission"), QKeySequence(Qt::CTRL | Qt::Key_2), [this] { m_model.goToPickPermission(); });
    m_menu->addSeparator();
    QAction *openSettings = addCommand(QStringLiteral("menu.openCurrentSettings"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                                       [this] { openCurrentSettings(); });
    // The keypad's Enter is the same key to the person pressing it.
    openSettings->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    m_menu->addSeparator();
    m_pinAction = addCommand(QStringLiteral("menu.pinBesideSettings"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), {});
    m_pinAction->setCheckable(true);
    connect(m_pinAction, &QAction::triggered, this, &AppMenuCommands::setPinnedFromMenu);
    m_menu->addSeparator();

    // Closing the one window ends the application, as quitting does.
    addCommand(QStringLiteral("menu.closeWindow"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] { m_window->close(); });
    addCommand(QStringLiteral("menu.quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [] { QCoreApplication::quit(); });

    connect(&m_model, &AppModel::languageChanged, this, &AppMenuCommands::retitle);
    connect(&m_model, &AppModel::isPinnedChanged, this, &AppMenuCommands::syncPinCheck);
    retitle();
    syncPinCheck();
}

QAction *AppMenuCommands::addCommand(const QString &titleKey, const QKeySequence &shortcut, std::function<void()> action)
{
    QAction *item = m_menu->addAction(QString());
    item->setObjectName(titleKey);
    item->setShortcut(shortcut);
    // The window holds the action too: its shortcut works while the menu is closed.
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
    // The kit's type, with the language's own CJK variant first.
    const QFont font = KitFont::system(13, QFont::Normal, m_model.language());
    m_menu->setFont(font);
    for (const Titled &titled : m_titled) {
        const QString title = PlainText::title(L10n::tr(titled.key, m_model.language()));
        if (auto *menu = qobject_cast<QMenu *>(titled.item)) {
            menu->setTitle(title);
            menu->setFont(font);
        }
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
