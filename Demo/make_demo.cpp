// Makes the demo home: sample application bundles (Info.plist with usage descriptions, an .icns
// icon drawn here, a tiny executable script) and the fixture of the simulated settings window.
// Usage: make_demo <output folder>. Only ever writes inside that folder.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>

#include <cstdio>

namespace {

// One sample application; its name also decides the bundle folder, the script's file name and the
// letter on the icon.
struct DemoApp {
    QString name;
    QString bundleIdentifier;
    QColor colour;
    QList<std::pair<QString, QString>> usage;  // Info.plist key, text
};

// Some names appear again as row labels in settingsFixture, so a renamed application must be
// renamed there too. An empty usage list gives an Info.plist without usage descriptions.
const QList<DemoApp> demoApps = {
    {"Claude", "com.anthropic.claudefordesktop", QColor(0xd9, 0x77, 0x57),
     {{"NSAppleEventsUsageDescription", "Claude controls other apps when you ask it to."},
      {"NSMicrophoneUsageDescription", "Claude listens when you dictate a message."}}},
    {"ChatGPT", "com.openai.chat", QColor(0x10, 0xa3, 0x7f),
     {{"NSMicrophoneUsageDescription", "ChatGPT uses the microphone for voice conversations."},
      {"NSScreenCaptureUsageDescription", "ChatGPT looks at your screen when you share it."}}},
    {"Codex", "com.openai.codex", QColor(0x3b, 0x5b, 0xdb),
     {{"NSAppleEventsUsageDescription", "Codex runs commands in your terminal."}}},
    {"Cursor", "com.todesktop.230313mzl4w4u92", QColor(0x44, 0x44, 0x50),
     {{"NSDocumentsFolderUsageDescription", "Cursor opens projects in your Documents folder."}}},
    {"Ollama", "com.electron.ollama", QColor(0x8a, 0x8f, 0x98), {}},
    {"Warp", "dev.warp.Warp-Stable", QColor(0x01, 0xa4, 0xff),
     {{"NSAppleEventsUsageDescription", "Warp automates other apps from your scripts."}}},
    {"Photo Lab", "com.example.photolab", QColor(0xe0, 0xa1, 0x2b),
     {{"NSPhotoLibraryUsageDescription", "Photo Lab edits pictures from your library."},
      {"NSCameraUsageDescription", "Photo Lab takes pictures with the camera."}}},
    {"Notes Pad", "com.example.notespad", QColor(0xf2, 0xc9, 0x4c), {}},
};

// The HTML escapes for the two angle brackets, the ampersand and the double quote are also valid
// XML, so the result can stand in a plist string.
QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Collects the key and string pairs in the order they are added, then puts them into the fixed
// plist frame in one step.
QByteArray infoPlist(const DemoApp &app, const QString &executable)
{
    QString entries;
    auto add = [&](const QString &key, const QString &value) {
        // Both texts go into one arg() call, which fills the places at once; with two chained
        // calls, a "%2" inside the key would be taken for a place to fill.
        entries += QStringLiteral("\t<key>%1</key>\n\t<string>%2</string>\n").arg(xmlEscaped(key), xmlEscaped(value));
    };
    add("CFBundleName", app.name);
    add("CFBundleDisplayName", app.name);
    add("CFBundleIdentifier", app.bundleIdentifier);
    // Must equal the script's file name in Contents/MacOS; makeBundle passes the same string to
    // both.
    add("CFBundleExecutable", executable);
    // Given without its suffix; it refers to the AppIcon.icns that makeBundle writes into
    // Resources.
    add("CFBundleIconFile", "AppIcon");
    add("CFBundlePackageType", "APPL");
    add("CFBundleShortVersionString", "1.0");
    add("CFBundleVersion", "1");
    for (const auto &[key, text] : app.usage)
        add(key, text);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                          "<plist version=\"1.0\">\n<dict>\n%1</dict>\n</plist>\n")
        .arg(entries)
        .toUtf8();
}

// Draws a rounded tile in the application's colour with the first letter of its name. Drawing text
// needs the font system, so main creates the QGuiApplication first.
QImage iconImage(const DemoApp &app)
{
    constexpr int size = 512;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A tenth of the picture stays clear on each side: the tile starts at 51.2 and is 409.6 wide,
    // and the letter is set at 215 pixels.
    const QRectF tile(size * 0.1, size * 0.1, size * 0.8, size * 0.8);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, app.colour.lighter(125));
    fill.setColorAt(1, app.colour.darker(130));
    QPainterPath shape;
    shape.addRoundedRect(tile, size * 0.18, size * 0.18);
    painter.fillPath(shape, fill);
    QFont font;
    font.setPixelSize(int(size * 0.42));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(QColor(255, 255, 255, 235));
    painter.drawText(tile, Qt::AlignCenter, app.name.left(1));
    return image;
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a failure returns false
// and leaves an earlier file at the path as it was. The folder must already exist.
bool writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

