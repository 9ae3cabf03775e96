// The frame of the cloud engine's requests as the stand-in received them:
// every push script and the check, each a POST to its path with TOKEN as
// stored and the access uid percent-encoded first in the query, the form
// header and the body; and the scheme each account gets.

#include "sync/cloudaccount.h"
#include "sync/cloudpushscripts.h"
#include "sync/cloudrequestframe.h"
#include "tests/sync/cloudfixture.h"

#include <QtTest>

using namespace CloudTest;

namespace {

// The tables and actions span 36 pairs. Pairs without a push script are dropped where the lists
// are walked, so a new table can be added here before each of its actions has one.
const QStringList kTables = {"aiprojects",     "aicontexts",     "aiitemcontext",      "aiprojectcontext",
                             "aiattachments",  "aiitems",        "aiitemsorting",      "aiitemprogress",
                             "aiitemdependencies", "aikanbanstreams", "aikanbanstreamsorting", "aisyncmembers"};
const QStringList kActions = {"INSERT", "UPDATE", "DELETE"};

// A uid as the program makes them; each push's record has its own.
QString uidFor(const QString &table, const QString &action)
{
    // Both markers are filled by one arg() call, giving for example "2024-03-01 09:00:00 123
    // +0000/aiitems INSERT/host". The table and action keep the uids distinct, and m_requests
    // relies on that to tell requests apart.
    return QStringLiteral("2024-03-01 09:00:00 123 +0000/%1 %2/host").arg(table, action);
}

QByteArray rawQueryOf(const QJsonObject &logged)
{
    // The query stays in its encoded form, because decoding it would hide whether a space was sent
    // as %20 or as a plus sign.
    return logged.value(QStringLiteral("query")).toString().toLatin1();
}

QStringList queryKeys(const QByteArray &query)
{
    // Order and repeated keys are kept, so comparing the result with a list also catches a key
    // that is doubled or out of place.
    QStringList keys;
    for (const QByteArray &pair : query.split('&'))
        keys << QString::fromLatin1(pair.left(pair.indexOf('=')));
    return keys;
}

QByteArray queryValue(const QByteArray &query, const QByteArray &key)
{
    for (const QByteArray &pair : query.split('&')) {
        // The '=' belongs to the match, so a key that merely begins with the wanted name is passed
        // over. The first match wins, and a missing key gives an empty value.
        if (pair.startsWith(key + '='))
            return pair.mid(key.size() + 1);
    }
    return QByteArray();
}

QString headerOf(const QJsonObject &logged, const QString &name)
{
    // Each logged header is an array of name and value. HTTP header names ignore case, hence the
    // comparison.
    for (const QJsonValue &pair : logged.value(QStringLiteral("headers")).toArray()) {
        if (pair.toArray().at(0).toString().compare(name, Qt::CaseInsensitive) == 0)
            return pair.toArray().at(1).toString();
    }
    return QString();
}

}

class TstCloudRequestFrame : public QObject
{
    Q_OBJECT

private slots:
    // Every script once, through the real chain; the rows below read the log.
    void initTestCase()
    {
        m_fixture.reset(new Fixture);
        for (const QString &table : kTables) {
            for (const QString &action : kActions) {
                // everyScriptInItsFrame_data() skips by the same test, so each row there has a
                // request queued here.
                if (CloudPushScripts::scriptFor(table, action).isEmpty())
                    continue;
                const QString uid = uidFor(table, action);
                // An insert or update gets a row in its table before it is queued. A delete is
                // queued with no such row, and its body is later expected to hold the table and
                // uid alone.
                if (action != QLatin1String("DELETE"))
                    TestDatabase::run(m_fixture->db, QStringLiteral("insert into %1 (uid) values (?)").arg(table), {uid});
                m_fixture->queue(action, table, uid);
            }
        }
        // The pushes must be through before the check starts, and the check must have ended before
        // the log is read. A failure here in initTestCase() keeps the test functions from running.
        QVERIFY(m_fixture->drain());
        m_fixture->cloud->checkCloudForUpdates();
        QVERIFY(waitFor([this] { return !m_fixture->cloud->isCheckOngoing(); }));
        // Requests are filed under script, space and body uid. The check sends no body, so its uid
        // is empty and its key is "updatecheck.php " with the space at the end.
        for (const QJsonValue &entry : m_fixture->log())
            m_requests.insert(scriptOf(entry.toObject()) + QLatin1Char(' ')
                                  + bodyOf(entry.toObject()).value(QStringLiteral("uid")).toString(),
                              entry.toObject());
    }

    void cleanupTestCase() { m_fixture.reset(); }

