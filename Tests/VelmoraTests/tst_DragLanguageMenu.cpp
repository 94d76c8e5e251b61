// The language menu: its rows, the check mark from the model, and a choice reaching the model.

#include "L10n.h"
#include "LanguageMenuContent.h"
#include "ModelHarness.h"

#include <QAction>
#include <QMenu>
#include <QtTest>

using namespace velmora;

class DragLanguageMenuTest : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowTheModel();
};

void DragLanguageMenuTest::rowsFollowTheModel()
{
    ModelHarness harness;
    AppModel &model = harness.start();
    model.setLanguagePreference(LanguagePreference::system());
    QMenu menu;
    menu.addAction(QStringLiteral("Something else"));
    auto *content = new LanguageMenuContent(model, &menu);

    QStringList titles;
    for (const QAction *row : content->rowActions())
        titles.append(row->text());
    const QString systemName = AppLanguage::resolve(AppLanguage::systemPreferredLanguages()).nativeName();
    QCOMPARE(titles, (QStringList{model.t("language.followSystemWithName", {systemName}), "简体中文", "繁體中文", "English",
                                  "日本語", "한국어", "Español"}));
    QVERIFY(titles.first().contains(systemName));
    QCOMPARE(menu.actions().size(), 1 + 1 + 1 + 6);  // the menu's own row, follow-system, separator, languages
    QVERIFY(content->rowActions().first()->isChecked());

    // Choosing Japanese sets the fixed preference; the follow-system row speaks Japanese now.
    content->rowActions()[4]->trigger();
    QCOMPARE(model.languagePreference(), LanguagePreference::fixed(AppLanguage::ja));
    QVERIFY(content->rowActions()[4]->isChecked());
    QVERIFY(!content->rowActions().first()->isChecked());
    QCOMPARE(content->rowActions().first()->text(),
             L10n::tr("language.followSystemWithName", {systemName}, AppLanguage::ja));

    // A change made elsewhere moves the check mark too.
    model.setLanguagePreference(LanguagePreference::system());
    QVERIFY(content->rowActions().first()->isChecked());
    QCOMPARE(LanguageMenuContent::preferenceOf(content->rowActions()[3]), LanguagePreference::fixed(AppLanguage::en));
}

QTEST_MAIN(DragLanguageMenuTest)
#include "tst_DragLanguageMenu.moc"