// Stops at the first step that fails and leaves what was already written. Running it again over an
// existing bundle replaces its files.
bool makeBundle(const QString &applications, const DemoApp &app)
{
    const QString bundle = applications + '/' + app.name + QStringLiteral(".app");
    // remove() edits the string in place, so it works on a copy: "Photo Lab" keeps its space in
    // the bundle's name and becomes PhotoLab for the script.
    const QString executable = QString(app.name).remove(' ');
    QDir dir;
    if (!dir.mkpath(bundle + "/Contents/MacOS") || !dir.mkpath(bundle + "/Contents/Resources"))
        return false;
    if (!writeFile(bundle + "/Contents/Info.plist", infoPlist(app, executable)))
        return false;
    const QString script = bundle + "/Contents/MacOS/" + executable;
    if (!writeFile(script, QStringLiteral("#!/bin/sh\necho \"%1 (demo) started\"\n").arg(app.name).toUtf8()))
        return false;
    // Mode 755, set after the script is saved because a newly written file is not executable.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    QImageWriter icon(bundle + "/Contents/Resources/AppIcon.icns", "icns");
    if (!icon.write(iconImage(app))) {
        std::fprintf(stderr, "make_demo: icon of %s: %s\n", qPrintable(app.name), qPrintable(icon.errorString()));
        return false;
    }
    return true;
}

// One table row as the accessibility tree describes it: a label whose value is a string, next to a
// switch whose value is a boolean.
QJsonObject row(const QString &name, bool on)
{
    return QJsonObject{{"AXRole", "AXRow"},
                       {"AXChildren", QJsonArray{QJsonObject{{"AXRole", "AXStaticText"}, {"AXValue", name}},
                                                 QJsonObject{{"AXRole", "AXSwitch"}, {"AXValue", on}}}}};
}

// Wraps each list of rows in its own table and puts all the tables into one group inside a
// standard window, so two lists become two tables side by side in the tree.
QJsonObject pane(const QString &title, const QList<QJsonArray> &lists)
{
    QJsonArray children;
    for (const QJsonArray &rows : lists)
        children.append(QJsonObject{{"AXRole", "AXTable"}, {"AXRows", rows}});
    return QJsonObject{{"AXRole", "AXWindow"},
                       {"AXSubrole", "AXStandardWindow"},
                       {"AXTitle", title},
                       {"AXChildren", QJsonArray{QJsonObject{{"AXRole", "AXGroup"}, {"AXChildren", children}}}}};
}

// Describes the simulated settings window as JSON, with the panes keyed by identifier. The screen
// capture pane has two tables that share one application name, so there a label alone does not
// identify a row.
QByteArray settingsFixture()
{
    QJsonObject panes;
    panes["Privacy_Accessibility"] =
        pane("Accessibility", {QJsonArray{row("Claude", true), row("Codex", false), row("Warp", true)}});
    panes["Privacy_ScreenCapture"] = pane("Screen & System Audio Recording",
                                          {QJsonArray{row("ChatGPT", false), row("Claude", true)},
                                           QJsonArray{row("ChatGPT", false)}});
    // No "running": the settings window runs once a link opens it (a "running" of its own would win).
    const QJsonObject fixture{{"trusted", true}, {"trustOnPrompt", true}, {"launchOnOpen", true},
                              {"refuseLinks", false}, {"panes", panes}};
    return QJsonDocument(fixture).toJson(QJsonDocument::Indented);
}

} // namespace

// Returns 2 for wrong usage, 1 when the demo home could not be written and 0 on success.
int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    // The program's own name counts as the first argument, so exactly one folder makes two.
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: make_demo <output folder>\n");
        return 2;
    }
    const QString root = QDir(arguments.at(1)).absolutePath();
    const QString applications = root + "/home/Applications";
    bool ok = QDir().mkpath(applications);
    // Because ok is tested first, nothing more is created in this loop or in the steps that extend
    // ok below once one of them has failed.
    for (const char *folder : {"/home/.config", "/home/.local/share", "/home/.cache", "/runtime"})
        ok = ok && QDir().mkpath(root + folder);
    // Owner only, mode 700, which is what the XDG base directory rules ask of a runtime folder.
    QFile::setPermissions(root + "/runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    for (const DemoApp &demoApp : demoApps)
        ok = ok && makeBundle(applications, demoApp);
    ok = ok && writeFile(root + "/settings.json", settingsFixture());
    if (!ok) {
        std::fprintf(stderr, "make_demo: could not write the demo home in %s\n", qPrintable(root));
        return 1;
    }
    // The cast gives printf the exact type that %lld expects, since the width of Qt's size type
    // depends on the platform.
    std::printf("make_demo: %lld apps in %s\n", qlonglong(demoApps.size()), qPrintable(applications));
    return 0;
}
