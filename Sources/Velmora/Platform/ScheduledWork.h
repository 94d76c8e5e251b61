#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace velmora {

// The handle of work given to a Scheduler. Copies share one state; dropping every copy does not
// cancel the work (fire-and-forget is the common case). Main thread only.
class ScheduledWork {
public:
    ScheduledWork() = default;  // names no work; cancel() does nothing

    // Keeps the work from running again (a repeating tick stops); harmless when it already ran.
    void cancel()
    {
        if (!m_state || m_state->cancelled)
            return;
        m_state->cancelled = true;
        if (m_state->onCancel)
            std::exchange(m_state->onCancel, {})();
    }
    bool isCancelled() const { return m_state && m_state->cancelled; }
    bool isValid() const { return bool(m_state); }

    // For Scheduler implementations: a live handle, and what cancelling must also release.
    static ScheduledWork create(std::function<void()> onCancel = {})
    {
        ScheduledWork work;
        work.m_state = std::make_shared<State>();
        work.m_state->onCancel = std::move(onCancel);
        return work;
    }

private:
    struct State {
        bool cancelled = false;
        std::function<void()> onCancel;
    };
    std::shared_ptr<State> m_state;
};

} // namespace velmora
