#include "ThreadPoolExecutor.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace velmora {

ThreadPoolExecutor::ThreadPoolExecutor() = default;

ThreadPoolExecutor::~ThreadPoolExecutor()
{
    m_pool.waitForDone();
}

void ThreadPoolExecutor::runInBackground(Priority priority, Job job)
{
    // A higher number is taken from the queue first.
    m_pool.start(std::move(job), priority == Priority::UserInitiated ? 1 : 0);
}

void ThreadPoolExecutor::runOnMainThread(const QPointer<QObject> &context, Job work)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app,
        [context, work = std::move(work)] {
            if (context)
                work();
        },
        Qt::QueuedConnection);
}

void ThreadPoolExecutor::waitForBackgroundJobs()
{
    m_pool.waitForDone();
}

} // namespace velmora
