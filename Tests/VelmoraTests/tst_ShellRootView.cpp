/*
 * Checks the root view against a live model: which screen widget it keeps or replaces on a route
 * change, how mouse clicks meet the toast and the new-app banner, and how file drops are taken or
 * refused. Tests change the model or send input, then wait for the view, since screens and notices
 * follow the model in later event-loop turns. The drop test instead relies on that delay and
 * checks the state both before and after events are processed.
 */
#include "ChromeButton.h"
#include "DarkNewAppBanner.h"
#include "DarkStatusToast.h"
#include "ModelHarness.h"
#include "NoticeColumn.h"
#include "OwnDragMarker.h"
#include "PermissionStageView.h"
#include "RootView.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QUrl>

using namespace velmora;

namespace {

// Who receives mouse presses, as the window routes them.
class PressRecorder : public QObject {
public:
    // Guarded pointers, because a press may lead to a receiver being deleted before the test looks
    // at the list.
    QList<QPointer<QObject>> receivers;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Installed on the application, the filter also sees the press arriving at the native
        // window object; the widget check leaves that out.
        if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType())
            receivers.append(watched);
        // Returning false lets the event go on, so recording does not alter the routing under
        // test.
        return false;
    }
};

// A route other than "guide" or "stage" goes home and ignores the payload.
void go(AppModel &model, const QString &route, const QString &payload)
{
    if (route == QLatin1String("guide"))
        model.openAppGuide(payload);
    else if (route == QLatin1String("stage"))
        model.openPermissionStage(payload);
    else
        model.goHome();
}

// The caller must keep the returned data alive while drag events use it, since those hold just a
// raw pointer.
std::unique_ptr<QMimeData> fileDrag(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    return data;
}

} // namespace

class tst_ShellRootView : public QObject {
    Q_OBJECT

private slots:
    // A guide belongs to one application; the permission stage is one view for every permission.
    void screenIdentity_data()
    {
        QTest::addColumn<QString>("firstRoute");
        QTest::addColumn<QString>("firstPayload");
        QTest::addColumn<QString>("secondRoute");
        QTest::addColumn<QString>("secondPayload");
        QTest::addColumn<bool>("sameWidget");
        QTest::newRow("guide of another app") << "guide" << "Alpha" << "guide" << "Beta" << false;
        QTest::newRow("stage of another permission") << "stage" << "accessibility" << "stage" << "camera" << true;
        QTest::newRow("guide to stage") << "guide" << "Alpha" << "stage" << "camera" << false;
        QTest::newRow("stage to home") << "stage" << "camera" << "home" << "" << false;
    }
    void screenIdentity()
    {
        QFETCH(QString, firstRoute);
        QFETCH(QString, firstPayload);
        QFETCH(QString, secondRoute);
        QFETCH(QString, secondPayload);
        QFETCH(bool, sameWidget);

        ModelHarness harness;
        // The apps are created before the scan so that the model knows them; the table's short
        // names are later turned into the values makeApp returned.
        const QHash<QString, QString> apps{{"Alpha", harness.makeApp("Alpha")}, {"Beta", harness.makeApp("Beta")}};
        AppModel &model = harness.startScanned();
        RootView root(model);
        auto payload = [&](const QString &route, const QString &value) {
            return route == QLatin1String("guide") ? apps.value(value) : value;
        };

        go(model, firstRoute, payload(firstRoute, firstPayload));
        QTRY_COMPARE(root.shownRoute(), model.route());
        // The guarded pointer becomes null once the screen is deleted, which the last check waits
        // for; a plain pointer would dangle.
        QPointer<QWidget> first = root.currentScreen();
        go(model, secondRoute, payload(secondRoute, secondPayload));
        QTRY_COMPARE(root.shownRoute(), model.route());
        QCOMPARE(root.currentScreen() == first.data(), sameWidget);
        if (sameWidget) {
            auto *stage = qobject_cast<PermissionStageView *>(root.currentScreen());
            QVERIFY(stage);
            // The kept stage widget must also have moved on to the second permission.
            QCOMPARE(stage->permissionID(), secondPayload);
        } else {
            QTRY_VERIFY(first.isNull());  // replaced, and deleted in a later turn
        }
    }

