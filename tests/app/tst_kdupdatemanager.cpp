// The update check against a stand-in version service on 127.0.0.1: what
// the reply decides (box, stored dates, signal), when the automatic check
// is due, and where the box's buttons lead.

#include "app/kdupdatemanager.h"
#include "app/preferenceshandler.h"
#include "platform/scripteddialogservice.h"
#include "platform/serviceaddresses.h"
#include "tests/app/appfixture.h"
#include "tests/support/standinserver.h"
#include "tests/support/urlrecorder.h"

#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QtTest>

namespace {
// Runs one check and waits for its reply to be handled.
void runCheck(KDUpdateManager &manager, bool explicitCheck)
{
    // The spy is set up before the check starts, so the reply cannot finish unnoticed.
    QSignalSpy finished(manager.networkAccessManager(), &QNetworkAccessManager::finished);
    if (explicitCheck)
        manager.checkForUpdate(true);
    else
        manager.autocheckForUpdates();
    // A timeout marks the test as failed but leaves only this helper; the calling test goes on to
    // its own checks.
    QVERIFY(finished.wait(10000));
    // Lets events posted while the reply was handled run before the caller looks at the results.
    QCoreApplication::processEvents();
}
}

// Drives the update manager through its static rules first, then through whole checks against a
// local server. A whole check stores the server's address in the settings, builds the manager,
// runs one check and then reads the outcome from the server's log, the scripted dialogs, the
// settings and the signal.
class TestKDUpdateManager : public QObject
{
    Q_OBJECT

private slots:
    // The installed release for all the tests; the releases in the replies below are chosen around
    // it.
    void initTestCase() { QCoreApplication::setApplicationVersion(QStringLiteral("4.9.54.0")); }

    void init()
    {
        resetAppStores();
        // A new service for each row, so the list of shown messages starts empty and no queued
        // answer is carried over.
        m_dialogs = new ScriptedDialogService();
        DialogService::setInstance(m_dialogs);
    }

    void cleanup() { DialogService::setInstance(nullptr); }

    void releaseComparison_data()
    {
        QTest::addColumn<QString>("release");
        QTest::addColumn<bool>("newer");
        // Compared as text, 4.10.0 would sort before 4.9.54; as numbers 10 is greater than 9.
        QTest::newRow("numbers, not text") << "4.10.0" << true;
        QTest::newRow("later build") << "4.9.55.0" << true;
        QTest::newRow("later major") << "5.0.0" << true;
        QTest::newRow("fourth part ignored") << "4.9.54.7" << false;
        QTest::newRow("same") << "4.9.54.0" << false;
        QTest::newRow("older") << "4.9.53.9" << false;
        // With fewer than three parts a release is not taken as newer, although 5 is greater than
        // 4.
        QTest::newRow("two parts") << "5.0" << false;
        // The middle part reads as 0, which is below 9, so the 99 after it no longer matters.
        QTest::newRow("not a number counts as 0") << "4.x.99" << false;
        QTest::newRow("empty parts kept") << "4..99" << false;
    }

    void releaseComparison()
    {
        QFETCH(QString, release);
        QFETCH(bool, newer);
        QCOMPARE(KDUpdateManager::isNewerRelease(QStringLiteral("4.9.54.0"), release), newer);
    }

    void checkDue_data()
    {
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QVariant>("last");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("due");
        // The date is fixed and handed in as today, so the rows do not depend on the clock.
        const QDate day(2024, 3, 14);
        QTest::newRow("daily, yesterday") << 1 << QVariant(day.addDays(-1)) << day << true;
        QTest::newRow("daily, today") << 1 << QVariant(day) << day << false;
        // A missing date makes the check due, and so does a stored value that is no date, as in
        // the last row.
        QTest::newRow("never checked") << 1 << QVariant() << day << true;
        QTest::newRow("weekly, six days") << 2 << QVariant(day.addDays(-6)) << day << false;
        QTest::newRow("weekly, seven days") << 2 << QVariant(day.addDays(-7)) << day << true;
        // One month after 31 January 2023 is the last day of February, the 28th. The check is not
        // yet due on the 27th and is due on the 28th.
        QTest::newRow("monthly from 31 January, 28 February")
            << 3 << QVariant(QDate(2023, 1, 31)) << QDate(2023, 2, 27) << false;
        QTest::newRow("monthly from 31 January, last of February")
            << 3 << QVariant(QDate(2023, 1, 31)) << QDate(2023, 2, 28) << true;
        // Frequency 0 wins over the missing date: nothing is due even when no check was ever made.
        // A value outside 0 to 3 is the opposite and is due again on the same day.
        QTest::newRow("never") << 0 << QVariant() << day << false;
        QTest::newRow("other value: every start") << 9 << QVariant(day) << day << true;
        QTest::newRow("stored value no date") << 1 << QVariant(QStringLiteral("soon")) << day << true;
    }

