#pragma once

#include "AppLanguage.h"
#include "ButtonBodyState.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>

class QPainter;
class QRectF;

namespace velmora {

// The secondary button look: a faint white fill with the specular rim; `active` keeps it lit.
struct VantelSecondaryButtonStyle {
    bool active = false;

    static QFont labelFont(AppLanguage language);
    static QMarginsF labelInsets();
    QColor labelColor(const ButtonBodyState &state) const;
    void paintBackground(QPainter &painter, const QRectF &rect, const ButtonBodyState &state) const;

    bool operator==(const VantelSecondaryButtonStyle &) const = default;
};

} // namespace velmora