    // With only the toast shown, a click on it reaches the screen below.
    void clicksPassThroughToast()
    {
        ModelHarness harness;
        AppModel &model = harness.startScanned();
        RootView root(model);
        root.resize(820, 600);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));

        model.flashStatus(QStringLiteral("Copied the path"));
        DarkStatusToast *toast = root.noticeColumn()->toast();
        // Being visible is not enough: the click position is taken from the geometry, so the toast
        // has to have reached its resting place first.
        QTRY_VERIFY(toast->isVisible() && toast->y() >= NoticeColumn::topInset);
        const QPoint onToast = toast->geometry().center();

        PressRecorder recorder;
        qApp->installEventFilter(&recorder);
        // The click goes to the window, not to a widget, so that Qt's own hit testing picks the
        // receiver. Clicking a widget directly would bypass what is tested.
        QTest::mouseClick(root.windowHandle(), Qt::LeftButton, {}, onToast);
        qApp->removeEventFilter(&recorder);

        // Without this check the loop below would pass on an empty list.
        QVERIFY(!recorder.receivers.isEmpty());
        for (const QPointer<QObject> &receiver : recorder.receivers)
            QVERIFY(receiver != toast);
        // The first receiver is the widget Qt found under the cursor; later ones can be parents
        // that got the press because it was ignored.
        auto *first = qobject_cast<QWidget *>(recorder.receivers.first().data());
        QVERIFY(first && root.currentScreen()->isAncestorOf(first));
    }

    // The new-app banner's two buttons both clear the notice; only one opens the guide.
    void newAppBanner_data()
    {
        QTest::addColumn<bool>("configure");
        QTest::newRow("set up") << true;
        QTest::newRow("close") << false;
    }
    void newAppBanner()
    {
        QFETCH(bool, configure);
        ModelHarness harness;
        // Present at the first scan, so it is already known when "Newcomer" is added; the refresh
        // then has one new app to report.
        harness.makeApp("Old");
        AppModel &model = harness.startScanned();
        RootView root(model);
        root.resize(820, 600);
        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));

        const QString added = harness.makeApp("Newcomer");
        model.refreshCatalog(false);
        harness.settle();
        QVERIFY(model.notice());
        DarkNewAppBanner *banner = root.noticeColumn()->banner();
        QTRY_VERIFY(banner->isVisible() && banner->y() >= NoticeColumn::topInset);

        ChromeButton *button = configure ? banner->configureButton() : banner->closeButton();
        QTest::mouseClick(root.windowHandle(), Qt::LeftButton, {}, button->mapTo(&root, button->rect().center()));
        // The notice is gone from the model right after the click, while the banner may take a few
        // more turns to disappear.
        QVERIFY(!model.notice());
        QCOMPARE(model.route(), configure ? AppRoute::appGuide(added) : AppRoute::home());
        QTRY_VERIFY(!banner->isVisible());
    }

    // A drop is accepted at once and reaches the model in a later turn; a drag that started in
    // this process is refused.
    void drop_data()
    {
        QTest::addColumn<bool>("ownDrag");
        QTest::newRow("from another app") << false;
        QTest::newRow("from our own window") << true;
    }
    void drop()
    {
        QFETCH(bool, ownDrag);
        ModelHarness harness;
        const QString app = harness.makeApp("Dropped");
        AppModel &model = harness.startScanned();
        RootView root(model);
        root.resize(820, 600);

        auto data = fileDrag({app});
        if (ownDrag)
            OwnDragMarker::mark(*data);
        // The middle of the 820x600 view.
        const QPoint centre(410, 300);
        QDragEnterEvent enter(centre, Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&root, &enter);
        QCOMPARE(enter.isAccepted(), !ownDrag);
        QCOMPARE(root.isDropTargeted(), !ownDrag);

        QDropEvent drop(QPointF(centre), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(&root, &drop);
        QCOMPARE(drop.isAccepted(), !ownDrag);
        // The highlight is off after the drop in both rows: cleared for a foreign drag, not set
        // for our own.
        QVERIFY(!root.isDropTargeted());
        QCOMPARE(model.route(), AppRoute::home());  // nothing yet, in this turn

        QCoreApplication::processEvents();
        // Both rows share these checks: for a foreign drag the route has left home and the app is
        // on the shelf; for our own drag neither happens.
        QCOMPARE(model.route() == AppRoute::home(), ownDrag);
        QCOMPARE(model.isOnShelf(app), !ownDrag);
    }
};

QTEST_MAIN(tst_ShellRootView)
#include "tst_ShellRootView.moc"
