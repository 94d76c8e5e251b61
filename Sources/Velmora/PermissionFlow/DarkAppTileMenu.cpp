/*
 * Builds the context menu in three groups: guide and grant mark, opening and revealing, and shelf
 * membership. The first two items call the caller's callbacks directly, while the rest reach the
 * model through a guarded pointer. Labels and the choice between paired items are settled once, at
 * build time.
 */
#include "DarkAppTileMenu.h"

#include "AppModel.h"
#include "L10n.h"
#include "PlainText.h"

#include <QMenu>
#include <QPointer>

namespace velmora::DarkAppTileMenu {

namespace {

void addItem(QMenu *menu, const AppModel &model, const QString &key, std::function<void()> action)
{
    QAction *item = menu->addAction(PlainText::title(L10n::tr(key, model.language())));
    item->setObjectName(key);
    // The menu is the connection's context, so the action cannot run after the menu is gone.
    QObject::connect(item, &QAction::triggered, menu, [action = std::move(action)] { action(); });
}

} // namespace

QMenu *build(AppModel &model, const InstalledApp &app, bool isGranted, std::function<void()> onOpenGuide,
             std::function<void()> onToggleGrant, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Becomes null when the model is destroyed; an item chosen after that does nothing.
    QPointer<AppModel> owner(&model);
    // The menu may outlive a sync that changes the app's state: each item acts on what it says.
    const auto withModel = [owner](std::function<void(AppModel &)> action) {
        return [owner, action = std::move(action)] {
            if (owner)
                action(*owner);
        };
    };
    addItem(menu, model, QStringLiteral("permFlow.ctxStepGuide"), std::move(onOpenGuide));
    addItem(menu, model, isGranted ? QStringLiteral("permFlow.ctxUnmarkGranted") : QStringLiteral("permFlow.ctxMarkGranted"),
            std::move(onToggleGrant));
    menu->addSeparator();
    addItem(menu, model, QStringLiteral("common.openAppGeneric"),
            withModel([url = app.url](AppModel &m) { m.launchApp(url); }));
    addItem(menu, model, QStringLiteral("common.revealInFinder"),
            withModel([url = app.url](AppModel &m) { m.revealInFileManager(url); }));
    menu->addSeparator();
    if (model.isOnShelf(app.id())) {
        addItem(menu, model, QStringLiteral("permFlow.ctxRemoveFromAgents"),
                withModel([id = app.id()](AppModel &m) { m.removeFromShelf(id); }));
    } else {
        addItem(menu, model, QStringLiteral("permFlow.ctxAddToAgents"),
                withModel([url = app.url](AppModel &m) { m.pinToShelf(url); }));
    }
    return menu;
}

} // namespace velmora::DarkAppTileMenu
