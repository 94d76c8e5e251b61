#pragma once

#include "AppLanguage.h"

#include <QByteArray>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A throw-away resource bundle (its own "presets.json" and string tables) and application-support
// folder. While it lives, the text lookup, the preset store and the built-in cache point at it;
// the current language is English. Destroying it restores the real locations.
class PresetFixture {
public:
    PresetFixture();
    ~PresetFixture();
    PresetFixture(const PresetFixture &) = delete;
    PresetFixture &operator=(const PresetFixture &) = delete;

    QString rootFolder() const { return m_root.path(); }
    QString bundleFolder() const;
    QString bundledConfigPath() const;
    QString appSupportFolder() const;

    // Each write forgets the cache it affects.
    void writeBundledConfig(const QByteArray &document);
    void writeBundledConfig(const QJsonObject &config) { writeBundledConfig(encode(config)); }
    void writeStrings(velmora::AppLanguage language, const QMap<QString, QString> &entries);
    void writeUserConfig(const QByteArray &document);

    static QByteArray encode(const QJsonObject &object);
    static QByteArray readFile(const QString &path);
    // A small valid configuration: permissions "accessibility" and "camera", presets "agent" and
    // "minimal", one known app and agent patterns.
    static QJsonObject sampleConfig();

private:
    void resetCaches();

    QTemporaryDir m_root;
    QByteArray m_previousDataHome;
};
