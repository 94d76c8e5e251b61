#include "CardText.h"

#include "L10n.h"

namespace velmora {

QString CardText::resolved(AppLanguage language) const
{
    if (key.isEmpty())
        return {};
    FormatArgs formatArgs;
    for (const QString &arg : args)
        formatArgs.append(FormatArg(arg));
    return L10n::tr(key, formatArgs, language);
}

} // namespace velmora
