#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace velmora {

// The font system's set-up, done on a thread of its own while the application starts: reading
// the system's font configuration and caches begins before the application object exists (it
// needs none), and once applicationReady() says it exists, the interface type is looked up with
// its fallbacks. The first text the window measures then finds both done instead of doing them on
// the main thread. Make one at the start of main.
class FontWarmUp {
public:
    // Ends the warm-up when it goes: keep it while the application object lives, not longer.
    class ApplicationScope {
    public:
        explicit ApplicationScope(FontWarmUp &warmUp) : m_warmUp(warmUp) {}
        ~ApplicationScope() { m_warmUp.finish(); }
        ApplicationScope(const ApplicationScope &) = delete;
        ApplicationScope &operator=(const ApplicationScope &) = delete;

    private:
        FontWarmUp &m_warmUp;
    };

    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp &) = delete;
    FontWarmUp &operator=(const FontWarmUp &) = delete;

    // Call on the main thread once the QApplication exists.
    [[nodiscard]] ApplicationScope applicationReady();

private:
    // Waits for the thread; the second part is skipped when the application never was ready.
    void finish();

    std::mutex m_lock;
    std::condition_variable m_ready;
    bool m_applicationReady = false;
    bool m_abandoned = false;  // destroyed before the application was ready
    std::thread m_thread;
};

} // namespace velmora
