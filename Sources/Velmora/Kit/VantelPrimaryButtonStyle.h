#pragma once

#include "AppLanguage.h"
#include "ButtonBodyState.h"

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPointF>

class QPainter;
class QRectF;

namespace velmora {

// The primary button look: platinum (alabaster) or muted amber, dark ink, a soft shadow that
// tightens while pressed. `accent` and `accentDeep` are accepted from the screens; the look does
// not read them.
struct VantelPrimaryButtonStyle {
    enum class Tone { alabaster, mutedAmber };

    QColor accent;
    QColor accentDeep;
    Tone tone = Tone::alabaster;

    struct Shadow {
        QColor color;
        qreal radius;
        QPointF offset;
    };

    static QFont labelFont(AppLanguage language);
    static QMarginsF labelInsets();
    QColor labelColor(const ButtonBodyState &state) const;
    void paintBackground(QPainter &painter, const QRectF &rect, const ButtonBodyState &state) const;
    Shadow shadow(const ButtonBodyState &state) const;
    qreal opacity(const ButtonBodyState &state) const;

    bool operator==(const VantelPrimaryButtonStyle &) const = default;
};

} // namespace velmora
