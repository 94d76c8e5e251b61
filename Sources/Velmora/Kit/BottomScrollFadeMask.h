#pragma once

#include <QObject>

class QGraphicsOpacityEffect;
class QWidget;

namespace velmora {

// Fades a (scrolling) widget out over its bottom `height` points; the rest stays opaque. The mask
// follows the widget's size and lives as long as the widget.
class BottomScrollFadeMask : public QObject {
    Q_OBJECT
public:
    static BottomScrollFadeMask *apply(QWidget *widget, qreal height);

    qreal height() const { return m_height; }
    void setHeight(qreal height);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BottomScrollFadeMask(QWidget *widget, qreal height);
    void updateMask();

    QWidget *m_widget;
    QGraphicsOpacityEffect *m_effect;
    qreal m_height;
};

} // namespace velmora
