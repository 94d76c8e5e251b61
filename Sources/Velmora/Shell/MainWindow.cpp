#include "MainWindow.h"

#include "AppMenuCommands.h"
#include "AppLanguageEnvironment.h"
#include "AppModel.h"
#include "DarkGlassBackdrop.h"
#include "PrimaryActionProvider.h"
#include "RootView.h"
#include "WindowDragArea.h"
#include "WindowPinBridge.h"
#include "WindowResizeHandles.h"

#include <QShowEvent>

namespace velmora {

MainWindow::MainWindow(AppModel &model, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_model(model)
    , m_root(new RootView(model))
    , m_pinBridge(new WindowPinBridge(this))
{
    setWindowTitle(QStringLiteral("Lumaret"));
    setObjectName(QStringLiteral("main"));
    resize(defaultWidth, defaultHeight);
    setMinimumSize(400, 420);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, DarkGlassBackdrop::baseColor());
    setPalette(dark);
    m_menus = new AppMenuCommands(model, this, [this]() -> PrimaryActionProvider * {
        return dynamic_cast<PrimaryActionProvider *>(m_root->currentScreen());
    });
    setCentralWidget(m_root);
    // Every top bar in the window, those of screens built later too, takes its menu from here.
    TopBarChrome::install(this, this);
    m_root->setPinBridge(m_pinBridge);
    // Nothing is focused when the window opens (Return must not hit its first button); Tab
    // enters the screen.
    if (!focusWidget())
        m_root->parkFocus();
    new WindowResizeHandles(this);

    connect(&m_model, &AppModel::languageChanged, this, &MainWindow::syncLanguage);
    syncLanguage();
}

QWidget *MainWindow::createWindowDragArea()
{
    return new WindowDragArea;
}

QMenu *MainWindow::primaryMenu()
{
    return m_menus->primaryMenu();
}

void MainWindow::syncLanguage()
{
    // Every screen and kit component below reads its language from here.
    setLocale(m_model.language().locale());
    AppLanguageEnvironment::set(this, m_model.language());
}

bool MainWindow::focusNextPrevChild(bool next)
{
    // With nothing focused the window has the key: Tab starts the root view's reading order.
    return m_root->moveFocus(next) || QMainWindow::focusNextPrevChild(next);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_attached)
        return;
    m_attached = true;
    m_pinBridge->attach(m_model.isPinned(), RootView::pinnedHeight(m_model.route()));
}

} // namespace velmora
