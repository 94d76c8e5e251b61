#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QWidget>

namespace velmora {

// Plain text wrapped to the widget's width with extra space between lines; it grows vertically
// to show every line.
class PlainParagraph : public QWidget {
    Q_OBJECT
public:
    PlainParagraph(const QString &text, const QFont &font, const QColor &color, qreal lineSpacing,
                   QWidget *parent = nullptr);

    void setText(const QString &text);
    void setTextFont(const QFont &font);
    void setColor(const QColor &color);
    void setLineSpacing(qreal lineSpacing);
    // At most this many lines, the last one elided; 0 (the default) shows every line.
    void setMaximumLineCount(int lines);

    QString text() const { return m_text; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void textChanged();

    QString m_text;
    QFont m_font;
    QColor m_color;
    qreal m_lineSpacing;
    int m_maxLines = 0;
    mutable QHash<int, int> m_heights;  // by width, until the text or its look changes
};

} // namespace velmora
