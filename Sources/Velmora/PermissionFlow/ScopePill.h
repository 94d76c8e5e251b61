#pragma once

#include "ChromeButton.h"

namespace velmora {

// One roster scope of the stage: its title, stronger while active. Screen readers read it as a
// checked button while active. The bar behind draws the highlight.
class ScopePill : public ChromeButton {
    Q_OBJECT
public:
    explicit ScopePill(QWidget *parent = nullptr);

    void setTitle(const QString &title) { setTitleText(title); }
    void setActive(bool active);
    bool isActive() const { return isChecked(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void nextCheckState() override {}

private:
    QFont font() const;
};

} // namespace velmora
