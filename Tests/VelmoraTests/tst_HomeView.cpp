#include "AccessibleTree.h"
#include "EntryModeCard.h"
#include "FocusOrder.h"
#include "FooterActionButton.h"
#include "HomeHero.h"
#include "HomePreviewRow.h"
#include "HomeView.h"
#include "L10n.h"
#include "LanguageMenuContent.h"
#include "ModelHarness.h"
#include "PlainText.h"
#include "PresetStore.h"
#include "RootView.h"
#include "MenuCapsuleButton.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QtTest>

using namespace velmora;

namespace {

// A home screen shown on a scanned model with two agents and one other app.
struct HomeFixture {
    ModelHarness harness;
    QString claude;
    QString codex;
    QString notes;
    std::unique_ptr<HomeView> view;

    explicit HomeFixture(const std::function<void()> &beforeStart = {})
    {
        claude = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        codex = harness.makeApp(QStringLiteral("Codex"), QStringLiteral("com.openai.codex"));
        notes = harness.makeApp(QStringLiteral("Notes"), QStringLiteral("com.example.notes"));
        if (beforeStart)
            beforeStart();
        harness.startScanned();
        view = std::make_unique<HomeView>(model());
        view->resize(820, 560);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    }
    AppModel &model() { return harness.model(); }
    // The model's change reaches the screen in its next queued sync.
    void synced() { QCoreApplication::processEvents(); }
};

void writeBrokenUserConfig()
{
    QDir().mkpath(PresetStore::appSupportDirectory());
    QFile file(PresetStore::userConfigURL());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
}

} // namespace

class tst_HomeView : public QObject {
    Q_OBJECT

private slots:
    // Either card unpins the window first, then routes to its picker.
    void cardClicks_data()
    {
        QTest::addColumn<bool>("byApp");
        QTest::addColumn<bool>("pinned");
        QTest::newRow("by app") << true << false;
        QTest::newRow("by app, pinned") << true << true;
        QTest::newRow("by permission") << false << false;
        QTest::newRow("by permission, pinned") << false << true;
    }
    void cardClicks()
    {
        QFETCH(bool, byApp);
        QFETCH(bool, pinned);
        HomeFixture home;
        home.model().setIsPinned(pinned);
        home.synced();
        QTest::mouseClick(byApp ? home.view->byAppCard() : home.view->byPermissionCard(), Qt::LeftButton);
        QCOMPARE(home.model().route().kind(), byApp ? AppRoute::Kind::pickApp : AppRoute::Kind::pickPermission);
        QVERIFY(!home.model().isPinned());
    }

    // The cards read the model: agents previewed and counted; a shelf change updates the preview
    // in place (a kept tile is the same widget).
    void cardsFollowTheModel()
    {
        HomeFixture home;
        HomeView &view = *home.view;
        QCOMPARE(view.appPreview()->keys(), (QStringList{home.claude, home.codex}));
        QCOMPARE(view.byAppCard()->meta(), home.model().t("home.byAppMetaAgents", {2}));
        QCOMPARE(view.byPermissionCard()->meta(),
                 home.model().t("home.byPermissionMeta",
                                {int(home.model().dragPermissions().size() + home.model().appTriggeredPermissions().size())}));
        QCOMPARE(view.permissionPreview()->keys().size(), 4);

        QWidget *claudeTile = view.appPreview()->tile(home.claude);
        home.model().pinToShelf(home.notes);
        home.synced();
        QCOMPARE(view.appPreview()->keys().size(), 3);
        QCOMPARE(view.appPreview()->tile(home.claude), claudeTile);
        QCOMPARE(view.byAppCard()->meta(), home.model().t("home.byAppMetaAgents", {3}));
    }

    void chooseOtherAppOpensThePanel()
    {
        HomeFixture home;
        home.harness.platform.appChooser.enqueueAnswer({home.notes});
        home.view->menuAction("home.chooseOtherApp")->trigger();
        QCOMPARE(home.harness.platform.appChooser.requests().size(), 1);
        QCOMPARE(home.model().route().kind(), AppRoute::Kind::appGuide);
    }

    void rescanStartsAScan()
    {
        HomeFixture home;
        QVERIFY(!home.model().isScanning());
        home.view->menuAction("home.rescanApps")->trigger();
        QVERIFY(home.model().isScanning());
    }

