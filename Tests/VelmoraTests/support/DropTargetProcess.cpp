#include "DropTargetProcess.h"

#include <QTest>

namespace velmora {

DropTargetProcess::DropTargetProcess(const QRect &frame) : m_frame(frame)
{
    connect(&m_helper, &QProcess::readyReadStandardOutput, this,
            [this] { m_received += m_helper.readAllStandardOutput(); });
    m_helper.start(QStringLiteral(VELMORA_BIN_DIR "/drop_target_helper"),
                   {QString::number(frame.x()), QString::number(frame.y()), QString::number(frame.width()),
                    QString::number(frame.height())});
}

DropTargetProcess::~DropTargetProcess()
{
    m_helper.kill();
    m_helper.waitForFinished();
}

bool DropTargetProcess::waitFor(const QByteArray &marker, int timeoutMs)
{
    return QTest::qWaitFor([&] { return m_received.contains(marker); }, timeoutMs);
}

} // namespace velmora
