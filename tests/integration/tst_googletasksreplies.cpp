// The pieces of the Google Tasks import that read what comes from
// outside: the address the sign-in returns to (only with this sign-in's
// state), the pages of the Tasks service, and one list's tasks in the
// order they can be made, a parent loop ending at the top level.

#include "tests/integration/importfixture.h"

#include "integration/google/googleauthorization.h"
#include "integration/google/googletasklist.h"
#include "integration/google/googletasksreply.h"

#include <QSettings>
#include <QtTest>

namespace {

// Feeds the reading side of the Google Tasks import with strings and maps made in memory and
// compares what comes out, with no request sent. Qt Test calls a slot ending in _data first and
// then runs the slot of the same name once for each row, so a new case is mostly a new row.
// Sign-in addresses go through GoogleAuthorization and JSON bodies through GoogleTasksReply. Task
// entries go through GoogleTaskList, where addPage takes them and records returns what is to be
// written. The helpers build such entries and flatten the records to short strings that rows can
// spell out.
const QString kBase = QStringLiteral("https://tasks.example");

// The list a task belongs to is told only by its selfLink. The default L is the id the tests give
// their GoogleTaskList, so an entry made with "M" stands for a task of some other list.
QVariantMap entry(const QString &id, const QString &parent = QString(), const QString &list = QStringLiteral("L"))
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), QStringLiteral("T ") + id},
            {QStringLiteral("parent"), parent},
            {QStringLiteral("selfLink"), kBase + QStringLiteral("/tasks/v1/lists/") + list + QStringLiteral("/tasks/") + id}};
}

// "name>parent name" of the records in the order they are written.
QStringList made(const TaskImports::Records &records)
{
    // Filled as the loop goes, so a parent is known only if it was written before its child. A
    // child written too early shows as "T b>?" and fails the comparison.
    QHash<QString, QString> names;
    QStringList rows;
    for (const TaskImports::Task &task : records.tasks) {
        names.insert(task.uid, task.name);
        rows << task.name + QLatin1Char('>') + (task.parent.isEmpty() ? QString() : names.value(task.parent, "?"));
    }
    return rows;
}

} // namespace

