// The filter bar and the search field in the real main window under Xvfb,
// with the real main window, list and scene controllers over a fixture
// database: the duration review list opens on its preset button with the
// bar's counters, a picked button reloads the list, a task dropped on a
// button takes its minute value, a link dropped on one becomes an Inbox
// task of that duration through the list controller, and the search text
// and the top bar's filter switches reach the controller. Pictures are
// kept under artefacts/filterbar.

#include "app/preferenceshandler.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "data/tasks/actionmodel.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

namespace {

const QString kDurationList = QStringLiteral("INTERNAL REVIEW DURATION");

// uid and duration in minutes; "" has none.
const QList<QPair<QString, QString>> kFixtureTasks{{QStringLiteral("BAR-11"), QStringLiteral("11")},
                                                   {QStringLiteral("BAR-30"), QStringLiteral("30")},
                                                   {QStringLiteral("BAR-45"), QStringLiteral("45")},
                                                   {QStringLiteral("BAR-NONE"), QString()}};

bool addFixtureTasks()
{
    for (const auto &task : kFixtureTasks) {
        QSqlQuery insert(KDDBHelper::masterDatabase());
        insert.prepare(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, duration) values (?, ?, ?, ?)"));
        insert.addBindValue(task.first);
        insert.addBindValue(QStringLiteral("Fixture task ") + task.first);
        insert.addBindValue(QStringLiteral("GLOBAL INBOX"));
        insert.addBindValue(task.second.isEmpty() ? QVariant(QVariant::String) : QVariant(task.second));
        if (!insert.exec())
            return false;
    }
    return true;
}

bool shows(AIActionMapWidget *scene, const QString &uid)
{
    return scene->model() && scene->model()->indexForUID(uid, QString()).isValid();
}

int counter(AIActionMapWidget *scene, int button)
{
    return scene->durationBarList()->entries().at(button)->counter();
}

}

class TestFilterBarLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void durationBarAndSearch()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addFixtureTasks());

        MainWindowHarness harness(mainDocument());
        QQuickWindow *window = exposedWindow(harness);
        QVERIFY(window);
        AIActionMapWidget *scene = harness.controller.sceneController();
        QTRY_VERIFY_WITH_TIMEOUT(!scene->nodes().isEmpty(), 20000);
        QQuickItem *root = mapLayoutItem(window);
        QVERIFY(root);
        QQuickItem *bar = root->findChild<QQuickItem *>(QStringLiteral("mapFilterBar"));
        QVERIFY(bar);

        // The build shows the bar on the preset button, 11 to 30 minutes.
        harness.controller.goToUID(kDurationList);
        QTRY_VERIFY_WITH_TIMEOUT(scene->model() && scene->model()->currentProjectUID() == kDurationList, 10000);
        QTRY_VERIFY(shows(scene, QStringLiteral("BAR-30")));
        QCOMPARE(scene->pickerbarSelection(), 2);
        QTRY_COMPARE(counter(scene, 0), 3);
        QCOMPARE(counter(scene, 2), 2);
        QCOMPARE(counter(scene, 3), 1);

        // The bar picks 31 to 60 minutes; the list follows.
        QVERIFY(QMetaObject::invokeMethod(bar, "setFilterBarPickerSelection", Q_ARG(QVariant, 3)));
        scene->pickerbarSelectionChanged(QStringLiteral("MIN"), 3);
        QTRY_VERIFY(shows(scene, QStringLiteral("BAR-45")));
        QVERIFY(!shows(scene, QStringLiteral("BAR-11")));

        // The 11-minute task dropped on that button takes 60 minutes.
        scene->dropItemOnSidebar(QDateTime(), QDateTime(), 31, 60, QStringLiteral("BAR-11"), QString(), true);
        QCOMPARE(scalar(QStringLiteral("select duration from aiitems where uid = ?"), {QStringLiteral("BAR-11")})
                     .toString(),
                 QStringLiteral("60"));
        QTRY_VERIFY(shows(scene, QStringLiteral("BAR-11")));
        QTRY_COMPARE(counter(scene, 3), 2);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("filterbar-duration.png"))));

        // A link on the two-hour button: the list controller makes an Inbox
        // task of 120 minutes.
        const QString twoHours = QStringLiteral("select count(*) from aiitems where aiprojects_uid = ? and duration = ?");
        QCOMPARE(scalar(twoHours, {QStringLiteral("GLOBAL INBOX"), QStringLiteral("120")}).toInt(), 0);
        scene->dropURLOnSidebar(QDateTime(), QDateTime(), 61, 120, QStringLiteral("https://example.org/"),
                                QStringLiteral("Example"), QString());
        QTRY_COMPARE(scalar(twoHours, {QStringLiteral("GLOBAL INBOX"), QStringLiteral("120")}).toInt(), 1);
        QCOMPARE(scene->pendingDropHandOffs(), 0);

        // The search text and the top bar's switches reach the controller.
        QQuickItem *ribbon = root->findChild<QQuickItem *>(QStringLiteral("mapExtRibbonBar"));
        QQuickItem *topBar = root->findChild<QQuickItem *>(QStringLiteral("mapExtTopBar"));
        QVERIFY(ribbon && topBar);
        QCOMPARE(scene->searchFilterLimitRows(), -1);
        topBar->setProperty("filterLimitActive", true);
        topBar->setProperty("filterLimitRows", 5);
        QCOMPARE(scene->searchFilterLimitRows(), 5);
        scene->setSearchText(QStringLiteral("Fixture"));
        QCOMPARE(scene->searchText(), QStringLiteral("Fixture"));
        QVERIFY(ribbon->property("isSearching").toBool());
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("filterbar-search.png"))));
        scene->deactivateSearch();
        QVERIFY(!ribbon->property("isSearching").toBool());
    }
};

QTEST_MAIN(TestFilterBarLive)
#include "tst_filterbarlive.moc"
