// The guide inside the main window: Ctrl+Return reaches it through the menu's one shortcut and
// opens the current step's pane exactly once, and a screen reader finds every control and every
// text the guide paints itself in the accessibility tree.

#include "AppGuideView.h"
#include "GuideCentre.h"
#include "GuideProgressHeaderBar.h"
#include "HeroAppDragCard.h"
#include "L10n.h"
#include "MainWindow.h"
#include "ModelHarness.h"
#include "RootView.h"
#include "StepOneSettingsButton.h"
#include "StepStageView.h"
#include "TopChromeCapsuleButton.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QtTest>

using namespace velmora;

namespace {

struct WindowFixture {
    ModelHarness harness;
    QString claude;
    AppModel *model = nullptr;
    std::unique_ptr<MainWindow> window;

    WindowFixture()
    {
        harness.platform.workspace.setSystemSettingsRunning(true);
        claude = harness.makeApp(QStringLiteral("Claude"), QStringLiteral("com.anthropic.claude"));
        model = &harness.startScanned();
        model->openAppGuide(claude);
        harness.settle();
        window = std::make_unique<MainWindow>(*model);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the window did not become active");
        QTRY_VERIFY(guide());
        sync();
    }
    AppGuideView *guide() const { return qobject_cast<AppGuideView *>(window->rootView()->currentScreen()); }
    void sync()
    {
        harness.settle();
        QCoreApplication::processEvents();
        guide()->flushSync();
    }
};

// Every accessible object below `root`: its name and description.
void collect(QAccessibleInterface *node, QStringList &texts, QList<QAccessibleInterface *> &buttons, int depth = 0)
{
    if (!node || depth > 40)
        return;
    if (node->state().invisible)
        return;
    const QString name = node->text(QAccessible::Name);
    if (!name.isEmpty())
        texts.append(name);
    const QString description = node->text(QAccessible::Description);
    if (!description.isEmpty())
        texts.append(description);
    if (qobject_cast<QAbstractButton *>(node->object()))
        buttons.append(node);
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), texts, buttons, depth + 1);
}

} // namespace

class tst_GuideWindow : public QObject {
    Q_OBJECT

private slots:
    // On a drag step Ctrl+Return is step one (pin, then open); on a trigger step it is the
    // card's open-settings button; either way the pane opens once.
    void ctrlReturnOpensThePaneOnce_data()
    {
        QTest::addColumn<QString>("permission");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("drag step") << "screenRecording" << true << "Privacy_ScreenCapture";
        QTest::newRow("trigger step") << "microphone" << false << "Privacy_Microphone";
    }
    void ctrlReturnOpensThePaneOnce()
    {
        QFETCH(QString, permission);
        QFETCH(bool, pinned);
        QFETCH(QString, anchor);
        WindowFixture fixture;
        const QList<AppGuideStep> steps = fixture.model->buildSteps(fixture.claude);
        for (int i = 0; i < steps.size(); ++i) {
            if (steps.at(i).id() == permission)
                fixture.model->selectGuideStep(i, fixture.claude, false);
        }
        fixture.sync();
        fixture.harness.platform.workspace.clearRecords();

        QTest::keyClick(fixture.window.get(), Qt::Key_Return, Qt::ControlModifier);
        fixture.harness.advance(0.1);
        const QList<QUrl> opened = fixture.harness.platform.workspace.requestedUrls();
        QCOMPARE(opened.size(), 1);
        QVERIFY2(opened.first().toString().contains(anchor), qPrintable(opened.first().toString()));
        QCOMPARE(fixture.model->isPinned(), pinned);
        QVERIFY(fixture.model->openedPermissionIDs().contains(permission));
    }

    // In the window the screen holds the focus for its keys, also after a click on a control.
    void keysInTheWindow()
    {
        WindowFixture fixture;
        QTest::keyClick(fixture.window.get(), Qt::Key_Right);
        QCOMPARE(fixture.model->currentStepIndex(), 1);
        fixture.sync();
        QTest::mouseClick(fixture.guide()->centre()->stage()->stepOneButton(), Qt::LeftButton);
        QTest::keyClick(fixture.window.get(), Qt::Key_Left);
        QCOMPARE(fixture.model->currentStepIndex(), 0);
        QTest::keyClick(fixture.window.get(), Qt::Key_Escape);  // the click pinned the window
        QVERIFY(!fixture.model->isPinned());
        QCOMPARE(fixture.model->route(), AppRoute::appGuide(fixture.claude));
        QTest::keyClick(fixture.window.get(), Qt::Key_Escape);
        QCOMPARE(fixture.model->route(), AppRoute::pickApp());
    }

