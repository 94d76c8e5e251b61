#include "CoalescedSync.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace velmora {

CoalescedSync::CoalescedSync(QObject *owner, std::function<void()> sync) : QObject(owner), m_sync(std::move(sync)) {}

void CoalescedSync::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_pending)
            run();
    });
}

void CoalescedSync::flush()
{
    if (m_pending)
        run();
}

void CoalescedSync::run()
{
    m_pending = false;
    m_sync();
    // The screen is laid out whole before it is next painted: its nested layouts would otherwise
    // settle over several turns of the event loop, each painted apart.
    for (int depth = 0; depth < 4; ++depth)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace velmora