class TestGoogleTasksReplies : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Set before any test makes a GoogleAuthorization, since the rows of returnAddresses
        // expect this host and port to be the return address.
        QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
        settings.setValue(QStringLiteral("services/googleRedirect"), QStringLiteral("http://127.0.0.1:47613"));
    }

    void returnAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        const int code = GoogleAuthorization::Return::Code;
        const int token = GoogleAuthorization::Return::AccessToken;
        const int nothing = GoogleAuthorization::Return::Nothing;
        const int refused = GoogleAuthorization::Return::Refused;
        QTest::newRow("code") << "http://127.0.0.1:47613/?code=4%2F0A%2Bb&state=STATE" << code << "4/0A+b";
        QTest::newRow("code, empty path") << "http://127.0.0.1:47613?state=STATE&code=abc" << code << "abc";
        // The escapes may be decoded only after the query is split. Decoded first, the & would end
        // the code at "a" and the # would start a fragment.
        QTest::newRow("code with & and #") << "http://127.0.0.1:47613/?code=a%26b%23c%0A&state=STATE" << code
                                            << "a&b#c\n";
        QTest::newRow("fragment") << "http://127.0.0.1:47613/#access_token=ya.1&token_type=Bearer&state=STATE"
                                  << token << "ya.1";
        QTest::newRow("refusal") << "http://127.0.0.1:47613/?error=access_denied&state=STATE" << refused << "";
        // From here on each row departs from a good return in one respect, apart from the fragment
        // row, which also carries a token. All must give Nothing and an empty value, not Refused.
        QTest::newRow("another state") << "http://127.0.0.1:47613/?code=abc&state=OTHER" << nothing << "";
        QTest::newRow("no state") << "http://127.0.0.1:47613/?code=abc" << nothing << "";
        QTest::newRow("fragment, another state") << "http://127.0.0.1:47613/#access_token=ya.1&state=X" << nothing
                                                 << "";
        QTest::newRow("another port") << "http://127.0.0.1:47614/?code=abc&state=STATE" << nothing << "";
        QTest::newRow("another host") << "http://evil.example:47613/?code=abc&state=STATE" << nothing << "";
        QTest::newRow("another path") << "http://127.0.0.1:47613/x?code=abc&state=STATE" << nothing << "";
        QTest::newRow("no code") << "http://127.0.0.1:47613/?state=STATE" << nothing << "";
    }

    void returnAddresses()
    {
        QFETCH(QString, address);
        QFETCH(int, kind);
        QFETCH(QString, value);
        const GoogleAuthorization sign;
        // The state is new for each object, so the rows carry the placeholder STATE. The
        // replacement is case-sensitive and leaves the parameter name "state" alone, and OTHER and
        // X stay wrong on purpose.
        const QUrl url(address.replace(QLatin1String("STATE"), sign.state()));
        const GoogleAuthorization::Return back = sign.read(url);
        QCOMPARE(int(back.kind), kind);
        QCOMPARE(back.value, value);
    }

    void eachSignInHasItsOwnStateAndVerifier()
    {
        const GoogleAuthorization a;
        const GoogleAuthorization b;
        QVERIFY(a.state() != b.state());
        // PKCE allows a code verifier of 43 to 128 characters.
        QVERIFY(a.verifier().size() >= 43 && a.verifier().size() <= 128);
        QVERIFY(a.verifier() != b.verifier());
        // SHA-256 of "abc" as unpadded base64url: "-" and "_", no "=".
        QCOMPARE(GoogleAuthorization::challengeOf(QStringLiteral("abc")),
                 QStringLiteral("ungWv48Bz-pBQUDeXa4iI7ADYaOWF3qctBD_YfIAFa0"));
    }

    void titles_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("code");
        // The code runs on past a later equals sign: "4/abc=" keeps its last character, which
        // splitting the title at every "=" would lose.
        QTest::newRow("success") << "Success code=4/abc=" << "4/abc=";
        QTest::newRow("other") << "Sign in" << "";
        QTest::newRow("denied") << "Denied error=access_denied" << "";
    }

    void titles()
    {
        QFETCH(QString, title);
        QFETCH(QString, code);
        QCOMPARE(GoogleAuthorization::codeOfTitle(title), code);
    }

    void replies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("next");
        QTest::newRow("page") << QByteArray("{\"kind\":\"tasks#tasks\",\"items\":[{\"id\":\"a\"}],\"nextPageToken\":\"n\"}")
                              << true << 1 << "n";
        // A page without items is a valid empty page, unlike one whose items have the wrong type.
        QTest::newRow("no items") << QByteArray("{\"kind\":\"tasks#tasks\"}") << true << 0 << "";
        // An empty list does not make up for the wrong kind.
        QTest::newRow("another kind") << QByteArray("{\"kind\":\"tasks#taskLists\",\"items\":[]}") << false << 0 << "";
        QTest::newRow("items not a list") << QByteArray("{\"kind\":\"tasks#tasks\",\"items\":{\"id\":\"a\"}}") << false
                                          << 0 << "";
        QTest::newRow("empty") << QByteArray() << false << 0 << "";
        QTest::newRow("array") << QByteArray("[1,2]") << false << 0 << "";
        QTest::newRow("not JSON") << QByteArray("<html>") << false << 0 << "";
    }

    void replies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, valid);
        QFETCH(int, items);
        QFETCH(QString, next);
        const GoogleTasksReply reply(body, QLatin1String(GoogleTasksReply::kTasksKind));
        QCOMPARE(reply.isValid(), valid);
        // Checked for invalid bodies too, so a refused reply must still answer with no items and
        // no next page.
        QCOMPARE(reply.items().size(), items);
        QCOMPARE(reply.nextPageToken(), next);
    }

    void selfLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("list");
        QTest::newRow("task") << kBase + "/tasks/v1/lists/L1/tasks/t" << "L1";
        QTest::newRow("another service") << "https://other.example/tasks/v1/lists/L1/tasks/t" << "";
        // This link begins with the text of kBase, but its host goes on. Comparing the bare prefix
        // would take it and return L1.
        QTest::newRow("a longer host") << kBase + ".evil/tasks/v1/lists/L1/tasks/t" << "";
        QTest::newRow("no list") << kBase + "/tasks/v1/lists" << "";
    }

    void selfLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, list);
        QCOMPARE(GoogleTasksReply::listIdOfSelfLink(link, kBase), list);
    }

    void tasksFollowTheirParents_data()
    {
        QTest::addColumn<QVariantList>("entries");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("parent first") << QVariantList{entry("a"), entry("b", "a")} << QStringList{"T a>", "T b>T a"};
        // The entries come as c, b, a and must leave as a, b, c, because each task needs its
        // parent written first.
        QTest::newRow("parent later")
            << QVariantList{entry("c", "b"), entry("b", "a"), entry("a")} << QStringList{"T a>", "T b>T a", "T c>T b"};
        // Each task names the other as parent. The loop is cut at b, which goes to the top level,
        // and a keeps b as its parent, so neither task is lost.
        QTest::newRow("loop") << QVariantList{entry("a", "b"), entry("b", "a")} << QStringList{"T b>", "T a>T b"};
        QTest::newRow("own parent") << QVariantList{entry("a", "a")} << QStringList{"T a>"};
        QTest::newRow("unknown parent") << QVariantList{entry("a", "zz")} << QStringList{"T a>"};
        // Only the selfLink tells that b belongs to list M, and b is left out rather than moved to
        // the top level.
        QTest::newRow("another list") << QVariantList{entry("a"), entry("b", QString(), "M")} << QStringList{"T a>"};
        QTest::newRow("repeated id") << QVariantList{entry("a"), entry("a")} << QStringList{"T a>"};
    }

    void tasksFollowTheirParents()
    {
        QFETCH(QVariantList, entries);
        QFETCH(QStringList, rows);
        GoogleTaskList list(QStringLiteral("L"), QStringLiteral("List"), QStringLiteral("P-uid"));
        list.addPage(entries);
        const TaskImports::Records records = list.records(QStringLiteral("R"), kBase, QStringLiteral("now"));
        QCOMPARE(made(records), rows);
        QCOMPARE(records.projects.size(), 1);
        // The list itself becomes the one project, placed under the root uid passed to records.
        QCOMPARE(records.projects.at(0).parent, QStringLiteral("R"));
    }

    void completionAndDueDates_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("completed");
        // A due value counts as a date alone: local midnight of the day written in it, whatever
        // its time. Converting 23:59 UTC to local time would give 2 May in zones east of UTC.
        const QString midnight =
            KDHelper::dateTimeToSQLString(QDateTime(QDate(2018, 5, 1), QTime(0, 0), Qt::LocalTime));
        QTest::newRow("due") << QVariantMap{{"due", "2018-05-01T00:00:00.000Z"}} << midnight << "";
        QTest::newRow("due late in the day") << QVariantMap{{"due", "2018-05-01T23:59:00.000Z"}} << midnight << "";
        // A date without its time part is not read and leaves the end empty, as an unreadable one
        // does.
        QTest::newRow("short due") << QVariantMap{{"due", "2018-05-01"}} << "" << "";
        QTest::newRow("bad due") << QVariantMap{{"due", "xxxx-yy-zzT00:00:00.000Z"}} << "" << "";
        QTest::newRow("completed") << QVariantMap{{"status", "completed"}, {"completed", "2018-04-02T10:30:00.000Z"}}
                                   << "" << "2018-04-02 10:30:00 +0000";
        // Without a completion time the task takes the time stamp passed to records, here the text
        // "now".
        QTest::newRow("completed, no time") << QVariantMap{{"status", "completed"}} << "" << "now";
        // The status decides: a completion time on an open task is ignored.
        QTest::newRow("open") << QVariantMap{{"status", "needsAction"}, {"completed", "2018-04-02T10:30:00.000Z"}}
                              << "" << "";
    }

    void completionAndDueDates()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(QString, end);
        QFETCH(QString, completed);
        // The row's fields are laid over a plain entry, so id, title and selfLink stay good and
        // the task is kept.
        QVariantMap item = entry("a");
        for (auto it = fields.cbegin(); it != fields.cend(); ++it)
            item.insert(it.key(), it.value());
        GoogleTaskList list(QStringLiteral("L"), QStringLiteral("List"), QStringLiteral("P-uid"));
        list.addPage({item});
        const TaskImports::Records records = list.records(QStringLiteral("R"), kBase, QStringLiteral("now"));
        QCOMPARE(records.tasks.size(), 1);
        QCOMPARE(records.tasks.at(0).end, end);
        QCOMPARE(records.tasks.at(0).completed, completed);
        QVERIFY(!records.tasks.at(0).richNote);
    }
};

QTEST_MAIN(TestGoogleTasksReplies)
#include "tst_googletasksreplies.moc"
