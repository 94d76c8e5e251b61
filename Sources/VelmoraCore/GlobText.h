#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace velmora {

// A pattern or value made ready for Glob: lower-cased, in one canonical form and split into
// user-perceived characters. Preparing once and matching many times keeps the agent detection
// cheap when every pattern meets every installed application.
class GlobText {
public:
    explicit GlobText(const QString &text);

    // ASCII without carriage returns: one character per code unit, nothing to segment.
    static bool isPlainAscii(QStringView text);

    qsizetype size() const { return m_bounds.size(); }
    QStringView at(qsizetype index) const
    {
        return QStringView(m_storage).mid(m_bounds[index].first, m_bounds[index].second);
    }
    bool isCharacter(qsizetype index, char16_t wanted) const
    {
        return m_bounds[index].second == 1 && m_storage.at(m_bounds[index].first) == QChar(wanted);
    }

private:
    QString m_storage;
    QList<QPair<qsizetype, qsizetype>> m_bounds;  // start and length of each character
};

} // namespace velmora