    // Show creates the user copy when there is none and reveals exactly that file.
    void showInFileManagerRevealsTheUserCopy()
    {
        HomeFixture home;
        QVERIFY(!QFile::exists(PresetStore::userConfigURL()));
        home.view->menuAction("common.showInFinder")->trigger();
        QVERIFY(QFileInfo(PresetStore::userConfigURL()).isFile());
        QCOMPARE(home.harness.platform.appLauncher.revealedPaths(), QStringList{PresetStore::userConfigURL()});
        QVERIFY(!home.model().configWarning());
    }

    // A copy that cannot be made (a file where its folder belongs) reveals nothing and says nothing.
    void showInFileManagerFailsQuietly()
    {
        HomeFixture home;
        QDir().mkpath(QFileInfo(PresetStore::appSupportDirectory()).path());
        QDir(PresetStore::appSupportDirectory()).removeRecursively();
        QFile blocker(PresetStore::appSupportDirectory());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        home.view->menuAction("common.showInFinder")->trigger();
        QVERIFY(home.harness.platform.appLauncher.revealedPaths().isEmpty());
        QVERIFY(!home.model().configWarning());
    }

    void editOpensTheUserCopy()
    {
        HomeFixture home;
        home.view->menuAction("menu.editCustomPresets")->trigger();
        QCOMPARE(home.harness.platform.workspace.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(PresetStore::userConfigURL())});
    }

    // Reloading picks up the user's copy; the section header names the source in use.
    void reloadUsesTheUserCopy()
    {
        HomeFixture home;
        const auto sectionTitle = [&home] { return home.view->configSectionHeader()->text(); };
        QCOMPARE(sectionTitle(), home.model().t("home.configSection", {home.model().t("config.sourceBundled")}));
        ModelHarness::writeUserConfig([](QJsonObject &) {});
        home.view->menuAction("menu.reloadConfig")->trigger();
        home.synced();
        QVERIFY(home.model().usingUserConfigOverride());
        QCOMPARE(sectionTitle(), home.model().t("home.configSection", {home.model().t("config.sourceUser")}));
    }

    // The configuration warning shows as a line while it is set and goes after a good reload.
    void configWarningLine()
    {
        HomeFixture home(writeBrokenUserConfig);
        QVERIFY(home.model().configWarning());
        QVERIFY(home.view->configWarningLine()->isVisible());
        QCOMPARE(home.view->configWarningText(), *home.model().configWarning());
        QVERIFY(accessibleNames(home.view.get()).contains(*home.model().configWarning()));

        QFile::remove(PresetStore::userConfigURL());
        home.view->menuAction("menu.reloadConfig")->trigger();
        home.synced();
        QVERIFY(!home.model().configWarning());
        QVERIFY(!home.view->configWarningLine()->isVisible());
        QCOMPARE(home.view->configWarningText(), QString());
    }

    // Each return to home builds a new screen, whose hero and cards rise into place again.
    void entranceReplaysOnEachVisit()
    {
        // The cards' shadows and the icons' are drawn during the screen transition too.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainter|Painter not active")));
        ModelHarness harness;
        harness.startScanned();
        RootView root(harness.model());
        root.resize(820, 600);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        QPointer<HomeView> first = qobject_cast<HomeView *>(root.currentScreen());
        QVERIFY(first);
        QVERIFY(first->hasAppeared());
        QTRY_COMPARE(first->entranceProgress(), 1.0);

        harness.model().goToPickApp();
        QTRY_VERIFY(root.shownRoute().kind() == AppRoute::Kind::pickApp);
        harness.model().goHome();
        QTRY_VERIFY(root.shownRoute().kind() == AppRoute::Kind::home);
        auto *second = qobject_cast<HomeView *>(root.currentScreen());
        QVERIFY(second);
        QTRY_VERIFY(!first);  // the first visit's screen is gone; this one is new
        QVERIFY(second->hasAppeared());
        QVERIFY(second->entranceProgress() < 1.0);
        QTRY_COMPARE(second->entranceProgress(), 1.0);
    }

    // A hovered card grows by half a percent about its centre as its hover eases in, still inside
    // its own edges (a widget cannot paint past them), and shrinks back once left.
    void cardGrowsWhileHovered()
    {
        HomeFixture home;
        EntryModeCard *card = home.view->byAppCard();
        const auto painted = [card] {
            card->grab();
            return card->paintedOutline();
        };
        const auto scaleOf = [](const QRectF &outline, const QRectF &rest) {
            return QSizeF(outline.width() / rest.width(), outline.height() / rest.height());
        };
        const auto near = [](qreal seen, qreal expected) { return qAbs(seen - expected) < 1e-6; };
        const QRectF bounds = card->rect();
        const QRectF rest = painted();
        QVERIFY(!rest.isEmpty());
        QVERIFY(near(rest.center().x(), bounds.center().x()) && near(rest.center().y(), bounds.center().y()));

        QTest::mouseMove(card, card->rect().center());
        QVERIFY(card->isHovering());
        QVERIFY(scaleOf(painted(), rest).width() < 1.004);  // eased, not jumped
        const auto grown = [&] {
            const QSizeF scale = scaleOf(painted(), rest);
            return near(scale.width(), 1.005) && near(scale.height(), 1.005);
        };
        QTRY_VERIFY(grown());
        QTest::qWait(300);  // settled, not passing through on a spring's overshoot
        QVERIFY(grown());
        const QRectF hovered = painted();
        QVERIFY(near(hovered.center().x(), rest.center().x()) && near(hovered.center().y(), rest.center().y()));
        QVERIFY(bounds.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(hovered));

        QTest::mouseMove(home.view.get(), QPoint(2, 2));
        QVERIFY(!card->isHovering());
        QTRY_VERIFY(near(scaleOf(painted(), rest).width(), 1));
    }

    // A screen reader finds every control by name, and the texts the cards paint themselves in
    // their descriptions.
    void accessibilityTree()
    {
        HomeFixture home;
        AppModel &model = home.model();
        const QList<AccessibleNode> nodes = accessibleNodes(home.view.get());
        QVERIFY(findAccessible(nodes, model.t("common.moreOptions"), QAccessible::ButtonMenu));
        QVERIFY(findAccessible(nodes, model.t("home.openAppButton"), QAccessible::Button));
        const AccessibleNode *byApp = findAccessible(nodes, model.t("home.byAppTitle"), QAccessible::Button);
        QVERIFY(byApp);
        QCOMPARE(byApp->description, model.t("home.byAppSubtitle") + "\n" + model.t("home.byAppMetaAgents", {2}));
        const AccessibleNode *byPermission = findAccessible(nodes, model.t("home.byPermissionTitle"), QAccessible::Button);
        QVERIFY(byPermission);
        QVERIFY(byPermission->description.startsWith(model.t("home.byPermissionSubtitle")));
        for (const QString &text : {model.t("home.subtitle"), model.t("home.footerDropHint"), QStringLiteral("Lumaret")})
            QVERIFY2(findAccessible(nodes, text), qPrintable(text));
        QCOMPARE(home.view->optionsButton()->toolTip(), PlainText::toolTip(model.t("common.moreOptions")));
    }

    // Tab reaches every control in reading order: the options menu, the two cards, the open button.
    void tabOrder()
    {
        HomeFixture home;
        QList<QWidget *> stops;
        for (QWidget *stop : FocusOrder::tabStops(home.view.get()))
            if (FocusOrder::takesTabFocus(stop))
                stops.append(stop);
        const QList<QWidget *> expected = QList<QWidget *>() << home.view->optionsButton() << home.view->byAppCard()
                                                             << home.view->byPermissionCard() << home.view->openAppButton();
        qsizetype last = -1;
        for (QWidget *control : expected) {
            const qsizetype at = stops.indexOf(control);
            QVERIFY2(at > last, qPrintable(control->accessibleName()));
            last = at;
        }
    }

    // Choosing a language in the options menu retitles the screen and the menu.
    void languageChangeRetitles()
    {
        HomeFixture home;
        QMenu *languages = home.view->menuAction("language.menuTitle")->menu();
        QVERIFY(languages);
        auto *content = languages->findChild<LanguageMenuContent *>();
        QVERIFY(content);
        for (QAction *row : content->rowActions()) {
            if (LanguageMenuContent::preferenceOf(row) == LanguagePreference::fixed(AppLanguage::ko))
                row->trigger();
        }
        home.synced();
        QCOMPARE(home.model().language(), AppLanguage::ko);
        QCOMPARE(home.view->byAppCard()->title(), L10n::tr("home.byAppTitle", AppLanguage::ko));
        QCOMPARE(home.view->hero()->subtitle(), L10n::tr("home.subtitle", AppLanguage::ko));
        QCOMPARE(home.view->menuAction("home.rescanApps")->text(), L10n::tr("home.rescanApps", AppLanguage::ko));
        QCOMPARE(home.view->byAppCard()->meta(), L10n::tr("home.byAppMetaAgents", {2}, AppLanguage::ko));
        QVERIFY(home.view->byAppCard()->title() != L10n::tr("home.byAppTitle", AppLanguage::en));
        home.model().setLanguagePreference(LanguagePreference::system());
    }
};

QTEST_MAIN(tst_HomeView)
#include "tst_HomeView.moc"
