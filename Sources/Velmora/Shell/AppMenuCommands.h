#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace velmora {

class AppModel;
class PrimaryActionProvider;

// The application's menu commands, in the window's one primary menu (opened from every top bar):
// choose an app and rescan; custom presets, reload and the language; the navigation items, the
// current pane and the pin toggle; closing the window and quitting. Titles follow the model's
// language, the pin item's check mark follows its pin state. Every action is also added to the
// window, so its shortcut works whether the menu is open or not.
class AppMenuCommands final : public QObject {
    Q_OBJECT

public:
    // `currentScreen` gives the screen whose primary action Ctrl+Return runs first.
    using ScreenLookup = std::function<PrimaryActionProvider *()>;

    AppMenuCommands(AppModel &model, QWidget *window, ScreenLookup currentScreen);

    QMenu *primaryMenu() const { return m_menu; }
    QAction *action(const QString &titleKey) const;

    // The menu's own behaviour behind Ctrl+Return and the pin toggle's two directions.
    void openCurrentSettings();
    void setPinnedFromMenu(bool pinned);

private:
    struct Titled {
        QObject *item;  // a QAction or a QMenu
        QString key;
    };

    QAction *addCommand(const QString &titleKey, const QKeySequence &shortcut, std::function<void()> action);
    void retitle();
    void syncPinCheck();

    AppModel &m_model;
    QWidget *m_window;
    ScreenLookup m_currentScreen;
    QMenu *m_menu;
    QList<Titled> m_titled;
    QAction *m_pinAction = nullptr;
};

} // namespace velmora
