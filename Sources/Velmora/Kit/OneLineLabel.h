/*
 * Declares a text widget whose stored text, font, colour and alignment feed both its size hints
 * and its painting. Subclasses can read the font and alignment to paint the line differently.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

namespace velmora {

// A single line of plain text, elided at the end when narrower than the text.
class OneLineLabel : public QWidget {
    Q_OBJECT
public:
    OneLineLabel(const QString &text, const QFont &font, const QColor &color, QWidget *parent = nullptr);

    void setText(const QString &text);
    void setTextFont(const QFont &font);
    void setColor(const QColor &color);
    void setAlignment(Qt::Alignment alignment);

    QString text() const { return m_text; }
    QColor color() const { return m_color; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    const QFont &textFont() const { return m_font; }
    Qt::Alignment alignment() const { return m_alignment; }

private:
    QString m_text;
    // Separate from QWidget's own font: calling setFont() changes neither the measured nor the
    // painted text, setTextFont() does.
    QFont m_font;
    QColor m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

} // namespace velmora
