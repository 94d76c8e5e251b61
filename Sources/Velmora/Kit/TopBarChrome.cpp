/*
 * Keeps the chrome as a pointer in a dynamic property of the root widget and finds it again by
 * walking up the parents. install sets the property before it calls adoptChrome, so that bars
 * already there can look it up with of.
 */
#include "TopBarChrome.h"

#include "VantelTopBar.h"

#include <QVariant>
#include <QWidget>

namespace velmora {

namespace {
constexpr auto propertyName = "velmoraTopBarChrome";
}

void TopBarChrome::install(QWidget *root, TopBarChrome *chrome)
{
    // A void pointer loses the type, so it must be made from a TopBarChrome pointer, the type that
    // of casts back to.
    root->setProperty(propertyName, QVariant::fromValue(static_cast<void *>(chrome)));
    for (VantelTopBar *bar : root->findChildren<VantelTopBar *>())
        bar->adoptChrome();
}

TopBarChrome *TopBarChrome::of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(propertyName);
        if (value.isValid())
            return static_cast<TopBarChrome *>(value.value<void *>());
    }
    return nullptr;
}

} // namespace velmora
