/*
 * Fills a menu with checkable language rows and keeps them in step with the model. Each row
 * carries its preference as action data, so a choice travels from the row through preferenceOf()
 * to the model, and refresh() brings the model's answer back as check marks.
 */
#include "LanguageMenuContent.h"

#include "AppModel.h"
#include "PlainText.h"

#include <QActionGroup>
#include <QMenu>

namespace velmora {

namespace {
QAction *addRow(QMenu *menu, QActionGroup *group, const LanguagePreference &value)
{
    auto *action = new QAction(menu);
    action->setCheckable(true);
    // The raw value is what preferenceOf() reads back; a row without it could not be matched to a
    // preference.
    action->setData(value.rawValue());
    group->addAction(action);
    menu->addAction(action);
    return action;
}
} // namespace

LanguageMenuContent::LanguageMenuContent(AppModel &model, QMenu *menu)
    : QObject(menu), m_model(&model), m_group(new QActionGroup(this))
{
    m_group->setExclusive(true);
    m_followSystem = addRow(menu, m_group, LanguagePreference::system());
    menu->addSeparator();
    for (const AppLanguage language : AppLanguage::allCases()) {
        QAction *row = addRow(menu, m_group, LanguagePreference::fixed(language));
        // Set once, since a native name does not depend on the interface language. The
        // follow-system title does, so refresh() sets it.
        row->setText(PlainText::title(language.nativeName()));
        m_languages.append(row);
    }
    connect(m_group, &QActionGroup::triggered, this, [this](QAction *row) {
        // The menu may outlive the model; the pointer is then null and a choice changes nothing.
        if (m_model)
            m_model->setLanguagePreference(preferenceOf(row));
        refresh();  // the check mark follows the model, whatever it made of the choice
    });
    connect(menu, &QMenu::aboutToShow, this, &LanguageMenuContent::refresh);
    connect(&model, &AppModel::languagePreferenceChanged, this, &LanguageMenuContent::refresh);
    connect(&model, &AppModel::languageChanged, this, &LanguageMenuContent::refresh);
    refresh();
}

QList<QAction *> LanguageMenuContent::rowActions() const
{
    return QList<QAction *>{m_followSystem} + m_languages;
}

LanguagePreference LanguageMenuContent::preferenceOf(const QAction *row)
{
    return LanguagePreference::fromRawValue(row->data().toString());
}

void LanguageMenuContent::refresh()
{
    if (!m_model)
        return;
    const AppLanguage systemLanguage = AppLanguage::resolve(AppLanguage::systemPreferredLanguages());
    m_followSystem->setText(
        PlainText::title(m_model->t(QStringLiteral("language.followSystemWithName"), {systemLanguage.nativeName()})));
    const LanguagePreference selected = m_model->languagePreference();
    // setChecked() does not emit triggered, so marking rows here does not set the preference
    // again.
    for (QAction *row : rowActions())
        row->setChecked(preferenceOf(row) == selected);
}

} // namespace velmora
