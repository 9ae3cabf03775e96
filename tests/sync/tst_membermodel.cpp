// The member list of a shared project: what it lists, and how invitations,
// removals and edits reach the database, the change log and the push queue.

#include "data/db/sqltransaction.h"
#include "data/library/memberwrites.h"
#include "sync/kdprivatecloudsynccontroller.h"
#include "sync/sharing/membermodel.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/data/recordingdispatcher.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Each test fills a fresh database with the same few members, builds a model on it, and then
// checks the model's rows and signals against the stored tables. Most run once per database
// engine, with a data function naming the engine and the expected outcome. A write is followed
// through three tables: aisyncmembers for the member, aisynclog for the change and aisyncdispatch
// for the push queue. The queue is filled only when a controller or dispatcher takes part. The
// last test leaves the model out and calls the data layer's writer inside an open transaction.
void addMember(QSqlDatabase db, const QString &uid, const QString &accessType, const QString &accessUid,
               const QString &name, const QString &email, const QVariant &deleted = QVariant(QVariant::Int))
{
    // The values are bound, so names and addresses with an apostrophe need no escaping.
    TestDatabase::run(db,
                      "insert into aisyncmembers (uid, accesstype, accessuid, name, email, status, deleted_flag) "
                      "values (?, ?, ?, ?, ?, 'ACCEPTED', ?)",
                      {uid, accessType, accessUid, name, email, deleted});
}

// The fixture's members: live, removed, of another project, of a context.
void addMembers(QSqlDatabase db)
{
    // Zoe goes in before Ann, so a list in insertion order would fail the test. Her flag is 0 and
    // Ann's is null; both count as live.
    addMember(db, "M-zoe", "PROJECT;2", "P", "Zoe", "zoe@example.org", 0);
    // An access type without a number after it gives an empty member type.
    addMember(db, "M-ann", "PROJECT", "P", "Ann O'Neil", "o'neil@example.org");
    addMember(db, "M-gone", "PROJECT;1", "P", "Bob", "bob@example.org", 1);
    addMember(db, "M-other", "PROJECT;1", "Q", "Cleo", "cleo@example.org");
    // The same access uid as the project's members, so only the CONTEXT kind keeps this one apart.
    addMember(db, "M-ctx", "CONTEXT;1", "P", "Dan", "Dan@Example.org");
}

QStringList rowsOf(const MemberModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList values;
        // The columns come out as access type, access uid, uid, name, email, status and member
        // type.
        for (int column = 0; column < model.columnCount(); ++column)
            values << model.index(row, column).data(Qt::EditRole).toString();
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}

int count(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    // Also used to read a single number such as deleted_flag, not only counts.
    return TestDatabase::scalar(db, sql, values).toInt();
}

}

