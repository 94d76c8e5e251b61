#pragma once

#include <QColor>
#include <QWidget>

namespace velmora {

// A symbol by name at a size in points, in one colour.
class SymbolView : public QWidget {
    Q_OBJECT
public:
    SymbolView(const QString &symbol, qreal points, const QColor &color, QWidget *parent = nullptr);

    void setSymbol(const QString &symbol);
    void setPoints(qreal points);
    void setColor(const QColor &color);
    void setRotation(qreal degrees);

    QString symbol() const { return m_symbol; }
    QColor color() const { return m_color; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    qreal m_points;
    QColor m_color;
    qreal m_rotation = 0;
};

} // namespace velmora
