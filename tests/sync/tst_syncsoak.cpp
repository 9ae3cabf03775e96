// Repeated exchanges with a mirroring device: random edits on both sides
// (each side edits the tasks it made), some of the desktop's made while an
// exchange runs, leave the device's copy equal to the desktop's, nothing
// lost or doubled; a push sent again adds nothing. Every exchange runs
// over TLS with the secret the device was given at pairing proved. TOLLIBAR_SOAK_EDITS
// sets the number of edits (CTest runs a short form).
#include "data/db/kddbhelper.h"
#include "platform/alertpresenter.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "sync/syncserver.h"
#include "tests/sync/scriptedpeer.h"
#include "tests/sync/syncfixture.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>

using namespace SyncFixture;

namespace {

// Counts only edits made between exchanges; exchange() adds one more desktop edit each time. The
// default 200 edits therefore give 8 exchanges and 208 edits in all.
const int kEditsPerExchange = 25;
// Ten minutes, checked between exchanges only, so a running exchange is not cut short by it.
const int kSoakLimitMs = 600000;

// Each task becomes "uid=name". Ordering by uid makes two databases comparable whatever order
// their rows were inserted in.
QStringList tasksOf(QSqlDatabase db)
{
    QStringList tasks;
    QSqlQuery query(db);
    query.exec(QStringLiteral("select uid, name from aiitems order by uid"));
    while (query.next())
        tasks << query.value(0).toString() + QLatin1Char('=') + query.value(1).toString();
    return tasks;
}

// One side's own tasks and what it changed since its last exchange.
struct Side
{
    QSqlDatabase db;
    QString prefix;
    // Uids of this side's tasks that still exist. Only these are edited, so the two sides never
    // change the same task.
    QStringList own;
    // Only counts up, even after a delete, so a deleted uid is never given to a new task.
    int made = 0;
    // Inserted or updated uids, each once. A uid is never here and in deleted at the same time.
    QStringList changed;
    QStringList deleted;

    // Inserts, updates or deletes one own task, with equal chance; with no own task left it has to
    // insert. With logged set, the change also gets a sync log row. The desktop edits that way,
    // while the device relies on changed and deleted, which push() reads.
    void edit(QRandomGenerator &random, bool logged)
    {
        const int kind = own.isEmpty() ? 0 : int(random.bounded(3));
        if (kind == 0) {
            // The prefix keeps both sides' uids apart: the device makes tab-0, tab-1, the desktop
            // desk-0, desk-1.
            const QString uid = QStringLiteral("%1-%2").arg(prefix).arg(made++);
            TestDatabase::run(db, QStringLiteral("insert into aiitems (uid, name) values (?, ?)"), {uid, uid});
            own << uid;
            note(uid, QStringLiteral("INSERT"), logged);
        } else if (kind == 1) {
            const QString uid = own.at(int(random.bounded(own.size())));
            // The random number gives repeated edits of one task different names, so a copy that
            // missed the latest edit shows up when names are compared.
            TestDatabase::run(db, QStringLiteral("update aiitems set name = ? where uid = ?"),
                              {QStringLiteral("%1 edited %2").arg(uid).arg(random.generate()), uid});
            note(uid, QStringLiteral("UPDATE"), logged);
        } else {
            // Taken out of own at once, so no later edit picks a task that is gone.
            const QString uid = own.takeAt(int(random.bounded(own.size())));
            TestDatabase::run(db, QStringLiteral("delete from aiitems where uid = ?"), {uid});
            // Without this, push() would look up the name of a deleted row and send a record for
            // it. A task made and deleted between two pushes is sent as a delete only.
            changed.removeAll(uid);
            deleted << uid;
            if (logged)
                QVERIFY(KDDBHelper::appendSyncLogRow(db, QStringLiteral("DELETE"), QStringLiteral("aiitems"), uid));
        }
    }

    void note(const QString &uid, const QString &type, bool logged)
    {
        // A task inserted and then edited twice is one record in the push, but with logged set it
        // still gets three log rows.
        if (!changed.contains(uid))
            changed << uid;
        if (logged)
            QVERIFY(KDDBHelper::appendSyncLogRow(db, type, QStringLiteral("aiitems"), uid));
    }

    // The device's push: its changed rows' raw values and its deletes.
    QByteArray push()
    {
        QString records;
        for (const QString &uid : qAsConst(changed)) {
            // Read when the push is built, so several edits of one task collapse into its latest
            // name.
            const QString name = TestDatabase::scalar(db, QStringLiteral("select name from aiitems where uid = ?"), {uid})
                                     .toString();
            // Both values go into XML attributes, hence the escaping. The two-argument arg() fills
            // both places in one pass, so a percent sign in a value is not taken for a
            // placeholder.
            records += QStringLiteral("<RECORD uid=\"%1\" name=\"%2\"/>\n").arg(uid.toHtmlEscaped(), name.toHtmlEscaped());
        }
        QString deletes;
        for (const QString &uid : qAsConst(deleted))
            deletes += QStringLiteral("<RECORD uid=\"%1\"/>\n").arg(uid);
        // Forgotten before the exchange has succeeded, so the returned bytes are the only record
        // of these changes. The caller keeps them to send them again.
        changed.clear();
        deleted.clear();
        return pushed(QStringLiteral("<INSERT_UPDATE>\n<aiitems>\n%1</aiitems>\n</INSERT_UPDATE>\n<DELETE>\n<aiitems>\n%2"
                                     "</aiitems>\n</DELETE>")
                          .arg(records, deletes))
            .toUtf8();
    }
};

// Drops alerts, so a message raised during the run neither opens anything nor waits for a user.
class RecordingAlert : public AlertPresenter
{
public:
    void showAlertWithMessage(const QString &, const QString &) override {}
    void hideAlert() override {}
};

} // namespace

