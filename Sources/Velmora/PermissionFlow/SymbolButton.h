#pragma once

#include "ChromeButton.h"

namespace velmora {

// A bare symbol that is a button (the search field's clear mark), named by its help text.
class SymbolButton : public ChromeButton {
    Q_OBJECT
public:
    SymbolButton(const QString &symbol, qreal points, const QColor &color, QWidget *parent = nullptr);

    void setHelp(const QString &help);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    qreal m_points;
    QColor m_color;
};

} // namespace velmora
