#include "SimulatedSettingsWindow.h"

#include "JsonAccessibilityElement.h"
#include "FileStamp.h"
#include "JsonObjectMembers.h"
#include "RegularFileReader.h"
#include "StrictJsonSyntax.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

namespace velmora {

namespace {

const QString settingsScheme = QStringLiteral("x-apple.systempreferences");

// Two edits within a time stamp's resolution look alike, so a file changed this shortly before it
// was read is read again until it is older; the accesses of one poll, this close together, share
// one reading of it.
constexpr qint64 settledMilliseconds = 2000;
constexpr qint64 onePollMilliseconds = 200;

// Text nested deeper goes to Qt's reader, whose own nesting limit decides whether it is a fixture.
constexpr int quickReadDepth = 512;

std::optional<bool> explicitBool(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

} // namespace

struct SimulatedSettingsWindow::Fixture {
    bool trusted = true;
    bool trustOnPrompt = true;
    std::optional<bool> running;  // absent: running once a link launched it
    bool launchOnOpen = true;
    bool refuseLinks = false;

    // The panes and the fixed window, parsed from the text when a pane is first read: on the
    // reading's thread, not on the one that asks for trust every second.
    QJsonObject panes() const { return document().value(QStringLiteral("panes")).toObject(); }
    std::optional<QJsonObject> window() const
    {
        const QJsonValue window = document().value(QStringLiteral("window"));
        return window.isObject() ? std::optional<QJsonObject>(window.toObject()) : std::nullopt;
    }

    // None for anything but a JSON object.
    static std::optional<Fixture> parse(const QByteArray &json)
    {
        // Well-formed text gives its flags straight from its top level, in the walk that checks
        // it; the rest waits.
        const StrictJsonSyntax::Checked checked = StrictJsonSyntax::checkAndReadMembers(json, quickReadDepth);
        if (const auto &members = checked.members) {
            Fixture fixture;
            fixture.m_text = json;
            const auto flag = [&](const char *key) { return JsonObjectMembers::lastBool(*members, key); };
            fixture.setFlags(flag("trusted"), flag("trustOnPrompt"), flag("running"), flag("launchOnOpen"),
                             flag("refuseLinks"));
            return fixture;
        }
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject())
            return std::nullopt;
        const QJsonObject root = document.object();
        Fixture fixture;
        fixture.m_document = root;
        const auto flag = [&](const char *key) { return explicitBool(root, QString::fromLatin1(key)); };
        fixture.setFlags(flag("trusted"), flag("trustOnPrompt"), flag("running"), flag("launchOnOpen"), flag("refuseLinks"));
        return fixture;
    }

private:
    void setFlags(std::optional<bool> trustedFlag, std::optional<bool> trustOnPromptFlag, std::optional<bool> runningFlag,
                  std::optional<bool> launchOnOpenFlag, std::optional<bool> refuseLinksFlag)
    {
        trusted = trustedFlag.value_or(trusted);
        trustOnPrompt = trustOnPromptFlag.value_or(trustOnPrompt);
        running = runningFlag;
        launchOnOpen = launchOnOpenFlag.value_or(launchOnOpen);
        refuseLinks = refuseLinksFlag.value_or(refuseLinks);
    }

    // Called with the window's lock held.
    const QJsonObject &document() const
    {
        if (!m_document)
            m_document = QJsonDocument::fromJson(m_text).object();
        return *m_document;
    }

