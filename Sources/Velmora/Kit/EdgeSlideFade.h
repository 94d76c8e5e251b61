#pragma once

#include "PictureTransition.h"

#include <QPointer>

namespace velmora {

// A view that enters and leaves with a slide from the trailing edge combined with a fade. It
// takes its place in the layout at once either way: entering, the live view is drawn shifted
// and faded until it settles; leaving, it is gone at once (no clicks, layouts close up) while its
// picture slides out and fades above `host`.
class EdgeSlideFade final : public PictureTransition {
    Q_OBJECT
public:
    EdgeSlideFade(QWidget *view, QWidget *host, Motion motion);

    // Shows or hides the view; moves only while it is on screen.
    void setShown(bool shown);
    // How the view, or its leaving picture, is drawn now: its opacity and its shift towards the
    // trailing edge, in points.
    qreal opacity() const;
    qreal shift() const;

protected:
    void applyProgress() override;
    qreal pictureOpacity() const override { return opacity(); }
    qreal pictureShift() const override { return shift(); }

private:
    class Effect;
    qreal travel() const;

    QPointer<QWidget> m_view;
    QPointer<Effect> m_effect;  // the view may be given another effect, which deletes this one
    bool m_entering = true;
};

} // namespace velmora
