#pragma once

#include <QAccessibleWidget>

namespace velmora {

class ChromeButton;

// A kit button as screen readers see it: a button, a toggle (checkable, with its checked state)
// or a button that opens a menu. Its name is the accessible name, else its title, else its help
// text; its description is the help text as plain text (the tooltip carries it as rich text).
class ChromeButtonAccessible final : public QAccessibleWidget {
public:
    explicit ChromeButtonAccessible(ChromeButton *button);

    // A button's parts are its own drawing (the focus ring among them), not items of their own.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    ChromeButton *button() const;
    QString helpText() const;
};

} // namespace velmora
