// The main container in the real main window under Xvfb, with the real
// main window and scene controllers over a fixture database, at the
// interface scales 1 and 1.5: where the task area lies between the ribbon,
// the top bar and the library, a picture of the window kept under
// artefacts/container, and real key presses sent by xdotool whose effects
// are read back from the database. The scene tests' node documents stand
// in for the task rows. No by-name look-up of the scene controller may miss
// during the run.

#include "app/fontsubstitutions.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "platform/documenttrace.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/views/scenestage.h"

#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QStringList kFixtureTasks{QStringLiteral("LIVE-TASK-1"), QStringLiteral("LIVE-TASK-2"),
                                QStringLiteral("LIVE-TASK-3")};

QString artefact(const QString &name)
{
    QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
    return QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/") + name;
}

QVariant scalar(const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    query.prepare(sql);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec() || !query.next())
        return QVariant();
    return query.value(0);
}

bool addFixtureTasks()
{
    for (const QString &uid : kFixtureTasks) {
        QSqlQuery insert(KDDBHelper::masterDatabase());
        insert.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid) values (?, ?, ?)"));
        insert.addBindValue(uid);
        insert.addBindValue(QStringLiteral("Fixture task ") + uid.right(1));
        insert.addBindValue(QStringLiteral("GLOBAL INBOX"));
        if (!insert.exec())
            return false;
    }
    return true;
}

// Real key presses through the X server, to the window holding the focus.
bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

QRectF sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

}

class TestContainerLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FontSubstitutions::install();
        QmlTypes::registerAll();
        DocumentTrace::applyRules(QString());
    }

    void liveContainer_data()
    {
        QTest::addColumn<int>("scaleSetting");
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 0 << 1.0;
        QTest::newRow("1.5") << 1 << 1.5;
    }

    void liveContainer()
    {
        QFETCH(int, scaleSetting);
        QFETCH(double, scale);
        resetAppStores();
        // A new database for each scale.
        QSqlDatabase previous = KDDBHelper::masterDatabase();
        if (previous.isOpen()) {
            const QString file = previous.databaseName();
            previous.close();
            QFile::remove(file);
        }
        PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
        PreferencesHandler::storeSetting(QStringLiteral("appUIScaleFactorSource"), 1);
        PreferencesHandler::storeSetting(QStringLiteral("appUIScaleFactor"), scaleSetting);
        QVERIFY(DBHandler().createAndOpenMasterDBConnection());
        QVERIFY(addFixtureTasks());

        MainWindowHarness harness(QUrl(QStringLiteral("qrc:///QMLUI/mainWindows.qml")));
        auto *window = qobject_cast<QQuickWindow *>(harness.root);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 20000);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(scene->nodes().size() >= kFixtureTasks.size(), 20000);

        auto *root = window->findChild<QQuickItem *>(QStringLiteral("mapLayoutItem"));
        QVERIFY(root);
        // From here on, with the container in place, no look-up may miss.
        SceneTrace lookups;
        QVERIFY(addTaskInspector(harness.engine, root));
        QCOMPARE(root->property("pixelScaleFactor").toDouble(), scale);
        checkTaskAreaPlace(window, root, scale);

        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        QTRY_VERIFY(window->isActive());
        addTaskByCtrlN(scene);
        deleteAndUndoByKeys(scene);

        QVERIFY2(lookups.misses().isEmpty(), qPrintable(lookups.misses().join(QLatin1String("\n"))));
    }

