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

AppIconCache::AppIconCache(int capacity) : m_capacity(qMax(1, capacity)), m_cache(qMax(1, capacity))
{
    m_pool.setMaxThreadCount(1);  // one low-priority renderer, paths in list order
    m_pool.setThreadPriority(QThread::LowPriority);
}

AppIconCache::~AppIconCache()
{
    stopBackgroundWork();
}

std::optional<QImage> AppIconCache::cached(const QString &path) const
{
    QMutexLocker locker(&m_mutex);
    if (const QImage *image = m_cache.object(path))
        return *image;
    return std::nullopt;
}

QImage AppIconCache::icon(const QString &path)
{
    if (auto image = cached(path))
        return *image;
    const QImage rendered = rasterizeIcon(path, iconPixelSize);
    store(path, rendered);
    return rendered;
}

void AppIconCache::prewarm(const QStringList &paths)
{
    if (m_stopping)
        return;
    m_pool.start([this, paths] {
        for (const QString &path : paths) {
            if (m_stopping)
                return;
            if (!cached(path))
                store(path, rasterizeIcon(path, iconPixelSize));
        }
    });
}

void AppIconCache::waitForPrewarm()
{
    m_pool.waitForDone();
}

void AppIconCache::stopBackgroundWork()
{
    m_stopping = true;
    m_pool.clear();
    m_pool.waitForDone();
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
    m_cache.insert(path, new QImage(image), 1);
}

} // namespace velmora
