#include "AppLanguageEnvironment.h"

#include "L10n.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QEvent>
#include <QWidget>

namespace velmora::AppLanguageEnvironment {

namespace {
// The roots that carry a language, by address; a root leaves when it is destroyed, and one whose
// leaving was missed (its signals blocked) is known by its guard. Looked up by pointer on every
// text a component measures or paints, where a named property would be looked up by its name
// through each ancestor's class. Main thread, as widgets are.
struct Carried {
    QPointer<QObject> root;
    AppLanguage language;
};

QHash<const QObject *, Carried> &roots()
{
    static QHash<const QObject *, Carried> carried;
    return carried;
}
} // namespace

AppLanguage defaultLanguage()
{
    // The language current now: a component built away from the window (a bar put together before
    // its screen is placed) reads it once, and is told of no later change of its ancestors.
    return L10n::currentLanguage();
}

AppLanguage of(const QWidget *widget)
{
    const QHash<const QObject *, Carried> &carried = roots();
    if (!carried.isEmpty()) {
        for (const QWidget *w = widget; w; w = w->parentWidget()) {
            if (const auto found = carried.constFind(w); found != carried.cend() && found->root == w)
                return found->language;
        }
    }
    return defaultLanguage();
}

void set(QWidget *subtreeRoot, AppLanguage language)
{
    QHash<const QObject *, Carried> &carried = roots();
    const auto old = carried.constFind(subtreeRoot);
    const bool known = old != carried.cend() && old->root == subtreeRoot;
    if (known && old->language == language)
        return;
    const AppLanguage before = of(subtreeRoot);
    if (!known)
        QObject::connect(subtreeRoot, &QObject::destroyed, [](QObject *gone) { roots().remove(gone); });
    carried.insert(subtreeRoot, Carried{subtreeRoot, language});
    if (before != language) {
        // QWidget hands a language change on to all its children, so one event reaches every
        // widget of the subtree once. A child subtree with its own language keeps it: `of` reads
        // the nearest value.
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(subtreeRoot, &event);
    }
}

bool isLanguageEvent(const QEvent *event)
{
    return event->type() == QEvent::LanguageChange || event->type() == QEvent::ParentChange;
}

} // namespace velmora::AppLanguageEnvironment
