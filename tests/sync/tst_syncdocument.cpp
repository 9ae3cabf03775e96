// The change document the server sends a partner and the pushed documents
// it applies, on every engine: what a first exchange carries, what a later
// one leaves out, and that a push is applied whole or not at all.
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "sync/syncserver.h"
#include "tests/sync/syncfixture.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace SyncFixture;

namespace {

// Runs SyncServer against a real schema in both directions: rows and log entries go in by SQL and
// the document built from them is parsed into sections, or a hand-written document is pushed and
// the tables are read back. init() opens a database and a server for each test and cleanup() drops
// both, so the tests share no rows. The tables listed here are the ones contents() reads for
// before-and-after comparisons. aisync is among them, so a partner time recorded by mistake shows
// up as well.
const QStringList kTables{QStringLiteral("aicontexts"),       QStringLiteral("aiprojects"),
                          QStringLiteral("aiitems"),          QStringLiteral("aiprojectcontext"),
                          QStringLiteral("aiitemcontext"),    QStringLiteral("aiitemprogress"),
                          QStringLiteral("aiattachments"),    QStringLiteral("aisync")};

QStringList contents(QSqlDatabase db)
{
    return SyncFixture::contents(db, kTables);
}

// Writes the log row directly so that a test chooses its time to the second. The arguments come as
// type, table, uid, while the columns are bound as uid, type, table. All are strings, so a swapped
// pair would still compile.
void logChange(QSqlDatabase db, const QString &type, const QString &table, const QString &uid, const QString &dts)
{
    TestDatabase::run(db, QStringLiteral("insert into aisynclog (uid, changetype, tablename, dts) values (?, ?, ?, ?)"),
                      {uid, type, table, dts});
}

// The fixed comment "kept" lets a test see whether a push that does not name that column leaves it
// alone. The insert adds nothing to aisynclog, so a test that needs a logged change calls
// logChange() too.
void addItem(QSqlDatabase db, const QString &uid, const QString &name)
{
    TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name, comment) values (?, ?, ?)"),
                      {uid, name, QStringLiteral("kept")});
}

// Pass true for INSERT_UPDATE sections, whose values are base64, and false for the DELETE and
// ATTACHMENT_LIST sections, whose uids are plain. The order of the document is kept, so
// comparisons with the result depend on order too.
QStringList uidsOf(const QList<Attributes> &records, bool encoded)
{
    QStringList uids;
    for (const Attributes &record : records)
        uids << (encoded ? SyncServer::decodeBase64(record.value(QStringLiteral("uid"))) : record.value("uid"));
    return uids;
}

// The attributes are pasted into the XML as they stand, so the caller supplies the quotes and any
// escaping. Values are pushed as plain text here, not as the base64 the server sends.
QString item(const QString &attributes)
{
    return pushed(QStringLiteral("<INSERT_UPDATE><aiitems><RECORD %1/></aiitems></INSERT_UPDATE>").arg(attributes));
}

} // namespace

class TestSyncDocument : public QObject
{
    Q_OBJECT

    QSqlDatabase m_db;
    // Owned by the test object: made in init(), deleted in cleanup().
    SyncServer *m_server = nullptr;

    // Every push through this helper comes from "tablet" at 2026-05-01 12:00 UTC. A test that
    // needs another time calls the server itself. Without a queue a throwaway list is passed, so
    // the server has a list to work on in either case.
    SyncServer::PushOutcome push(const QString &document, QStringList *queue = nullptr)
    {
        QStringList none;
        return m_server->processPushedSyncDocument(QStringLiteral("tablet"), document, queue ? queue : &none,
                                                   QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC));
    }

