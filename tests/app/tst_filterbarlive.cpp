// The filter bar and the search field in the real main window under Xvfb,
// with the real main window, list and scene controllers over a fixture
// database, in a zone five and a half hours ahead of UTC. On Next Actions
// the bar stands at the left; real clicks on its "Week" entry and on a day
// of its calendar narrow the list to the tasks the database reviews then,
// and a task of the list dropped on a day entry is reviewed at 09:00 that
// day, logged, and restored by Ctrl+Z. On By Duration the list opens on its
// preset entry with the bar's counters, a click on "1 Hour" keeps the tasks
// of that range, a task dropped on an entry takes its minute value, a link
// dropped on one becomes an Inbox task of that duration through the list
// controller, and the search text and the top bar's filter switches reach
// the controller. On a dark bar a day of the calendar narrows the list and
// a weekday label leaves it. Pictures are kept under artefacts/filterbar.

#include "app/preferenceshandler.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "data/tasks/actionmodel.h"
#include "tests/app/appfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/pointereventsender.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

const QString kDurationList = QStringLiteral("INTERNAL REVIEW DURATION");
const QString kNextActions = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const int kWeekEntry = 1;
const int kOneHourEntry = 3;
// Yesterday, today and the 13 days after follow the four period entries.
const int kTomorrowEntry = 6;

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

QString stored(const QDateTime &local)
{
    return local.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(" +0000");
}

// A day of this month other than today, so that the calendar shows it.
QDate otherDayThisMonth()
{
    const QDate today = QDate::currentDate();
    return today.addDays(today.day() <= 14 ? 7 : -7);
}

// uid and review date; the tasks of the date entries and the calendar.
QList<QPair<QString, QDateTime>> reviewedTasks()
{
    const QDate today = QDate::currentDate();
    return {{QStringLiteral("REVIEW-TODAY"), QDateTime(today, QTime(10, 0))},
            {QStringLiteral("REVIEW-OTHER-DAY"), QDateTime(otherDayThisMonth(), QTime(12, 0))},
            {QStringLiteral("REVIEW-EARLIER"), QDateTime(today.addDays(-40), QTime(8, 0))},
            {QStringLiteral("REVIEW-LATER"), QDateTime(today.addDays(40), QTime(8, 0))},
            {QStringLiteral("REVIEW-NONE"), QDateTime()}};
}

bool addReviewedTasks()
{
    for (const auto &task : reviewedTasks()) {
        if (!execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, review_dt) values (?, ?, ?, ?)"),
                       {task.first, QStringLiteral("Reviewed ") + task.first, QStringLiteral("GLOBAL INBOX"),
                        task.second.isValid() ? QVariant(stored(task.second)) : QVariant(QVariant::String)}))
            return false;
    }
    return true;
}

// The reviewed tasks under a filter bar in dark glass.
bool addReviewedTasksOnADarkBar()
{
    PreferencesHandler::storeSetting(QStringLiteral("dateTimeSelectorUIStyle"), 2);
    return addReviewedTasks();
}

bool shows(AIActionMapWidget *scene, const QString &uid)
{
    return scene->model() && scene->model()->indexForUID(uid, QString()).isValid();
}

// The fixture tasks the list shows, in the order given.
QStringList shown(AIActionMapWidget *scene, const QStringList &uids)
{
    QStringList found;
    for (const QString &uid : uids) {
        if (shows(scene, uid))
            found << uid;
    }
    return found;
}

// The open tasks the database reviews in the period.
QStringList reviewedIn(const QDateTime &start, const QDateTime &end, const QStringList &order)
{
    return selectedInOrder(QStringLiteral("select uid from aiitems where coalesce(completed_dt, '') = '' "
                                          "and coalesce(deleted_flag, 0) = 0 and review_dt >= ? and review_dt <= ?"),
                           {stored(start), stored(end)}, order);
}

QStringList reviewedUIDs()
{
    QStringList uids;
    for (const auto &task : reviewedTasks())
        uids << task.first;
    return uids;
}

QStringList durationUIDs()
{
    QStringList uids;
    for (const auto &task : kFixtureTasks)
        uids << task.first;
    return uids;
}

