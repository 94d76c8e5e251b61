#pragma once

#include <QString>
#include <QByteArray>
#include <exception>

namespace velmora {

// The one exception type the core throws (from saves, configuration loading and Info.plist reads).
// `description()` is the user-facing, already localised text.
class CoreError : public std::exception {
public:
    CoreError(QString domain, int code, QString description);

    const QString &domain() const { return m_domain; }
    int code() const { return m_code; }
    const QString &description() const { return m_description; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_domain;
    int m_code;
    QString m_description;
    QByteArray m_utf8;
};

} // namespace velmora
