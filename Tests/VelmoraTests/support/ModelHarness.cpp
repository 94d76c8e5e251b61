/*
 * Sets up a temporary home with app bundles and a configuration, and runs one application model on
 * the fakes inside it. Bundles and configuration are written to disk, the model is started with
 * the fakes as its environment, and the test then moves time and drains queued jobs by hand. HOME
 * and XDG_DATA_HOME belong to the whole process: the constructor saves and replaces them and the
 * destructor puts the saved values back, so two harnesses whose lifetimes overlap must be
 * destroyed in reverse order.
 */
#include "ModelHarness.h"

#include "L10n.h"
#include "PresetStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/time.h>

namespace velmora {

namespace {

// User defaults are cached by path for the whole process, so they get one folder for all tests.
void isolateUserDefaultsOnce()
{
    // Static, so the folder outlives each harness and stays valid for paths cached from it. It is
    // declared before `done` because that initializer, which runs once, reads its path.
    static QTemporaryDir configHome;
    static const bool done = [] {
        qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
        return true;
    }();
    Q_UNUSED(done);
}

void setFolderTimes(const QString &path, const QDateTime &time)
{
    const qint64 seconds = time.toSecsSinceEpoch();
    // Access and modification time both get whole seconds; milliseconds in `time` are dropped.
    const struct timeval times[2] = {{seconds, 0}, {seconds, 0}};
    utimes(QFile::encodeName(path).constData(), times);
}

} // namespace

QByteArray xmlPropertyList(const QVariantMap &entries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        // Escaping keeps the XML well formed when an entry holds an ampersand or an angle bracket.
        // The map iterates in key order, so equal entries give equal text.
        xml += "  <key>" + it.key().toHtmlEscaped().toUtf8() + "</key>\n";
        xml += "  <string>" + it.value().toString().toHtmlEscaped().toUtf8() + "</string>\n";
    }
    return xml + "</dict>\n</plist>\n";
}

QJsonObject settingsWindowJson(const QString &title, const QList<QStringList> &lists)
{
    QJsonArray tables;
    for (const QStringList &list : lists) {
        QJsonArray rows;
        for (const QString &row : list) {
            const QJsonObject label{{"AXRole", "AXStaticText"}, {"AXValue", row.section(':', 0, 0)}};
            // "Camera:on" gives the label "Camera" and a checked box. Whatever follows the first
            // colon must be exactly "on"; a row with no colon reads as off.
            const QJsonObject toggle{{"AXRole", "AXCheckBox"}, {"AXValue", row.section(':', 1) == QLatin1String("on")}};
            rows.append(QJsonObject{{"AXRole", "AXRow"}, {"AXChildren", QJsonArray{label, toggle}}});
        }
        tables.append(QJsonObject{{"AXRole", "AXTable"}, {"AXRows", rows}});
    }
    return QJsonObject{{"AXRole", "AXWindow"}, {"AXIdentifier", "main"}, {"AXTitle", title}, {"AXChildren", tables}};
}

ModelHarness::ModelHarness()
    : m_previousHome(qgetenv("HOME")), m_previousDataHome(qgetenv("XDG_DATA_HOME"))
{
    isolateUserDefaultsOnce();
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/.local/share")).toUtf8());
    QDir().mkpath(appsRoot());
    L10n::resetForTesting(std::nullopt, QStringList{QStringLiteral("en")});
}

ModelHarness::~ModelHarness()
{
    // The model goes first, while the variables still point into the temporary home, so paths it
    // resolves while closing down do not reach the real one.
    m_model.reset();
    qputenv("HOME", m_previousHome);
    qputenv("XDG_DATA_HOME", m_previousDataHome);
}

QString ModelHarness::grantsFile() const
{
    return PresetStore::appSupportDirectory() + QStringLiteral("/grants.json");
}

QString ModelHarness::shelfFile() const
{
    return PresetStore::appSupportDirectory() + QStringLiteral("/agent-shelf.json");
}