// The entry of the bar's list at that row, scrolled into view.
QQuickItem *entry(QQuickItem *root, int row)
{
    QQuickItem *list = namedItem(root, "filterBarButtonList_");
    QQuickItem *item = nullptr;
    const int contain = 4;
    if (!list || !QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, contain))
        || !QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, row)))
        return nullptr;
    return item;
}

// The calendar's cell of that day of the shown month.
QQuickItem *dayCell(QQuickItem *root, int day)
{
    QQuickItem *grid = namedItem(root, "calendarGrid");
    for (QQuickItem *cell : grid ? grid->childItems() : QList<QQuickItem *>()) {
        if (cell->property("enabled").toBool() && cell->property("operation").toString() == QString::number(day))
            return cell;
    }
    return nullptr;
}

int counter(AIActionMapWidget *scene, int button)
{
    return scene->durationBarList()->entries().at(button)->counter();
}

// The main window on a new database with the tasks added, once it shows a
// list; null otherwise.
std::unique_ptr<MainWindowHarness> openOn(bool (*addTasks)())
{
    if (!startOnNewDatabase({}) || !addTasks())
        return nullptr;
    auto harness = std::make_unique<MainWindowHarness>(mainDocument());
    AIActionMapWidget *scene = harness->controller.sceneController();
    if (!mapLayoutItem(exposedWindow(*harness))
        || !QTest::qWaitFor([scene] { return !scene->nodes().isEmpty(); }, 20000))
        return nullptr;
    return harness;
}

}

class TestFilterBarLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Kolkata");
        tzset();
        setUpLiveDocuments();
    }

    void dateBarByClicksAndDrops()
    {
        const std::unique_ptr<MainWindowHarness> harness = openOn(addReviewedTasks);
        QVERIFY(harness);
        QQuickWindow *window = exposedWindow(*harness);
        AIActionMapWidget *scene = harness->controller.sceneController();
        QQuickItem *root = mapLayoutItem(window);
        QQuickItem *host = namedItem(root, "mapFilterBar");
        QQuickItem *bar = namedItem(root, "mapExtButtonFilterBar");
        QVERIFY(host && bar);
        const qreal scale = root->property("pixelScaleFactor").toDouble();

        // Next Actions: the date entries in a collapsed column at the left.
        harness->controller.goToUID(kNextActions);
        QTRY_VERIFY_WITH_TIMEOUT(host->isVisible(), 10000);
        QTRY_COMPARE(bar->property("sideBarButtonType").toInt(), 0);
        QVERIFY(!bar->property("isExpanded").toBool());
        QCOMPARE(sceneRect(host).width(), 82 * scale);
        QCOMPARE(sceneRect(namedItem(root, "mapScrollView")).left(), sceneRect(host).right());
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("filterbar-nextactions-collapsed.png"))));

        // A click on "Week": the tasks the database reviews this week.
        const CalendarBarObject *week = scene->calendarBarList()->entries().at(kWeekEntry);
        QCOMPARE(week->action(), QStringLiteral("WEEK"));
        const QStringList thisWeek = reviewedIn(week->start(), week->end(), reviewedUIDs());
        QVERIFY(thisWeek.contains(QStringLiteral("REVIEW-TODAY")));
        QQuickItem *weekEntry = entry(root, kWeekEntry);
        QVERIFY(weekEntry);
        QVERIFY(clickOn(weekEntry));
        QTRY_COMPARE(scene->pickerbarSelection(), kWeekEntry);
        QTRY_COMPARE(shown(scene, reviewedUIDs()), thisWeek);

        // A task of the list dropped on tomorrow's entry is reviewed at
        // 09:00 tomorrow, logged; Ctrl+Z restores its date.
        const QString task = QStringLiteral("REVIEW-TODAY");
        const QString reviewOf = QStringLiteral("select review_dt from aiitems where uid = ?");
        const QString before = scalar(reviewOf, {task}).toString();
        const QString logOf = QStringLiteral("select count(*) from aisynclog where tablename = 'aiitems' and uid = ?");
        const int logged = scalar(logOf, {task}).toInt();
        QQuickItem *tomorrow = entry(root, kTomorrowEntry);
        QVERIFY(tomorrow);
        PointerEventSender drag;
        QVERIFY(drag.dragAndDrop(tomorrow, QPointF(tomorrow->width() / 2, tomorrow->height() / 2),
                                 {{QStringLiteral("vantorelle/aiitems_id"), task},
                                  {QStringLiteral("vantorelle/drag/source/aiprojects_uid"), QStringLiteral("GLOBAL INBOX")}}));
        const QString nineTomorrow = stored(QDateTime(QDate::currentDate().addDays(1), QTime(9, 0)));
        QTRY_COMPARE(scalar(reviewOf, {task}).toString(), nineTomorrow);
        QCOMPARE(scalar(logOf, {task}).toInt(), logged + 1);
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window->winId())}));
        QTRY_VERIFY(window->isActive());
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+z")}));
        QTRY_COMPARE(scalar(reviewOf, {task}).toString(), before);

        // The expand button shows the month; a click on a day narrows the
        // list to it.
        QVERIFY(clickOn(namedItem(root, "fbrNavigationBarLeftSideExpandCollapseArea_")));
        QTRY_VERIFY(bar->property("isExpanded").toBool());
        QTRY_COMPARE(sceneRect(host).width(), 264 * scale);
        const QDate day = otherDayThisMonth();
        QQuickItem *cell = dayCell(root, day.day());
        QVERIFY(cell);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("filterbar-nextactions-expanded.png"))));
        QVERIFY(clickOn(cell));
        QTRY_COMPARE(scene->pickerbarCalendarDTS().left(10), day.toString(Qt::ISODate));
        const QStringList onThatDay
            = reviewedIn(QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(23, 59)), reviewedUIDs());
        QCOMPARE(onThatDay, QStringList{QStringLiteral("REVIEW-OTHER-DAY")});
        QTRY_COMPARE(shown(scene, reviewedUIDs()), onThatDay);
        // The rebuild shows the bar expanded again on the chosen day.
        QTRY_VERIFY(bar->property("isExpanded").toBool());
        QTRY_VERIFY(cell->property("selected").toBool());
        QCOMPARE(scene->pickerbarCalendarDTS().left(10), day.toString(Qt::ISODate));
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("filterbar-nextactions-day.png"))));
    }

    void durationBarAndSearch()
    {
        const std::unique_ptr<MainWindowHarness> harness = openOn(addFixtureTasks);
        QVERIFY(harness);
        QQuickWindow *window = exposedWindow(*harness);
        AIActionMapWidget *scene = harness->controller.sceneController();
        QQuickItem *root = mapLayoutItem(window);
        QQuickItem *bar = root->findChild<QQuickItem *>(QStringLiteral("mapFilterBar"));
        QVERIFY(bar);

        // The build shows the bar on the preset button, 11 to 30 minutes.
        harness->controller.goToUID(kDurationList);
        QTRY_VERIFY_WITH_TIMEOUT(scene->model() && scene->model()->currentProjectUID() == kDurationList, 10000);
        QTRY_VERIFY(shows(scene, QStringLiteral("BAR-30")));
        QCOMPARE(scene->pickerbarSelection(), 2);
        QTRY_COMPARE(counter(scene, 0), 3);
        QCOMPARE(counter(scene, 2), 2);
        QCOMPARE(counter(scene, 3), 1);

        // A click on "1 Hour" keeps the tasks of 31 to 60 minutes.
        QQuickItem *oneHour = entry(root, kOneHourEntry);
        QVERIFY(oneHour);
        QTest::qWait(50);
        QVERIFY(clickOn(oneHour));
        QTRY_COMPARE(scene->pickerbarSelection(), kOneHourEntry);
        const QStringList hour = selectedInOrder(
            QStringLiteral("select uid from aiitems where duration >= ? and duration <= ?"), {31, 60}, durationUIDs());
        QCOMPARE(hour, QStringList{QStringLiteral("BAR-45")});
        QTRY_COMPARE(shown(scene, durationUIDs()), hour);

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
        // The row the link added rebuilds the list once more, and a rebuild
        // puts back the search its list was made with: type after it.
        QTRY_COMPARE(scene->scheduledReloads(), 0);

        // The search text and the top bar's switches reach the controller.
        QQuickItem *ribbon = root->findChild<QQuickItem *>(QStringLiteral("mapExtRibbonBar"));
        QQuickItem *topBar = root->findChild<QQuickItem *>(QStringLiteral("mapExtTopBar"));
        QVERIFY(ribbon && topBar);
        // The row limit is on at first.
        QCOMPARE(scene->searchFilterLimitRows(), 15);
        topBar->setProperty("filterLimitActive", false);
        QCOMPARE(scene->searchFilterLimitRows(), -1);
        topBar->setProperty("filterLimitActive", true);
        topBar->setProperty("filterLimitRows", 5);
        QCOMPARE(scene->searchFilterLimitRows(), 5);
        scene->setSearchText(QStringLiteral("Fixture"));
        QCOMPARE(scene->searchText(), QStringLiteral("Fixture"));
        QVERIFY(ribbon->property("isSearching").toBool());
        QTRY_COMPARE(scene->model()->searchString(), QStringLiteral("Fixture"));
        QCOMPARE(scene->searchText(), QStringLiteral("Fixture"));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("filterbar-search.png"))));
        // A hidden field's text still counts as a search; an empty one ends it.
        QQuickItem *field = ribbon->findChild<QQuickItem *>(QStringLiteral("searchFieldInputDesktop"));
        QVERIFY(field);
        scene->deactivateSearch();
        QVERIFY(!field->isVisible() && !field->isEnabled());
        QVERIFY(ribbon->property("isSearching").toBool());
        scene->setSearchText(QString());
        QVERIFY(!ribbon->property("isSearching").toBool());
    }

    // On a dark bar the calendar's days are white; a click on a day
    // narrows the list to it, and a click on a weekday label then leaves
    // the day and the list as they are.
    void aDarkCalendarDayNarrowsTheRows()
    {
        const std::unique_ptr<MainWindowHarness> harness = openOn(addReviewedTasksOnADarkBar);
        QVERIFY(harness);
        QQuickWindow *window = exposedWindow(*harness);
        AIActionMapWidget *scene = harness->controller.sceneController();
        QQuickItem *root = mapLayoutItem(window);
        QQuickItem *host = namedItem(root, "mapFilterBar");
        QQuickItem *bar = namedItem(root, "mapExtButtonFilterBar");
        QVERIFY(host && bar);
        harness->controller.goToUID(kNextActions);
        QTRY_VERIFY_WITH_TIMEOUT(host->isVisible(), 10000);
        QTRY_VERIFY(bar->property("filterBarDarkUIStyle").toBool());
        QVERIFY(clickOn(namedItem(root, "fbrNavigationBarLeftSideExpandCollapseArea_")));
        QTRY_VERIFY(bar->property("isExpanded").toBool());
        QTRY_COMPARE(sceneRect(host).width(), 264 * root->property("pixelScaleFactor").toDouble());

        const QDate day = otherDayThisMonth();
        QQuickItem *cell = nullptr;
        QTRY_VERIFY((cell = dayCell(root, day.day())));
        QCOMPARE(cell->property("textColor").value<QColor>(), QColor(Qt::white));
        QVERIFY(clickWhenSettled([root, day] { return dayCell(root, day.day()); }));
        QTRY_COMPARE(scene->pickerbarCalendarDTS().left(10), day.toString(Qt::ISODate));
        const QStringList onThatDay{QStringLiteral("REVIEW-OTHER-DAY")};
        QTRY_COMPARE(shown(scene, reviewedUIDs()), onThatDay);
        QTRY_VERIFY(bar->property("isExpanded").toBool());
        QTRY_VERIFY((cell = dayCell(root, day.day())) && cell->property("selected").toBool());
        QCOMPARE(cell->property("textColor").value<QColor>(), QColor(Qt::white));
        QTRY_COMPARE(scene->scheduledReloads(), 0);
        QTest::qWait(50);
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("filterbar-dark-day.png"))));

        const QString chosen = scene->pickerbarCalendarDTS();
        QQuickItem *labels = namedItem(root, "calendarLabelGrid");
        QVERIFY(labels && labels->childItems().size() == 7);
        QVERIFY(clickWhenSettled([labels] { return labels->childItems().at(2); }));
        QTest::qWait(300);
        QCOMPARE(scene->pickerbarCalendarDTS(), chosen);
        QCOMPARE(scene->scheduledReloads(), 0);
        QCOMPARE(shown(scene, reviewedUIDs()), onThatDay);
        QVERIFY(dayCell(root, day.day())->property("selected").toBool());
    }
};

QTEST_MAIN(TestFilterBarLive)
#include "tst_filterbarlive.moc"
