#pragma once

#include "CapsuleTagWidget.h"
#include "GuideTone.h"

namespace velmora {

// The small status capsule beside the app's name on the trigger card: emerald or amber for a
// known state, a neutral outline otherwise. Its text is its accessible name.
class TriggerStatusCapsule final : public CapsuleTagWidget {
    Q_OBJECT
public:
    explicit TriggerStatusCapsule(QWidget *parent = nullptr);

    void setStatus(const QString &text, GuideTone tone);
    QString text() const { return m_text; }

private:
    QString m_text;
    GuideTone m_tone = GuideTone::plain;
};

} // namespace velmora
