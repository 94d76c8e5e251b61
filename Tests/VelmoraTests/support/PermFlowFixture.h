#pragma once

#include "ModelHarness.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace velmora {

// The by-permission screens' fixture: three agents (ChatGPT and Claude by bundle id, Codex by
// name), an app with a bundle id that is no agent (Notes) and one without any (Tool).
class PermFlowFixture {
public:
    // `editConfig`, when given, changes the user's configuration copy before the model starts.
    explicit PermFlowFixture(const std::function<void(QJsonObject &root)> &editConfig = {});

    ModelHarness harness;
    QHash<QString, QString> pathOf;  // name -> bundle path

    AppModel &model() { return harness.model(); }
    QStringList paths(const QStringList &names) const;
    // The names of the apps at these paths (or of these apps), in the given order.
    QStringList names(const QStringList &paths) const;
    QStringList names(const QList<InstalledApp> &apps) const;

    // One reading of a settings window titled `title` whose one list holds `rows` ("Name:on").
    void readSettingsWindow(const QString &title, const QStringList &rows);
};

} // namespace velmora
