#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace velmora {

class AppModel;
class PrimaryActionProvider;

// The application's menu commands: the file group (choose an app, rescan), the settings group
// (custom presets, reload, language) and the navigation menu. Titles follow the model's language,
// the pin item's check mark follows its pin state. Every action is also added to the window, so
// its shortcut works whether or not a menu bar shows it.
class AppMenuCommands final : public QObject {
    Q_OBJECT

public:
    // `currentScreen` gives the screen whose primary action Ctrl+Return runs first.
    using ScreenLookup = std::function<PrimaryActionProvider *()>;

    AppMenuCommands(AppModel &model, QMenuBar *menuBar, QWidget *window, ScreenLookup currentScreen);

    QList<QMenu *> menus() const { return m_menus; }
    QAction *action(const QString &titleKey) const;

    // The menu's own behaviour behind Ctrl+Return and the pin toggle's two directions.
    void openCurrentSettings();
    void setPinnedFromMenu(bool pinned);

private:
    struct Titled {
        QObject *item;  // a QAction or a QMenu
        QString key;
    };

    QMenu *addMenu(const QString &titleKey);
    QAction *addCommand(QMenu *menu, const QString &titleKey, const QKeySequence &shortcut,
                        std::function<void()> action);
    void retitle();
    void syncPinCheck();

    AppModel &m_model;
    QWidget *m_window;
    QMenuBar *m_menuBar;
    ScreenLookup m_currentScreen;
    QList<QMenu *> m_menus;
    QList<Titled> m_titled;
    QAction *m_pinAction = nullptr;
};

} // namespace velmora
