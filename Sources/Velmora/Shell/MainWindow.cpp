#include "MainWindow.h"

#include "AppMenuCommands.h"
#include "AppLanguageEnvironment.h"
#include "AppModel.h"
#include "DarkGlassBackdrop.h"
#include "PrimaryActionProvider.h"
#include "RootView.h"
#include "VT.h"
#include "WindowPinBridge.h"
#include "WindowResizeHandles.h"

#include <QMenuBar>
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
    setCentralWidget(m_root);
    m_root->setPinBridge(m_pinBridge);
    new WindowResizeHandles(this);

    QMenuBar *bar = menuBar();
    bar->setStyleSheet(QStringLiteral(
                           "QMenuBar { background: %1; color: %2; border-bottom: 1px solid %3; }"
                           "QMenuBar::item { padding: 4px 10px; background: transparent; }"
                           "QMenuBar::item:selected { background: %4; border-radius: 4px; }")
                           .arg(DarkGlassBackdrop::baseColor().name(), VT::textPrimary().name(QColor::HexArgb),
                                VT::hairline().name(QColor::HexArgb), VT::white(0.08).name(QColor::HexArgb)));
    m_menus = new AppMenuCommands(model, bar, this, [this]() -> PrimaryActionProvider * {
        return dynamic_cast<PrimaryActionProvider *>(m_root->currentScreen());
    });
    connect(&m_model, &AppModel::isPinnedChanged, this, &MainWindow::syncMenuBar);
    connect(&m_model, &AppModel::languageChanged, this, &MainWindow::syncLanguage);
    syncMenuBar();
    syncLanguage();
}

void MainWindow::syncLanguage()
{
    // Every screen and kit component below reads its language from here.
    setLocale(m_model.language().locale());
    AppLanguageEnvironment::set(this, m_model.language());
}

bool MainWindow::hasInWindowMenuBar() const
{
    return !menuBar()->isNativeMenuBar();
}

void MainWindow::syncMenuBar()
{
    if (hasInWindowMenuBar())
        menuBar()->setVisible(!m_model.isPinned());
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
