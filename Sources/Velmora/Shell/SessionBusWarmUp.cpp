/*
 * Opens Qt's shared session bus connection on a second thread.
 */
#include "SessionBusWarmUp.h"

#include <QDBusConnection>

namespace velmora {

SessionBusWarmUp::SessionBusWarmUp()
    : m_thread([] { QDBusConnection::sessionBus(); })
{
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    // Destroying a std::thread that is still joinable would terminate the program.
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace velmora
