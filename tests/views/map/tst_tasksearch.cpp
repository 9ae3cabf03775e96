// The neighbouring task of Up and Down over plain node entries: "R" is the
// list's root, "H" a built-in row, anything else a task; panel entries are
// written "uid@panel".

#include "views/map/tasksearch.h"

#include <QtTest>

namespace {
// Builds the search's input from the short notation, with list index equal to node index. A node
// without "@" gets an empty panelUID, since section() returns an empty string for a part that is
// not there: "a@1" gives uid "a" in panel "1", "a" gives uid "a" in no panel.
QVector<TaskSearch::Entry> entries(const QStringList &nodes)
{
    QVector<TaskSearch::Entry> list;
    for (const QString &node : nodes) {
        TaskSearch::Entry entry;
        const QString uid = node.section('@', 0, 0);
        // The "INTERNAL " prefix is what sets the root and built-in rows apart from tasks, so "R"
        // and "H" can't serve as task uids in a row.
        entry.uid = uid == QLatin1String("R") || uid == QLatin1String("H") ? QStringLiteral("INTERNAL ") + uid : uid;
        entry.panelUID = node.section('@', 1, 1);
        list << entry;
    }
    return list;
}
}

class TestTaskSearch : public QObject
{
    Q_OBJECT

private slots:
    void searches_data()
    {
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<bool>("panels");
        QTest::addColumn<bool>("up");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("found");
        // The indexes are 0 R, 1 a, 2 H, 3 b, 4 c, 5 H; from and found below count in these.
        const QStringList list{"R", "a", "H", "b", "c", "H"};
        QTest::newRow("down steps over a header") << list << false << false << 1 << 3;
        QTest::newRow("up steps over a header") << list << false << true << 3 << 1;
        QTest::newRow("down from the last task wraps to node 1") << list << false << false << 4 << 1;
        QTest::newRow("up from node 1 wraps to the last task") << list << false << true << 1 << 4;
        QTest::newRow("down with nothing selected") << list << false << false << 0 << 1;
        // Nothing selected is a start outside the tasks: 0, the root, for down, and 6, one past
        // the last node, for up. Going up from 6 passes the header at 5 and finds c at 4.
        QTest::newRow("up with nothing selected") << list << false << true << 6 << 4;
        // After a wrap the downward search ends on node 1, task or not.
        QTest::newRow("down wraps onto a header at node 1") << QStringList{"R", "H", "a"} << false << false << 2 << 1;
        // The start 4 equals the list's size, so the 4 returned is no node's index.
        QTest::newRow("only headers after the root: up ends at its start")
            << QStringList{"R", "H", "H", "H"} << false << true << 4 << 4;
        QTest::newRow("only headers after the root: up from a header") << QStringList{"R", "H", "H"} << false << true
                                                                      << 2 << 2;
        QTest::newRow("only headers after the root: down") << QStringList{"R", "H", "H"} << false << false << 0 << 1;
        QTest::newRow("a single node stays") << QStringList{"a"} << false << false << 0 << 0;
        // The 0 returned for an empty list is likewise no valid index.
        QTest::newRow("no nodes: up returns its start") << QStringList{} << false << true << 0 << 0;
        // Indexes 0 and 1 lie in panel 1, 2 and 3 in panel 2. With panels true the search doesn't
        // cross that border: down from b at 1 would reach c in the other panel, so it stays at 1.
        const QStringList panels{"a@1", "b@1", "c@2", "d@2"};
        QTest::newRow("down at a panel's last task stays") << panels << true << false << 1 << 1;
        QTest::newRow("up at a panel's first task stays") << panels << true << true << 2 << 2;
        QTest::newRow("down inside a panel") << panels << true << false << 2 << 3;
        const QStringList one{"a@1", "b@1", "c@1"};
        QTest::newRow("one panel: up from node 0 wraps to its last") << one << true << true << 0 << 2;
        QTest::newRow("one panel: down from its last wraps to node 1") << one << true << false << 2 << 1;
    }

    void searches()
    {
        QFETCH(QStringList, nodes);
        QFETCH(bool, panels);
        QFETCH(bool, up);
        QFETCH(int, from);
        QFETCH(int, found);
        const QVector<TaskSearch::Entry> list = entries(nodes);

        const int result = up ? TaskSearch::previous(list, from, panels) : TaskSearch::next(list, from, panels);

        QCOMPARE(result, found);
    }
};

QTEST_MAIN(TestTaskSearch)
#include "tst_tasksearch.moc"
