// The Google Tasks import against the stand-in of Google's services over
// TLS, in the real web engine: the sign-in returns to the loopback
// redirect with its state, the code is exchanged with the PKCE verifier,
// every list arrives page by page as a project with its tasks under one
// new root, and each failure ends on the failure page with nothing of the
// failed list stored.

#include "tests/data/recordingdispatcher.h"
#include "tests/integration/googlefixture.h"
#include "tests/integration/importfixture.h"
#include "tests/support/tracecapture.h"

#include "app/sharedglcontext.h"
#include "app/webenginestart.h"
#include "data/library/projectlistmodel.h"
#include "data/values/kdhelper.h"
#include "integration/google/googleauthorization.h"
#include "integration/google/kdgoogletasksimportmanager.h"

#include <QApplication>
#include <QPushButton>
#include <QDirIterator>
#include <QSignalSpy>
#include <QUrlQuery>
#include <QtTest>

namespace {

using namespace GoogleFixture;
using Page = KDGoogleTasksImportManager::Page;
// The limit of one wait. endsOn() makes two of them, one for the page and one for settling, so it
// can take up to 60 seconds before it fails.
const int kWaitMs = 30000;

// One import window with its database, models and service. The order of the members matters: the
// library is built on fx.db and needs fx first, and the manager comes last, so that it is
// destroyed while the models it was given still stand.
struct Stage
{
    Service service;
    TaskFixture fx;
    ProjectListModel library{fx.db, QString(), QString(), 0, 99, ProjectListModel::ProjectTree, QString(), true, false};
    std::unique_ptr<ActionModel> tasks;
    RecordingDispatcher sync;
    KDGoogleTasksImportManager manager;

    // By default a Stage runs on SQLite with a service whose certificate is trusted. The options
    // reach the service alone, the engine the database alone.
    explicit Stage(const CloudStandIn::Options &options = {}, const QString &engine = TestDatabase::sqlite())
        : service(options)
        , fx(engine)
    {
        // The task model is built on this project, so the project has to exist first. It is not
        // part of an import and projects() leaves it out.
        fx.addProject(QStringLiteral("P"), QStringLiteral("Existing"));
        tasks = modelOf(listOf(QStringLiteral("P")), fx.db);
        // Requests of the model to the sync controller end up in sync.requests, where a test can
        // count them and compare them with the stored rows.
        tasks->setPrivateCloudSyncController(&sync);
        manager.setProjectModel(&library);
        // The manager gets a plain pointer; the Stage keeps ownership of the model through its
        // unique_ptr.
        manager.setActionModel(tasks.get());
        manager.show();
    }