class TstMemberModel : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row, so the next row opens its database anew.
    void cleanup() { TestDatabase::closeAll(); }

    void listsLiveMembersByName_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("options");
        QTest::addColumn<QStringList>("rows");
        for (const QString &engine : TestDatabase::engines()) {
            // The stored "PROJECT;2" is split at the semicolon: PROJECT goes to the first column,
            // 2 to the last.
            QTest::addRow("%s project", qPrintable(engine))
                << engine << int(MemberModel::Project)
                << QStringList{"PROJECT|P|M-ann|Ann O'Neil|o'neil@example.org|ACCEPTED|",
                               "PROJECT|P|M-zoe|Zoe|zoe@example.org|ACCEPTED|2"};
            QTest::addRow("%s context", qPrintable(engine))
                << engine << int(MemberModel::Context) << QStringList{"CONTEXT|P|M-ctx|Dan|Dan@Example.org|ACCEPTED|1"};
        }
    }

    void listsLiveMembersByName()
    {
        QFETCH(QString, engine);
        QFETCH(int, options);
        QFETCH(QStringList, rows);
        TaskFixture fx(engine);
        // The members must be stored before the model is built, since its rows are read right
        // after construction with no reload.
        addMembers(fx.db);
        MemberModel model(fx.db, "P", MemberModel::MemberOptions(options));
        QCOMPARE(rowsOf(model), rows);
        const QModelIndex first = model.index(0, 0);
        QCOMPARE(first.data(Qt::DisplayRole), model.index(0, MemberModel::NameColumn).data(Qt::EditRole));
        const QHash<int, QByteArray> roles = model.roleNames();
        QCOMPARE(roles.value(17), QByteArray("uid"));
        QCOMPARE(roles.value(23), QByteArray("membertype"));
        // Roles do not follow the column order: uid is the first role, 17, but the third column. A
        // role therefore cannot be worked out from a column by adding an offset.
        QCOMPARE(first.data(17), model.index(0, MemberModel::UIDColumn).data(Qt::EditRole));
        QCOMPARE(first.data(20), model.index(0, MemberModel::AccessTypeColumn).data(Qt::EditRole));
        QCOMPARE(first.data(23), model.index(0, MemberModel::MemberTypeColumn).data(Qt::EditRole));
        // 24 is one past the last role.
        QVERIFY(!first.data(24).isValid());
        QVERIFY(!first.data(Qt::ToolTipRole).isValid());
        // 35 is selectable (1) plus editable (2) plus enabled (32).
        QCOMPARE(int(model.flags(first)), 35);
    }

    // One row is announced and stored with its log row and, with a
    // controller, its queue row; a refused queue row leaves nothing.
    void inviteWritesOneMember_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("controller");
        QTest::addColumn<bool>("refuseQueue");
        for (const QString &engine : TestDatabase::engines()) {
            QTest::addRow("%s with controller", qPrintable(engine)) << engine << true << false;
            QTest::addRow("%s without controller", qPrintable(engine)) << engine << false << false;
            QTest::addRow("%s queue refused", qPrintable(engine)) << engine << true << true;
        }
    }

    void inviteWritesOneMember()
    {
        QFETCH(QString, engine);
        QFETCH(bool, controller);
        QFETCH(bool, refuseQueue);
        TaskFixture fx(engine);
        addMembers(fx.db);
        // Only queue rows for aisyncmembers are refused, so the failure strikes after the
        // invitation has begun and not while the fixture is filled.
        if (refuseQueue)
            QVERIFY(fx.refuseInserts("aisyncdispatch", "new.tablename = 'aisyncmembers'"));
        KDPrivateCloudSyncController cloud;
        cloud.setDatabase(fx.db);
        MemberModel model(fx.db, "P", MemberModel::Project);
        // The controller exists in every case, but the model queues nothing unless it has been
        // given it.
        if (controller)
            model.setSyncController(&cloud);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        const QString uid = model.appendRowAsSibling(model.index(0, 0), "P", "Eve d'Arc", "eve@example.org", 0, 3);
        // A uid comes back even when the write was refused, so a caller cannot take it as proof
        // that the member was stored.
        QVERIFY(!uid.isEmpty());
        const bool written = !refuseQueue;
        QCOMPARE(inserted.count(), written ? 1 : 0);
        // Two live project members are listed at the start, Ann and Zoe; the removed, foreign and
        // context ones do not count.
        QCOMPARE(model.rowCount(), written ? 3 : 2);
        // Live, as a stored member is: the flag 0, not left empty.
        QCOMPARE(count(fx.db, "select count(*) from aisyncmembers where uid = ? and status = 'UNVERIFIED' and "
                              "accesstype = 'PROJECT;3' and name = 'Eve d''Arc' and deleted_flag = 0",
                       {uid}),
                 written ? 1 : 0);
        // Member and log row stand or fall with the queue row: when that is refused, neither may
        // remain.
        QCOMPARE(count(fx.db, "select count(*) from aisynclog where uid = ? and changetype = 'INSERT'", {uid}),
                 written ? 1 : 0);
        // The condition is written and controller together; the conditional operator binds more
        // loosely than the logical one.
        QCOMPARE(count(fx.db, "select count(*) from aisyncdispatch where uid = ?", {uid}), written && controller ? 1 : 0);
        if (!written)
            return;
        // Arguments 1 and 2 are the first and last new row. The invitation goes to the end, index
        // 2, although Eve would sort between Ann and Zoe.
        QCOMPARE(inserted.at(0).at(1).toInt(), 2);
        QCOMPARE(inserted.at(0).at(2).toInt(), 2);
        // The new row reads as a stored one: the kind alone, the type apart,
        // so that changing its type stores one kind and one type.
        QCOMPARE(model.index(2, MemberModel::AccessTypeColumn).data(Qt::EditRole).toString(), QStringLiteral("PROJECT"));
        QCOMPARE(model.index(2, MemberModel::MemberTypeColumn).data(Qt::EditRole).toInt(), 3);
        // Editing the new row at once shows that it can be found in storage by its uid without
        // reloading the model.
        QVERIFY(model.setData(model.index(2, MemberModel::MemberTypeColumn), 1));
        QCOMPARE(TestDatabase::scalar(fx.db, "select accesstype from aisyncmembers where uid = ?", {uid}).toString(),
                 QStringLiteral("PROJECT;1"));
    }

    void membershipIgnoresCaseAndOtherMembers_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("member");
        for (const QString &engine : TestDatabase::engines()) {
            QTest::addRow("%s other case", qPrintable(engine)) << engine << "ZOE@example.ORG" << true;
            QTest::addRow("%s apostrophe", qPrintable(engine)) << engine << "o'neil@example.org" << true;
            // Bob's row is still stored, with deleted_flag 1, and must not count as membership.
            QTest::addRow("%s removed", qPrintable(engine)) << engine << "bob@example.org" << false;
            QTest::addRow("%s context member", qPrintable(engine)) << engine << "dan@example.org" << false;
            // Used as a pattern, a percent sign would match every address; it has to be compared
            // as plain text.
            QTest::addRow("%s pattern text", qPrintable(engine)) << engine << "%" << false;
        }
    }

    void membershipIgnoresCaseAndOtherMembers()
    {
        QFETCH(QString, engine);
        QFETCH(QString, email);
        QFETCH(bool, member);
        TaskFixture fx(engine);
        addMembers(fx.db);
        MemberModel model(fx.db, "P", MemberModel::Project);
        QCOMPARE(model.isProjectSharedForMember("P", email), member);
    }

    // Removal by uid touches storage only, and logs even an unknown uid;
    // removal by row takes the row out.
    void removalsMarkAndLog_data() { addEngineRows(); }

    void removalsMarkAndLog()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        addMembers(fx.db);
        // No controller is set, which is why the queue must still be empty at the end.
        MemberModel model(fx.db, "P", MemberModel::Project);
        // An update that hits no row still counts as success. The change is logged as UPDATE
        // because a removal only sets a flag.
        QVERIFY(model.removeRow(QStringLiteral("M-unknown")));
        QCOMPARE(count(fx.db, "select count(*) from aisynclog where uid = 'M-unknown' and changetype = 'UPDATE'"), 1);
        QVERIFY(model.removeRow(QStringLiteral("M-zoe")));
        // Zoe is now marked in storage but still listed, so the model and the table differ until
        // the rows are read again.
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(count(fx.db, "select deleted_flag from aisyncmembers where uid = 'M-zoe'"), 1);

        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        // Row 5 is out of range with two rows listed; the call is refused and, as the single
        // signal below shows, announces nothing.
        QVERIFY(!model.removeRows(5, 1));
        // Row 0 is Ann by name order, which the flag check on M-ann relies on.
        QVERIFY(model.removeRows(0, 1));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(count(fx.db, "select deleted_flag from aisyncmembers where uid = 'M-ann'"), 1);
        QCOMPARE(count(fx.db, "select count(*) from aisyncdispatch"), 0);
    }

    void editsStoreTheirColumn_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("logged");
        for (const QString &engine : TestDatabase::engines()) {
            // The expected text is name, email and access type as stored, so an edit that spilled
            // into a neighbouring column would show.
            QTest::addRow("%s name", qPrintable(engine))
                << engine << int(MemberModel::NameColumn) << QVariant("Zoë d'Or") << "Zoë d'Or|zoe@example.org|PROJECT;2"
                << true;
            QTest::addRow("%s email", qPrintable(engine))
                << engine << int(MemberModel::EmailColumn) << QVariant("z'@example.org") << "Zoe|z'@example.org|PROJECT;2"
                << true;
            // The new type replaces only the number: "PROJECT;2" becomes "PROJECT;4" and the kind
            // is kept.
            QTest::addRow("%s member type", qPrintable(engine))
                << engine << int(MemberModel::MemberTypeColumn) << QVariant(4) << "Zoe|zoe@example.org|PROJECT;4" << true;
            // The access uid is not stored from here: the call succeeds and signals, but table,
            // log and shown value stay as they were.
            QTest::addRow("%s access uid", qPrintable(engine))
                << engine << int(MemberModel::AccessUIDColumn) << QVariant("X") << "Zoe|zoe@example.org|PROJECT;2"
                << false;
        }
    }

    void editsStoreTheirColumn()
    {
        QFETCH(QString, engine);
        QFETCH(int, column);
        QFETCH(QVariant, value);
        QFETCH(QString, stored);
        QFETCH(bool, logged);
        TaskFixture fx(engine);
        addMembers(fx.db);
        MemberModel model(fx.db, "P", MemberModel::Project);
        // Row 1 is Zoe, second by name.
        const QModelIndex index = model.index(1, column);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        // An invalid value is refused before anything is signalled or written.
        QVERIFY(!model.setData(index, QVariant()));
        QCOMPARE(changed.count(), 0);
        QVERIFY(model.setData(index, value));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), index);
        QSqlQuery query = TestDatabase::run(fx.db, "select name, email, accesstype from aisyncmembers where uid = 'M-zoe'");
        QVERIFY(query.next());
        QCOMPARE(QStringList({query.value(0).toString(), query.value(1).toString(), query.value(2).toString()})
                     .join(QLatin1Char('|')),
                 stored);
        // The fixture's members are inserted by plain SQL, so a log row can only stem from the
        // edit.
        QCOMPARE(count(fx.db, "select count(*) from aisynclog where uid = 'M-zoe'"), logged ? 1 : 0);
        // Both sides must agree: a logged edit shows its new value, while the access uid still
        // reads "P" and not "X".
        QCOMPARE(index.data(Qt::EditRole).toString() == value.toString(), logged);
    }

    // The data layer's writer hands a change to sync only after its commit.
    void dispatcherHearsAfterCommit_data() { addEngineRows(); }

    void dispatcherHearsAfterCommit()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        RecordingDispatcher dispatcher;
        {
            // The writer runs inside this outer transaction, so its own end is not yet the commit
            // that makes the change final.
            SqlTransaction outer(fx.db);
            QVERIFY(MemberWrites::markRemoved(fx.db, "M1", &dispatcher));
            // Told now, sync could act on a change that the outer transaction might still roll
            // back.
            QVERIFY(dispatcher.requests.isEmpty());
            QVERIFY(outer.commit());
        }
        QCOMPARE(dispatcher.requests, QStringList{"UPDATE|aisyncmembers|M1"});
        // The queue row is stored along with the change, apart from the request the dispatcher
        // received.
        QCOMPARE(count(fx.db, "select count(*) from aisyncdispatch where uid = 'M1'"), 1);
    }
};

// An item model needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(TstMemberModel)
#include "tst_membermodel.moc"
