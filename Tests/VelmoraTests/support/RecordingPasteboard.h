#pragma once

#include "Pasteboard.h"

#include <QStringList>

namespace velmora {

// A pasteboard that keeps every text written to it.
class RecordingPasteboard final : public Pasteboard {
public:
    void setPlainText(const QString &text) override { m_writes.append(text); }
    QString plainText() override { return m_writes.isEmpty() ? QString() : m_writes.last(); }

    const QStringList &writes() const { return m_writes; }

private:
    QStringList m_writes;
};

} // namespace velmora
