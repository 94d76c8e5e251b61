#include "LanguageMenuContent.h"

#include "AppModel.h"
#include "PlainText.h"

#include <QActionGroup>
#include <QMenu>

namespace velmora {

LanguageMenuContent::LanguageMenuContent(AppModel &model, QMenu *menu)
    : QObject(menu)
    , m_model(model)
    , m_menu(menu)
{
    connect(menu, &QMenu::aboutToShow, this, &LanguageMenuContent::rebuild);
    // Queued: a change comes from one of this menu's own actions, which the rebuild deletes.
    connect(&model, &AppModel::languagePreferenceChanged, this, &LanguageMenuContent::rebuild, Qt::QueuedConnection);
    connect(&model, &AppModel::languageChanged, this, &LanguageMenuContent::rebuild, Qt::QueuedConnection);
    rebuild();
}

void LanguageMenuContent::rebuild()
{
    // Clearing deletes the actions; never do it from inside one of their own signals.
    m_menu->clear();
    auto *group = new QActionGroup(m_menu);
    group->setExclusive(true);
    const LanguagePreference current = m_model.languagePreference();
    auto addRow = [&](const QString &title, const LanguagePreference &preference) {
        QAction *action = m_menu->addAction(PlainText::title(title));
        action->setCheckable(true);
        action->setChecked(preference == current);
        group->addAction(action);
        connect(action, &QAction::triggered, &m_model, [model = &m_model, preference] {
            model->setLanguagePreference(preference);
        });
    };
    const AppLanguage systemLanguage = AppLanguage::resolve(AppLanguage::systemPreferredLanguages());
    addRow(m_model.t(QStringLiteral("language.followSystemWithName"), {systemLanguage.nativeName()}),
           LanguagePreference::system());
    m_menu->addSeparator();
    for (const AppLanguage &language : AppLanguage::allCases())
        addRow(language.nativeName(), LanguagePreference::fixed(language));
}

} // namespace velmora