    // True if the page appears and is still there after the window has settled, so a page that is
    // soon replaced does not count. A page left from an earlier start matches at once; a test that
    // expects the same page twice therefore waits for the second start's requests before it calls
    // this.
    bool endsOn(Page page)
    {
        if (!QTest::qWaitFor([&] { return manager.shownPage() == page; }, kWaitMs)) {
            qWarning() << "shown:" << manager.shownPage();
            return false;
        }
        // A page shown late would replace it: the window has its last word
        // once no reply is awaited and no page is due.
        return settles() && manager.shownPage() == page;
    }
    // For tests that expect no particular page. False means the window was still busy at the end
    // of the wait.
    bool settles() { return QTest::qWaitFor([&] { return manager.isSettled(); }, kWaitMs); }
    // "name<parent" of the import roots and the projects below them, in order.
    QStringList projects() const
    {
        // A root has no parent row, so the join gives null and coalesce turns it into "": the root
        // reads "Google Tasks Import<", a list below it "Work<Google Tasks Import". For the
        // project "Existing" neither name matches and the row drops out. The order by id is that
        // of insertion.
        return fx.rows(QStringLiteral("select p.name || '<' || coalesce(s.name, '') from aiprojects p left join "
                                      "aiprojects s on s.uid = p.super_uid where 'Google Tasks Import' in (p.name, s.name) "
                                      "order by p.id"));
    }
    // "name>parent|end|completed|note" of every imported task, in order.
    QStringList tasksRows() const
    {
        // Joining text with a null gives null in SQL, so each column that may be null goes through
        // coalesce. A task with nothing but a name then reads "Home task>|||" instead of vanishing
        // into an empty row.
        return fx.rows(QStringLiteral("select t.name || '>' || coalesce(p.name, '') || '|' || coalesce(t.end_dt, '') "
                                      "|| '|' || coalesce(t.completed_dt, '') || '|' || coalesce(t.comment, '') "
                                      "from aiitems t left join aiitems p on p.uid = t.super_uid order by t.id"));
    }
};

// Builds the expected due date with the same helper and in local time, so that the comparison
// holds in whatever time zone the test runs.
QString localMidnight(int year, int month, int day)
{
    return KDHelper::dateTimeToSQLString(QDateTime(QDate(year, month, day), QTime(0, 0), Qt::LocalTime));
}

// Splits by hand and decodes percent signs only, so "a%2Bb" gives "a+b" and a bare "+" stays a
// plus. Section 1 to the end keeps "=" signs inside a value. Of a repeated name the last value
// stays.
QHash<QString, QString> fieldsOf(const QString &encoded)
{
    QHash<QString, QString> fields;
    for (const QString &pair : encoded.split(QLatin1Char('&')))
        fields.insert(pair.section(QLatin1Char('='), 0, 0),
                      QUrl::fromPercentEncoding(pair.section(QLatin1Char('='), 1).toLatin1()));
    return fields;
}

// Keeps the order and any repeats, which the hash of fieldsOf() loses. Comparing the whole list
// thus catches a field that is missing, added, doubled or moved.
QStringList namesOf(const QString &encoded)
{
    QStringList names;
    for (const QString &pair : encoded.split(QLatin1Char('&')))
        names << pair.section(QLatin1Char('='), 0, 0);
    return names;
}

} // namespace

