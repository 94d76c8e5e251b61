#include "KitAccessibility.h"

#include "ChromeButton.h"
#include "ChromeButtonAccessible.h"
#include "DragCardAccessible.h"
#include "DragCardBase.h"
#include "ShadowUnderlay.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace velmora::KitAccessibility {

namespace {

// A widget that only paints decoration for another (a shadow): not there for a screen reader.
class DecorationAccessible final : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget *widget) : QAccessibleWidget(widget) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface *kitInterface(const QString &className, QObject *object)
{
    // Asked once per class up an object's class chain: the kit's base classes answer for all
    // their subclasses.
    if (className == QLatin1String(ChromeButton::staticMetaObject.className()))
        return new ChromeButtonAccessible(static_cast<ChromeButton *>(object));
    if (className == QLatin1String(DragCardBase::staticMetaObject.className()))
        return new DragCardAccessible(static_cast<DragCardBase *>(object));
    if (className == QLatin1String(ShadowUnderlay::staticMetaObject.className()))
        return new DecorationAccessible(static_cast<QWidget *>(object));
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
