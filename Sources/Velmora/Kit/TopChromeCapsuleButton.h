#pragma once

#include "BarCapsuleButton.h"

namespace velmora {

// A capsule of the top bar: a symbol, and a title when one is given (symbol only: 26 by 26).
class TopChromeCapsuleButton : public BarCapsuleButton {
    Q_OBJECT
public:
    TopChromeCapsuleButton(const QString &symbol, const QString &title = {}, QWidget *parent = nullptr);

    void setTitle(const QString &title) { setTitleText(title); }  // empty: symbol only
    void setSymbol(const QString &symbol);
    QString symbol() const { return m_symbol; }

protected:
    ContentRow label() const override;
    qreal sideInset() const override;
    qreal fillOpacity() const override;
    qreal rimLight() const override { return hoverValue(); }

private:
    QString m_symbol;
};

} // namespace velmora
