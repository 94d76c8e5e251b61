#include "SymbolCatalog.h"

#include <QFile>
#include <mutex>

// The resource lives in a static library: its initialiser must be referenced to be linked in.
static void initSymbolResources()
{
    Q_INIT_RESOURCE(VelmoraSymbols);
}

namespace velmora::SymbolCatalog {

namespace {
QString pathOf(const QString &name)
{
    static std::once_flag once;
    std::call_once(once, initSymbolResources);
    return QStringLiteral(":/symbols/") + name + QStringLiteral(".svg");
}
} // namespace

bool isMapped(const QString &name)
{
    // A name such as "../x" cannot reach outside the prefix, but it is no symbol either.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    return QFile::exists(pathOf(name));
}

QString resourcePath(const QString &name)
{
    return pathOf(isMapped(name) ? name : QString::fromLatin1(fallbackSymbol));
}

} // namespace velmora::SymbolCatalog
