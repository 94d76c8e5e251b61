#pragma once

#include "ChromeButton.h"

namespace velmora {

// The small capsule button of a locked drag card that unlocks it for one more drag.
class RedragButton : public ChromeButton {
    Q_OBJECT
public:
    explicit RedragButton(QWidget *parent = nullptr);

    void setTitle(const QString &title) { setTitleText(title); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;
};

} // namespace velmora
