#pragma once

#include "AppLanguage.h"

class QEvent;
class QWidget;

namespace velmora {

// The interface language handed down a widget tree. A subtree root carries it; every widget
// reads the nearest ancestor's value, or the process default (the language current now). Setting a new value sends QEvent::LanguageChange through the
// subtree so that components look their texts up again.
namespace AppLanguageEnvironment {

AppLanguage defaultLanguage();
AppLanguage of(const QWidget *widget);
void set(QWidget *subtreeRoot, AppLanguage language);

// True for the events after which a component must look its texts up again
// (the language changed, or the widget moved under another parent).
bool isLanguageEvent(const QEvent *event);

} // namespace AppLanguageEnvironment
} // namespace velmora
