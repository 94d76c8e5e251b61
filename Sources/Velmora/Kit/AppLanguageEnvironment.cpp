#include "AppLanguageEnvironment.h"

#include "L10n.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace velmora::AppLanguageEnvironment {

namespace {
constexpr auto propertyName = "velmoraAppLanguage";
} // namespace

AppLanguage defaultLanguage()
{
    static const AppLanguage language = L10n::currentLanguage();
    return language;
}

AppLanguage of(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QVariant value = w->property(propertyName);
        if (value.isValid())
            return AppLanguage(AppLanguage::Value(value.toInt()));
    }
    return defaultLanguage();
}

void set(QWidget *subtreeRoot, AppLanguage language)
{
    const QVariant old = subtreeRoot->property(propertyName);
    if (old.isValid() && old.toInt() == int(AppLanguage::Value(language)))
        return;
    const AppLanguage before = of(subtreeRoot);
    subtreeRoot->setProperty(propertyName, int(AppLanguage::Value(language)));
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
