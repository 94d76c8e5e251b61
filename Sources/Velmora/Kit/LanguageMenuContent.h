#pragma once

#include "LanguagePreference.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QActionGroup;
class QMenu;

namespace velmora {

class AppModel;

// The interface-language choices, inline in a menu: "follow the system" (naming the language the
// system resolves to, looked up again whenever the menu opens), a separator, then the six
// languages by their native names. The model's preference carries the check mark; choosing a row
// sets the model's preference.
class LanguageMenuContent : public QObject {
    Q_OBJECT
public:
    // Appends the rows to `menu`, which owns this object.
    LanguageMenuContent(AppModel &model, QMenu *menu);

    // The follow-system row first, then one row per language, in menu order.
    QList<QAction *> rowActions() const;
    static LanguagePreference preferenceOf(const QAction *row);

    // Titles and check marks from the model now.
    void refresh();

private:
    QPointer<AppModel> m_model;
    QActionGroup *m_group;
    QAction *m_followSystem;
    QList<QAction *> m_languages;
};

} // namespace velmora
