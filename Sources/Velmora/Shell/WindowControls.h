#pragma once

#include <QWidget>

namespace velmora {

// The window's own close, minimise and zoom buttons. The window is frameless, so the window
// system draws none; they sit where the top bars leave room for them.
class WindowControls final : public QWidget {
    Q_OBJECT
public:
    enum class Control { close, minimize, zoom };

    explicit WindowControls(QWidget *parent = nullptr);

    // What a click on a control does to the given top-level window.
    static void perform(Control control, QWidget *window);
    QRect controlRect(Control control) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::optional<Control> controlAt(QPoint position) const;
    void updateToolTip();

    bool m_hovered = false;
    std::optional<Control> m_pressed;
};

} // namespace velmora
