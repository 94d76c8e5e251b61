#include "PlainText.h"

#include <QLabel>
#include <QTextDocument>

namespace velmora::PlainText {

void setLabel(QLabel *label, const QString &text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QString toolTip(const QString &text)
{
    if (text.isEmpty())
        return text;  // an empty tooltip means none
    // Qt decides by sniffing whether a tooltip is rich text; always hand it escaped rich text.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

QString title(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}

} // namespace velmora::PlainText
