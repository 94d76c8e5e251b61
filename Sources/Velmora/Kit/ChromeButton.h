#pragma once

#include "AnimatedFlag.h"
#include "AppLanguage.h"

#include <QAbstractButton>

namespace velmora {

// The base of the kit's clickable controls: it tracks hover and press as eased flags, shows its
// title verbatim (no mnemonic, so an "&" in an app name stays an "&") and registers no shortcut.
// It is reached with Tab (a click does not take the focus, so a screen's arrow keys and Escape
// keep working), runs with Space or Return, and shows the kit's focus ring while focused.
// Subclasses paint; `clicked()` is the action.
class ChromeButton : public QAbstractButton {
    Q_OBJECT
public:
    bool isHovering() const { return m_hover->isOn(); }
    QString title() const { return m_title; }
    // Screen readers hear of a button that opens a menu.
    bool opensMenu() const { return m_opensMenu; }

protected:
    ChromeButton(Motion hoverMotion, QWidget *parent);

    void setTitleText(const QString &title);
    void setOpensMenu(bool opensMenu) { m_opensMenu = opensMenu; }
    qreal hoverValue() const { return m_hover->value(); }
    qreal pressValue() const { return m_press->value(); }
    AnimatedFlag *hoverFlag() const { return m_hover; }
    AnimatedFlag *pressFlag() const { return m_press; }
    AppLanguage language() const;
    // Called when the interface language may have changed: look texts up again.
    virtual void retranslate() {}
    // The corner radius of the control's outline, which the focus ring follows (a capsule's by
    // default).
    virtual qreal outlineRadius() const;

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_title;
    AnimatedFlag *m_hover;
    AnimatedFlag *m_press;
    bool m_opensMenu = false;
};

} // namespace velmora
