// One launch of the application's single-instance claim, for the racing test. Arguments: the
// socket key, this launch's document and the wall-clock time (ms since the epoch) at which to
// claim, so that several launches claim at the same moment. Prints "handed off", or "primary"
// and then "received <documents>" for each later launch, quitting after the first or after 5 s.
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QThread>
#include <QTimer>
#include <cstdio>

using namespace velmora;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    const qint64 claimAt = arguments.at(3).toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < claimAt)
        QThread::usleep(200);

    SingleInstance instance(arguments.at(1));
    if (!instance.claimOrHandOff({arguments.at(2)})) {
        std::printf("handed off\n");
        return 0;
    }
    std::printf("primary\n");
    std::fflush(stdout);
    QObject::connect(&instance, &SingleInstance::documentsReceived, &app, [&app](const QStringList &documents) {
        std::printf("received %s\n", qPrintable(documents.join(u',')));
        app.quit();
    });
    QTimer::singleShot(5000, &app, &QCoreApplication::quit);
    return app.exec();
}
