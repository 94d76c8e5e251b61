#include "AppDelegate.h"
#include "AppIconCache.h"
#include "AppModel.h"
#include "Executor.h"
#include "LinuxPlatform.h"
#include "MainWindow.h"
#include "ModelEnvironment.h"
#include "FileDialogAppChooser.h"
#include "FirstFrameProbe.h"
#include "FontWarmUp.h"
#include "L10n.h"
#include "LanguagePreference.h"
#include "LaunchOptions.h"
#include "SessionBusWarmUp.h"
#include "SingleInstance.h"
#include "UserDefaults.h"
#include "DarkGlassBackdrop.h"
#include "VT.h"

#include <QApplication>
#include <QDir>
#include <QPalette>
#include <QStandardPaths>
#include <QStyleFactory>
#include <QTimer>

using namespace velmora;

namespace {

// Pinning places the window itself, which Wayland compositors do not allow: use XWayland when
// it is there, unless the person chose a platform.
void preferXWayland()
{
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (wayland && qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

void useDarkAppearance(QApplication &app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette dark;
    const QColor base = DarkGlassBackdrop::baseColor();
    dark.setColor(QPalette::Window, base);
    dark.setColor(QPalette::Base, base.lighter(130));
    dark.setColor(QPalette::AlternateBase, base.lighter(150));
    dark.setColor(QPalette::Button, base.lighter(160));
    dark.setColor(QPalette::WindowText, VT::textPrimary());
    dark.setColor(QPalette::Text, VT::textPrimary());
    dark.setColor(QPalette::ButtonText, VT::textPrimary());
    dark.setColor(QPalette::PlaceholderText, VT::textTertiary());
    dark.setColor(QPalette::Highlight, QColor(0x3a, 0x5f, 0x9a));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, base.lighter(180));
    dark.setColor(QPalette::ToolTipText, VT::textPrimary());
    app.setPalette(dark);
}

// The instance socket lives in the user's runtime folder, which only the user can enter, so no
// one else can take its name first and receive the documents; the temp folder only without one.
QString instanceSocketName()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return SingleInstance::defaultKey();
    return runtime + QStringLiteral("/Velmora.socket");
}

} // namespace

int main(int argc, char *argv[])
{
    preferXWayland();
    FontWarmUp fontWarmUp;  // first: it needs no application object to begin
    QApplication app(argc, argv);
    const FontWarmUp::ApplicationScope fontWarmUpScope = fontWarmUp.applicationReady();
    QApplication::setApplicationName(QStringLiteral("Lumaret"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumaret"));
    QApplication::setQuitOnLastWindowClosed(true);

    const QStringList documents = AppDelegate::documentArguments(app.arguments(), QDir::currentPath());
    SingleInstance instance(instanceSocketName());
    if (!instance.claimOrHandOff(documents))
        return 0;
    const SessionBusWarmUp sessionBusWarmUp;  // a launch that hands off never needs the bus

    useDarkAppearance(app);
    LinuxPlatform platform;
    // The string tables a lookup in the interface language consults are read on the pool while
    // the model and the window are made, so that the window's texts find them read.
    const AppLanguage language = AppModel::startUpLanguage(LanguagePreference::load(*UserDefaults::standard()),
                                                           LaunchOptions::parse(app.arguments()));
    for (const AppLanguage table : L10n::lookupOrder(language))
        platform.executor()->runInBackground(Executor::Priority::UserInitiated, [table] { L10n::table(table); });

    AppModel model(modelEnvironment(platform, app.arguments()));

    MainWindow window(model);
    platform.fileDialogAppChooser().setParentWindow(&window);

    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &model, [&model](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            QTimer::singleShot(0, &model, [&model] { model.refreshAccessibilityTrustAndPoll(); });
    });
    QObject::connect(&instance, &SingleInstance::documentsReceived, &window, [&window](const QStringList &received) {
        AppDelegate::openDocuments(AppDelegate::documentsFromLaterLaunch(received));
        window.raise();
        window.activateWindow();
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { AppIconCache::shared().stopBackgroundWork(); });

    FirstFrameProbe::installIfRequested(window);
    window.show();
    AppDelegate::openDocuments(documents);
    return app.exec();
}
