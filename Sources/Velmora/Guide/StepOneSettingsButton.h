#pragma once

#include "ChromeButton.h"

namespace velmora {

class AnimatedFlag;

// Step one of a drag step: the wide button that opens the permission's pane. A light platinum
// button before the pane was opened, a dark surface with a refocus hint after. Ctrl+Return runs
// it through the screen's primary action; the keycap is a label only.
class StepOneSettingsButton final : public ChromeButton {
    Q_OBJECT
public:
    explicit StepOneSettingsButton(QWidget *parent = nullptr);

    // Texts are already localised; `helpText` is also the tooltip and the accessible description.
    void setContent(const QString &title, const QString &refocusTitle, const QString &helpText, bool isOpened,
                    bool isPinned);

    bool isOpened() const { return m_opened; }
    QString refocusTitle() const { return m_refocusTitle; }
    QString helpText() const { return m_helpText; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    qreal outlineRadius() const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QFont titleFont() const;
    void updateShadow();

    QString m_refocusTitle;
    QString m_helpText;
    bool m_opened = false;
    bool m_pinned = false;
};

} // namespace velmora