    // Tab walks every control of the guide once, in reading order (top to bottom), each named for
    // screen readers, and comes round to the first again.
    void tabWalksTheGuideInReadingOrder()
    {
        WindowFixture fixture;
        QWidget *window = fixture.window.get();
        QList<QWidget *> stops;
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            if (!stops.isEmpty() && focused == stops.first())
                break;
            QVERIFY2(!stops.contains(focused), focused->metaObject()->className());
            stops.append(focused);
        }
        QVERIFY(stops.size() >= 10);
        QVERIFY2(QApplication::focusWidget() == stops.first(), "Tab does not come round");
        int lastTop = -1;
        for (QWidget *stop : stops) {
            QVERIFY2(stop->isVisible(), stop->metaObject()->className());
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(stop);
            QVERIFY(node);
            QVERIFY2(!node->text(QAccessible::Name).isEmpty(), stop->metaObject()->className());
            const int top = stop->mapTo(window, QPoint()).y();
            // Rows read left to right, so only a step upwards of more than a row is out of order.
            QVERIFY2(top + 24 >= lastTop, qPrintable(QStringLiteral("%1 at %2 after %3")
                                                         .arg(QString::fromLatin1(stop->metaObject()->className()))
                                                         .arg(top)
                                                         .arg(lastTop)));
            lastTop = qMax(lastTop, top);
        }
    }

    // The tree holds the step's title, the read-out, the drag card's name and cue, the step-one
    // button, the step-two mark, each segment and each footer button, all named; the completion
    // screen its summary.
    void accessibilityTree()
    {
        WindowFixture fixture;
        AppModel &model = *fixture.model;
        const AppLanguage en = model.language();
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(fixture.guide());
        QVERIFY(root);
        QStringList texts;
        QList<QAccessibleInterface *> buttons;
        collect(root, texts, buttons);

        const HeroAppDragCard *card = fixture.guide()->centre()->stage()->dragCard();
        const QString accessibility = L10n::tr("permission.accessibility.title", en);
        for (const QString &expected :
             {accessibility, model.t("guide.stepProgress", {1, 5}), model.t("guide.enabledCount", {0}),
              QStringLiteral("Claude"), card->accessibleDescription(), model.t("guide.step1Open", {accessibility}),
              model.t("guide.step1OpenHelp", {accessibility}), QStringLiteral("2"), model.t("guide.step2DragToSettings"),
              model.t("guide.allStepsCount", {5}), model.t("guide.skip"), model.t("guide.markAndNext"),
              model.t("guide.backToPickerHelp"), model.t("guide.moreActions"),
              L10n::tr("permission.microphone.shortTitle", en)}) {
            QVERIFY2(texts.contains(expected), qPrintable(expected + " not in: " + texts.join(" | ")));
        }
        QVERIFY(!card->accessibleDescription().isEmpty());
        QVERIFY(buttons.size() >= 10);
        for (QAccessibleInterface *button : buttons)
            QVERIFY2(!button->text(QAccessible::Name).isEmpty(), button->object()->metaObject()->className());

        // The overview: section titles and counts, every row with its status, the extra-step menu.
        fixture.guide()->header()->toggle()->click();
        fixture.sync();
        texts.clear();
        buttons.clear();
        collect(root, texts, buttons);
        for (const QString &expected :
             {model.t("guide.sectionDrag"), model.t("guide.sectionTrigger"), QStringLiteral("0 / 3"), QStringLiteral("0 / 2"),
              L10n::tr("permission.screenRecording.shortTitle", en), model.t("guide.statusCurrent"),
              model.t("guide.addExtraStep"), model.t("guide.hideChecklist"), model.t("guide.backToCurrentStep")})
            QVERIFY2(texts.contains(expected), qPrintable(expected + " not in: " + texts.join(" | ")));
        for (QAccessibleInterface *button : buttons)
            QVERIFY2(!button->text(QAccessible::Name).isEmpty(), button->object()->metaObject()->className());
        fixture.guide()->header()->toggle()->click();

        // A trigger step: the card's status capsule, its line under the name and its buttons.
        model.selectGuideStep(3, fixture.claude, false);
        fixture.sync();
        texts.clear();
        buttons.clear();
        collect(root, texts, buttons);
        for (const QString &expected : {model.t("guide.badgeInAppTrigger"), model.t("guide.triggerSubHasPrompt"),
                                        model.t("guide.copyAndLaunch", {"Claude"}), model.t("common.viewSettings")})
            QVERIFY2(texts.contains(expected), qPrintable(expected + " not in: " + texts.join(" | ")));

        const int last = int(model.buildSteps(fixture.claude).size()) - 1;
        model.selectGuideStep(last, fixture.claude, false);
        model.advanceGuideStep(fixture.claude, true, false);
        fixture.sync();
        texts.clear();
        buttons.clear();
        collect(root, texts, buttons);
        for (const QString &expected : {model.t("guide.completionTitle", {"Claude"}), model.t("guide.completionSummary", {1, 5}),
                                        model.t("guide.configureNextApp"), model.t("guide.allComplete")})
            QVERIFY2(texts.contains(expected), qPrintable(expected + " not in: " + texts.join(" | ")));
    }
};

QTEST_MAIN(tst_GuideWindow)
#include "tst_GuideWindow.moc"