class TestSyncSoak : public QObject
{
    Q_OBJECT

    QByteArray m_lastPush;
    // Set by pair() and proved in each later getSync(); pairing therefore has to come first.
    QByteArray m_secret;
    ScriptedDialogService *m_dialogs = nullptr;

    // The device pairs once, through the code and the user's Allow.
    bool pair(SyncServer &server)
    {
        ScriptedPeer peer;
        if (!peer.connectTo(server.serverPort(), server.certificateFingerprint()))
            return false;
        const QByteArray code = peer.askCode();
        // Queued before the code is sent, so the answer is already there when the pairing asks the
        // user.
        m_dialogs->messageAnswers.enqueue(DialogService::Confirm);
        m_secret = peer.sendCode(QStringLiteral("tablet"), code);
        return !m_secret.isEmpty();
    }

    // One exchange on a new connection, the secret proved; the desktop
    // edits while it runs.
    bool exchange(SyncServer &server, Side &desktop, Side &device, QRandomGenerator &random, const QByteArray &push)
    {
        ScriptedPeer peer;
        if (!peer.connectTo(server.serverPort(), server.certificateFingerprint()))
            return false;
        const QByteArray document = peer.getSync(QStringLiteral("tablet"), m_secret);
        // The closing marker is cut off before parsing. Searching from the end finds the real one
        // even if the same text stands earlier in the document.
        if (document.isEmpty() || !ScriptedPeer::mirror(document.left(document.lastIndexOf("-GET SYNC")), device.db))
            return false;
        // Falls after the device has taken its document and before its push, so this change is not
        // in the device's copy yet. Its log row has to outlast this exchange to reach the device
        // in the next one.
        desktop.edit(random, true);
        peer.send("+PUSH SYNC\n" + push + "-PUSH SYNC\n");
        if (peer.readUntil("-REQUEST ATTACHMENTS").isEmpty())
            return false;
        peer.send("+GET ATTACHMENTS\n");
        if (peer.readUntil("+PUSH ATTACHMENTS").isEmpty())
            return false;
        peer.send("-PUSH ATTACHMENTS\n");
        // Waiting for the connection to close keeps the next round from starting while this
        // exchange is still finishing.
        return peer.waitClosed();
    }

private slots:
    void initTestCase()
    {
        AlertPresenter::setFactory([] { return std::make_unique<RecordingAlert>(); });
        m_dialogs = new ScriptedDialogService();
        DialogService::setInstance(m_dialogs);
    }

    void editsOnBothSidesConverge()
    {
        // An unset, non-numeric, zero or negative value falls back to 200.
        const int edits = qEnvironmentVariableIntValue("TOLLIBAR_SOAK_EDITS") > 0
                              ? qEnvironmentVariableIntValue("TOLLIBAR_SOAK_EDITS")
                              : 200;
        Side desktop{openSchema(QStringLiteral("sqlite")), QStringLiteral("desk")};
        // A connection name of its own lets the device's database stay open beside the desktop's.
        QSqlDatabase deviceDb = TestDatabase::openEmpty(QStringLiteral("sqlite"), QStringLiteral("DEVICE"));
        DBHandler().createSQLiteTablesOnConnection(deviceDb);
        Side device{deviceDb, QStringLiteral("tab")};
        SyncServer server;
        server.setDatabase(desktop.db);
        // Port 0 lets the system pick a free one; peers ask serverPort() for it.
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QVERIFY(pair(server));
        // The fixed seed repeats the same sequence of edits in each run, so a failure can be
        // reproduced.
        QRandomGenerator random(155);
        const QDeadlineTimer deadline(kSoakLimitMs);
        int made = 0;
        while (made < edits && !deadline.hasExpired()) {
            // The second condition shortens the last batch: 60 edits run as 25, 25 and 10.
            for (int i = 0; i < kEditsPerExchange && made < edits; ++i, ++made) {
                if (random.bounded(2))
                    desktop.edit(random, true);
                else
                    device.edit(random, false);
            }
            m_lastPush = device.push();
            QVERIFY(exchange(server, desktop, device, random, m_lastPush));
        }
        // Running out of time is a failure, not a shorter pass.
        QVERIFY(!deadline.hasExpired());
        // The desktop's edit made during the last exchange comes with the next document.
        ScriptedPeer last;
        QVERIFY(last.connectTo(server.serverPort(), server.certificateFingerprint()));
        const QByteArray document = last.getSync(QStringLiteral("tablet"), m_secret);
        QVERIFY(ScriptedPeer::mirror(document.left(document.lastIndexOf("-GET SYNC")), device.db));
        QCOMPARE(tasksOf(device.db), tasksOf(desktop.db));
        // What both sides believe they still have. Comparing the databases with each other would
        // not notice a task missing from both; this list does.
        QStringList mine = desktop.own + device.own;
        mine.sort();
        QStringList uids;
        // Takes the text before the first equals sign: "desk-3=desk-3 edited 7" gives desk-3. A
        // doubled task would appear twice and break the comparison.
        for (const QString &task : tasksOf(desktop.db))
            uids << task.section(QLatin1Char('='), 0, 0);
        QCOMPARE(uids, mine);

        // The last push sent again changes nothing.
        last.send("+PUSH SYNC\n" + m_lastPush + "-PUSH SYNC\n");
        const QStringList before = tasksOf(desktop.db);
        QVERIFY(!last.readUntil("-REQUEST ATTACHMENTS").isEmpty());
        QCOMPARE(tasksOf(desktop.db), before);
    }
};

// Runs without a GUI, so alerts and dialogs have to go through the replacements set in
// initTestCase().
QTEST_GUILESS_MAIN(TestSyncSoak)
#include "tst_syncsoak.moc"
