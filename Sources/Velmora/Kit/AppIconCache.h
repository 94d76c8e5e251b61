#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <atomic>
#include <optional>

namespace velmora {

// Rendered application icons, keyed by the path exactly as given (an app identity): 128 by 128
// pixels shown at 64 points. Safe to use from any thread; it holds images only, never pixmaps.
class AppIconCache {
public:
    static constexpr int defaultCapacity = 512;
    static constexpr int iconPixelSize = 128;

    // The process-wide cache; its background work is finished when the application quits.
    static AppIconCache &shared();

    explicit AppIconCache(int capacity = defaultCapacity);
    ~AppIconCache();
    AppIconCache(const AppIconCache &) = delete;
    AppIconCache &operator=(const AppIconCache &) = delete;

    std::optional<QImage> cached(const QString &path) const;
    // The cached icon, or the icon rendered now on the calling thread and stored.
    QImage icon(const QString &path);
    // Returns at once; renders in the background every path not yet cached, in order.
    void prewarm(const QStringList &paths);
    // Blocks until the background rendering queued so far is done.
    void waitForPrewarm();
    // Drops background work not yet started and waits for the rest (at exit).
    void stopBackgroundWork();

    int count() const;
    int capacity() const { return m_capacity; }

    static QImage rasterizeIcon(const QString &path, int pixelSize);

private:
    void store(const QString &path, const QImage &image);

    const int m_capacity;
    mutable QMutex m_mutex;
    QCache<QString, QImage> m_cache;  // guarded by m_mutex: QCache itself is not thread-safe
    QThreadPool m_pool;
    std::atomic<bool> m_stopping = false;
};

} // namespace velmora
