#pragma once

#include "ChromeButton.h"

namespace velmora {

// The small round "clear" mark at the end of a search field; its accessible name says what it
// does (the mark itself has no words).
class SearchClearButton final : public ChromeButton {
    Q_OBJECT
public:
    explicit SearchClearButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace velmora
