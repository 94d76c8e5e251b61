// A bare window of another process that takes URL drops, for the real-drag test.
// Usage: drop_target_helper X Y WIDTH HEIGHT. Prints "READY" once shown, then one line per drop:
// "DROP <count> <encoded URL>...".

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <QWindow>
#include <cstdio>

namespace {

class DropTargetWindow : public QWidget {
public:
    DropTargetWindow() { setAcceptDrops(true); }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (event->mimeData()->hasUrls())
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        const QList<QUrl> urls = event->mimeData()->urls();
        QByteArray line = "DROP " + QByteArray::number(urls.size());
        for (const QUrl &url : urls)
            line += ' ' + url.toEncoded();
        std::printf("%s\n", line.constData());
        std::fflush(stdout);
        event->acceptProposedAction();
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: drop_target_helper X Y WIDTH HEIGHT\n");
        return 2;
    }
    DropTargetWindow window;
    window.setGeometry(args[1].toInt(), args[2].toInt(), args[3].toInt(), args[4].toInt());
    window.show();
    // Ready once the window is on the screen, so a drag can find it.
    QTimer readiness;
    QObject::connect(&readiness, &QTimer::timeout, [&] {
        if (!window.windowHandle() || !window.windowHandle()->isExposed())
            return;
        readiness.stop();
        std::printf("READY\n");
        std::fflush(stdout);
    });
    readiness.start(50);
    return app.exec();
}
