#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

namespace velmora::fuzz {

// One temporary folder for the whole fuzzing process, emptied before each input, for targets that
// read their input from disk.
class ScratchFolder {
public:
    // An empty folder; aborts when it cannot be made, since every later input would fail alike.
    static QString fresh()
    {
        static QTemporaryDir root;
        if (!root.isValid())
            std::abort();
        const QString path = root.filePath(QStringLiteral("run"));
        QDir(path).removeRecursively();
        if (!QDir().mkpath(path))
            std::abort();
        return path;
    }

    // Writes `bytes` to `path`, making its folders; aborts on failure.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            std::abort();
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        return file.readAll();
    }
};

} // namespace velmora::fuzz
