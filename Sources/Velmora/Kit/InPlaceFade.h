#pragma once

#include "PictureTransition.h"

#include <QPointer>

class QGraphicsOpacityEffect;

namespace velmora {

// A view updated in place that shows a change of its content as a cross-fade: the picture of its
// old look fades out above `host` (it may reach past the view's new bounds) while the live view
// fades in. Clicks reach the live view at once.
class InPlaceFade final : public PictureTransition {
    Q_OBJECT
public:
    InPlaceFade(QWidget *view, QWidget *host, Motion motion);

    // Call just before changing the view. Does nothing while the view is not on screen.
    void fadeFromCurrentLook();
    // How opaque the old picture and the live view are drawn now.
    qreal outgoingOpacity() const;
    qreal incomingOpacity() const;

protected:
    void applyProgress() override;
    qreal pictureOpacity() const override { return outgoingOpacity(); }

private:
    QPointer<QWidget> m_view;
    QPointer<QGraphicsOpacityEffect> m_fade;  // the view may be given another effect, which deletes this one
};

} // namespace velmora
