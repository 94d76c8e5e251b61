#pragma once

#include "HomeState.h"

#include <QWidget>

class QAction;
class QBoxLayout;
class QMenu;

namespace velmora {

class AnimatedFlag;
class AppModel;
class CoalescedSync;
class EntryModeCard;
class HomeEntranceHolder;
class HomeHero;
class HomePreviewRow;
class OneLineLabel;
class PlainParagraph;
class FooterActionButton;
class MenuCapsuleButton;
class VantelTopBar;

// The start screen: the program's hero, the two ways in (by app, by permission) as large cards,
// an options menu (choose an app, rescan, language, the configuration file), the configuration
// warning while there is one, and a footer pointing to drops and the open panel. Every action
// calls the model; the screen keeps only its hover and entrance state. Built anew each time the
// route enters home, so the entrance (hero and cards rising into place) runs each time.
class HomeView final : public QWidget {
    Q_OBJECT
public:
    explicit HomeView(AppModel &model, QWidget *parent = nullptr);

    const HomeState &state() const { return m_state; }
    EntryModeCard *byAppCard() const { return m_byAppCard; }
    EntryModeCard *byPermissionCard() const { return m_byPermissionCard; }
    HomePreviewRow *appPreview() const { return m_appPreview; }
    HomePreviewRow *permissionPreview() const { return m_permissionPreview; }
    HomeHero *hero() const { return m_hero; }
    MenuCapsuleButton *optionsButton() const { return m_optionsButton; }
    QMenu *optionsMenu() const { return m_menu; }
    FooterActionButton *openAppButton() const { return m_openButton; }
    // The configuration warning line, shown while the model has a warning.
    QWidget *configWarningLine() const { return m_warningLine; }
    QString configWarningText() const;
    // Set once, when the screen is first shown; the hero and cards then rise into place.
    bool hasAppeared() const { return m_appeared; }
    qreal entranceProgress() const;

    // The options menu's items by their title key ("home.chooseOtherApp", "common.showInFinder", ...).
    QAction *menuAction(const QString &titleKey) const;
    // The header of the configuration items, naming the configuration in use.
    QAction *configSectionHeader() const { return m_configSection; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    QAction *addMenuItem(QMenu *menu, const QString &titleKey, void (HomeView::*slot)());
    void chooseOtherApp();
    void rescanApps();
    void editCustomPresets();
    void showConfigInFileManager();
    void reloadConfig();
    void sync();
    void syncTexts();
    void syncPreviews();
    void syncMetrics();
    void applyEntrance(qreal progress);
    const QImage &iconShadowAtRatio(qreal ratio);

    AppModel &m_model;
    HomeState m_state;
    QWidget *m_ambientGlow;
    VantelTopBar *m_topBar;
    MenuCapsuleButton *m_optionsButton;
    QMenu *m_menu;
    QMenu *m_languageMenu = nullptr;
    QAction *m_configSection = nullptr;
    QList<QPair<QAction *, QString>> m_menuTitles;
    HomeHero *m_hero;
    HomeEntranceHolder *m_heroHolder;
    HomePreviewRow *m_appPreview;
    HomePreviewRow *m_permissionPreview;
    EntryModeCard *m_byAppCard;
    EntryModeCard *m_byPermissionCard;
    QBoxLayout *m_cardsRow;
    HomeEntranceHolder *m_cardsHolder;
    QBoxLayout *m_content;
    QWidget *m_warningLine;
    PlainParagraph *m_warningText;
    OneLineLabel *m_dropHint;
    FooterActionButton *m_openButton;
    QImage m_iconShadow;  // made when first painted
    AnimatedFlag *m_entrance;
    bool m_appeared = false;
    CoalescedSync *m_sync;
};

} // namespace velmora
