#include "MultiAppDragRegionView.h"

#include "AppIconCache.h"
#include "Blend.h"
#include "OwnDragMarker.h"
#include "VT.h"

#include <QCoreApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QUrl>
#include <cmath>

namespace velmora {

namespace {
constexpr qreal singleIconSide = 64;
constexpr qreal pileIconSide = 56;
constexpr qreal pileStep = 3;
constexpr qsizetype pileDepth = 5;  // from the sixth icon on, all sit at the last offset

QPointer<MultiAppDragRegionView> &runningRegion()
{
    static QPointer<MultiAppDragRegionView> region;
    return region;
}

} // namespace

MultiAppDragRegionView::MultiAppDragRegionView(QWidget *parent) : MultiAppDragRegionView(MultiAppDragRegion{}, parent) {}

MultiAppDragRegionView::MultiAppDragRegionView(const MultiAppDragRegion &region, QWidget *parent)
    : QWidget(parent), m_region(region)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::OpenHandCursor);
}

void MultiAppDragRegionView::assign(const MultiAppDragRegion &region)
{
    m_region = region;
    if (!m_region.urlsProvider)
        m_region.urlsProvider = [] { return QStringList(); };
}

void MultiAppDragRegionView::coverParent()
{
    QWidget *host = parentWidget();
    if (!host || m_coversParent)
        return;
    m_coversParent = true;
    host->installEventFilter(this);
    setGeometry(host->rect());
    raise();
}

bool MultiAppDragRegionView::eventFilter(QObject *watched, QEvent *event)
{
    if (m_coversParent && watched == parentWidget()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if ((event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildPolished)
                 && static_cast<QChildEvent *>(event)->child() != this)
            raise();  // a child added (or shown for the first time) is stacked above us
    }
    return QWidget::eventFilter(watched, event);
}

MultiAppDragRegionView *MultiAppDragRegionView::runningDrag()
{
    return runningRegion().data();
}

qreal MultiAppDragRegionView::imageSide(qsizetype urlCount)
{
    return urlCount > 1 ? pileIconSide : singleIconSide;
}

QPointF MultiAppDragRegionView::iconOffset(qsizetype index)
{
    const qreal step = pileStep * qreal(std::min(index, pileDepth));
    return {step, step};
}

QMimeData *MultiAppDragRegionView::mimeDataFor(const QStringList &urls)
{
    auto *mimeData = new QMimeData;
    QList<QUrl> fileUrls;
    fileUrls.reserve(urls.size());
    for (const QString &path : urls)
        fileUrls.append(QUrl::fromLocalFile(path));
    mimeData->setUrls(fileUrls);
    OwnDragMarker::mark(*mimeData);
    return mimeData;
}

QPixmap MultiAppDragRegionView::dragImage(const QStringList &urls, qreal devicePixelRatio)
{
    if (urls.isEmpty())
        return {};
    const qreal side = imageSide(urls.size());
    // Icons past the sixth sit exactly under the sixth, so they are not drawn.
    const qsizetype drawn = std::min(urls.size(), pileDepth + 1);
    const QPointF last = iconOffset(drawn - 1);
    QImage image(QSizeF((side + last.x()) * devicePixelRatio, (side + last.y()) * devicePixelRatio).toSize(),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (qsizetype i = drawn - 1; i >= 0; --i)
        painter.drawImage(QRectF(iconOffset(i), QSizeF(side, side)), AppIconCache::shared().icon(urls[i]));
    painter.end();
    // The cards' raised surface over the canvas.
    const QColor cardSurface = Blend::mix(VT::canvasTint(), QColor(Qt::white), 0.06);
    return QPixmap::fromImage(solidShape(image, cardSurface));
}

QImage MultiAppDragRegionView::solidShape(const QImage &image, const QColor &ground)
{
    QImage solid = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int groundRgb[3] = {ground.red(), ground.green(), ground.blue()};
    for (int y = 0; y < solid.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(solid.scanLine(y));
        for (int x = 0; x < solid.width(); ++x) {
            const QRgb pixel = line[x];
            const int alpha = qAlpha(pixel);
            if (alpha < 128) {
                line[x] = 0;
                continue;
            }
            // Premultiplied: the colour over the ground is colour + ground · (1 − alpha).
            const int rest = 255 - alpha;
            line[x] = qRgba(qRed(pixel) + groundRgb[0] * rest / 255, qGreen(pixel) + groundRgb[1] * rest / 255,
                            qBlue(pixel) + groundRgb[2] * rest / 255, 255);
        }
    }
    return solid;
}

void MultiAppDragRegionView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();  // other buttons (a context menu) belong to the widgets behind
        return;
    }
    m_mouseDownPoint = event->position();
    m_didStartDrag = false;
    event->accept();
}

void MultiAppDragRegionView::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    if (!m_mouseDownPoint || m_dragInProgress)
        return;
    const QPointF delta = event->position() - *m_mouseDownPoint;
    if (std::hypot(delta.x(), delta.y()) <= dragThreshold)
        return;
    QStringList urls = m_region.urlsProvider();
    // Only absolute paths name files: an empty or relative one would drag a URL that points nowhere.
    urls.removeIf([](const QString &path) { return !path.startsWith(QLatin1Char('/')); });
    if (urls.isEmpty())
        return;  // the press stays pending; a later move asks again
    runDrag(urls);
}

void MultiAppDragRegionView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    const bool click = !m_didStartDrag && m_mouseDownPoint;
    m_mouseDownPoint.reset();
    m_didStartDrag = false;
    if (click && m_region.onClick)
        m_region.onClick(event->modifiers());
}

void MultiAppDragRegionView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (m_region.onHoverChange)
        m_region.onHoverChange(true);
}

void MultiAppDragRegionView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_region.onHoverChange)
        m_region.onHoverChange(false);
}

void MultiAppDragRegionView::runDrag(const QStringList &urls)
{
    m_mouseDownPoint.reset();
    m_didStartDrag = true;
    m_activeDragURLs = urls;
    m_dragInProgress = true;
    runningRegion() = this;

    const QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(mimeDataFor(urls));
    const qreal side = imageSide(urls.size());
    drag->setPixmap(dragImage(urls, devicePixelRatioF()));
    drag->setHotSpot(QPointF(side / 2, side / 2).toPoint());

    QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
    if (m_region.onDragStateChange)
        m_region.onDragStateChange(true);

    const QPointer<MultiAppDragRegionView> self(this);
    // No move: a target must never take the bundle away from its folder.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::LinkAction, Qt::CopyAction);

    QGuiApplication::restoreOverrideCursor();
    // Another process may fetch the dropped data after exec() returned; the platform deletes the
    // drag once the target is done, so it must not go with this view should a sync replace it now.
    if (drag)
        drag->setParent(QCoreApplication::instance());
    if (!self)
        return;  // destroyed against the rules while the drag ran: nobody is left to tell
    m_dragInProgress = false;
    runningRegion() = nullptr;
    // The latest closures: a sync during the drag may have assigned new ones.
    const MultiAppDragRegion region = m_region;
    if (region.onDragStateChange)
        region.onDragStateChange(false);
    const QStringList dragged = std::exchange(m_activeDragURLs, {});
    if (region.onDragEnded)
        region.onDragEnded(dragged, action != Qt::IgnoreAction);
    if (self)
        emit dragFinished();
}

} // namespace velmora
