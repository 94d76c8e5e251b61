#pragma once

#include <QWidget>

class QGraphicsOpacityEffect;

namespace velmora {

// Holds one part of the home screen for its entrance: the part keeps its place in the layout
// while it is drawn some points lower and, unless it fades itself, faded through an opacity
// effect. Once fully in, no effect remains.
class HomeEntranceHolder final : public QWidget {
    Q_OBJECT
public:
    // Takes ownership of `content`.
    explicit HomeEntranceHolder(QWidget *content, QWidget *parent = nullptr);

    // False for a part that fades itself (one holding effects of its own, which an effect around
    // them would not draw reliably).
    void setFades(bool fades) { m_fades = fades; }

    // `progress` 0 is the start (faded out, `distance` lower), 1 the end; a spring may overshoot.
    void setProgress(qreal progress, qreal distance);

    QWidget *content() const { return m_content; }
    qreal opacity() const;
    int offset() const { return m_offset; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void place();

    QWidget *m_content;
    QGraphicsOpacityEffect *m_fade = nullptr;
    int m_offset = 0;
    bool m_fades = true;
};

} // namespace velmora
