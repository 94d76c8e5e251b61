#pragma once

#include "BarSlots.h"

#include <QPointer>

class QHBoxLayout;

namespace velmora {

class OneLineLabel;

// The 40-point bar at the top of every screen: room for the window's controls at the left, the
// leading view, the title, and the trailing view at the right end. Under it all lies the
// window-drag area (supplied by the shell), so dragging any empty part of the bar moves the window.
class VantelTopBar : public BarSlots {
    Q_OBJECT
public:
    explicit VantelTopBar(const QString &title = {}, bool showDivider = true, QWidget *parent = nullptr);

    void setTitle(const QString &title);  // empty: no title text
    void setShowDivider(bool showDivider);
    // Laid behind the bar's contents and kept the bar's size; the bar takes ownership.
    void setWindowDragArea(QWidget *area);

    QString title() const;
    bool showsDivider() const { return m_showDivider; }
    QWidget *windowDragArea() const { return m_dragArea; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    OneLineLabel *m_title;
    QPointer<QWidget> m_dragArea;
    bool m_showDivider;
};

} // namespace velmora