private slots:
    void init()
    {
        // The engine comes from the global data table that initTestCase_data() fills, so each
        // test, with each of its own data rows, runs once per engine.
        QFETCH_GLOBAL(QString, engine);
        m_db = openSchema(engine);
        m_server = new SyncServer();
        m_server->setDatabase(m_db);
    }
    void cleanup()
    {
        // The server, which was given the database, goes first and then the handle held here, so
        // that neither still refers to a connection when closeAll() runs. Qt warns about
        // connections removed while a handle is in use.
        delete m_server;
        m_server = nullptr;
        m_db = QSqlDatabase();
        TestDatabase::closeAll();
    }

    void initTestCase_data() { addEngineRows(); }

    // Attachments without content and every other row, nullable columns'
    // NULLs as empty attributes and others left out, values as base64 of
    // their UTF-8, deleted and listed uids plain, every section present.
    void firstExchangeCarriesEveryRow()
    {
        addItem(m_db, QStringLiteral("t1"), QStringLiteral("Grüße"));
        // addItem() filled the comment, so it has to be emptied again. The row then has two kinds
        // of NULL: start_dt is expected as an empty attribute, comment is expected to be missing.
        TestDatabase::run(m_db, QStringLiteral("update aiitems set comment = null"));
        TestDatabase::run(m_db, QStringLiteral("insert into aiattachments (uid, link, attachment) values (?, ?, ?)"),
                          {QStringLiteral("file"), QStringLiteral("a.txt"), QStringLiteral("aGVsbG8=")});
        TestDatabase::run(m_db, QStringLiteral("insert into aiattachments (uid, link) values (?, ?)"),
                          {QStringLiteral("link"), QStringLiteral("https://example.org")});
        // No push from the partner is recorded yet, so even an entry from 2020 must be sent. The
        // blank and the accent in the uid show that a deleted uid goes through XML unencoded and
        // unharmed.
        logChange(m_db, QStringLiteral("DELETE"), QStringLiteral("aiprojects"), QStringLiteral("gone é"),
                  QStringLiteral("2020-01-01 00:00:00 +0000"));

        const Sections sections = sectionsOf(m_server->getChangesForSyncPartner(QStringLiteral("tablet")));
        for (const QString &section : {QStringLiteral("INSERT_UPDATE"), QStringLiteral("DELETE")}) {
            // The schema has no aiitempredecessor table, as the "no such table" push below relies
            // on, yet its section is expected in the document all the same.
            QVERIFY(sections.contains(section + QStringLiteral("/aiitempredecessor")));
            QVERIFY(sections.contains(section + QStringLiteral("/aicontexts")));
        }
        const QList<Attributes> items = sections.value(QStringLiteral("INSERT_UPDATE/aiitems"));
        QCOMPARE(items.size(), 1);
        QCOMPARE(items.first().value(QStringLiteral("name")), base64(QStringLiteral("Grüße")));
        QCOMPARE(items.first().value(QStringLiteral("uid")), base64(QStringLiteral("t1")));
        // Checked apart from the value, because looking up an attribute that is missing would give
        // an empty string as well.
        QVERIFY(items.first().contains(QStringLiteral("start_dt")));
        QCOMPARE(items.first().value(QStringLiteral("start_dt")), QString());
        QVERIFY(!items.first().contains(QStringLiteral("comment")));
        QCOMPARE(uidsOf(sections.value(QStringLiteral("INSERT_UPDATE/aiattachments")), true),
                 QStringList{QStringLiteral("link")});
        QCOMPARE(uidsOf(sections.value(QStringLiteral("DELETE/aiprojects")), false),
                 QStringList{QStringLiteral("gone é")});
        QCOMPARE(uidsOf(sections.value(QStringLiteral("ATTACHMENT_LIST/ATTACHMENT_UID_LIST")), false),
                 QStringList{QStringLiteral("file")});
    }

    // A fixed-width text goes as it was written, not as the server pads it.
    void paddedTextGoesAsWritten()
    {
        addItem(m_db, QStringLiteral("t1"), QStringLiteral("Task"));
        TestDatabase::run(m_db, QStringLiteral("update aiitems set type = ''"));
        TestDatabase::run(m_db, QStringLiteral("insert into aiprojects (uid, name, publish_flag) values ('p', 'P', '1')"));
        const Sections sections = sectionsOf(m_server->getChangesForSyncPartner(QStringLiteral("tablet")));
        QCOMPARE(sections.value(QStringLiteral("INSERT_UPDATE/aiitems")).value(0).value(QStringLiteral("type")),
                 base64(QString()));
        QCOMPARE(sections.value(QStringLiteral("INSERT_UPDATE/aiprojects")).value(0).value(QStringLiteral("publish_flag")),
                 base64(QStringLiteral("1")));
    }

    // After a push recorded at 10:00:00 only what changed from then on is
    // sent, each row once however often it changed.
    void laterExchangeCarriesChangesSinceThePush()
    {
        for (const QString &uid : {QStringLiteral("before"), QStringLiteral("at"), QStringLiteral("thrice")})
            addItem(m_db, uid, uid);
        // The entries lie around the partner's time of 10:00:00: 09:59:59 is too early, and
        // 10:00:00 itself still counts as changed since. Leaving out the equal second would lose
        // changes logged in the second of the push.
        logChange(m_db, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("before"),
                  QStringLiteral("2026-05-01 09:59:59 +0000"));
        logChange(m_db, QStringLiteral("INSERT"), QStringLiteral("aiitems"), QStringLiteral("at"),
                  QStringLiteral("2026-05-01 10:00:00 +0000"));
        for (const QString &time : {QStringLiteral("10:01:00"), QStringLiteral("10:02:00"), QStringLiteral("10:03:00")})
            logChange(m_db, QStringLiteral("UPDATE"), QStringLiteral("aiitems"), QStringLiteral("thrice"),
                      QStringLiteral("2026-05-01 %1 +0000").arg(time));
        // Neither "old" nor "new" was ever a row in aiitems: the DELETE section is built from the
        // log alone.
        logChange(m_db, QStringLiteral("DELETE"), QStringLiteral("aiitems"), QStringLiteral("old"),
                  QStringLiteral("2026-05-01 09:59:59 +0000"));
        logChange(m_db, QStringLiteral("DELETE"), QStringLiteral("aiitems"), QStringLiteral("new"),
                  QStringLiteral("2026-05-01 10:00:00 +0000"));
        // Recorded after the log rows were inserted, so what decides is the time passed in, not
        // the moment of the call.
        QVERIFY(m_server->completeSyncWithPartner(QStringLiteral("tablet"),
                                                  QDateTime(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC)));

        const Sections sections = sectionsOf(m_server->getChangesForSyncPartner(QStringLiteral("tablet")));
        // The parentheses keep the macro from splitting the list at its comma, since braces do not
        // protect it. The list with one uid below needs none.
        QCOMPARE(uidsOf(sections.value(QStringLiteral("INSERT_UPDATE/aiitems")), true),
                 (QStringList{QStringLiteral("at"), QStringLiteral("thrice")}));
        QCOMPARE(uidsOf(sections.value(QStringLiteral("DELETE/aiitems")), false), QStringList{QStringLiteral("new")});
    }

    void attachmentDocumentCarriesOneAttachment_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("stored") << QStringLiteral("file") << QStringList{QStringLiteral("file")};
        QTest::newRow("unknown") << QStringLiteral("nothing") << QStringList();
    }
    void attachmentDocumentCarriesOneAttachment()
    {
        QFETCH(QString, uid);
        QFETCH(QStringList, sent);
        TestDatabase::run(m_db, QStringLiteral("insert into aiattachments (uid, link, attachment) values (?, ?, ?)"),
                          {QStringLiteral("file"), QStringLiteral("a.txt"), QStringLiteral("aGVsbG8=")});
        const Sections sections = sectionsOf(m_server->getChangedAttachment(uid));
        const QList<Attributes> records = sections.value(QStringLiteral("INSERT_UPDATE/aiattachments"));
        // The section is expected for the unknown uid too, so the device gets a well-formed
        // document without records, not an empty answer.
        QVERIFY(sections.contains(QStringLiteral("INSERT_UPDATE/aiattachments")));
        QCOMPARE(uidsOf(records, true), sent);
        // The column already holds base64 text and is encoded once more for the document. Decoding
        // once therefore gives the column's text back, not the file's content.
        if (!records.isEmpty())
            QCOMPARE(SyncServer::decodeBase64(records.first().value(QStringLiteral("attachment"))),
                     QStringLiteral("aGVsbG8="));
    }

    // An update leaves the columns it does not name; an insert takes its
    // key from the database; an empty nullable column is NULL, any other ""
    void pushedRecordsAreWrittenAsTheyArrive()
    {
        addItem(m_db, QStringLiteral("known"), QStringLiteral("old"));
        // The id the database gave the row is remembered, because the push names id 900 for the
        // same uid and must not change it.
        const int id = TestDatabase::scalar(m_db, QStringLiteral("select id from aiitems where uid = ?"),
                                            {QStringLiteral("known")})
                           .toInt();
        QCOMPARE(push(item(QStringLiteral("id=\"900\" uid=\"known\" name=\"\" review_dt=\"\""))),
                 SyncServer::PushOutcome::Applied);
        QCOMPARE(push(item(QStringLiteral("id=\"900\" uid=\"fresh\" name=\"new\" priority=\"3\""))),
                 SyncServer::PushOutcome::Applied);
        // "known" was inserted first and has the lower id, so ordering by id puts it before
        // "fresh".
        QSqlQuery query = TestDatabase::run(
            m_db, QStringLiteral("select uid, id, name, comment, review_dt, priority from aiitems order by id"));
        QVERIFY(query.next());
        QCOMPARE(query.value(1).toInt(), id);
        QCOMPARE(query.value(2).toString(), QString(""));
        // A NULL read as a string is empty too, so only isNull() tells the stored "" of name from
        // the NULL of review_dt.
        QVERIFY(!query.isNull(2));
        QCOMPARE(query.value(3).toString(), QStringLiteral("kept"));
        QVERIFY(query.isNull(4));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("fresh"));
        QVERIFY(query.value(1).toInt() != 900);
        QCOMPARE(query.value(5).toInt(), 3);
        // Applying a push logs no change, so what a partner sent does not come back to it as a
        // change made here.
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select count(*) from aisynclog")).toInt(), 0);
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select count(*) from aisyncdispatch")).toInt(), 0);
    }

    void pushesThatChangeNoRow_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("table not synchronised")
            << QStringLiteral("<INSERT_UPDATE><aiconfig><RECORD uid=\"x\" ckey=\"k\"/></aiconfig></INSERT_UPDATE>");
        // The whole record is passed over, not just the unknown attribute: no row with uid "x" may
        // appear.
        QTest::newRow("unknown column")
            << QStringLiteral("<INSERT_UPDATE><aiitems><RECORD uid=\"x\" colour=\"red\"/></aiitems></INSERT_UPDATE>");
        QTest::newRow("no such table")
            << QStringLiteral("<INSERT_UPDATE><aiitempredecessor><RECORD uid=\"x\"/></aiitempredecessor>"
                              "</INSERT_UPDATE>");
        QTest::newRow("absent delete")
            << QStringLiteral("<DELETE><aiitems><RECORD uid=\"absent\"/></aiitems></DELETE>");
        QTest::newRow("record without uid")
            << QStringLiteral("<INSERT_UPDATE><aiitems><RECORD name=\"n\"/></aiitems></INSERT_UPDATE>");
    }
    void pushesThatChangeNoRow()
    {
        QFETCH(QString, body);
        addItem(m_db, QStringLiteral("known"), QStringLiteral("old"));
        const QStringList before = contents(m_db);
        QCOMPARE(push(pushed(body)), SyncServer::PushOutcome::Applied);
        QStringList after = contents(m_db);
        // An applied push records the partner's time even if it changes no row, so lines starting
        // with "aisync:" are left out on both sides. The lookahead drops only those and keeps
        // lines such as those of aiitems.
        QCOMPARE(after.filter(QRegularExpression(QStringLiteral("^ai(?!sync:)"))),
                 before.filter(QRegularExpression(QStringLiteral("^ai(?!sync:)"))));
    }

    void presentDeleteRemovesTheRow()
    {
        addItem(m_db, QStringLiteral("known"), QStringLiteral("old"));
        QCOMPARE(push(pushed(QStringLiteral("<DELETE><aiitems><RECORD uid=\"known\"/></aiitems></DELETE>"))),
                 SyncServer::PushOutcome::Applied);
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select count(*) from aiitems")).toInt(), 0);
    }

    void rejectedDocumentsChangeNothing_data()
    {
        QTest::addColumn<QString>("document");
        const QString record = QStringLiteral("<INSERT_UPDATE><aiitems><RECORD uid=\"x\" name=\"n\"/></aiitems>"
                                              "</INSERT_UPDATE>");
        // The record alone has 76 characters, so a cut at 60 loses closing tags whatever pushed()
        // puts around it.
        QTest::newRow("malformed") << pushed(record).left(60);
        // Its records already went into the transaction when the error is read.
        QTest::newRow("broken after its records")
            << pushed(record + record).replace(QStringLiteral("</INSERT_UPDATE>\n"), QStringLiteral("</INSERT>\n"));
        QTest::newRow("foreign root") << QStringLiteral("<OTHER>%1</OTHER>").arg(record);
        QTest::newRow("empty") << QString();
        // The entities grow 10 characters to 100 and then to 800. Even this small expansion has to
        // be refused, so the test does not depend on a size limit being reached.
        QTest::newRow("billion laughs")
            << QStringLiteral("<?xml version=\"1.0\"?><!DOCTYPE SYNC [<!ENTITY a \"aaaaaaaaaa\">"
                              "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
                              "<SYNC><INSERT_UPDATE><aiitems><RECORD uid=\"x\" name=\"&c;\"/></aiitems>"
                              "</INSERT_UPDATE></SYNC>");
        // Declares no entity at all and is refused all the same.
        QTest::newRow("internal subset")
            << QStringLiteral("<!DOCTYPE SYNC [<!ELEMENT SYNC ANY>]><SYNC>%1</SYNC>").arg(record);
        QString deep = record;
        // Fourteen wrappers inside SYNC make 15 levels, INSERT_UPDATE and aiitems 17, and the
        // three nested R elements that replace the record reach 20.
        for (int i = 0; i < 14; ++i)
            deep = QStringLiteral("<NEST>%1</NEST>").arg(deep);
        QTest::newRow("nested too deep") << QStringLiteral("<SYNC>%1</SYNC>").arg(deep.replace(
            QStringLiteral("<RECORD uid=\"x\" name=\"n\"/>"), QStringLiteral("<R><R><R/></R></R>")));
        // The first root is complete and its record valid, so the fault only shows after
        // everything could have been written.
        QTest::newRow("second root") << pushed(record) + QStringLiteral("<SYNC/>");
    }
    void rejectedDocumentsChangeNothing()
    {
        QFETCH(QString, document);
        // The snapshot includes aisync, so a refused document must not leave a partner row either.
        const QStringList before = contents(m_db);
        QCOMPARE(push(document), SyncServer::PushOutcome::Malformed);
        QCOMPARE(contents(m_db), before);
    }

    // Nesting up to the limit is read.
    void nestingToTheLimitIsRead()
    {
        // Twelve nested R elements under the root, INSERT_UPDATE, aiitems and RECORD make 16
        // levels.
        const QString deep = QStringLiteral("<R><R><R><R><R><R><R><R><R><R><R><R/></R></R></R></R></R></R></R></R></R>"
                                            "</R></R>");
        QCOMPARE(push(pushed(QStringLiteral("<INSERT_UPDATE><aiitems><RECORD uid=\"x\">%1</RECORD></aiitems>"
                                            "</INSERT_UPDATE>")
                              .arg(deep))),
                 SyncServer::PushOutcome::Applied);
        // The elements inside the record are skipped and do not count as further records.
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select count(*) from aiitems")).toInt(), 1);
    }

    // The device's attachment list takes the uids it has, plainly or
    // base64-encoded, off the queue; two pushes leave one partner row.
    void attachmentListAndPartnerRow()
    {
        QStringList queue{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        const QString list = QStringLiteral("<ATTACHMENT_LIST><ATTACHMENT_UID_LIST><RECORD uid=\"a\"/>"
                                            "<RECORD uid=\"%1\"/></ATTACHMENT_UID_LIST></ATTACHMENT_LIST>")
                                 .arg(base64(QStringLiteral("c")));
        QCOMPARE(push(pushed(list), &queue), SyncServer::PushOutcome::Applied);
        QCOMPARE(queue, QStringList{QStringLiteral("b")});
        // Called directly because push() has a fixed time: the later date must replace the first
        // one in the partner's row.
        QCOMPARE(m_server->processPushedSyncDocument(QStringLiteral("tablet"), pushed(QString()), &queue,
                                                     QDateTime(QDate(2026, 6, 1), QTime(8, 0), Qt::UTC)),
                 SyncServer::PushOutcome::Applied);
        QSqlQuery query = TestDatabase::run(m_db, QStringLiteral("select syncpartner, lastsync, success from aisync"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toString(), QStringLiteral("tablet"));
        QCOMPARE(query.value(1).toString(), QStringLiteral("2026-06-01 08:00:00 +0000"));
        QCOMPARE(query.value(2).toString(), QStringLiteral("YES"));
        QVERIFY(!query.next());
    }

    // A task loop and a link to a FIFO are stored as they arrive, and the
    // list and its attachments build on them: nothing follows the parents
    // for good or opens the file.
    void loopsAndSpecialFilesAreStoredAsData()
    {
        const QString fifo = QDir::temp().filePath(QStringLiteral("sync.fifo"));
        // Opening a FIFO to read blocks until someone writes, so code that opened the link would
        // hang the test. mkfifo fails if the path exists, which is why the test removes it at the
        // end, before the next engine's run.
        QCOMPARE(::system(QStringLiteral("mkfifo '%1'").arg(fifo).toLocal8Bit().constData()), 0);
        const QString body = QStringLiteral(
            "<INSERT_UPDATE><aiitems><RECORD uid=\"p\" super_uid=\"q\" aiprojects_uid=\"GLOBAL INBOX\"/>"
            "<RECORD uid=\"q\" super_uid=\"p\" aiprojects_uid=\"GLOBAL INBOX\"/></aiitems>"
            "<aiattachments><RECORD uid=\"f\" link=\"%1\" itemuid=\"p\"/></aiattachments></INSERT_UPDATE>")
                                 .arg(fifo);
        QCOMPARE(push(pushed(body)), SyncServer::PushOutcome::Applied);
        QCOMPARE(TestDatabase::scalar(m_db, QStringLiteral("select count(*) from aiitems")).toInt(), 2);
        // Values are base64 in the document, so the encoded path is what to look for.
        QVERIFY(m_server->getChangesForSyncPartner(QString()).contains(base64(fifo)));
        ListModelRequest request;
        request.list = QStringLiteral("GLOBAL INBOX");
        std::unique_ptr<ActionModel> model(request.build(m_db));
        QVERIFY(model);
        QCOMPARE(model->getAttachmentCountForUID(QStringLiteral("p")), 1);
        QCOMPARE(model->getAttachmentLinkForAttachmentUID(QStringLiteral("f")), fifo);
        QFile::remove(fifo);
    }

    // A write refused in the middle leaves every table and the partner's
    // time as they were.
    void refusedWriteLeavesEverything()
    {
        addItem(m_db, QStringLiteral("known"), QStringLiteral("old"));
        // Gives the partner an earlier time, so the comparison can tell an untouched row from one
        // that was updated or removed.
        QVERIFY(m_server->completeSyncWithPartner(QStringLiteral("tablet"),
                                                  QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC)));
        QVERIFY(TestDatabase::refuseRows(m_db, QStringLiteral("insert"), QStringLiteral("aiitemprogress"),
                                         QStringLiteral("true")));
        const QStringList before = contents(m_db);
        // An update and an insert come before the refused row, so both are already written when
        // the failure comes and have to be rolled back.
        const QString body = QStringLiteral(
            "<INSERT_UPDATE><aiitems><RECORD uid=\"known\" name=\"changed\"/><RECORD uid=\"new\"/></aiitems>"
            "<aiitemprogress><RECORD uid=\"refused\"/></aiitemprogress></INSERT_UPDATE>"
            "<DELETE><aiitems><RECORD uid=\"known\"/></aiitems></DELETE>");
        QStringList queue{QStringLiteral("a")};
        QCOMPARE(push(pushed(body + QStringLiteral("<ATTACHMENT_LIST><ATTACHMENT_UID_LIST><RECORD uid=\"a\"/>"
                                                   "</ATTACHMENT_UID_LIST></ATTACHMENT_LIST>")),
                      &queue),
                 SyncServer::PushOutcome::Failed);
        QCOMPARE(contents(m_db), before);
        // The list names "a", yet the queue keeps it: a failed push must not make the server
        // forget an attachment it still has to send.
        QCOMPARE(queue, QStringList{QStringLiteral("a")});
    }

    void base64Helpers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("ascii") << QStringLiteral("tablet") << QStringLiteral("dGFibGV0");
        // Five characters are seven bytes in UTF-8, which gives twelve base64 characters. Latin-1
        // would have five bytes and give eight.
        QTest::newRow("umlauts") << QStringLiteral("Grüße") << QStringLiteral("R3LDvMOfZQ==");
        QTest::newRow("empty") << QString() << QString();
    }
    void base64Helpers()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(SyncServer::encodeBase64(text), encoded);
        QCOMPARE(SyncServer::decodeBase64(encoded), text);
        // Up to the first zero byte.
        QCOMPARE(SyncServer::decodeBase64(QString::fromLatin1((text.toUtf8() + QByteArray(1, '\0') + "x").toBase64())),
                 text);
    }
};

// Runs with a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSyncDocument)
#include "tst_syncdocument.moc"
