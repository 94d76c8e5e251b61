#pragma once

#include "CoreError.h"
#include "ScratchFolder.h"

#include <QDir>
#include <QStringList>
#include <cstdlib>

namespace velmora::fuzz {

// The contract of a JSON state store over a file of any content: load, save and a fresh load give
// the same state; a second save writes the same bytes; and a file the store could not decode is
// kept aside byte for byte (its state then is the empty one), beside nothing but the new file.
template <typename Store>
void checkStateStoreRoundTrip(const QByteArray &fileContents, const QString &fileName)
{
    const QString folder = ScratchFolder::fresh();
    const QString path = folder + u'/' + fileName;
    ScratchFolder::write(path, fileContents);

    Store store(path);
    const auto loaded = store.load();
    try {
        store.save(loaded);
    } catch (const CoreError &) {
        std::abort();  // the folder is ours and writable: a save must succeed
    }
    const QByteArray saved = ScratchFolder::read(path);
    if (Store(path).load() != loaded)
        std::abort();
    Store(path).save(loaded);
    if (ScratchFolder::read(path) != saved)
        std::abort();

    QStringList others = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    others.removeOne(fileName);
    if (others.isEmpty())
        return;
    using State = std::remove_cvref_t<decltype(loaded)>;
    if (others.size() != 1 || !others.first().startsWith(fileName + QStringLiteral(".damaged"))
        || ScratchFolder::read(folder + u'/' + others.first()) != fileContents || !(loaded == State()))
        std::abort();
}

} // namespace velmora::fuzz
