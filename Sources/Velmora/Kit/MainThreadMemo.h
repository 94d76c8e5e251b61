#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QThread>

namespace velmora {

// Whether this is the thread widgets paint on, the only one a MainThreadMemo may be used from.
inline bool onMainThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// What painting works out again and again (a text's advance, its shaping), remembered by key on the
// main thread: made once, and forgotten whole when full rather than growing without bound. Other
// threads work the value out afresh.
template <typename Key, typename Value>
class MainThreadMemo {
public:
    explicit MainThreadMemo(qsizetype capacity) : m_capacity(capacity) {}

    // Valid until the next call.
    template <typename Make>
    const Value &get(const Key &key, Make make)
    {
        if (const auto found = m_values.constFind(key); found != m_values.cend())
            return *found;
        if (m_values.size() >= m_capacity)
            m_values.clear();
        return *m_values.emplace(key, make());
    }

private:
    QHash<Key, Value> m_values;
    qsizetype m_capacity;
};

} // namespace velmora
