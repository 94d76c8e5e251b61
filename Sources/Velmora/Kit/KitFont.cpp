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
    // Design points are logical pixels at 96 DPI; a point size keeps the half points (11.5, 13.5)
    // that a whole pixel size would round away.
    font.setPointSizeF(qMax<qreal>(1, points) * 72 / 96);
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace velmora::KitFont
