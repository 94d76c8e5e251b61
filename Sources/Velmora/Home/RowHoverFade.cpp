#include "RowHoverFade.h"

#include "AnimatedFlag.h"

#include <QWidget>

namespace velmora {

RowHoverFade::RowHoverFade(QWidget *viewport)
    : QObject(viewport), m_viewport(viewport)
{
}

void RowHoverFade::setHovered(const QString &appPath)
{
    if (appPath == m_hovered)
        return;
    if (AnimatedFlag *left = m_flags.value(m_hovered)) {
        left->set(false);
        // Left before its first step: it sends no change and would never be let go.
        if (left->value() <= 0) {
            m_flags.remove(m_hovered);
            left->deleteLater();
        }
    }
    m_hovered = appPath;
    if (appPath.isEmpty())
        return;
    AnimatedFlag *&flag = m_flags[appPath];
    if (!flag) {
        flag = new AnimatedFlag(m_viewport, Motion::easeOut(0.12));
        connect(flag, &AnimatedFlag::valueChanged, this, [this, appPath, flag](qreal value) {
            // Faded out and not hovered again: the row is at rest and needs no flag.
            if (value <= 0 && !flag->isOn() && m_flags.value(appPath) == flag) {
                m_flags.remove(appPath);
                flag->deleteLater();
            }
        });
    }
    flag->set(true);
}

qreal RowHoverFade::value(const QString &appPath) const
{
    const AnimatedFlag *flag = m_flags.value(appPath);
    return flag ? flag->value() : 0;
}

} // namespace velmora
