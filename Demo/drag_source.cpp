// A small window that starts a drag of one file when pressed, so that tools/screenshots.sh can
// show a real file drag hovering over the app under Xvfb (driven with xdotool).
// Usage: drag_source <file> <x> <y>: the window shows at (x, y) on the screen, titled "drag source".
#include <QApplication>
#include <QDrag>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>

#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    explicit DragSource(const QString &path) : m_path(path)
    {
        setWindowTitle(QStringLiteral("drag source"));
        setFixedSize(120, 80);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        auto *data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(m_path)});
        auto *drag = new QDrag(this);
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction | Qt::LinkAction);
    }

private:
    QString m_path;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    bool xOK = false, yOK = false;
    const int x = arguments.size() == 4 ? arguments.at(2).toInt(&xOK) : 0;
    const int y = arguments.size() == 4 ? arguments.at(3).toInt(&yOK) : 0;
    if (!xOK || !yOK || !QFileInfo::exists(arguments.at(1))) {
        std::fprintf(stderr, "usage: drag_source <existing file> <x> <y>\n");
        return 2;
    }
    DragSource source(QFileInfo(arguments.at(1)).absoluteFilePath());
    source.move(x, y);
    source.show();
    return app.exec();
}