QString ModelHarness::makeApp(const QString &name, const QString &bundleID, const QVariantMap &extraInfo,
                              const QDateTime &modified)
{
    const QString bundle = appsRoot() + QLatin1Char('/') + name + QStringLiteral(".app");
    QDir().mkpath(bundle + QStringLiteral("/Contents"));
    QVariantMap info = extraInfo;
    // Inserted after the extra entries are copied, so the name and a given bundle id win over the
    // same keys in `extraInfo`.
    info.insert(QStringLiteral("CFBundleName"), name);
    if (!bundleID.isEmpty())
        info.insert(QStringLiteral("CFBundleIdentifier"), bundleID);
    QFile plist(bundle + QStringLiteral("/Contents/Info.plist"));
    if (!plist.open(QIODevice::WriteOnly) || plist.write(xmlPropertyList(info)) < 0)
        qWarning("could not write the Info.plist of %s", qPrintable(bundle));
    plist.close();
    if (modified.isValid()) {
        // Dates are set last, because creating a file or folder inside a folder updates that
        // folder's modification time.
        setFolderTimes(bundle + QStringLiteral("/Contents"), modified);
        setFolderTimes(bundle, modified);
    }
    return bundle;
}

void ModelHarness::writeUserConfig(const std::function<void(QJsonObject &root)> &edit)
{
    // A missing path becomes an empty file name, which cannot be opened, so that case also ends in
    // qFatal() and stops the test process.
    QFile bundled(PresetStore::bundledConfigURL().value_or(QString()));
    if (!bundled.open(QIODevice::ReadOnly))
        qFatal("the built-in configuration is missing");
    // `edit` receives the complete built-in configuration, so keys it leaves alone keep their
    // built-in values.
    QJsonObject root = QJsonDocument::fromJson(bundled.readAll()).object();
    edit(root);
    QDir().mkpath(PresetStore::appSupportDirectory());
    QFile user(PresetStore::userConfigURL());
    if (!user.open(QIODevice::WriteOnly) || user.write(QJsonDocument(root).toJson()) < 0)
        qFatal("could not write the user configuration");
}

AppModel &ModelHarness::start(const QStringList &options, Executor *executor)
{
    AppModel::Environment environment;
    environment.accessibility = &platform.accessibility;
    environment.pasteboard = &platform.pasteboard;
    environment.appChooser = &platform.appChooser;
    environment.launcher = &platform.appLauncher;
    environment.scheduler = &platform.scheduler;
    environment.executor = executor ? executor : &platform.executor;
    // The first argument takes the place of the program path, as in argv, so the options begin at
    // index 1.
    environment.arguments = QStringList{QStringLiteral("/usr/bin/lumaret")} + options;
    environment.appRoots = QStringList{appsRoot()};
    // On a second start the new model is built before the old one is destroyed, and references
    // returned earlier then dangle.
    m_model = std::make_unique<AppModel>(std::move(environment));
    return *m_model;
}

AppModel &ModelHarness::startScanned(const QStringList &options)
{
    start(options);
    // With the queued executor, background jobs handed over during start() wait until this call.
    settle();
    return *m_model;
}

void ModelHarness::advance(double seconds)
{
    platform.scheduler.advance(seconds);
    // This drains platform.executor only, not another executor passed to start(). Work that these
    // jobs put on the manual clock waits for a later advance, even with no delay.
    settle();
}

void ModelHarness::readSettingsWindow(const QString &title, const QStringList &rows)
{
    platform.workspace.setSystemSettingsRunning(true);
    // The window has to be in place before the poll below, which reads it. The braces around
    // `rows` make a single list, hence one table. A model must have been started.
    platform.accessibility.setSettingsWindows(QJsonArray{settingsWindowJson(title, {rows})});
    m_model->pollSystemSettingsNow();
    settle();
}

std::unique_ptr<QSignalSpy> ModelHarness::spyChanged() const
{
    // The spy is tied to the current model, so a test that starts another model needs a new spy.
    return std::make_unique<QSignalSpy>(m_model.get(), &AppModel::changed);
}

} // namespace velmora
