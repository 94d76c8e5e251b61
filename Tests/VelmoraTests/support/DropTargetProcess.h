#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QRect>

namespace velmora {

// The far end of a real drag: a window of another process (drop_target_helper) at a fixed place
// (no window manager places it) that accepts dropped URLs and reports on its output. Stopped when
// this object goes.
class DropTargetProcess final : public QObject {
public:
    explicit DropTargetProcess(const QRect &frame);
    ~DropTargetProcess() override;

    QRect frame() const { return m_frame; }
    // Everything the helper has printed ("READY", then one "DROP ..." line per drop).
    const QByteArray &received() const { return m_received; }
    // Waits until the output holds `marker`; false after `timeoutMs`.
    bool waitFor(const QByteArray &marker, int timeoutMs);

private:
    QRect m_frame;
    QProcess m_helper;
    QByteArray m_received;
};

} // namespace velmora
