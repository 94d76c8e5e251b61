#pragma once

#include "ChromeButton.h"
#include "ContentRow.h"
#include "VantelPrimaryButtonStyle.h"
#include "VantelSecondaryButtonStyle.h"

#include <variant>

namespace velmora {

// A button drawn in one of the two kit styles; its label is an optional symbol and the title.
class VantelButton : public ChromeButton {
    Q_OBJECT
public:
    using Style = std::variant<VantelPrimaryButtonStyle, VantelSecondaryButtonStyle>;

    VantelButton(const Style &style, const QString &title, const QString &symbol = {}, QWidget *parent = nullptr);

    void setButtonStyle(const Style &style);
    void setTitle(const QString &title) { setTitleText(title); }
    // `points` is the symbol's size (the screens pass 11 or 11.5).
    void setSymbol(const QString &symbol, qreal points = 11.5);

    const Style &buttonStyle() const { return m_style; }
    QString symbol() const { return m_symbol; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    qreal outlineRadius() const override;

private:
    ButtonBodyState bodyState() const;
    QFont labelFont() const;
    QMarginsF labelInsets() const;
    QColor labelColor() const;
    ContentRow label() const;
    void updateShadow();

    Style m_style;
    QString m_symbol;
    qreal m_symbolPoints = 11.5;
};

} // namespace velmora
