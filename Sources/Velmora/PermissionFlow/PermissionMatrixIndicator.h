#pragma once

#include <QString>

namespace velmora {

// The top-right corner of a permission tile: how many agents carry the mark, out of how many.
// A pure function of the counts, the tile's size and the pointer.
struct PermissionMatrixIndicator {
    enum class Kind {
        compactCount,  // a check mark and the count (compact tiles with marks)
        ratio,         // the count, "/" and the agents
        count,         // the count alone (marks but no agents)
        zeroRatio,     // "0/" and the agents, faint
        arrow,         // an arrow that slides in under the pointer
    };
    // How the count reads: green when every agent has it, in the text colour otherwise.
    enum class Tone { emerald, primary, faint };

    Kind kind = Kind::arrow;
    bool dot = false;  // the green dot: every agent carries the mark
    Tone tone = Tone::faint;
    QString countText;  // the count, or "0/" for zeroRatio
    QString totalText;  // "/" and the agents for ratio, the agents for zeroRatio
    qreal arrowOpacity = 0;

    static bool isCovered(int grantedCount, int totalAgents);
    static PermissionMatrixIndicator derive(int grantedCount, int totalAgents, bool compact, bool hovering);

    bool operator==(const PermissionMatrixIndicator &) const = default;
};

// The progress bar under a regular tile: the share of agents marked, at least a sliver.
struct PermissionMatrixProgress {
    bool hasFill = false;
    bool complete = false;  // green; otherwise white
    qreal fraction = 0;     // of the bar's width, at most 1

    static PermissionMatrixProgress derive(int grantedCount, int totalAgents);
    // The fill's width in a bar `barWidth` wide: never under 5 points.
    qreal fillWidth(qreal barWidth) const;

    bool operator==(const PermissionMatrixProgress &) const = default;
};

} // namespace velmora
