#include "PlainText.h"

#include <QLabel>
#include <QTextDocument>
#include <QTextDocumentFragment>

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

QString fromToolTip(const QString &toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QString text = QTextDocumentFragment::fromHtml(toolTip).toPlainText();
    text.replace(QChar::Nbsp, QLatin1Char(' '));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text.trimmed();
}

QString title(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return escaped;
}

} // namespace velmora::PlainText
