#include "CoalescedSync.h"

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
}

} // namespace velmora
