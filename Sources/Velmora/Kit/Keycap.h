#pragma once

#include <QFont>
#include <QWidget>

namespace velmora {

// A small key label ("Esc", "↩", "Ctrl+0"), shown verbatim. A label only: it registers no shortcut.
class Keycap : public QWidget {
    Q_OBJECT
public:
    explicit Keycap(const QString &text, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }

    QSize sizeHint() const override;

    // Drawing shared with controls that carry a keycap inside them.
    static QFont font();
    static QSizeF sizeFor(const QString &text);
    static void paint(QPainter &painter, const QRectF &rect, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
};

} // namespace velmora
