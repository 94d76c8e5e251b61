#pragma once

#include "AppModel.h"
#include "FakePlatform.h"

#include <QDateTime>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>
#include <functional>
#include <memory>

namespace velmora {

// One application model on the fakes, in a home folder of its own: HOME and XDG_DATA_HOME point
// into a fresh temporary folder (so "grants.json" and "agent-shelf.json" start absent), the
// system languages read as English, and the catalogue scans "<home>/Applications" only.
class ModelHarness {
public:
    ModelHarness();
    ~ModelHarness();

    FakePlatform platform;

    QString home() const { return m_home.path(); }
    QString appsRoot() const { return home() + QStringLiteral("/Applications"); }
    QString grantsFile() const;
    QString shelfFile() const;

    // "<appsRoot>/<name>.app" with an Info.plist of CFBundleName, the bundle id when given and the
    // extra entries (e.g. usage descriptions); its folder dates are set to `modified` when valid.
    QString makeApp(const QString &name, const QString &bundleID = {}, const QVariantMap &extraInfo = {},
                    const QDateTime &modified = {});

    // Writes the user's configuration copy: the built-in configuration as changed by `edit`.
    static void writeUserConfig(const std::function<void(QJsonObject &root)> &edit);

    // Creates the model with the fakes (queued executor unless told otherwise).
    AppModel &start(const QStringList &options = {}, Executor *executor = nullptr);
    AppModel &model() { return *m_model; }
    // Destroys the model; the fakes keep whatever work it left queued or scheduled.
    void releaseModel() { m_model.reset(); }
    // Starts the model and applies its first scan.
    AppModel &startScanned(const QStringList &options = {});

    // Runs queued background jobs and their results until none are left.
    void settle() { platform.executor.runAll(); }
    // Advances the manual clock and then settles what it started.
    void advance(double seconds);

    // The settings application runs and shows this one window (one list of "Name:on" or
    // "Name:off" rows); the model reads it at once, as a poll does, and applies the reading.
    void readSettingsWindow(const QString &title, const QStringList &rows);

    // Counts `changed()` and one published field's signal from now on.
    std::unique_ptr<QSignalSpy> spyChanged() const;

private:
    QTemporaryDir m_home;
    QByteArray m_previousHome;
    QByteArray m_previousDataHome;
    std::unique_ptr<AppModel> m_model;
};

// A settings window in the JSON element format: its title and one table per list, each row given
// as "Name:on" or "Name:off".
QJsonObject settingsWindowJson(const QString &title, const QList<QStringList> &lists);

// A bundle's Info.plist of string entries, as XML.
QByteArray xmlPropertyList(const QVariantMap &entries);

} // namespace velmora
