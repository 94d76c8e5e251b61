#include "KitFont.h"

namespace velmora::KitFont {

QStringList families(AppLanguage language)
{
    QStringList cjk{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR")};
    // Han characters differ by region: the interface language's variant decides them.
    const qsizetype preferred = language == AppLanguage::zhHant ? 1
                              : language == AppLanguage::ja     ? 2
                              : language == AppLanguage::ko     ? 3
                                                                : 0;
    cjk.move(preferred, 0);
    return QStringList{QStringLiteral("Inter")} + cjk;
}

QFont system(qreal points, QFont::Weight weight, AppLanguage language)
{
    QFont font;
    font.setFamilies(families(language));
    font.setPixelSize(qMax(1, qRound(points)));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace velmora::KitFont
