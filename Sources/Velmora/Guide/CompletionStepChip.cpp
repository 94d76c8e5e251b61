/*
 * Styles a capsule from a title and a mark; setChip builds the whole tag anew at each call, so
 * nothing of the former state stays behind, and passes it to the base class to show.
 */
#include "CompletionStepChip.h"

#include "AppLanguageEnvironment.h"
#include "KitFont.h"
#include "VT.h"

namespace velmora {

CompletionStepChip::CompletionStepChip(QWidget *parent) : CapsuleTagWidget(parent)
{
}

void CompletionStepChip::setChip(const QString &title, bool isMarked, const QString &accessibleState)
{
    setAccessibleName(title);
    setAccessibleDescription(accessibleState);
    m_title = title;
    m_marked = isMarked;
    CapsuleTag tag;
    tag.content = ContentRow(4);
    tag.content.symbol(isMarked ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"), 10.5,
                       isMarked ? VT::emerald() : VT::textTertiary());
    // The font is chosen during this call, so a later language change reaches the chip only
    // through another setChip.
    tag.content.text(title, KitFont::system(11.5, QFont::Medium, AppLanguageEnvironment::of(this)),
                     isMarked ? VT::textPrimary() : VT::textTertiary());
    tag.insets = QMarginsF(9.5, 5, 9.5, 5);
    tag.fill = VT::white(0.055);
    tag.border = isMarked ? VT::withOpacity(VT::emerald(), 0.24) : VT::white(0.07);
    tag.borderWidth = 0.6;
    setTag(tag);
}

} // namespace velmora
