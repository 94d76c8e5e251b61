// Saves a picture of one X11 window (by id), or of the whole screen with id 0, as a PNG.
// Usage: grab_window <window id> <output.png>. Used by tools/screenshots.sh under Xvfb.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool ok = false;
    const WId window = arguments.size() == 3 ? WId(arguments.at(1).toULongLong(&ok, 0)) : 0;
    if (!ok) {
        std::fprintf(stderr, "usage: grab_window <window id> <output.png>\n");
        return 2;
    }
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen ? screen->grabWindow(window) : QPixmap();
    if (picture.isNull() || !picture.save(arguments.at(2), "PNG")) {
        std::fprintf(stderr, "grab_window: could not grab window %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    return 0;
}
