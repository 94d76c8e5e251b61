/*
 * Sorts key events into activation keys and others, and claims the former before shortcuts see
 * them.
 */
#include "KeyActivation.h"

#include <QKeyEvent>

namespace velmora::KeyActivation {

namespace {
bool unmodified(const QKeyEvent *event)
{
    // Qt marks the keypad's Enter with KeypadModifier, so that bit is ignored; Shift+Return still
    // fails.
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
} // namespace

bool isReturn(const QKeyEvent *event)
{
    return unmodified(event) && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

bool isActivationKey(const QKeyEvent *event)
{
    return isReturn(event) || (unmodified(event) && event->key() == Qt::Key_Space);
}

bool claimsShortcut(QEvent *event)
{
    // The type is tested first because the cast holds only for key events.
    if (event->type() != QEvent::ShortcutOverride || !isActivationKey(static_cast<QKeyEvent *>(event)))
        return false;
    event->accept();
    return true;
}

} // namespace velmora::KeyActivation
