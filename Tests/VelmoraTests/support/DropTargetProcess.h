#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QUrl>

namespace velmora {

// The far end of the real-drag tests: drop_target_helper's window of another process at a fixed
// place (no window manager places it), killed when this object goes.
class DropTargetProcess {
public:
    explicit DropTargetProcess(const QRect &frame);
    ~DropTargetProcess();
    DropTargetProcess(const DropTargetProcess &) = delete;
    DropTargetProcess &operator=(const DropTargetProcess &) = delete;

    QRect frame() const { return m_frame; }
    // Once its window is on the screen (read as the output arrives: wait with QTRY_VERIFY).
    bool isReady() const { return m_received.contains("READY\n"); }
    bool hasDrop() const { return m_received.contains("DROP"); }
    // The URLs of the first drop, in the order the drag carried them.
    QList<QUrl> droppedURLs() const;

private:
    QRect m_frame;
    QProcess m_process;
    QByteArray m_received;
};

} // namespace velmora
