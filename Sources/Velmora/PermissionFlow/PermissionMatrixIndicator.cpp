/*
 * Turns a count of marked agents and a total into plain values that say what to draw, without
 * painting or keeping state. The same rule, at least one agent and a count that reaches the total,
 * decides both the indicator's dot and the bar's complete flag.
 */
#include "PermissionMatrixIndicator.h"

#include <algorithm>

namespace velmora {

bool PermissionMatrixIndicator::isCovered(int grantedCount, int totalAgents)
{
    return totalAgents >= 1 && grantedCount >= totalAgents;
}

PermissionMatrixIndicator PermissionMatrixIndicator::derive(int grantedCount, int totalAgents, bool compact, bool hovering)
{
    PermissionMatrixIndicator indicator;
    const bool covered = isCovered(grantedCount, totalAgents);
    // With 3 of 5 the texts are "3" and "/5" in the primary tone; 5 of 5 turns emerald and sets
    // the dot. A compact tile gets the count alone.
    if (grantedCount > 0) {
        indicator.dot = covered;
        indicator.countText = QString::number(grantedCount);
        if (compact) {
            indicator.kind = Kind::compactCount;
            indicator.tone = Tone::emerald;
        } else if (totalAgents > 0) {
            indicator.kind = Kind::ratio;
            indicator.tone = covered ? Tone::emerald : Tone::primary;
            indicator.totalText = QStringLiteral("/") + QString::number(totalAgents);
        } else {
            indicator.kind = Kind::count;
            indicator.tone = Tone::emerald;
        }
        return indicator;
    }
    // Under the pointer the faint "0/5" gives way to the arrow. Compact tiles and an empty roster
    // have no zero text, so without the pointer their arrow has opacity 0.
    if (!compact && totalAgents > 0 && !hovering) {
        indicator.kind = Kind::zeroRatio;
        indicator.countText = QStringLiteral("0/");
        indicator.totalText = QString::number(totalAgents);
        return indicator;
    }
    indicator.kind = Kind::arrow;
    indicator.arrowOpacity = hovering ? 0.88 : 0;
    return indicator;
}

PermissionMatrixProgress PermissionMatrixProgress::derive(int grantedCount, int totalAgents)
{
    PermissionMatrixProgress progress;
    if (grantedCount <= 0 || totalAgents <= 0)
        return progress;
    progress.hasFill = true;
    progress.complete = grantedCount >= totalAgents;
    // Capped because the count may exceed the total: 6 of 5 would give 1.2.
    progress.fraction = std::min<qreal>(1, qreal(grantedCount) / totalAgents);
    return progress;
}

qreal PermissionMatrixProgress::fillWidth(qreal barWidth) const
{
    // One of 50 in a bar 120 wide would be 2.4 points, so it is raised to 5.
    return hasFill ? std::max<qreal>(5, barWidth * fraction) : 0;
}

} // namespace velmora