    QByteArray m_text;
    mutable std::optional<QJsonObject> m_document;
};

// The file as last read, and the element tree last built from it.
struct SimulatedSettingsWindow::CachedFixture {
    FileStamp stamp;
    bool settled = false;            // old enough when read for its stamp to tell every later edit
    QElapsedTimer sinceRead;
    std::optional<Fixture> fixture;  // none: the content is no fixture
    bool hasElement = false;
    std::optional<QString> elementAnchor;  // the pane the element was built for
    AccessibilityElement element;
};

SimulatedSettingsWindow::SimulatedSettingsWindow(QString fixturePath)
    : m_fixturePath(std::move(fixturePath))
{
}

SimulatedSettingsWindow::~SimulatedSettingsWindow() = default;

std::unique_ptr<SimulatedSettingsWindow> SimulatedSettingsWindow::fromEnvironment()
{
    const QString path = qEnvironmentVariable("VELMORA_SIMULATED_SETTINGS");
    if (path.isEmpty())
        return nullptr;
    return std::make_unique<SimulatedSettingsWindow>(path);
}

const SimulatedSettingsWindow::Fixture *SimulatedSettingsWindow::currentFixture()
{
    if (m_cache && (m_cache->settled || m_cache->sinceRead.elapsed() < onePollMilliseconds)
        && FileStamp::ofPath(m_fixturePath) == m_cache->stamp)
        return m_cache->fixture ? &*m_cache->fixture : nullptr;
    // A pipe or device in its place is never waited on; an oversized file is not read whole.
    const RegularFileReader::Result file = RegularFileReader::read(m_fixturePath, maxFixtureBytes);
    if (!file.isRead()) {
        m_cache.reset();
        return nullptr;
    }
    auto cache = std::make_unique<CachedFixture>();
    // The old tree is freed by the next building of one, off the thread that polls trust.
    m_retired = std::move(m_cache);
    cache->sinceRead.start();
    cache->stamp = file.stamp;
    // The change time, which no one can set back.
    const qint64 changed = file.stamp.changeSeconds * 1000 + file.stamp.changeNanoseconds / 1000000;
    cache->settled = QDateTime::currentMSecsSinceEpoch() - changed >= settledMilliseconds;
    cache->fixture = Fixture::parse(file.data);
    m_cache = std::move(cache);
    return m_cache->fixture ? &*m_cache->fixture : nullptr;
}

bool SimulatedSettingsWindow::isTrusted(const Fixture &fixture) const
{
    return fixture.trusted || m_trustGrantedByPrompt;
}

bool SimulatedSettingsWindow::isRunning(const Fixture &fixture) const
{
    return fixture.running.value_or(m_launchedByLink);
}

bool SimulatedSettingsWindow::isTrusted()
{
    QMutexLocker locker(&m_mutex);
    const Fixture *fixture = currentFixture();
    return fixture && isTrusted(*fixture);
}

bool SimulatedSettingsWindow::requestTrust(bool prompt)
{
    QMutexLocker locker(&m_mutex);
    const Fixture *fixture = currentFixture();
    if (!fixture)
        return false;
    if (prompt && fixture->trustOnPrompt)
        m_trustGrantedByPrompt = true;
    return isTrusted(*fixture);
}

bool SimulatedSettingsWindow::isRunning()
{
    QMutexLocker locker(&m_mutex);
    const Fixture *fixture = currentFixture();
    return fixture && isRunning(*fixture);
}

bool SimulatedSettingsWindow::openLink(const QUrl &url)
{
    if (!isSettingsLink(url))
        return false;
    QMutexLocker locker(&m_mutex);
    const Fixture *fixture = currentFixture();
    if (!fixture || fixture->refuseLinks)
        return false;
    m_lastAcceptedAnchor = paneAnchor(url);
    if (fixture->launchOnOpen)
        m_launchedByLink = true;
    return true;
}

AccessibilityElement SimulatedSettingsWindow::applicationElement()
{
    QMutexLocker locker(&m_mutex);
    const Fixture *fixture = currentFixture();
    if (!fixture || !isTrusted(*fixture) || !isRunning(*fixture))
        return {};

    if (m_cache->hasElement && m_cache->elementAnchor == m_lastAcceptedAnchor)
        return m_cache->element;
    m_retired.reset();
    // The front window: the fixed one, else the pane the last accepted link showed.
    QJsonArray windows;
    if (const std::optional<QJsonObject> window = fixture->window()) {
        windows.append(*window);
    } else if (m_lastAcceptedAnchor) {
        const QJsonValue pane = fixture->panes().value(*m_lastAcceptedAnchor);
        if (pane.isObject())
            windows.append(pane);
    }
    m_cache->element = JsonAccessibilityElement::fromJson(applicationJson(windows));
    m_cache->hasElement = true;
    m_cache->elementAnchor = m_lastAcceptedAnchor;
    return m_cache->element;
}

QJsonObject SimulatedSettingsWindow::applicationJson(const QJsonArray &windows)
{
    return QJsonObject{
        {QStringLiteral("AXRole"), QStringLiteral("AXApplication")},
        {QStringLiteral("AXTitle"), QStringLiteral("System Settings")},
        {QStringLiteral("AXWindows"), windows},
    };
}

std::optional<QString> SimulatedSettingsWindow::lastAcceptedAnchor()
{
    QMutexLocker locker(&m_mutex);
    return m_lastAcceptedAnchor;
}

bool SimulatedSettingsWindow::isSettingsLink(const QUrl &url)
{
    return url.isValid() && url.scheme().compare(settingsScheme, Qt::CaseInsensitive) == 0;
}

QString SimulatedSettingsWindow::paneAnchor(const QUrl &url)
{
    // Split while still encoded, so that an encoded "?" or "&" inside the anchor stays its text.
    const QString text = url.toString(QUrl::FullyEncoded | QUrl::RemoveFragment);
    const qsizetype question = text.lastIndexOf(QLatin1Char('?'));
    if (question < 0)
        return {};
    const QString tail = text.mid(question + 1);
    if (tail.contains(QLatin1Char('='))) {
        const QUrlQuery items(tail);
        for (const QString &key : {QStringLiteral("anchor"), QStringLiteral("path")}) {
            if (items.hasQueryItem(key))
                return items.queryItemValue(key, QUrl::FullyDecoded);
        }
    }
    return QUrl::fromPercentEncoding(tail.toUtf8());
}

} // namespace velmora