class TestGoogleTasksImport : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function and each of its data rows. The Stage is a local of the test
    // and is gone by then, so its models no longer use the connections closed here.
    void cleanup() { TestDatabase::closeAll(); }

    // Supplies the engine column that the test fetches, so the same import is checked once for
    // each row.
    void listsBecomeProjectsWithTheirTasks_data() { addEngineRows(); }

    void listsBecomeProjectsWithTheirTasks()
    {
        QFETCH(QString, engine);
        Stage s({}, engine);
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.serve(workAndHome() << list(QStringLiteral("empty"), QStringLiteral("Empty"))));
        // Connected before the start, so that no signal is missed.
        QSignalSpy reloads(&s.manager, &KDGoogleTasksImportManager::reloadAfterImport);
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        // The lists' replies come in any order.
        QStringList projects = s.projects();
        // The root must be the first row stored, as the lists go below it; this is checked before
        // sorting, which would lose it. value(0) gives an empty string if nothing was imported,
        // where at(0) would assert.
        QCOMPARE(projects.value(0), QStringLiteral("Google Tasks Import<"));
        projects.sort();
        QCOMPARE(projects, QStringList({"Empty<Google Tasks Import", "Google Tasks Import<", "Home<Google Tasks Import",
                                        "Work<Google Tasks Import"}));
        // The due date is a plain day and is expected as local midnight, while the completion time
        // in the "Done" row is a moment in UTC, "+0000". Markup in the note has to arrive
        // unchanged.
        const QString top = QStringLiteral("Top>|") + localMidnight(2018, 5, 1) + QStringLiteral("||<b>plain</b> note");
        QStringList rows = s.tasksRows();
        rows.sort();
        // Both "Sub" tasks must have "Top" as their parent. After sorting, only the content counts
        // and not the order in which the lists were stored.
        QCOMPARE(rows, QStringList({"Done>||2018-04-02 10:30:00 +0000|", "Home task>|||", "Sub after parent>Top|||",
                                    "Sub before parent>Top|||", top}));
        // One reload per list, after its commit.
        QCOMPARE(reloads.count(), 3);
        QVERIFY(!s.sync.requests.isEmpty());
    }

    void everyPageArrives()
    {
        Stage s;
        QVERIFY(s.service.isReady());
        QJsonArray many;
        for (int i = 0; i < 250; ++i)
            many << task(QStringLiteral("t%1").arg(i), QStringLiteral("Task %1").arg(i));
        QJsonArray lists;
        for (int i = 0; i < 3; ++i)
            lists << list(QStringLiteral("l%1").arg(i), QStringLiteral("List %1").arg(i));
        lists << list(QStringLiteral("big"), QStringLiteral("Big"), many);
        // The sizes force paging at both levels: four lists at three to a page take 2 requests,
        // and 250 tasks at 100 to a page take 3, with 100, 100 and 50 tasks.
        QVERIFY(s.service.control().googleSetUp({{QStringLiteral("lists"), lists},
                                                 {QStringLiteral("pageSize"), 100},
                                                 {QStringLiteral("listsPageSize"), 3}}));
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        // Four lists and the root above them.
        QCOMPARE(s.projects().size(), 5);
        QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiitems")), QStringList{"250"});
        QCOMPARE(s.service.requests(QStringLiteral("lists")).size(), 2);
        // One request for each of the three lists without tasks, and three for the pages of "Big".
        QCOMPARE(s.service.requests(QStringLiteral("tasks")).size(), 3 + 3);
    }

    // What goes over the wire: the sign-in address, the form bodies in
    // their order, a Bearer header and no token in any address.
    void requestsAreEncodedAndCarryNoTokenInAnAddress()
    {
        Stage s;
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.serve(workAndHome()));
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        const QJsonArray signIn = s.service.requests(QStringLiteral("auth"));
        QCOMPARE(signIn.size(), 1);
        const QHash<QString, QString> query = fieldsOf(signIn.at(0)[QStringLiteral("query")].toString());
        // Two scopes parted by one space. fieldsOf() does not read "+" as a space, so the
        // comparison holds only if the space was sent as "%20".
        QCOMPARE(query.value(QStringLiteral("scope")),
                 QStringLiteral("https://www.googleapis.com/auth/tasks https://www.googleapis.com/auth/userinfo.email"));
        QCOMPARE(query.value(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
        QVERIFY(query.value(QStringLiteral("state")).size() >= 32);
        QCOMPARE(query.value(QStringLiteral("redirect_uri")), QStringLiteral("http://127.0.0.1:47613"));
        const QJsonArray tokens = s.service.requests(QStringLiteral("token"));
        QCOMPARE(tokens.size(), 1);
        const QString body = tokens.at(0)[QStringLiteral("body")].toString();
        // Compares the complete form: a field too many fails here as much as one too few or out of
        // place.
        QCOMPARE(namesOf(body), QStringList({"client_id", "redirect_uri", "client_secret", "grant_type", "code",
                                             "code_verifier"}));
        // The code holds "/", "+" and "=": it arrives as the service sent it.
        QCOMPARE(fieldsOf(body).value(QStringLiteral("code")), QStringLiteral("4/0A+c1/de="));
        // Looks at the raw body, because the decoded value would not show the difference:
        // fieldsOf() gives "+" for both "+" and "%2B", whereas a server reads a bare "+" in a form
        // as a space.
        QVERIFY(body.contains(QLatin1String("client_secret=standin_secret%2B%2F%3D")));
        QCOMPARE(GoogleAuthorization::challengeOf(fieldsOf(body).value(QStringLiteral("code_verifier"))),
                 query.value(QStringLiteral("code_challenge")));
        // Gathers the calls made with the access token: one for the lists and one for each of the
        // two lists' tasks, 3 in all.
        QJsonArray service = s.service.requests(QStringLiteral("lists"));
        for (const QJsonValue &value : s.service.requests(QStringLiteral("tasks")))
            service << value;
        QCOMPARE(service.size(), 3);
        for (const QJsonValue &value : service) {
            QCOMPARE(value[QStringLiteral("authorization")].toString(), QStringLiteral("Bearer ya29.standin-access-1"));
            QVERIFY(!value[QStringLiteral("query")].toString().contains(QLatin1String("ya29")));
            QCOMPARE(value[QStringLiteral("status")].toInt(), 200);
        }
    }

    // A second start signs in no more: the refresh grant, then a second root.
    void aSecondStartRenewsAndImportsAgain()
    {
        Stage s;
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.serve(workAndHome()));
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        s.service.control().googleExpire();
        s.manager.startLogin();
        // The service counts over both starts, and each import asks for the tasks of two lists, so
        // 4 means that the second import has asked for all of its own. Without this wait endsOn()
        // could see the completion page of the first.
        QTRY_COMPARE_WITH_TIMEOUT(s.service.requests(QStringLiteral("tasks")).size(), 4, kWaitMs);
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        QCOMPARE(s.service.requests(QStringLiteral("auth")).size(), 1);
        const QJsonArray tokens = s.service.requests(QStringLiteral("token"));
        QCOMPARE(tokens.size(), 2);
        const QString renewal = tokens.at(1)[QStringLiteral("body")].toString();
        // A renewal carries the refresh token in place of a code, so the fields that belong to the
        // exchange, code, code_verifier and redirect_uri, must be absent.
        QCOMPARE(namesOf(renewal), QStringList({"client_id", "client_secret", "grant_type", "refresh_token"}));
        QCOMPARE(fieldsOf(renewal).value(QStringLiteral("refresh_token")), QStringLiteral("1//standin-refresh-1"));
        // An import adds and does not merge: the second start makes another root and another copy
        // of each task.
        QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiprojects where name = 'Google Tasks Import'")),
                 QStringList{"2"});
        QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiitems where name = 'Home task'")), QStringList{"2"});
    }

    // The service may renew with the token it gave before: the import runs
    // all the same, since only a start asks for a token.
    void aRenewalWithTheSameTokenImportsToo()
    {
        Stage s;
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.control().googleSetUp(
            {{QStringLiteral("lists"), workAndHome()}, {QStringLiteral("renewSameToken"), true}}));
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        s.manager.startLogin();
        // The first token request is the exchange, the second the renewal. Waiting for it keeps
        // endsOn() from being satisfied by the page of the first import.
        QTRY_COMPARE_WITH_TIMEOUT(s.service.requests(QStringLiteral("token")).size(), 2, kWaitMs);
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        // The second root is the proof that the import ran again; the completion page alone could
        // still be the earlier one.
        QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiprojects where name = 'Google Tasks Import'")),
                 QStringList{"2"});
    }

    // A refused renewal fails; the start after it signs in again.
    void aRefusedRenewalSignsInAgainNextTime()
    {
        Stage s;
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.serve(workAndHome()));
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        // Set after the first import, so that the renewal is the request it meets. It has to be
        // spent by the third start, whose sign-in uses the same token route.
        QVERIFY(s.service.control().googleFault(QStringLiteral("token"), QStringLiteral("error"), 1));
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::FailurePage));
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        // The first and the third start signed in; the second tried the renewal and stopped there.
        // It left no root either, so the count below is 2 as well.
        QCOMPARE(s.service.requests(QStringLiteral("auth")).size(), 2);
        QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiprojects where name = 'Google Tasks Import'")),
                 QStringList{"2"});
    }

    // An empty state leaves the service's own behaviour in place, any other text is sent back
    // instead of the window's state. The "fragment" form imports without a call to the token
    // route, hence 0 exchanges with a successful import.
    void signInForms_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("imports");
        QTest::addColumn<int>("exchanges");
        QTest::newRow("redirect") << "redirect" << QString() << true << 1;
        QTest::newRow("title") << "title" << QString() << true << 1;
        QTest::newRow("fragment") << "fragment" << QString() << true << 0;
        QTest::newRow("refusal") << "refuse" << QString() << false << 0;
        QTest::newRow("another state") << "redirect" << "forged" << false << 0;
        QTest::newRow("another state, fragment") << "fragment" << "forged" << false << 0;
    }

    void signInForms()
    {
        QFETCH(QString, form);
        QFETCH(QString, state);
        QFETCH(bool, imports);
        QFETCH(int, exchanges);
        Stage s;
        QVERIFY(s.service.isReady());
        QJsonObject setup{{QStringLiteral("lists"), workAndHome()}, {QStringLiteral("signIn"), form}};
        // Left out when empty, as an empty string in the set-up would itself be a state to send
        // back.
        if (!state.isEmpty())
            setup.insert(QStringLiteral("state"), state);
        QVERIFY(s.service.control().googleSetUp(setup));
        QVERIFY(s.manager.signInBrowser());
        QSignalSpy redirects(&s.manager, &KDGoogleTasksImportManager::signInReturned);
        s.manager.startLogin();
        if (imports) {
            QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
            QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiitems")), QStringList{"5"});
        } else {
            // The order of these waits gives the checks for absence their meaning: the sign-in
            // page was asked for, its return reached the window, and the window has finished with
            // it. Checked earlier, they would hold for an import still under way.
            QTRY_COMPARE_WITH_TIMEOUT(s.service.requests(QStringLiteral("auth")).size(), 1, kWaitMs);
            // Whatever the window makes of the return has run once it settles.
            QTRY_COMPARE_WITH_TIMEOUT(redirects.size(), 1, kWaitMs);
            QVERIFY(s.settles());
            // Rules out success only, so the refusal and the forged state need not end on the same
            // page.
            QVERIFY(s.manager.shownPage() != KDGoogleTasksImportManager::CompletionPage);
            QCOMPARE(s.service.requests(QStringLiteral("lists")).size(), 0);
            QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiitems")), QStringList{"0"});
        }
        // Both branches have settled by now, so no exchange can still be on its way.
        QCOMPARE(s.service.requests(QStringLiteral("token")).size(), exchanges);
    }

    // The projects column tells how far the import came. A fault on the token or the lists route
    // strikes before anything is stored, so there is no project at all. One on the tasks route
    // strikes when the root is already there, and the root alone remains.
    void failuresImportNothingOfTheirList_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("projects");
        QTest::newRow("token error") << "token" << "error" << QStringList();
        QTest::newRow("token dropped") << "token" << "noreply" << QStringList();
        QTest::newRow("lists of another kind") << "lists" << "wrongkind" << QStringList();
        QTest::newRow("lists empty") << "lists" << "empty" << QStringList();
        QTest::newRow("lists not JSON") << "lists" << "notjson" << QStringList();
        QTest::newRow("lists 500") << "lists" << "status500" << QStringList();
        const QStringList rootAlone{"Google Tasks Import<"};
        QTest::newRow("tasks of another kind") << "tasks" << "wrongkind" << rootAlone;
        QTest::newRow("tasks oversized") << "tasks" << "oversized" << rootAlone;
        QTest::newRow("tasks dropped") << "tasks" << "noreply" << rootAlone;
    }

    void failuresImportNothingOfTheirList()
    {
        QFETCH(QString, route);
        QFETCH(QString, kind);
        QFETCH(QStringList, projects);
        Stage s;
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.serve(workAndHome()));
        // The fault applies to the whole route, so with "tasks" both lists fail and neither leaves
        // a project.
        QVERIFY(s.service.control().googleFault(route, kind));
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::FailurePage));
        QCOMPARE(s.projects(), projects);
        QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiitems")), QStringList{"0"});
    }

    // More than 100 pages or 10,000 tasks end the list; up to them it
    // arrives whole, a name longer than its column cut with the whole text
    // in the note.
    void boundsEndTheList_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<bool>("imported");
        // One task to a page makes the number of tasks the number of pages: 100 is the last count
        // accepted, 101 the first refused.
        QTest::newRow("100 pages") << 100 << 1 << true;
        QTest::newRow("101 pages") << 101 << 1 << false;
        // All the tasks come in a single page here, so the bound on pages plays no part and only
        // the number of tasks decides.
        QTest::newRow("10,000 tasks") << 10000 << 10000 << true;
        QTest::newRow("10,001 tasks") << 10001 << 10001 << false;
    }

    void boundsEndTheList()
    {
        QFETCH(int, count);
        QFETCH(int, pageSize);
        QFETCH(bool, imported);
        Stage s;
        QVERIFY(s.service.isReady());
        const QString longName = QString(300, QLatin1Char('n'));
        QJsonArray many;
        // The first task and the list itself get a name of 300 characters; the other tasks have
        // short ones.
        for (int i = 0; i < count; ++i)
            many << task(QStringLiteral("t%1").arg(i), i == 0 ? longName : QStringLiteral("Task %1").arg(i));
        QVERIFY(s.service.serve({list(QStringLiteral("big"), longName, many)}, pageSize));
        s.manager.startLogin();
        QVERIFY(s.endsOn(imported ? KDGoogleTasksImportManager::CompletionPage : KDGoogleTasksImportManager::FailurePage));
        // A list beyond the bound stores nothing, not its first 100 pages or 10,000 tasks.
        QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiitems")),
                 QStringList{QString::number(imported ? count : 0)});
        if (imported) {
            // The 300 characters are cut to 255 in the name, and the note holds all 300. The row
            // with the lowest id is the first task sent.
            QCOMPARE(s.fx.rows(QStringLiteral("select length(name), comment from aiitems order by id limit 1")),
                     QStringList{QStringLiteral("255|") + longName});
            // The project is found by its note, which must equal the full name; a cut note would
            // give no row and fail the comparison.
            QCOMPARE(s.fx.rows(QStringLiteral("select length(name) from aiprojects where comment = ?"), {longName}),
                     QStringList{"255"});
        }
    }

    void anUntrustedCertificateShowsTheFailurePage()
    {
        CloudStandIn::Options untrusted;
        untrusted.untrustedCertificate = true;
        Stage s(untrusted);
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.serve(workAndHome()));
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::FailurePage));
        // The import ended before any code was exchanged.
        QCOMPARE(s.service.requests(QStringLiteral("token")).size(), 0);
    }

    // The token service presents a certificate nothing trusts: the code
    // goes nowhere and the failure page shows.
    void anUntrustedTokenServiceShowsTheFailurePage()
    {
        Stage s;
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.serve(workAndHome()));
        CloudStandIn::Options untrusted;
        untrusted.untrustedCertificate = true;
        CloudStandIn other(untrusted);
        QVERIFY(other.isRunning());
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        // Only the token address is moved to the second service; sign-in and lists stay with the
        // first. It is written once the Stage exists and before the start that is to use it, and
        // sync puts it into the file.
        settings.setValue(QStringLiteral("services/googleToken"),
                          QStringLiteral("https://127.0.0.1:%1/o/oauth2/token").arg(other.httpsPort()));
        settings.sync();
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::FailurePage));
        // The sign-in did take place, so the failure comes from the exchange. The empty log of the
        // other service shows that the request with the code was never received there.
        QCOMPARE(s.service.requests(QStringLiteral("auth")).size(), 1);
        QCOMPARE(other.control().googleLog().size(), 0);
        QCOMPARE(s.projects(), QStringList());
    }

    void anUnsetLibraryImportsNothing()
    {
        Stage s;
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.serve(workAndHome()));
        s.manager.setProjectModel(nullptr);
        s.manager.startLogin();
        // Waiting for the request shows that the sign-in worked and the import got as far as the
        // lists. Without it, the checks below would also pass for an import that had not begun.
        QTRY_COMPARE_WITH_TIMEOUT(s.service.requests(QStringLiteral("lists")).size(), 1, kWaitMs);
        QVERIFY(s.settles());
        QCOMPARE(s.projects(), QStringList());
        QCOMPARE(s.service.requests(QStringLiteral("tasks")).size(), 0);
    }

    void closingMidImportStillFinishes()
    {
        Stage s;
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.serve(workAndHome()));
        // Holds back the tasks replies, so that the window is closed while they are still awaited.
        QVERIFY(s.service.control().googleFault(QStringLiteral("tasks"), QStringLiteral("delay"), -1, 1500));
        s.manager.startLogin();
        QTRY_COMPARE_WITH_TIMEOUT(s.service.requests(QStringLiteral("lists")).size(), 1, kWaitMs);
        // Takes the first push button found in the window; the check after it makes sure that the
        // click did hide the window.
        s.manager.findChild<QPushButton *>()->click();
        QVERIFY(!s.manager.isVisible());
        // The page is tracked even while the window is hidden, so the end of the import can be
        // read as usual.
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiitems")), QStringList{"5"});
    }

    // A list the database refuses hands nothing over; the one before it stays whole.
    void aRefusedListLeavesTheOtherWhole_data() { addEngineRows(); }

    void aRefusedListLeavesTheOtherWhole()
    {
        QFETCH(QString, engine);
        Stage s({}, engine);
        QVERIFY(s.service.isReady());
        QVERIFY(s.service.serve(workAndHome()));
        // The database itself refuses one row, the only task of "Home". Its project must go with
        // it, which shows that a list is stored as a whole or not at all.
        QVERIFY(s.fx.refuseInserts(QStringLiteral("aiitems"), QStringLiteral("new.name = 'Home task'")));
        s.manager.startLogin();
        QVERIFY(s.endsOn(KDGoogleTasksImportManager::FailurePage));
        QCOMPARE(s.projects(), QStringList({"Google Tasks Import<", "Work<Google Tasks Import"}));
        // Five tasks in the two lists, less the refused one.
        QCOMPARE(s.fx.rows(QStringLiteral("select count(*) from aiitems")), QStringList{"4"});
        // Each row of the root and the first list, once; nothing of the second.
        const QStringList stored = s.fx.rows(QStringLiteral(
            "select uid from aiitems union select uid from aiprojects where name in ('Google Tasks Import', 'Work')"));
        // Four tasks and two projects make six uids, and as many requests. With the sizes equal, a
        // request for a row that was rolled back shows up as one too many or as a uid not stored.
        QCOMPARE(s.sync.requests.size(), stored.size());
        for (const QString &request : s.sync.requests)
            QVERIFY2(stored.contains(request.section(QLatin1Char('|'), 2)), qPrintable(request));
    }

    // Tokens live in memory only: no file under HOME or the configuration
    // holds one, and no trace line.
    void noTokenIsWrittenAnywhere()
    {
        TraceCapture trace;
        {
            // The Stage has a block of its own so that it is destroyed before the search, which
            // then also covers whatever is written on closing.
            Stage s;
            QVERIFY(s.service.isReady());
            QVERIFY(s.service.serve(workAndHome()));
            s.manager.startLogin();
            QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
            // The second start brings in the refresh grant, so both ways of getting an access
            // token are covered.
            s.manager.startLogin();
            QTRY_COMPARE_WITH_TIMEOUT(s.service.requests(QStringLiteral("token")).size(), 2, kWaitMs);
            QVERIFY(s.endsOn(KDGoogleTasksImportManager::CompletionPage));
        }
        // Beginnings rather than whole values: "ya29.standin" finds the first access token as well
        // as the renewed one.
        const QStringList secrets{"ya29.standin", "standin-refresh", "4/0A+c1"};
        for (const QString &line : TraceCapture::messages()) {
            for (const QString &secret : secrets)
                QVERIFY2(!line.contains(secret), qPrintable(line));
        }
        for (const QString &root : {QDir::homePath(), qEnvironmentVariable("XDG_CONFIG_HOME"),
                                    qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("XDG_CACHE_HOME")}) {
            // An unset variable gives an empty string, and an empty path would make the iterator
            // search the current directory.
            if (root.isEmpty())
                continue;
            // Hidden is needed because settings and caches often lie in directories whose names
            // start with a dot.
            QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                // A file that cannot be read fails the test, as nothing could be said about its
                // content.
                QVERIFY(file.open(QIODevice::ReadOnly));
                // Searched as bytes, so binary files such as databases and caches count too. The
                // secrets are plain ASCII and look the same in Latin-1 and UTF-8.
                const QByteArray bytes = file.readAll();
                for (const QString &secret : secrets)
                    QVERIFY2(!bytes.contains(secret.toLatin1()), qPrintable(file.fileName()));
            }
        }
    }
};

// The web engine's start comes before the application, and the shared context is begun and
// finished before the first test opens a window. Locals go in reverse order, so the application is
// the last to be destroyed.
int main(int argc, char **argv)
{
    WebEngineStart::start();
    QApplication app(argc, argv);
    SharedGlContext sharedContext;
    sharedContext.begin();
    sharedContext.finish();
    TestGoogleTasksImport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_googletasksimport.moc"
