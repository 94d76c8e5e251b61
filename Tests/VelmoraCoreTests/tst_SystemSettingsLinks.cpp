/*
 * Checks how links to the panes of System Settings are built and what follows when one is opened,
 * without opening anything for real. Before each test a recording workspace and a scheduler that
 * merely stores work are installed, so attempted URLs and delayed tasks land in members the test
 * can read. The openPrivacyPane() rows choose which URLs are accepted and whether the application
 * already runs, then compare the returned result, the order of attempts and the delayed second
 * opening.
 */
#include "L10n.h"
#include "MainQueue.h"
#include "SystemSettingsLinks.h"
#include "Workspace.h"

#include <QSet>
#include <QTest>

using namespace velmora;

namespace {

// Accepts exactly the URLs it is told to, and records every URL it is asked to open.
class RecordingWorkspace final : public Workspace {
public:
    // Holds fully encoded URL strings, the form openUrl() looks up; an entry in another spelling
    // would never match.
    QSet<QString> accepted;
    QList<RunningApplication> running;
    QStringList opened;

    bool openUrl(const QUrl &url) override
    {
        const QString text = url.toString(QUrl::FullyEncoded);
        // Recorded before the answer is known, so refused attempts show up in the list as well.
        opened.append(text);
        return accepted.contains(text);
    }
    QList<RunningApplication> runningApplications() override { return running; }
};

// One delayed call, kept instead of run. The test checks the delay as a number and calls the work
// by hand, so it never has to wait.
struct ScheduledWork {
    double delaySeconds;
    MainQueue::Work work;
};

// System Settings still carries the bundle identifier of the former System Preferences. The number
// beside it is just a process id for the test.
const RunningApplication settingsApp{QStringLiteral("com.apple.systempreferences"), 42};
const RunningApplication otherApp{QStringLiteral("com.example.editor"), 7};

} // namespace

class TestSystemSettingsLinks : public QObject {
    Q_OBJECT

private:
    RecordingWorkspace workspace;
    QList<ScheduledWork> scheduled;

private slots:
    // QtTest calls this before each data row as well as before each plain test, so nothing
    // recorded by one row can reach the next.
    void init()
    {
        workspace.accepted.clear();
        workspace.running.clear();
        workspace.opened.clear();
        scheduled.clear();
        Workspace::setShared(&workspace);
        // The lambda writes to this object through the captured pointer, so it must not outlive
        // it; cleanup() replaces it after each row.
        MainQueue::setScheduler([this](double delay, MainQueue::Work work) {
            scheduled.append({delay, std::move(work)});
        });
        L10n::setCurrentLanguage(AppLanguage::en);
    }

    // Runs after a failed row too. Without it the shared workspace and the scheduler would keep
    // pointing into this test object.
    void cleanup()
    {
        Workspace::setShared(nullptr);
        MainQueue::setScheduler({});
    }

    void url_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("expected");

