// The recent task changes of the change log, as the activity view lists
// them.

#include "sync/sharing/activitymodel.h"
#include "tests/data/actionmodelfixture.h"

#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>

namespace {

// The stored UTC text of minute n after a fixed moment.
QString minuteText(int n)
{
    // Minutes past 59 carry into the hour: 100 gives 11:40.
    return QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC).addSecs(60 * n).toString("yyyy-MM-dd HH:mm:ss +0000");
}

void logChange(QSqlDatabase db, const QString &uid, const QString &table, int minute,
               const QString &changetype = QStringLiteral("UPDATE"))
{
    TestDatabase::run(db, "insert into aisynclog (uid, changetype, tablename, dts) values (?, ?, ?, ?)",
                      {uid, changetype, table, minuteText(minute)});
}

}

class TstActivityModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // QSignalSpy can record the arguments of layoutChanged only when their types are
        // registered.
        qRegisterMetaType<QList<QPersistentModelIndex>>();
        qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    }
    void cleanup() { TestDatabase::closeAll(); }

    // 45 task changes and other tables between them: the 40 newest task
    // changes, newest first; a removed task has no name.
    void listsTheNewestTaskChanges_data() { addEngineRows(); }

    void listsTheNewestTaskChanges()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        for (int i = 0; i < 45; ++i) {
            const QString task = QStringLiteral("T%1").arg(i);
            // T44 is in the log but has no task row, as after a removal.
            if (i != 44)
                fx.addTask(task, QString(), {{"name", "Task " + task}});
            // Out of time order on purpose.
            logChange(fx.db, task, "aiitems", (i * 7) % 45);
            // These fall on minutes 100 to 144, later than every task change, so they would fill
            // the top of the list if the model let other tables in.
            logChange(fx.db, "P" + QString::number(i), i % 2 ? "aiprojects" : "aiitemcontext", 100 + i);
        }
        ActivityModel model(fx.db);
        QCOMPARE(model.rowCount(), 0);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.reloadItems();
        // Fixes what a single reload announces to a view: two layout changes and one reset.
        QCOMPARE(layout.count(), 2);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model.rowCount(), 40);
        QStringList shownMinutes;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            QCOMPARE(index.data(19).toString(), QStringLiteral("aiitems"));
            QCOMPARE(index.data(22).toString(), QString());
            // Empty text is expected here, not a missing value, so the validity is checked
            // separately.
            QVERIFY(index.data(22).isValid());
            const QString uid = index.data(17).toString();
            QCOMPARE(index.data(20).toString(), uid == "T44" ? QString() : "Task " + uid);
            QCOMPARE(index.data(Qt::DisplayRole), index.data(20));
            // The same formula as in the setup. As 7 and 45 share no factor, each minute from 0 to
            // 44 is used once; T44 has 308 % 45 = 38 and so stands in row 6.
            const int minute = (uid.mid(1).toInt() * 7) % 45;
            // Row 0 shows minute 44 and row 39 minute 5; the changes of minutes 0 to 4 are the
            // five that don't fit.
            QCOMPARE(minute, 44 - row);
        }
        QCOMPARE(model.roleNames().value(21), QByteArray("dts"));
        QCOMPARE(model.roleNames().value(20), QByteArray("taskname"));
        // The list can't be edited through the model: both calls must report failure.
        QVERIFY(!model.setData(model.index(0, 0), "x"));
        QVERIFY(!model.removeRows(0, 1));
        // A second reload has to replace the rows; appending them would give 80.
        model.reloadItems();
        QCOMPARE(model.rowCount(), 40);
    }

    // The local short date and time of the stored UTC moment (the test
    // runs in several zones, a half-hour one among them).
    void showsTheLocalTime()
    {
        TaskFixture fx(TestDatabase::sqlite());
        // No task T is added, as the time and the kind of change come from the log.
        logChange(fx.db, "T", "aiitems", 0, "INSERT");
        ActivityModel model(fx.db);
        model.reloadItems();
        QCOMPARE(model.rowCount(), 1);
        // The offset is asked for the logged moment, not for now, since summer time may differ
        // between the two.
        const int offset = QTimeZone::systemTimeZone().offsetFromUtc(QDateTime(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC));
        // Only the time is shifted, so this expects a zone in which 10:00 UTC falls on the same
        // date: at +5:30 it is 15:30 on 1 March.
        const QDateTime local(QDate(2026, 3, 1), QTime(10, 0).addSecs(offset));
        const QString expected = QLocale().toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                                 + QLocale().toString(local.time(), QLocale::ShortFormat);
        QCOMPARE(model.index(0, 0).data(21).toString(), expected);
        QCOMPARE(model.index(0, 0).data(18).toString(), QStringLiteral("INSERT"));
    }
};

// No window system is needed: this main makes a QCoreApplication.
QTEST_GUILESS_MAIN(TstActivityModel)
#include "tst_activitymodel.moc"
