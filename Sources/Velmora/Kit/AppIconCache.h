#pragma once

#include "AppIconNotifier.h"

#include <QCache>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <optional>

namespace velmora {

// Rendered application icons, keyed by the path exactly as given (an app identity): 128 by 128
// pixels shown at 64 points. Icons are rendered on one low-priority background thread: those a
// view asks for first, then those prepared ahead, only as many of those as the cache keeps. Safe
// to use from any thread; it holds images only, never pixmaps.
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
    // Returns at once; renders in the background the paths not yet cached, in order, as many as
    // the cache keeps (give the most wanted first), after the icons views asked for.
    void prewarm(const QStringList &paths);
    // Returns at once; renders the path in the background ahead of everything prepared ahead. The
    // notifier tells when it is cached.
    void request(const QString &path);
    // Emits iconReady(path) on the thread the cache was made on, each time a background rendering
    // stored an icon.
    AppIconNotifier &notifier() { return *m_notifier; }
    // Blocks until the background rendering queued so far is done.
    void waitForPrewarm();
    // Drops background work not yet started and waits for the rest (at exit).
    void stopBackgroundWork();

    int count() const;
    int capacity() const { return m_capacity; }

    static QImage rasterizeIcon(const QString &path, int pixelSize);

private:
    enum Priority { prepared = 0, asked = 1 };

    void store(const QString &path, const QImage &image);
    // Queues the rendering unless the path is cached or already queued at this priority or above.
    void renderInBackground(const QString &path, Priority priority);

    const int m_capacity;
    mutable QMutex m_mutex;
    QCache<QString, QImage> m_cache;  // guarded by m_mutex: QCache itself is not thread-safe
    QHash<QString, Priority> m_queued;  // guarded by m_mutex: the highest priority each path waits at
    std::unique_ptr<AppIconNotifier> m_notifier;
    QThreadPool m_pool;
    std::atomic<bool> m_stopping = false;
};

} // namespace velmora
