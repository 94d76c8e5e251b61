#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <optional>

class QPropertyAnimation;
class QWidget;

namespace velmora {

// Moves the main window between its normal frame and the narrow panel pinned at the right edge of
// the screen, whenever the pinned state or the pinned height changes. The decisions and the frame
// arithmetic are pure functions in top-left screen coordinates (QScreen::availableGeometry()).
// Stay-on-top is set on the QWindow: QWidget::setWindowFlag() on a shown window would hide it.
class WindowPinBridge final : public QObject {
    Q_OBJECT

public:
    static constexpr int pinnedWidth = 424;
    static constexpr int saveFrameMinimumWidth = 600;

    enum class Action { nothing, pinSavingFrame, pinKeepingFrame, unpin };

    // What was applied last; empty before the first apply.
    struct Applied {
        std::optional<bool> pinned;
        std::optional<int> pinnedHeight;
        bool operator==(const Applied &) const = default;
    };

    static Action decide(const Applied &last, bool requestedPinned, int pinnedHeight);
    // The panel inside the available area of the window's screen.
    static QRect pinnedFrame(const QRect &available, int pinnedHeight);
    // The frame to restore on unpinning, or none to leave the window where it is.
    static std::optional<QRect> unpinnedFrame(const QRect &current, const std::optional<QRect> &savedNormal,
                                              const std::optional<QRect> &available);

    // The window must be a top-level widget; the bridge is its child.
    explicit WindowPinBridge(QWidget *window);

    // Restyles the window and applies the state without animation; run when the window is shown.
    void attach(bool isPinned, int pinnedHeight);
    void apply(bool isPinned, int pinnedHeight, bool animate);

    const Applied &applied() const { return m_applied; }
    const std::optional<QRect> &savedNormalFrame() const { return m_savedNormalFrame; }

private:
    void pin(int pinnedHeight, bool animate);
    void unpin(bool animate);
    void setStaysOnTop(bool onTop);
    void moveWindow(const QRect &frame, bool animate);
    std::optional<QRect> availableGeometry() const;

    QWidget *m_window;
    Applied m_applied;
    std::optional<QRect> m_savedNormalFrame;
    QPointer<QPropertyAnimation> m_animation;
};

} // namespace velmora
