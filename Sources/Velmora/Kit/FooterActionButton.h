#pragma once

#include "ChromeButton.h"
#include "ContentRow.h"

#include <optional>

namespace velmora {

// A capsule action of the footer bar: optional symbol, the title, an optional keycap label.
// `prominent` gives it a fill and a border; `tint` colours its symbol, title and border.
class FooterActionButton : public ChromeButton {
    Q_OBJECT
public:
    FooterActionButton(const QString &title, const QString &symbol = {}, const QString &keycap = {},
                       bool prominent = false, std::optional<QColor> tint = std::nullopt, QWidget *parent = nullptr);

    void setTitle(const QString &title) { setTitleText(title); }
    void setSymbol(const QString &symbol);  // empty: none
    void setKeycap(const QString &keycap);  // empty: none
    void setProminent(bool prominent);
    void setTint(std::optional<QColor> tint);

    QString symbol() const { return m_symbol; }
    QString keycap() const { return m_keycap; }
    bool isProminent() const { return m_prominent; }
    std::optional<QColor> tint() const { return m_tint; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ContentRow label() const;
    void changed();

    QString m_symbol;
    QString m_keycap;
    bool m_prominent;
    std::optional<QColor> m_tint;
};

} // namespace velmora
