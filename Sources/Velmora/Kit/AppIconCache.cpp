/*
 * Keeps rendered application icons in memory and fills gaps either on the calling thread (icon) or
 * on a pool of one worker thread (request, prewarm). A background job renders without holding the
 * mutex, stores the image, then has the notifier announce the path on its own thread. The mutex
 * covers the cache and the record of queued paths. Stopping is final: once the flag is set, no
 * further background job is queued.
 */
#include "AppIconCache.h"

#include "AppBundleIcon.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace velmora {

namespace {
void stopSharedBackgroundWork()
{
    AppIconCache::shared().stopBackgroundWork();
}
} // namespace

AppIconCache &AppIconCache::shared()
{
    static AppIconCache instance;
    static const bool hooked = [] {
        // Worker threads must not outlive the application object they decode with: stop them when
        // the event loop quits, and at the latest when the application object goes (a program
        // that never ran exec() gets no aboutToQuit).
        if (auto *app = QCoreApplication::instance()) {
            QObject::connect(app, &QCoreApplication::aboutToQuit, app, [] { instance.stopBackgroundWork(); });
            qAddPostRoutine(stopSharedBackgroundWork);
        }
        return true;
    }();
    Q_UNUSED(hooked);
    return instance;
}

AppIconCache::AppIconCache(int capacity)
    : m_capacity(qMax(1, capacity)), m_cache(qMax(1, capacity)), m_notifier(std::make_unique<AppIconNotifier>())
{
    m_pool.setMaxThreadCount(1);  // one low-priority renderer
    m_pool.setThreadPriority(QThread::LowPriority);
}

AppIconCache::~AppIconCache()
{
    stopBackgroundWork();
}

std::optional<QImage> AppIconCache::cached(const QString &path) const
{
    QMutexLocker locker(&m_mutex);
    // A lookup also marks the entry as recently used, so even this const method needs the lock.
    // The image is copied before unlocking, because another thread's insert may evict the entry
    // and free it.
    if (const QImage *image = m_cache.object(path))
        return *image;
    return std::nullopt;
}

QImage AppIconCache::icon(const QString &path)
{
    if (auto image = cached(path))
        return *image;
    // Rendered outside the lock, so two threads missing the same path may both render it; the
    // later store replaces the earlier one.
    const QImage rendered = rasterizeIcon(path, iconPixelSize);
    store(path, rendered);
    return rendered;
}

void AppIconCache::prewarm(const QStringList &paths)
{
    // More than the cache keeps would push out the first ones again: decoded for nothing.
    for (qsizetype i = 0; i < qMin<qsizetype>(paths.size(), m_capacity); ++i)
        renderInBackground(paths.at(i), prepared);
}

void AppIconCache::request(const QString &path)
{
    renderInBackground(path, asked);
}

void AppIconCache::renderInBackground(const QString &path, Priority priority)
{
    if (m_stopping)
        return;
    {
        QMutexLocker locker(&m_mutex);
        if (m_cache.contains(path))
            return;
        // A path waiting as prepared (0) and then asked for (1) gets a second job that overtakes
        // the first. Whichever job runs later finds the icon cached and returns without a signal.
        const auto queued = m_queued.constFind(path);
        if (queued != m_queued.cend() && *queued >= priority)
            return;
        m_queued.insert(path, priority);
    }
    m_pool.start(
        [this, path, priority] {
            {
                QMutexLocker locker(&m_mutex);
                if (m_queued.value(path, prepared) == priority)
                    m_queued.remove(path);
                if (m_stopping || m_cache.contains(path))
                    return;
            }
            store(path, rasterizeIcon(path, iconPixelSize));
            AppIconNotifier *notifier = m_notifier.get();
            // Posted after the store, so a receiver that looks the path up finds it unless it was
            // evicted meanwhile.
            QMetaObject::invokeMethod(notifier, [notifier, path] { emit notifier->iconReady(path); }, Qt::QueuedConnection);
        },
        priority);
}

void AppIconCache::waitForPrewarm()
{
    m_pool.waitForDone();
}

void AppIconCache::stopBackgroundWork()
{
    m_stopping = true;
    m_pool.clear();
    // Waits before taking the mutex: a running job needs that mutex to finish, so the reverse
    // order would deadlock.
    m_pool.waitForDone();
    QMutexLocker locker(&m_mutex);
    m_queued.clear();
}

int AppIconCache::count() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_cache.count());
}

QImage AppIconCache::rasterizeIcon(const QString &path, int pixelSize)
{
    return AppBundleIcon::render(path, pixelSize);
}

void AppIconCache::store(const QString &path, const QImage &image)
{
    QMutexLocker locker(&m_mutex);
    // Each entry costs 1, so the capacity counts icons; the cache owns the copy and deletes it on
    // eviction.
    m_cache.insert(path, new QImage(image), 1);
}

} // namespace velmora
