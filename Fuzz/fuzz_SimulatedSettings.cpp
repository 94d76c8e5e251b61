// A fixture of the simulated settings window of any content, read through the settings reader as
// the app polls it: before any link, after a prompt for trust, and after a link to each of its
// first panes. The flags it gives are checked against a full reading of the JSON.
#include "FuzzInput.h"
#include "LinuxAccessibility.h"
#include "LinuxWorkspace.h"
#include "PresetStore.h"
#include "ScratchFolder.h"
#include "SimulatedSettingsWindow.h"
#include "SystemSettingsReader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace velmora;

namespace {

const std::optional<PresetConfig> &bundledConfig()
{
    static const std::optional<PresetConfig> config = PresetStore::loadBundled();
    return config;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzz::wholeInput(data, size);
    const QString fixture = fuzz::ScratchFolder::fresh() + QStringLiteral("/settings.json");
    fuzz::ScratchFolder::write(fixture, bytes);

    // Its flags, read from the top level alone, are what a full reading of the document says.
    if (bytes.size() <= SimulatedSettingsWindow::maxFixtureBytes) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
        const bool isFixture = error.error == QJsonParseError::NoError && document.isObject();
        const QJsonValue trusted = document.object().value(QStringLiteral("trusted"));
        const QJsonValue running = document.object().value(QStringLiteral("running"));
        SimulatedSettingsWindow fresh(fixture);
        if (fresh.isTrusted() != (isFixture && (!trusted.isBool() || trusted.toBool()))
            || fresh.isRunning() != (isFixture && running.isBool() && running.toBool()))
            __builtin_trap();
    }

    SimulatedSettingsWindow window(fixture);
    LinuxAccessibility accessibility(&window);
    LinuxWorkspace workspace(nullptr, &window);
    SystemSettingsReader::readCurrentPane(accessibility, workspace, std::nullopt);
    accessibility.requestTrust(true);
    SystemSettingsReader::readCurrentPane(accessibility, workspace, bundledConfig());

    const QStringList anchors = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("panes")).toObject().keys();
    for (const QString &anchor : anchors.mid(0, 4)) {
        workspace.openUrl(QUrl(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?") + anchor));
        SystemSettingsReader::readCurrentPane(accessibility, workspace, bundledConfig());
    }
    return 0;
}
