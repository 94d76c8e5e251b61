#pragma once

#include <QObject>

class QWidget;

namespace velmora {

// For the start-up benchmark: with VELMORA_FIRST_FRAME_PROBE set, prints "first-frame <ns>" (the
// monotonic clock) to standard output once the window's first frame has been painted and flushed,
// and quits. Without the variable it does nothing.
class FirstFrameProbe final : public QObject {
public:
    static void installIfRequested(QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit FirstFrameProbe(QWidget &window);

    QWidget &m_window;
};

} // namespace velmora