    void everyScriptInItsFrame_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("script");
        for (const QString &table : kTables) {
            for (const QString &action : kActions) {
                const QString script = CloudPushScripts::scriptFor(table, action);
                if (!script.isEmpty())
                    QTest::newRow(qPrintable(table + QLatin1Char(' ') + action)) << table << action << script;
            }
        }
        // The empty table marks the check; the test branches on it for the uid, the extra query
        // keys and the body.
        QTest::newRow("check") << QString() << QString() << "updatecheck.php";
    }

    void everyScriptInItsFrame()
    {
        QFETCH(QString, table);
        QFETCH(QString, action);
        QFETCH(QString, script);
        const QString uid = table.isEmpty() ? QString() : uidFor(table, action);
        QVERIFY2(m_requests.contains(script + QLatin1Char(' ') + uid), qPrintable(script));
        const QJsonObject request = m_requests.value(script + QLatin1Char(' ') + uid);
        QCOMPARE(request.value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
        QCOMPARE(request.value(QStringLiteral("path")).toString(), QStringLiteral("/nimba4/") + script);
        const QByteArray query = rawQueryOf(request);
        // The whole key list is compared in order, so an additional parameter on a push or a
        // swapped pair on the check fails as well.
        const QStringList own = table.isEmpty() ? QStringList{"VERSION", "LASTID"} : QStringList();
        QCOMPARE(queryKeys(query), QStringList({"TOKEN", "ACCESSUID"}) + own);
        QCOMPARE(queryValue(query, "TOKEN"), CloudStandIn::kToken.toLatin1());
        // This is the account's access uid, not the record's. Decoded it reads "2024-03-01
        // 09:00:00 123 +0000/DESKTOP/test host": spaces become %20, and the real plus becomes %2B,
        // since a bare plus in a query can be read as a space.
        QCOMPARE(queryValue(query, "ACCESSUID"),
                 QByteArray("2024-03-01%2009%3A00%3A00%20123%20%2B0000%2FDESKTOP%2Ftest%20host"));
        if (table.isEmpty()) {
            QCOMPARE(queryValue(query, "VERSION"), QByteArray("7"));
            QCOMPARE(queryValue(query, "LASTID"), QByteArray("0"));
        }
        QCOMPARE(headerOf(request, QStringLiteral("Content-Type")), QStringLiteral("application/x-www-form-urlencoded"));
        const QJsonObject body = bodyOf(request);
        if (table.isEmpty()) {
            QVERIFY(request.value(QStringLiteral("body")).toString().isEmpty());
        } else if (action == QLatin1String("DELETE")) {
            // Comparing whole objects rules out further members. The extra parentheses keep the
            // macro from splitting its arguments at the commas inside the braces.
            QCOMPARE(body, (QJsonObject{{"table", table}, {"uid", uid}}));
        } else {
            // The remaining columns differ by table, so for inserts and updates the row's uid and
            // the presence of an id are what is checked.
            QCOMPARE(body.value(QStringLiteral("uid")).toString(), uid);
            QVERIFY(body.contains(QStringLiteral("id")));
        }
    }

    // The token travels in clear only to this machine.
    void schemeOfTheAccount_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("useSSL");
        QTest::addColumn<QString>("url");
        QTest::newRow("loopback, no SSL") << "127.0.0.1:8080" << 0 << "http://127.0.0.1:8080/nimba4/task/create.php";
        QTest::newRow("loopback, SSL") << "127.0.0.1:8443" << 1 << "https://127.0.0.1:8443/nimba4/task/create.php";
        // useSSL 0 is honoured for the loopback address alone; any other host still gets https.
        QTest::newRow("another host, no SSL") << "nimba.example.org" << 0 << "https://nimba.example.org/nimba4/task/create.php";
        QTest::newRow("another host, SSL") << "nimba.example.org:444" << 1
                                           << "https://nimba.example.org:444/nimba4/task/create.php";
        // An empty expected URL means the server text is refused: it must be a host with an
        // optional port, without scheme, path or user part.
        QTest::newRow("a URL is no host") << "http://127.0.0.1:1/" << 0 << "";
        QTest::newRow("user in the host") << "me:secret@nimba.example.org" << 1 << "";
    }

    void schemeOfTheAccount()
    {
        QFETCH(QString, server);
        QFETCH(int, useSSL);
        QFETCH(QString, url);
        const CloudAccount account{QStringLiteral("token"), server, QStringLiteral("a b"), useSSL};
        const QUrl built = CloudRequestFrame::url(account, QStringLiteral("task/create.php"), {});
        // The traced form leaves out the query, and with it the token, which is why the expected
        // URLs end at the script name. For a refused server it is empty.
        QCOMPARE(CloudRequestFrame::traced(built), url);
        // FullyEncoded is needed because the default form of QUrl::query() may show %20 as a
        // space.
        if (!url.isEmpty())
            QCOMPARE(built.query(QUrl::FullyEncoded), QStringLiteral("TOKEN=token&ACCESSUID=a%20b"));
    }

    void valuesArePercentEncoded_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("unreserved") << "Az09-._~" << "Az09-._~";
        QTest::newRow("delimiters") << "a&b=c#d?e" << "a%26b%3Dc%23d%3Fe";
        // The percent sign itself must be encoded: "100%+1" becomes "100%25%2B1", which decodes to
        // the same text again.
        QTest::newRow("percent and plus") << "100%+1" << "100%25%2B1";
        QTest::newRow("umlaut as UTF-8") << QString::fromUtf8("Ä") << "%C3%84";
    }

    void valuesArePercentEncoded()
    {
        QFETCH(QString, value);
        QFETCH(QString, encoded);
        const CloudAccount account{QStringLiteral("t"), QStringLiteral("127.0.0.1:1"), value, 0};
        const QUrl url = CloudRequestFrame::url(account, QStringLiteral("updatecheck.php"),
                                                {{QStringLiteral("LASTID"), value, false},
                                                 {QStringLiteral("VERSION"), QStringLiteral("7"), true}});
        // One arg() call fills both %1 markers. A second chained call would take sequences such as
        // %26 in the inserted text for markers of its own.
        QCOMPARE(url.query(QUrl::FullyEncoded),
                 QStringLiteral("TOKEN=t&ACCESSUID=%1&LASTID=%1&VERSION=7").arg(encoded));
    }

private:
    std::unique_ptr<Fixture> m_fixture;
    // Keyed by script, space and record uid; filled once in initTestCase() and only read by the
    // rows.
    QHash<QString, QJsonObject> m_requests;
};

QTEST_MAIN(TstCloudRequestFrame)
#include "tst_cloudrequestframe.moc"
