/*
 * Builds a CapsuleTag from a text and a tone and hands it to the base widget for display.
 */
#include "TriggerStatusCapsule.h"

#include "AppLanguageEnvironment.h"
#include "KitFont.h"
#include "VT.h"

namespace velmora {

TriggerStatusCapsule::TriggerStatusCapsule(QWidget *parent) : CapsuleTagWidget(parent)
{
}

// The font is chosen for the language in force at this call, so a change of language needs another
// call to take effect.
void TriggerStatusCapsule::setStatus(const QString &text, GuideTone tone)
{
    m_text = text;
    m_tone = tone;
    setAccessibleName(text);
    CapsuleTag tag;
    const QColor color = guideToneColor(tone, VT::textSecondary());
    tag.content.text(text, KitFont::system(10, QFont::DemiBold, AppLanguageEnvironment::of(this)), color);
    tag.insets = QMarginsF(6.5, 2, 6.5, 2);
    // Only the plain tone gets a border; the others rely on a 16 percent fill of their text
    // colour.
    if (tone == GuideTone::plain) {
        tag.fill = VT::white(0.05);
        tag.border = VT::white(0.08);
        tag.borderWidth = 0.75;
    } else {
        tag.fill = VT::withOpacity(color, 0.16);
    }
    setTag(tag);
}

} // namespace velmora
