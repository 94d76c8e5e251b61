#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>

namespace velmora {

// Drives every Qt animation (the kit's eased values included) on a manual clock while it lives:
// nothing moves until the test advances time, so a test can look at a motion halfway through.
class ManualAnimationClock final : public QAnimationDriver {
public:
    ManualAnimationClock() { install(); }
    ~ManualAnimationClock() override { uninstall(); }

    // Starts the animations begun since the last call (Qt starts them from the event loop) and
    // lets layouts settle (nested layouts pass their requests on one posted event at a time),
    // then moves the animations on by `seconds`.
    void advance(double seconds)
    {
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::processEvents();
        m_now += qRound64(seconds * 1000);
        if (isRunning())
            QAnimationDriver::advance();
    }

    qint64 elapsed() const override { return m_now - m_startedAt; }

protected:
    void start() override
    {
        m_startedAt = m_now;
        QAnimationDriver::start();
    }

private:
    qint64 m_now = 0;
    qint64 m_startedAt = 0;
};

} // namespace velmora
