// The scene controller on the list row the program ships, over a fixture
// database: the rows get the values of their tasks, a stored rename reaches
// the row's title field, an edit through the row is stored, a rebuild
// retires the old rows without a warning, and no member the controller sets
// or calls on a row is missing from it.

#include "tests/views/map/scenetestfixture.h"

#include <QPointer>
#include <QQuickItem>

namespace {
const QString kProject = QStringLiteral("P1");

QQuickItem *titleField(QQuickItem *row)
{
    return row ? row->findChild<QQuickItem *>(QStringLiteral("itemTitleInput")) : nullptr;
}

QString storedName(SceneTest &t, const QString &uid)
{
    QSqlQuery query(t.tasks.db);
    query.prepare(QStringLiteral("select name from aiitems where uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toString() : QString();
}

// The trace lines that name one of the rows.
QStringList linesNamingRows(const QStringList &lines, const QList<QQuickItem *> &rows)
{
    QStringList found;
    for (const QString &line : lines) {
        for (const QQuickItem *row : rows) {
            if (line.contains(row->objectName()))
                found << line;
        }
    }
    return found;
}
}

class TestSceneRows : public QObject
{
    Q_OBJECT

private:
    static void addTasks(TaskFixture &tasks)
    {
        tasks.addProject(kProject, QStringLiteral("Garden"));
        tasks.addTask(QStringLiteral("dig"), kProject,
                      {{QStringLiteral("name"), QStringLiteral("Dig the beds")},
                       {QStringLiteral("priority"), 3},
                       {QStringLiteral("flagged"), 3},
                       {QStringLiteral("progresspercent"), 40},
                       {QStringLiteral("comment"), QStringLiteral("Deep enough for the roots")}});
        tasks.addTask(QStringLiteral("plant"), kProject,
                      {{QStringLiteral("name"), QStringLiteral("Plant the roses")},
                       {QStringLiteral("completed_dt"), QStringLiteral("2024-05-01 10:00:00 +0000")}});
        tasks.addTask(QStringLiteral("water"), kProject,
                      {{QStringLiteral("name"), QStringLiteral("Water")}, {QStringLiteral("super_uid"), QStringLiteral("dig")}});
    }

    static ActionModel *showList(SceneTest &t)
    {
        addTasks(t.tasks);
        t.controller().setMapStyle(ViewStyle::Tree, false);
        t.controller().setReadOnly(false);
        return t.show(kProject, ListKind::Project, listOf(kProject));
    }

private slots:
    void init() { resetSceneSettings(); }

    void rowsGetTheValuesOfTheirTasks()
    {
        SceneTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        showList(t);
        settleScene(60);
        AIActionMapWidget &c = t.controller();

        QQuickItem *dig = c.nodeForUID(QStringLiteral("dig"));
        QVERIFY(dig && c.nodeForUID(QStringLiteral("water")));
        QCOMPARE(dig->objectName(), QStringLiteral("dig"));
        QCOMPARE(dig->property("itemTitle").toString(), QStringLiteral("Dig the beds"));
        QCOMPARE(titleField(dig)->property("text").toString(), QStringLiteral("Dig the beds"));
        QCOMPARE(dig->property("itemPriority").toInt(), 3);
        QCOMPARE(dig->property("itemFlag").toInt(), 3);
        QCOMPARE(dig->property("itemProgress").toInt(), 40);
        QVERIFY(dig->property("itemHasNote").toBool());
        QVERIFY(dig->property("itemHasChildren").toBool());
        // The completed task is folded away below its header.
        QQuickItem *completed = c.nodeForUID(QStringLiteral("INTERNAL RECENTLY COMPLETED"));
        QVERIFY(completed && !c.nodeForUID(QStringLiteral("plant")));
        QCOMPARE(completed->property("itemType").toString(), QStringLiteral("I"));
        QVERIFY(!titleField(completed)->isVisible());
        // A compact row on the program's platform, laid out by the
        // controller at creation.
        QCOMPARE(dig->property("numberOfPreviewLines").toInt(), 0);
        QCOMPARE(dig->height(), 49.0);
        QCOMPARE(c.nodeForUID(QStringLiteral("water"))->property("_itemLevel").toInt(), 2);

        QVERIFY2(linesNamingRows(t.trace.misses(), c.nodes()).isEmpty(),
                 qPrintable(linesNamingRows(t.trace.misses(), c.nodes()).join('\n')));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    // A rebuild retires the old rows without a warning.
    void aRebuildRetiresTheRowsQuietly()
    {
        SceneTest t;
        showList(t);
        settleScene(60);
        QPointer<QQuickItem> before = t.controller().nodeForUID(QStringLiteral("dig"));
        t.controller().reloadTaskmap(true);
        settleScene(30);
        QVERIFY(!before);
        QVERIFY(t.controller().nodeForUID(QStringLiteral("dig")));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void aStoredRenameReachesTheTitleField()
    {
        SceneTest t;
        ActionModel *list = showList(t);
        settleScene(60);
        AIActionMapWidget &c = t.controller();

        c.dataChangedByIndex(list->indexForUID(QStringLiteral("dig")), QString(), QStringLiteral("name"),
                             QStringLiteral("Dig two beds"));
        QQuickItem *dig = c.nodeForUID(QStringLiteral("dig"));
        QCOMPARE(dig->property("itemTitle").toString(), QStringLiteral("Dig two beds"));
        QCOMPARE(titleField(dig)->property("text").toString(), QStringLiteral("Dig two beds"));
        QCOMPARE(titleField(dig)->property("defaultText").toString(), QStringLiteral("Dig two beds"));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }

    void anEditThroughTheRowIsStored()
    {
        SceneTest t;
        showList(t);
        settleScene(60);
        AIActionMapWidget &c = t.controller();
        QQuickItem *dig = c.nodeForUID(QStringLiteral("dig"));

        QVERIFY(QMetaObject::invokeMethod(dig, "startEdit"));
        QVERIFY(dig->property("isEditing").toBool());
        titleField(dig)->setProperty("text", QStringLiteral("Dig the beds deeper"));
        QVERIFY(QMetaObject::invokeMethod(dig, "endEdit", Q_ARG(QVariant, true)));

        QCOMPARE(storedName(t, QStringLiteral("dig")), QStringLiteral("Dig the beds deeper"));
        dig = c.nodeForUID(QStringLiteral("dig"));
        QVERIFY(!dig->property("isEditing").toBool());
        QCOMPARE(titleField(dig)->property("text").toString(), QStringLiteral("Dig the beds deeper"));
        QVERIFY2(linesNamingRows(t.trace.misses(), c.nodes()).isEmpty(),
                 qPrintable(linesNamingRows(t.trace.misses(), c.nodes()).join('\n')));
        QVERIFY2(t.guard.isClean(), qPrintable(t.guard.warnings().join('\n')));
    }
};

QTEST_MAIN(TestSceneRows)
#include "tst_scenerows.moc"
