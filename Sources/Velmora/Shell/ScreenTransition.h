#pragma once

#include "Spring.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace velmora {

// The change from one screen to the next: the old screen, grabbed into a picture, shrinks a
// little and fades out above the new one, which shows through it. The spring drives it.
class ScreenTransition final : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal exitScale = 0.992;
    static Spring spring() { return Spring{0.28, 0.88, 0}; }

    // Covers `host` and runs at once; deletes itself when done (or when `incoming` goes away).
    static void run(QWidget *host, const QPixmap &outgoing, QWidget *incoming);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenTransition(QWidget *host, const QPixmap &outgoing, QWidget *incoming);
    void step(qreal progress);
    void finish();

    QPixmap m_outgoing;
    QPointer<QWidget> m_incoming;
    qreal m_progress = 0;
};

} // namespace velmora
