#pragma once

#include <QList>

class QWidget;

namespace velmora {

// A view that knows the reading order of the controls inside it better than the window's focus
// chain does (views set into it later join that chain at its end). FocusOrder walks such a view
// as one block, in this order, at the place where the chain first enters it.
class TabOrderScope {
public:
    virtual ~TabOrderScope() = default;
    // The controls that take Tab focus, shown or not, in reading order.
    virtual QList<QWidget *> tabOrder() const = 0;
};

} // namespace velmora
