#pragma once

#include <QString>

class QLabel;

namespace velmora {

// Text from outside (app names, Info.plist texts, preset texts, search text) is shown as text,
// never as markup or mnemonics.
namespace PlainText {

// Sets the label's text with rich-text detection off.
void setLabel(QLabel *label, const QString &text);
// A tooltip that shows `text` verbatim (escaped; line breaks kept).
QString toolTip(const QString &text);
// The text a tooltip shows, as plain text (what screen readers are given as a description).
QString fromToolTip(const QString &toolTip);
// A menu or button title whose every "&" shows as itself, not as a mnemonic.
QString title(const QString &text);

} // namespace PlainText
} // namespace velmora
