#pragma once

#include "AnimatedFlag.h"
#include "AppLanguage.h"

#include <QAbstractButton>

namespace velmora {

// The base of the kit's clickable controls: it tracks hover and press as eased flags, shows its
// title verbatim (no mnemonic, so an "&" in an app name stays an "&"), takes no keyboard focus
// and registers no shortcut. Subclasses paint; `clicked()` is the action.
class ChromeButton : public QAbstractButton {
    Q_OBJECT
public:
    bool isHovering() const { return m_hover->isOn(); }
    QString title() const { return m_title; }

protected:
    ChromeButton(Motion hoverMotion, QWidget *parent);

    void setTitleText(const QString &title);
    qreal hoverValue() const { return m_hover->value(); }
    qreal pressValue() const { return m_press->value(); }
    AnimatedFlag *hoverFlag() const { return m_hover; }
    AnimatedFlag *pressFlag() const { return m_press; }
    AppLanguage language() const;
    // Called when the interface language may have changed: look texts up again.
    virtual void retranslate() {}

    bool event(QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_title;
    AnimatedFlag *m_hover;
    AnimatedFlag *m_press;
};

} // namespace velmora
