#pragma once

#include <QAccessibleWidget>

namespace velmora {

class DragCardBase;

// A drag card as screen readers see it: an item named by its app (or apps) whose description is
// the card's status line. It is movable while it can be dragged (there is no role for a drag
// source), and pressing it does what a click does.
class DragCardAccessible final : public QAccessibleWidget {
public:
    explicit DragCardAccessible(DragCardBase *card);

    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    DragCardBase *card() const;
};

} // namespace velmora
