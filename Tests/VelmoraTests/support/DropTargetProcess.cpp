/*
 * Runs the drop helper as a child process, gathers its standard output in one buffer as it
 * arrives, and parses the first drop out of that buffer.
 */
#include "DropTargetProcess.h"

namespace velmora {

DropTargetProcess::DropTargetProcess(const QRect &frame) : m_frame(frame)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                     [this] { m_received += m_process.readAllStandardOutput(); });
    m_process.start(QStringLiteral(VELMORA_BIN_DIR "/drop_target_helper"),
                    {QString::number(frame.x()), QString::number(frame.y()), QString::number(frame.width()),
                     QString::number(frame.height())});
}

DropTargetProcess::~DropTargetProcess()
{
    // Waiting here lets the process end while m_received, which the output handler appends to,
    // still exists.
    m_process.kill();
    m_process.waitForFinished();
}

QList<QUrl> DropTargetProcess::droppedURLs() const
{
    // "DROP <count> <encoded URL>..."
    const qsizetype start = m_received.indexOf("DROP");
    if (start < 0)
        return {};
    // "DROP 2 a b" splits into four fields, so the count is field 1 and the URLs start at field 2.
    const QList<QByteArray> fields = m_received.mid(start).split('\n').first().split(' ');
    QList<QUrl> urls;
    for (qsizetype index = 2; index < fields.size(); ++index)
        urls.append(QUrl::fromEncoded(fields.at(index)));
    // With only "DROP 2 a" received, one URL against a count of two gives an empty list.
    return fields.value(1).toInt() == urls.size() ? urls : QList<QUrl>();
}

} // namespace velmora
