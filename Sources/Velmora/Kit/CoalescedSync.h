#pragma once

#include <QObject>
#include <functional>

namespace velmora {

// A screen's sync, run once in the next turn of the event loop however many changes asked for
// it in this one. Lives as long as its owner.
class CoalescedSync final : public QObject {
    Q_OBJECT
public:
    CoalescedSync(QObject *owner, std::function<void()> sync);

    void schedule();
    // Runs a scheduled sync now (a key press that needs the state of the last change).
    void flush();
    bool isPending() const { return m_pending; }

private:
    void run();

    std::function<void()> m_sync;
    bool m_pending = false;
};

} // namespace velmora
