#pragma once

#include "CardText.h"
#include "DragHandle.h"
#include "HeroAppDragCardInputs.h"

#include <QColor>
#include <optional>

namespace velmora {

// Which of the two status colours a cue element uses.
enum class CardTint { emerald, amber };
QColor cardTintColor(CardTint tint);

// Everything the hero drag card shows that depends on its inputs: a pure function of them, so the
// card only draws it.
struct HeroDragCardState {
    enum class Trailing { dragHandle, lockedPill, redragButton };

    struct Pill {
        CardText text;
        CardTint tint;
        bool operator==(const Pill &) const = default;
    };
    struct Badge {
        QString symbol;
        CardTint tint;
        bool operator==(const Badge &) const = default;
    };

    std::optional<DragProtectionReason> effectiveProtection;
    bool isLocked = false;
    bool isLiveEnabled = false;
    bool isDisabledInList = false;
    bool isCovered = false;
    CardTint protectionTint = CardTint::emerald;
    CardText cue;
    std::optional<Pill> statusPill;
    std::optional<Badge> cornerBadge;
    Trailing trailing = Trailing::dragHandle;
    DragHandle::Label handle;  // for the drag handle
    CardText trailingTitle;    // the locked pill's or the re-drag button's text
    CardText help;             // the locked pill's or the re-drag button's tooltip

    bool isInteractive() const { return !isLocked; }

    // Texts that name other permissions are looked up in `language`.
    static HeroDragCardState derive(const HeroAppDragCardInputs &inputs, const HeroAppDragCardViewState &view,
                                    AppLanguage language);

    // The given reason; else what the settings window shows; else the grant mark.
    static std::optional<DragProtectionReason> effectiveProtectionOf(const HeroAppDragCardInputs &inputs);

    // Whether going from `before` to `after` takes back a manual unlock: a new target, or the
    // protection changing to none or to a switch that is already on.
    static bool relocks(const HeroAppDragCardInputs &before, const HeroAppDragCardInputs &after);

    bool operator==(const HeroDragCardState &) const = default;
};

} // namespace velmora
