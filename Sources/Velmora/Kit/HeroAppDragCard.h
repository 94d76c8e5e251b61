#pragma once

#include "DragCardBase.h"
#include "HeroDragCardState.h"

#include <optional>

namespace velmora {

class AnimatedFlag;
class AppIconView;
class DragGripDots;
class RedragButton;
class SymbolView;

// The large card of one application on a drag step: the user drags the app's icon from it into
// the settings window's list. It locks itself while a protection applies (with a manual unlock
// for one more drag where the reason allows it) and says in one cue line what to do or why it is
// locked. Screens update it in place with setInputs(); it never rebuilds its drag region, so a
// sync during a running drag is harmless. Its language is the AppLanguageEnvironment's.
class HeroAppDragCard : public DragCardBase {
    Q_OBJECT
public:
    explicit HeroAppDragCard(const HeroAppDragCardInputs &inputs, QWidget *parent = nullptr);

    void setInputs(const HeroAppDragCardInputs &inputs);
    const HeroAppDragCardInputs &inputs() const { return m_inputs; }
    HeroAppDragCardViewState viewState() const;
    HeroDragCardState state() const;

    // What the re-drag button does: a protected card becomes draggable once more, unless the
    // settings window already shows its switch on.
    void unlockForRedrag();

    RedragButton *redragButton() const { return m_redrag; }

    // The name and its status pill share the first line of the text column. The pill keeps its
    // size and follows the name; a name too long for the room the pill leaves is elided.
    struct NameRow {
        QRectF name;
        QRectF pill;  // empty without a pill
    };
    static NameRow layoutNameRow(const QRectF &line, qreal nameWidth, std::optional<QSizeF> pill, qreal gap);
    // That row as the card lays it out now.
    NameRow nameRow() const;

protected:
    QStringList dragURLs() const override { return {m_inputs.appURL}; }
    qreal cardHeight() const override;
    void applyState() override;
    void placeChildren() override;
    void dragEnded(const QStringList &urls, bool accepted) override;
    void paintEvent(QPaintEvent *event) override;

private:
    struct Geometry;
    Geometry geometryFor(const HeroDragCardState &state) const;
    NameRow nameRowFor(const HeroDragCardState &state, const Geometry &geometry) const;
    void updateLift();

    HeroAppDragCardInputs m_inputs;
    bool m_unlockedForRedrag = false;

    AnimatedFlag *m_locked;
    AnimatedFlag *m_opened;
    DragGripDots *m_grip;
    AppIconView *m_icon;
    SymbolView *m_badge;
    RedragButton *m_redrag;
};

} // namespace velmora
