// The start-up benchmark's yardstick: a bare Qt window of the application window's size, with the
// same first-frame probe. Run by bench_startup, not by hand.
#include "FirstFrameProbe.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(argc > 2 ? atoi(argv[1]) : 820, argc > 2 ? atoi(argv[2]) : 600);
    velmora::FirstFrameProbe::installIfRequested(window);
    window.show();
    return app.exec();
}
