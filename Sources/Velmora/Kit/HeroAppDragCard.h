#pragma once

#include "HeroDragCardState.h"

#include <QWidget>
#include <functional>

namespace velmora {

class AnimatedFlag;
class AppIconView;
class DragGripDots;
class MultiAppDragRegionView;
class RedragButton;
class SymbolView;

// The large card of one application on a drag step: the user drags the app's icon from it into
// the settings window's list. It locks itself while a protection applies (with a manual unlock
// for one more drag where the reason allows it) and says in one cue line what to do or why it is
// locked. Screens update it in place with setInputs(); it never rebuilds its drag region, so a
// sync during a running drag is harmless. Its language is the AppLanguageEnvironment's.
class HeroAppDragCard : public QWidget {
    Q_OBJECT
public:
    explicit HeroAppDragCard(const HeroAppDragCardInputs &inputs, QWidget *parent = nullptr);

    void setInputs(const HeroAppDragCardInputs &inputs);
    const HeroAppDragCardInputs &inputs() const { return m_inputs; }
    const HeroAppDragCardViewState &viewState() const { return m_view; }
    HeroDragCardState state() const;

    // A click without a drag on an interactive card.
    void setOnClickHint(std::function<void()> onClickHint) { m_onClickHint = std::move(onClickHint); }
    // After every drag of the card: the one-element list of its app URL and whether the target accepted it.
    void setOnDragEnded(std::function<void(const QStringList &, bool)> onDragEnded) { m_onDragEnded = std::move(onDragEnded); }

    // What the re-drag button does: a protected card becomes draggable once more, unless the
    // settings window already shows its switch on.
    void unlockForRedrag();

    bool isDragInProgress() const;
    MultiAppDragRegionView *dragRegion() const { return m_region; }
    RedragButton *redragButton() const { return m_redrag; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Geometry;
    Geometry geometryFor(const HeroDragCardState &state) const;
    void setViewState(const HeroAppDragCardViewState &view);
    void applyState();
    void placeChildren();
    void updateLift();
    void dragEnded(const QStringList &urls, bool accepted);

    HeroAppDragCardInputs m_inputs;
    HeroAppDragCardViewState m_view;
    std::function<void()> m_onClickHint;
    std::function<void(const QStringList &, bool)> m_onDragEnded;

    AnimatedFlag *m_hover;
    AnimatedFlag *m_dragging;
    AnimatedFlag *m_locked;
    AnimatedFlag *m_opened;
    DragGripDots *m_grip;
    AppIconView *m_icon;
    SymbolView *m_badge;
    RedragButton *m_redrag;
    MultiAppDragRegionView *m_region;
};

} // namespace velmora
