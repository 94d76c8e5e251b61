#include "KitAccessibility.h"

#include "ChromeButton.h"
#include "ChromeButtonAccessible.h"
#include "DragCardAccessible.h"
#include "DragCardBase.h"

#include <QAccessible>

namespace velmora::KitAccessibility {

namespace {

QAccessibleInterface *kitInterface(const QString &className, QObject *object)
{
    // Asked once per class up an object's class chain: the kit's base classes answer for all
    // their subclasses.
    if (className == QLatin1String(ChromeButton::staticMetaObject.className()))
        return new ChromeButtonAccessible(static_cast<ChromeButton *>(object));
    if (className == QLatin1String(DragCardBase::staticMetaObject.className()))
        return new DragCardAccessible(static_cast<DragCardBase *>(object));
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(kitInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace velmora::KitAccessibility
