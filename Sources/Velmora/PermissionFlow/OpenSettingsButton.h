#pragma once

#include "ChromeButton.h"

namespace velmora {

// The stage's primary top-bar button: "Open Settings" on the platinum capsule, with the
// Command-Return keycap as a label while the window is not pinned (the menu owns the key).
class OpenSettingsButton : public ChromeButton {
    Q_OBJECT
public:
    explicit OpenSettingsButton(QWidget *parent = nullptr);

    void setTitle(const QString &title) { setTitleText(title); }
    void setHelp(const QString &help);
    void setShowsKeycap(bool shows);
    bool showsKeycap() const { return m_showsKeycap; }
    static QString keycapText();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;
    QFont keycapFont() const;
    QSizeF keycapSize() const;

    bool m_showsKeycap = true;
};

} // namespace velmora
