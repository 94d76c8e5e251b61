/*
 * Passes plain text to and from Qt's application clipboard; with a null clipboard a write does
 * nothing and a read returns an empty string.
 */
#include "ClipboardPasteboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace velmora {

void ClipboardPasteboard::setPlainText(const QString &text)
{
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(text, QClipboard::Clipboard);
}

QString ClipboardPasteboard::plainText()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text(QClipboard::Clipboard) : QString();
}

} // namespace velmora
