/*
 * Switches a window between its normal frame and a pinned panel at the right of the screen that
 * stays on top. Each request goes through decide, which compares it with the state last applied,
 * so repeating a request does nothing. Pinning may first save the normal frame, and unpinning goes
 * back to it or works out a fallback. Both end in moveWindow, which sets the frame at once or
 * animates it.
 */
#include "WindowPinBridge.h"

#include <QEasingCurve>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velmora {

namespace {
constexpr int rightMargin = 20;
constexpr int topMargin = 36;
constexpr int bottomMargin = 32;
constexpr int verticalReserve = 64;
constexpr int keepMinimumWidth = 680;
constexpr int keepMinimumHeight = 520;
constexpr int normalWidth = 820;
constexpr int normalHeight = 600;
constexpr int normalInset = 80;
constexpr int frameAnimationMs = 220;
} // namespace

WindowPinBridge::Action WindowPinBridge::decide(const Applied &last, bool requestedPinned, int pinnedHeight)
{
    // Nothing has been applied yet, so even a request for unpinned is carried out and the
    // stay-on-top flag gets a known value.
    if (!last.pinned)
        return requestedPinned ? Action::pinSavingFrame : Action::unpin;
    if (!*last.pinned)
        return requestedPinned ? Action::pinSavingFrame : Action::nothing;
    if (!requestedPinned)
        return Action::unpin;
    // A pinned panel whose height changes, say from 520 to 516 on a route change, is moved without
    // saving: its present frame is the panel's, not the normal one.
    return last.pinnedHeight == pinnedHeight ? Action::nothing : Action::pinKeepingFrame;
}

QRect WindowPinBridge::pinnedFrame(const QRect &available, int pinnedHeight)
{
    // In an area 500 high, a panel of 590 is cut to 500 - 64 = 436, and y becomes min(36, 500 - 32
    // - 436) = 32 from the top.
    const int height = std::min(pinnedHeight, available.height() - verticalReserve);
    const int x = available.x() + available.width() - pinnedWidth - rightMargin;
    // 36 below the top of the area, but never closer than 32 to its bottom.
    const int y = std::min(available.y() + topMargin, available.y() + available.height() - bottomMargin - height);
    return QRect(x, y, pinnedWidth, height);
}

std::optional<QRect> WindowPinBridge::unpinnedFrame(const QRect &current, const std::optional<QRect> &savedNormal,
                                                    const std::optional<QRect> &available)
{
    if (savedNormal)
        return savedNormal;
    // With no saved frame, a window that is already large enough stays where it is; an empty
    // result means no move.
    if (current.width() >= keepMinimumWidth && current.height() >= keepMinimumHeight)
        return std::nullopt;
    if (!available)
        return std::nullopt;
    // An area of 800 by 600 gives a frame of 720 by 520; a large one gives the full 820 by 600.
    const int width = std::min(available->width() - normalInset, normalWidth);
    const int height = std::min(available->height() - normalInset, normalHeight);
    QRect frame(0, 0, width, height);
    frame.moveCenter(available->center());
    return frame;
}

WindowPinBridge::WindowPinBridge(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

void WindowPinBridge::attach(bool isPinned, int pinnedHeight)
{
    m_window->setMinimumSize(400, 420);
    apply(isPinned, pinnedHeight, false);
}

void WindowPinBridge::apply(bool isPinned, int pinnedHeight, bool animate)
{
    switch (decide(m_applied, isPinned, pinnedHeight)) {
    case Action::nothing:
        return;
    case Action::pinSavingFrame:
        // A narrower window does not replace the frame saved earlier. What is saved is geometry(),
        // without the window frame, to match the setGeometry that restores it.
        if (m_window->frameGeometry().width() >= saveFrameMinimumWidth)
            m_savedNormalFrame = m_window->geometry();
        m_applied = {true, pinnedHeight};
        pin(pinnedHeight, animate);
        return;
    case Action::pinKeepingFrame:
        m_applied = {true, pinnedHeight};
        pin(pinnedHeight, animate);
        return;
    case Action::unpin:
        m_applied = {false, pinnedHeight};
        unpin(animate);
        return;
    }
}

void WindowPinBridge::pin(int pinnedHeight, bool animate)
{
    setStaysOnTop(true);
    // With no screen to measure, the panel keeps its place but is still raised and activated.
    if (const auto available = availableGeometry())
        moveWindow(pinnedFrame(*available, pinnedHeight), animate);
    m_window->raise();
    if (QWindow *handle = m_window->windowHandle())
        handle->requestActivate();
}

void WindowPinBridge::unpin(bool animate)
{
    setStaysOnTop(false);
    if (const auto frame = unpinnedFrame(m_window->geometry(), m_savedNormalFrame, availableGeometry()))
        moveWindow(*frame, animate);
}

void WindowPinBridge::setStaysOnTop(bool onTop)
{
    // Set on the QWindow because changing a QWidget's own window flags hides the widget until it
    // is shown again.
    if (QWindow *handle = m_window->windowHandle())
        handle->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

void WindowPinBridge::moveWindow(const QRect &frame, bool animate)
{
    // A move still running would go on writing the geometry and compete with the new one.
    if (m_animation)
        m_animation->stop();
    if (!animate || !m_window->isVisible()) {
        m_window->setGeometry(frame);
        return;
    }
    // No start value is given, so the move begins at the window's current geometry, even where an
    // earlier move was cut short.
    auto *animation = new QPropertyAnimation(m_window, "geometry", this);
    animation->setDuration(frameAnimationMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setEndValue(frame);
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

std::optional<QRect> WindowPinBridge::availableGeometry() const
{
    QScreen *screen = m_window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    return screen->availableGeometry();
}

} // namespace velmora
