#pragma once

#include <thread>

namespace velmora {

// The connection to the desktop's session bus, made on a thread of its own as soon as the
// application object exists. The first accessible name a widget is given starts the platform's
// accessibility bridge, which waits for that connection (where no session bus runs, for a bus
// started on demand); begun early, the window's construction finds it made instead of waiting
// for it on the main thread. Make one right after the QApplication; it waits for its thread when
// it goes.
class SessionBusWarmUp {
public:
    SessionBusWarmUp();
    ~SessionBusWarmUp();
    SessionBusWarmUp(const SessionBusWarmUp &) = delete;
    SessionBusWarmUp &operator=(const SessionBusWarmUp &) = delete;

private:
    std::thread m_thread;
};

} // namespace velmora
