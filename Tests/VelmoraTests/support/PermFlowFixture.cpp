/*
 * Installs five apps, lets the caller edit the configuration and then starts the model, so the
 * first scan already finds all of them. Tests speak of apps by name, and paths() and names()
 * translate through pathOf in both directions.
 */
#include "PermFlowFixture.h"

#include <QJsonArray>

namespace velmora {

PermFlowFixture::PermFlowFixture(const std::function<void(QJsonObject &root)> &editConfig)
{
    pathOf.insert(QStringLiteral("ChatGPT"), harness.makeApp(QStringLiteral("ChatGPT"), QStringLiteral("com.openai.chat")));
    pathOf.insert(QStringLiteral("Claude"), harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude")));
    pathOf.insert(QStringLiteral("Codex"), harness.makeApp(QStringLiteral("Codex")));
    pathOf.insert(QStringLiteral("Notes"), harness.makeApp(QStringLiteral("Notes"), QStringLiteral("com.example.notes")));
    pathOf.insert(QStringLiteral("Tool"), harness.makeApp(QStringLiteral("Tool")));
    if (editConfig)
        ModelHarness::writeUserConfig(editConfig);
    harness.startScanned();
}

QStringList PermFlowFixture::paths(const QStringList &names) const
{
    QStringList result;
    // An unknown name yields an empty string rather than being skipped, so the result keeps the
    // length of the input.
    for (const QString &name : names)
        result.append(pathOf.value(name));
    return result;
}

QStringList PermFlowFixture::names(const QStringList &paths) const
{
    QStringList result;
    // A path that is not in pathOf stands for itself, so a failed comparison shows it.
    for (const QString &path : paths)
        result.append(pathOf.key(path, path));
    return result;
}

QStringList PermFlowFixture::names(const QList<InstalledApp> &apps) const
{
    QStringList result;
    for (const InstalledApp &app : apps)
        result.append(app.name);
    return result;
}

void PermFlowFixture::readSettingsWindow(const QString &title, const QStringList &rows)
{
    harness.platform.workspace.setSystemSettingsRunning(true);
    harness.platform.accessibility.setSettingsWindows(QJsonArray{settingsWindowJson(title, {rows})});
    // The application and its window must be in place before the poll, which reads them; settle()
    // then lets the outcome reach the model.
    harness.model().pollSystemSettingsNow();
    harness.settle();
}

} // namespace velmora