        const QString modern = SystemSettingsLinks::modernPrefix();
        QTest::newRow("padded anchor") << "  Privacy_Camera \t" << modern << modern + "Privacy_Camera";
        QTest::newRow("no-break space is a space") << QStringLiteral("\u00A0Privacy_Camera") << modern
                                                   << modern + "Privacy_Camera";
        // The prefix ends in a question mark that would introduce the anchor. With only blanks
        // there is nothing to introduce, so the expected URL is the prefix without its last
        // character.
        QTest::newRow("blank anchor drops one ?") << "   " << modern << modern.chopped(1);
        QTest::newRow("blank anchor, two ?") << "" << "x-custom:pane??" << "x-custom:pane?";
        QTest::newRow("blank anchor, prefix without ?") << "" << "x-custom:pane" << "x-custom:pane";
        // Unlike spaces, tabs and no-break spaces, a line feed at the end is not trimmed. The
        // anchor then gives no URL, and the result is the whole prefix, here with its question
        // mark still in place.
        QTest::newRow("line end is not trimmed: no URL") << "Privacy_Camera\n" << modern << modern;
        QTest::newRow("inner space: no URL") << "Privacy Camera" << modern << modern;
        QTest::newRow("custom prefix") << "Privacy_Camera" << "x-custom:pane?" << "x-custom:pane?Privacy_Camera";
    }

    void url()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, prefix);
        QFETCH(QString, expected);
        QCOMPARE(SystemSettingsLinks::url(anchor, prefix).toString(QUrl::FullyEncoded), expected);
    }

    void legacyURL()
    {
        QCOMPARE(SystemSettingsLinks::legacyURL(QStringLiteral("Privacy_Accessibility")).toString(),
                 SystemSettingsLinks::legacyPrefix() + "Privacy_Accessibility");
        // Pins the size of the list, so adding or removing an anchor has to be repeated here.
        QCOMPARE(SystemSettingsLinks::knownAnchors().size(), 29);
    }

    void isSystemSettingsRunning_data()
    {
        QTest::addColumn<QList<RunningApplication>>("running");
        QTest::addColumn<bool>("expected");
        QTest::newRow("nothing") << QList<RunningApplication>{} << false;
        QTest::newRow("others only") << QList<RunningApplication>{otherApp} << false;
        QTest::newRow("among others") << QList<RunningApplication>{otherApp, settingsApp} << true;
    }

    void isSystemSettingsRunning()
    {
        QFETCH(QList<RunningApplication>, running);
        QFETCH(bool, expected);
        workspace.running = running;
        QCOMPARE(SystemSettingsLinks::isSystemSettingsRunning(), expected);
    }

    void openPrivacyPane_data()
    {
        QTest::addColumn<bool>("primaryAccepted");
        QTest::addColumn<bool>("legacyAccepted");
        QTest::addColumn<bool>("wasRunning");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("retried");
        QTest::addColumn<bool>("usedLegacy");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("reopened");  // "primary", "legacy" or empty

        const QString modern = SystemSettingsLinks::modernPrefix();
        const QString custom = QStringLiteral("x-custom:pane?");
        // Padded on purpose: the URLs that get opened must carry the trimmed anchor.
        const QString anchor = QStringLiteral(" Privacy_Camera ");
        //                                       primary legacy running anchor prefix  opened retried legacy failed reopened
        QTest::newRow("accepted, running")      << true  << false << true  << anchor << modern << true << false << false << false << "";
        QTest::newRow("accepted, running, blank") << true << false << true << " "    << modern << true << false << false << false << "";
        // Differs from the next row only in the anchor. A cold start leads to a second opening
        // when a pane is named, but not when the anchor is blank.
        QTest::newRow("accepted, cold, blank")  << true  << false << false << " "    << modern << true << false << false << false << "";
        QTest::newRow("accepted, cold")         << true  << false << false << anchor << modern << true << true  << false << false << "primary";
        // From here the primary URL is refused. The custom prefix makes it differ from the legacy
        // one, so the two attempts can be told apart.
        QTest::newRow("legacy, running")        << false << true  << true  << anchor << custom << true << false << true  << false << "";
        QTest::newRow("legacy, running, blank") << false << true  << true  << ""     << custom << true << false << true  << false << "";
        QTest::newRow("legacy, cold, blank")    << false << true  << false << ""     << custom << true << false << true  << false << "";
        QTest::newRow("legacy, cold")           << false << true  << false << anchor << custom << true << true  << true  << false << "legacy";
        QTest::newRow("both refused, running")  << false << false << true  << anchor << modern << false << false << false << true << "";
        // The application is not running and the anchor names a pane, yet nothing is scheduled: a
        // second opening needs a first one that was accepted.
        QTest::newRow("both refused, cold")     << false << false << false << anchor << custom << false << false << false << true << "";
        QTest::newRow("both refused, blank")    << false << false << false << ""     << modern << false << false << false << true << "";
    }

    void openPrivacyPane()
    {
        QFETCH(bool, primaryAccepted);
        QFETCH(bool, legacyAccepted);
        QFETCH(bool, wasRunning);
        QFETCH(QString, anchor);
        QFETCH(QString, prefix);

        // Built with the functions under test, so this test covers the sequence of openings; url()
        // and legacyURL() check the spelling.
        const QString primary = SystemSettingsLinks::url(anchor, prefix).toString(QUrl::FullyEncoded);
        // Always the built-in legacy prefix, whatever prefix was given.
        const QString legacy = SystemSettingsLinks::legacyURL(anchor).toString(QUrl::FullyEncoded);
        if (primaryAccepted)
            workspace.accepted.insert(primary);
        if (legacyAccepted)
            workspace.accepted.insert(legacy);
        if (wasRunning)
            workspace.running = {otherApp, settingsApp};

        // The delay is an arbitrary value that must come back unchanged in the scheduled work.
        const SystemSettingsLinks::OpenResult result = SystemSettingsLinks::openPrivacyPane(anchor, prefix, 1.15);

        QTEST(result.opened, "opened");
        QTEST(result.retriedForColdLaunch, "retried");
        QTEST(result.usedLegacyFallback, "usedLegacy");
        // An accepted primary URL ends the attempts at once. Otherwise the legacy URL must follow
        // it, in this order.
        const QStringList expectedOpened = primaryAccepted ? QStringList{primary} : QStringList{primary, legacy};
        QCOMPARE(workspace.opened, expectedOpened);

        QFETCH(bool, failed);
        if (failed) {
            QVERIFY(result.errorDescription.has_value());
            // The message names the primary URL, although the legacy one was tried last.
            QCOMPARE(*result.errorDescription,
                     L10n::tr(QStringLiteral("core.error.openSettingsFailed"), {primary}));
            // Both sides of the comparison above come from the same lookup, so a missing
            // translation could still compare equal. These two checks require the URL in the text
            // and no raw key.
            QVERIFY(result.errorDescription->contains(primary));
            QVERIFY(!result.errorDescription->contains(QStringLiteral("core.error")));
        } else {
            QVERIFY(!result.errorDescription.has_value());
        }

        QFETCH(QString, reopened);
        if (reopened.isEmpty()) {
            QVERIFY(scheduled.isEmpty());
            return;
        }
        QCOMPARE(scheduled.size(), 1);
        QCOMPARE(scheduled.first().delaySeconds, 1.15);
        // Drops the immediate attempts, so that the list afterwards holds just what the delayed
        // work opens.
        workspace.opened.clear();
        scheduled.first().work();
        // The second opening goes to the URL that was accepted, and it does not try the other one
        // again.
        QCOMPARE(workspace.opened, QStringList{reopened == "primary" ? primary : legacy});
    }
};

// Needs no GUI application. The moc output has to be included below because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_GUILESS_MAIN(TestSystemSettingsLinks)
#include "tst_SystemSettingsLinks.moc"