    void checkDue()
    {
        QFETCH(int, frequency);
        QFETCH(QVariant, last);
        QFETCH(QDate, today);
        QFETCH(bool, due);
        QCOMPARE(KDUpdateManager::isCheckDue(frequency, last, today), due);
    }

    void replyDecides_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("explicitCheck");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("datesStored");
        QTest::addColumn<bool>("signalled");
        const QByteArray newer = R"({"release":"4.10.0"})";
        const QByteArray fourth = R"({"release":"4.9.54.7"})";
        QTest::newRow("newer, explicit") << 200 << newer << true << "Newer release available" << true << true;
        QTest::newRow("newer, automatic") << 200 << newer << false << "Newer release available" << true << true;
        QTest::newRow("fourth part, explicit") << 200 << fourth << true << "Latest release installed" << true << true;
        // An automatic check that finds nothing newer stays quiet, with no box and no signal, but
        // still stores the dates so that it is not repeated until the next one is due.
        QTest::newRow("fourth part, automatic") << 200 << fourth << false << "" << true << false;
        // Both this release and the 5.0 of the next row have two parts. This longer text is
        // accepted as an answer and judged not newer; the short one is treated like a failed
        // check.
        QTest::newRow("two parts") << 200 << QByteArray(R"({"release":"10.000"})") << true
                                   << "Latest release installed" << true << true;
        QTest::newRow("short text") << 200 << QByteArray(R"({"release":"5.0"})") << true << "" << false << true;
        // The body names a newer release, but the status decides: no box and no dates. An explicit
        // check still signals its end after a failure, so whoever started it is not left waiting.
        QTest::newRow("server error") << 500 << newer << true << "" << false << true;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>down</html>") << true << "" << false << true;
        QTest::newRow("JSON array") << 200 << QByteArray("[1,2]") << true << "" << false << true;
    }

    void replyDecides()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, explicitCheck);
        QFETCH(QString, box);
        QFETCH(bool, datesStored);
        QFETCH(bool, signalled);
        StandInServer server;
        server.status = status;
        server.body = body;
        // The server's address replaces the default one in the settings before the manager is
        // built, so the request goes to the local server.
        PreferencesHandler::storeSetting(ServiceAddresses::settingsKey(QStringLiteral("update")), server.baseUrl());
        KDUpdateManager manager;
        QSignalSpy completed(&manager, &KDUpdateManager::updateCheckCompleted);

        runCheck(manager, explicitCheck);

        // Compares the whole log, so a second request would fail as well as a wrong path or
        // platform.
        QCOMPARE(server.log, QStringList{"GET /cloud/check/kdlatestversion.php?PLATFORM=WINDOWS"});
        QCOMPARE(m_dialogs->shownMessages.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Update Check"));
            QCOMPARE(m_dialogs->shownMessages.first().text, box);
        }
        // With nothing stored, the empty value converts to an invalid date, which equals QDate().
        // A failed check thus leaves both keys unset, and the next automatic check is still due.
        QCOMPARE(PreferencesHandler::settingValue(QStringLiteral("lastUpdateCheckDate")).toDate(),
                 datesStored ? QDate::currentDate() : QDate());
        QCOMPARE(PreferencesHandler::containsSetting(QStringLiteral("lastUpdateCheck")), datesStored);
        QCOMPARE(completed.count(), signalled ? 1 : 0);
    }

    void automaticCheckFollowsFrequency()
    {
        StandInServer server;
        server.body = R"({"release":"4.9.54.0"})";
        PreferencesHandler::storeSetting(ServiceAddresses::settingsKey(QStringLiteral("update")), server.baseUrl());
        PreferencesHandler::storeSetting(QStringLiteral("lastUpdateCheckDate"), QDate::currentDate());
        KDUpdateManager manager;

        // No frequency is stored here, so the default applies. Under it a check made today is
        // enough, while one made yesterday is not.
        manager.autocheckForUpdates();
        // A request that is not sent gives no signal to wait for, so the test allows some time for
        // an unwanted one to reach the server.
        QTest::qWait(200);
        QVERIFY(server.log.isEmpty());

        PreferencesHandler::storeSetting(QStringLiteral("lastUpdateCheckDate"), QDate::currentDate().addDays(-1));
        runCheck(manager, false);
        QCOMPARE(server.log.size(), 1);
        QVERIFY(m_dialogs->shownMessages.isEmpty());
    }

    void boxButtonsOpenConfiguredPages_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("page");
        // The number is the scripted answer of the box: 1 and 2 each open their own configured
        // page, and 0 opens nothing.
        QTest::newRow("Download") << 1 << "https://pages.test/download";
        QTest::newRow("Info") << 2 << "https://pages.test/notes";
        QTest::newRow("Close") << 0 << "";
    }

    void boxButtonsOpenConfiguredPages()
    {
        QFETCH(int, answer);
        QFETCH(QString, page);
        StandInServer server;
        server.body = R"({"release":"4.10.0"})";
        PreferencesHandler::storeSetting(ServiceAddresses::settingsKey(QStringLiteral("update")), server.baseUrl());
        PreferencesHandler::storeSetting(ServiceAddresses::settingsKey(QStringLiteral("updateDownload")),
                                         QStringLiteral("https://pages.test/download"));
        PreferencesHandler::storeSetting(ServiceAddresses::settingsKey(QStringLiteral("updateReleaseNotes")),
                                         QStringLiteral("https://pages.test/notes"));
        // The answer must be queued before the check, because the box asks for it while the reply
        // is being handled.
        m_dialogs->messageAnswers << answer;
        // Collects the https addresses that are opened. It has to exist before the check runs,
        // since the page is opened during it.
        UrlRecorder browser(QStringLiteral("https"));
        KDUpdateManager manager;

        runCheck(manager, true);

        // value(0) gives an empty request when no box was shown, so the comparisons below fail
        // instead of reading past the end of the list.
        const MessageDialogRequest shown = m_dialogs->shownMessages.value(0);
        QCOMPARE(shown.confirmButton, QStringLiteral("Download"));
        QCOMPARE(shown.infoButton, QStringLiteral("Info"));
        QCOMPARE(shown.cancelButton, QStringLiteral("Close"));
        // Only the beginning is compared; the wording after the blank line is left open.
        QVERIFY(shown.informativeText.startsWith(
            QStringLiteral("You are using release 4.9.54.0. The current release available is 4.10.0.<br><br>")));
        QCOMPARE(browser.opened, page.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(page)});
    }

    void releaseMarkupIsShownEscaped()
    {
        StandInServer server;
        // The second part, 99, is above 9, so the release counts as newer and the box appears with
        // the whole text in it.
        server.body = R"({"release":"4.99.0<img src='http://tracker.test/x.png'>"})";
        PreferencesHandler::storeSetting(ServiceAddresses::settingsKey(QStringLiteral("update")), server.baseUrl());
        KDUpdateManager manager;

        runCheck(manager, true);

        const QString text = m_dialogs->shownMessages.value(0).informativeText;
        // The box's text carries line break markup of its own, so markup coming from the reply has
        // to arrive as escaped characters to be shown and not interpreted. Single quotes stay as
        // they are.
        QVERIFY2(text.contains(QStringLiteral("4.99.0&lt;img src='http://tracker.test/x.png'&gt;")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("<img")));
    }

    void checksShareOneNetworkManager()
    {
        StandInServer server;
        server.body = R"({"release":"4.9.54.0"})";
        PreferencesHandler::storeSetting(ServiceAddresses::settingsKey(QStringLiteral("update")), server.baseUrl());
        KDUpdateManager manager;
        // The automatic check runs on freshly reset stores, where no date exists, and is therefore
        // due. It stores today's date, yet the two explicit checks after it still send their
        // requests.
        runCheck(manager, false);
        runCheck(manager, true);
        runCheck(manager, true);
        QCOMPARE(server.log.size(), 3);
        // Three requests went out, but the manager may own only one network manager; one per check
        // would pile up as children for as long as it lives.
        QCOMPARE(manager.findChildren<QNetworkAccessManager *>().size(), 1);
    }

    void defaultsAreHttps()
    {
        for (const char *name : {"update", "updateDownload", "updateReleaseNotes"}) {
            // Removing a stored address makes the lookup fall back to the built-in default, which
            // is what is being checked.
            PreferencesHandler::removeSetting(ServiceAddresses::settingsKey(QLatin1String(name)));
            QCOMPARE(ServiceAddresses::address(QLatin1String(name)).scheme(), QStringLiteral("https"));
        }
    }

private:
    // Set anew in init() and meant to be read only until cleanup() withdraws the service.
    ScriptedDialogService *m_dialogs = nullptr;
};

QTEST_MAIN(TestKDUpdateManager)
#include "tst_kdupdatemanager.moc"