private:
    // The scene tests' task inspector in the side bar's loader, where the
    // right side bar will create the real one.
    bool addTaskInspector(QQmlEngine &engine, QQuickItem *root)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick 2.10\n"
                          "import \"qrc:/scenestubs\"\n"
                          "TaskInspectorStub { function reviewAllDataForChanges() {} }\n",
                          QUrl(QStringLiteral("qrc:/scenestubs/LiveInspector.qml")));
        auto *inspector = qobject_cast<QQuickItem *>(component.create());
        auto *loader = root->findChild<QQuickItem *>(QStringLiteral("sbrInspectorLoader_"));
        if (!inspector || !loader)
            return false;
        inspector->setObjectName(QStringLiteral("mapExtInspector"));
        inspector->setParent(loader);
        inspector->setParentItem(loader);
        return true;
    }

    void checkTaskAreaPlace(QQuickWindow *window, QQuickItem *root, double scale)
    {
        const QRectF ribbon = sceneRect(root->findChild<QQuickItem *>(QStringLiteral("mapExtRibbonBar")));
        const QRectF topBar = sceneRect(root->findChild<QQuickItem *>(QStringLiteral("mapSideBarTop")));
        const QRectF dock = sceneRect(root->findChild<QQuickItem *>(QStringLiteral("projectDock_")));
        const QRectF taskArea = sceneRect(root->findChild<QQuickItem *>(QStringLiteral("mapScrollView")));
        QVERIFY(!taskArea.isEmpty());
        QCOMPARE(taskArea.top(), topBar.bottom());
        QVERIFY(topBar.top() >= ribbon.bottom());
        QCOMPARE(dock.width(), 240 * scale);
        QCOMPARE(taskArea.left(), dock.right());
        QCOMPARE(topBar.left(), dock.right());
        QVERIFY(taskArea.right() <= window->width());

        const QImage picture = window->grabWindow();
        QVERIFY(picture.save(artefact(QStringLiteral("container-%1.png").arg(scale))));
        const qreal ratio = picture.width() / qreal(window->width());
        auto pixel = [&](const QRectF &area) {
            return picture.pixelColor((area.center() * ratio).toPoint());
        };
        // The ribbon and the library are drawn; the task area's own
        // background shows between the task rows and the side bar's strip.
        QCOMPARE(pixel(ribbon), QColor(QStringLiteral("#f0eff5")));
        QCOMPARE(pixel(dock), QColor(QStringLiteral("#f0eff5")));
        const QRectF free(taskArea.right() - 8 * scale, taskArea.bottom() - 8 * scale, 4, 4);
        QVERIFY(pixel(free) != QColor(QStringLiteral("#f0eff5")));
    }

    void addTaskByCtrlN(AIActionMapWidget *scene)
    {
        const int before = scalar(QStringLiteral("select count(*) from aiitems")).toInt();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")}));
        QTRY_COMPARE(scalar(QStringLiteral("select count(*) from aiitems")).toInt(), before + 1);
        const QString added = scalar(QStringLiteral("select uid from aiitems where aiprojects_uid = ? and uid not in "
                                                    "(?, ?, ?)"),
                                     {QStringLiteral("GLOBAL INBOX"), kFixtureTasks[0], kFixtureTasks[1],
                                      kFixtureTasks[2]})
                                  .toString();
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems where aiprojects_uid = ?"),
                        {QStringLiteral("GLOBAL INBOX")}).toInt(), kFixtureTasks.size() + 1);
        QVERIFY(!added.isEmpty());
        QVERIFY(scalar(QStringLiteral("select count(*) from aisynclog where uid = ?"), {added}).toInt() >= 1);
        QTRY_COMPARE(scene->currentUID(), added);
        // The new task opens for editing; Escape ends that.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTest::qWait(100);
    }

    void deleteAndUndoByKeys(AIActionMapWidget *scene)
    {
        const QString first = scene->currentUID();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Down")}));
        QTRY_VERIFY(scene->currentUID() != first);
        const QString chosen = scene->currentUID();
        QVERIFY(!chosen.isEmpty());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Delete")}));
        const QString deleted = QStringLiteral("select deleted_flag from aiitems where uid = ?");
        QTRY_COMPARE(scalar(deleted, {chosen}).toInt(), 1);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
        QTRY_COMPARE(scalar(deleted, {chosen}).toInt(), 0);
    }
};

QTEST_MAIN(TestContainerLive)

#include "tst_containerlive.moc"
