#pragma once

#include "Spring.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>

class QVariantAnimation;

namespace velmora {

// A change inside one of the guide's areas: the picture of what was there moves, scales and
// fades out above the host while the live new content is stepped in by the caller. One runs per
// host at a time; a newer one finishes the older at once.
class SnapshotTransition final : public QWidget {
    Q_OBJECT

public:
    struct Look {
        QPointF offset;
        qreal opacity = 1;
        qreal scale = 1;  // about the picture's centre
    };

    // `outgoingLook(p)` places the old picture at spring progress p (0 to about 1); `stepIncoming(p)`
    // is called with the same progress and once more with 1 at the end (also when cut short).
    static void run(QWidget *host, const QPixmap &outgoing, const QRect &outgoingRect,
                    std::function<Look(qreal)> outgoingLook, std::function<void(qreal)> stepIncoming,
                    const Spring &spring);

    // Ends the host's running transition at once, if any.
    static void finishRunning(QWidget *host);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    SnapshotTransition(QWidget *host, const QPixmap &outgoing, const QRect &outgoingRect,
                       std::function<Look(qreal)> outgoingLook, std::function<void(qreal)> stepIncoming);
    void step(qreal progress);
    void finish();

    QPixmap m_outgoing;
    QRect m_outgoingRect;
    std::function<Look(qreal)> m_outgoingLook;
    std::function<void(qreal)> m_stepIncoming;
    qreal m_progress = 0;
    bool m_finished = false;
};

} // namespace velmora
