#include "AppLanguageEnvironment.h"

#include "L10n.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace velmora::AppLanguageEnvironment {

namespace {
constexpr auto propertyName = "velmoraAppLanguage";

void sendLanguageChange(QWidget *widget)
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(widget, &event);
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // A child subtree with its own language keeps it.
        if (!child->property(propertyName).isValid())
            sendLanguageChange(child);
    }
}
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
    if (before != language)
        sendLanguageChange(subtreeRoot);
}

bool isLanguageEvent(const QEvent *event)
{
    return event->type() == QEvent::LanguageChange || event->type() == QEvent::ParentChange;
}

} // namespace velmora::AppLanguageEnvironment
