// My Day's two lists in a window of their own beside the real main window
// under Xvfb, with the real main window, list and scene controllers and
// the real My Day handler wired as start-up wires them, over a fixture
// database and a fixture calendar. The window's document is the tests'
// stand-in until the My Day window's own lands. As a user: the calendar
// list shows the fixture events by day; a real click completes a Today
// task with its change-log and push-queue rows and a second reopens it; a
// click on INBOX shows the Inbox; a link dragged from another program onto
// TODAY becomes a task reviewed today; a double click on OVERDUE brings
// the main window to the front on the Overdue list; calendar access
// switched off in the Integration panel of the main window's backstage
// empties the calendar list, and on again fills it. Pictures are kept
// under artefacts/myday-lists.

#include "app/kdglobalshandler.h"
#include "app/startupglobals.h"
#include "platform/fixturecalendargateway.h"
#include "tests/app/mydaywindowfixture.h"
#include "tests/support/pointereventsender.h"
#include "views/kdmydayhandler.h"
#include "views/kdqmlhelper.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QtTest>

#include <memory>

namespace {

const QString kToday = QStringLiteral("LIVE-TODAY");
const QString kInboxOnly = QStringLiteral("LIVE-INBOX");
const QString kOverdue = QStringLiteral("LIVE-OVERDUE");
const QString kHome = QStringLiteral("LIVE-HOME");

QString storedLocal(int days, int hour)
{
    return KDHelper::dateTimeToSQLString(QDateTime(QDate::currentDate().addDays(days), QTime(hour, 0)));
}

// The Today and Overdue tasks in a project the main window does not
// show: a change to a task of the list it shows reloads My Day's list,
// which no longer holds a completed task.
bool addTasks()
{
    const QString sql = QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, review_dt) values (?, ?, ?, ?)");
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {kHome, QStringLiteral("Home")})
        && execBound(sql, {kToday, QStringLiteral("Call the plumber"), kHome, storedLocal(0, 9)})
        && execBound(sql, {kInboxOnly, QStringLiteral("Sort the receipts"), QStringLiteral("GLOBAL INBOX"),
                           QVariant(QVariant::String)})
        && execBound(sql, {kOverdue, QStringLiteral("Return the library books"), kHome, storedLocal(-3, 10)});
}

void installCalendar()
{
    auto *calendar = new FixtureCalendarGateway;
    calendar->addEvent(calendarEvent(QStringLiteral("EV-1"), QStringLiteral("Standup"), 0, 9, 10));
    calendar->addEvent(calendarEvent(QStringLiteral("EV-2"), QStringLiteral("Lunch with Anna"), 0, 12, 13));
    calendar->addEvent(calendarEvent(QStringLiteral("EV-3"), QStringLiteral("Dentist"), 1, 10, 11));
    CalendarGateway::setInstance(calendar);
}

// The row a list holds at that index; null when none is made.
QQuickItem *rowAt(QQuickItem *list, int index)
{
    QQuickItem *row = nullptr;
    QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, row), Q_ARG(int, index));
    return row;
}

QPoint centreOf(QQuickItem *item)
{
    return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

}

class TestMyDayLive : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowHarness> m_harness;
    std::unique_ptr<QQuickView> m_view;
    KDMyDayHandler *m_handler = nullptr;

    QQuickItem *panel() const { return m_view->rootObject()->findChild<QQuickItem *>(QStringLiteral("taskPanel_")); }
    QQuickItem *named(const char *name) const
    {
        return m_view->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
    }

    QQuickItem *taskRow(const QString &uid) const
    {
        QQuickItem *list = named("taskListView_");
        for (int i = 0; i < list->property("count").toInt(); ++i) {
            QQuickItem *row = rowAt(list, i);
            if (row && row->property("itemUID").toString() == uid)
                return row;
        }
        return nullptr;
    }

    void keep(const char *name) { QVERIFY(m_view->grabWindow().save(artefact(QLatin1String(name)))); }

    // A real click on a tab, a pause first so that it is no double click;
    // true once the tab is selected and its list holds the task.
    bool clickTab(const char *name, int tab, const QString &uid)
    {
        QTest::qWait(600);
        return clickAt(centreOf(named(name)))
            && QTest::qWaitFor([this, tab] { return panel()->property("selectedTab").toInt() == tab; }, 5000)
            && QTest::qWaitFor([this, &uid] { return taskRow(uid) != nullptr; }, 5000);
    }

    static int queueRows(const QString &uid)
    {
        return scalar(QStringLiteral("select count(*) from aisyncdispatch where uid=?"), {uid}).toInt();
    }

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        QVERIFY(startOnNewDatabase({{QStringLiteral("calsidebarScopeSelection"), 1}}));
        QVERIFY(addTasks());
        installCalendar();
        m_harness = std::make_unique<MainWindowHarness>(mainDocument());
        QVERIFY(shownContainer(*m_harness));

        m_handler = globalMyDayHandler();
        m_view = std::make_unique<QQuickView>();
        m_view->rootContext()->setContextProperty(QStringLiteral("kdGlobalsHandler"), globalKDGlobalsHandler());
        m_view->rootContext()->setContextProperty(QStringLiteral("QtMyDayHandler"), m_handler);
        KDQMLHelper::prepareEngine(m_view->engine());
        m_view->setSource(QUrl::fromLocalFile(QStringLiteral(MYDAY_HOST)));
        QVERIFY2(m_view->rootObject(), qPrintable(m_view->errors().value(0).toString()));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setGeometry(1000, 60, 900, 640);
        m_handler->setRootObject(m_view->rootObject());
        connectMyDayToController(m_handler, &m_harness->controller);
        m_harness->controller.initMyDayHandler(m_handler);
        m_handler->setGlobalEventStoreEnabled(true);
        m_handler->reloadCalendar();
        m_handler->updateModelForMyDay();
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanupTestCase()
    {
        m_handler->setRootObject(nullptr);
        m_view.reset();
        m_harness.reset();
        CalendarGateway::setInstance(nullptr);
    }

    void theCalendarListShowsTheEventsByDay()
    {
        QQuickItem *list = named("calendarGridList_");
        QVERIFY(list);
        QStringList shown;
        for (int i = 0; i < 5; ++i) {
            QQuickItem *row = rowAt(list, i);
            QVERIFY(row);
            QObject *cell = row->findChild<QObject *>(QStringLiteral("actionCell"));
            const bool header = cell->property("level").toInt() == -2;
            shown << (header ? QStringLiteral("day ") + cell->property("itemDay").toString()
                             : cell->property("name").toString());
        }
        const QString today = QString::number(QDate::currentDate().day());
        const QString tomorrow = QString::number(QDate::currentDate().addDays(1).day());
        QCOMPARE(shown, (QStringList{"day " + today, "Standup", "Lunch with Anna", "day " + tomorrow, "Dentist"}));
        keep("calendar.png");
    }

    void aClickCompletesATodayTaskAndASecondReopensIt()
    {
        QCOMPARE(panel()->property("selectedTab").toInt(), 0);
        QQuickItem *row = taskRow(kToday);
        QVERIFY2(row, "the Today task is listed");
        QQuickItem *tick = row->findChild<QQuickItem *>(QStringLiteral("itemCompletedImage"));
        QVERIFY(clickAt(centreOf(row)));
        QTRY_VERIFY(!taskColumn(QStringLiteral("completed_dt"), kToday).isEmpty());
        QTRY_VERIFY(tick->isVisible());
        QCOMPARE(taskChangeRows(kToday), 1);
        QCOMPARE(queueRows(kToday), 1);
        keep("completed.png");

        QTest::qWait(600);
        QVERIFY(clickAt(centreOf(row)));
        QTRY_VERIFY(taskColumn(QStringLiteral("completed_dt"), kToday).isEmpty());
        QTRY_VERIFY(!tick->isVisible());
        QCOMPARE(taskChangeRows(kToday), 2);
        QCOMPARE(queueRows(kToday), 2);
    }

    void aClickOnInboxShowsTheInbox()
    {
        QVERIFY(clickTab("tabCenter_", 1, kInboxOnly));
        keep("inbox.png");
    }

    // The drop goes to the list the main window shows, the Inbox after
    // start-up, reviewed at the drop-frame offset from now (none set).
    void aLinkFromAnotherProgramOnTodayAddsATask()
    {
        QQuickItem *button = named("dropToTodayButton_");
        QVERIFY(button && button->isVisible());
        const QDateTime before = QDateTime::currentDateTime();
        PointerEventSender sender;
        QVERIFY(sender.dragAndDrop(button, QPointF(button->width() / 2, button->height() / 2),
                                   {{QStringLiteral("text/uri-list"), QStringLiteral("https://a.example/live\r\n")},
                                    {QStringLiteral("application/x-kandrovell-public-url-name"),
                                     QStringLiteral("Read the live page")}}));
        QString uid;
        QTRY_VERIFY(!(uid = scalar(QStringLiteral("select uid from aiitems where name=?"),
                                   {QStringLiteral("Read the live page")})
                             .toString())
                         .isEmpty());
        QCOMPARE(taskColumn(QStringLiteral("aiprojects_uid"), uid), QStringLiteral("GLOBAL INBOX"));
        QCOMPARE(taskColumn(QStringLiteral("url"), uid), QStringLiteral("https://a.example/live"));
        const QDateTime review = KDHelper::sqlStringToDateTime(taskColumn(QStringLiteral("review_dt"), uid));
        QVERIFY2(qAbs(before.secsTo(review)) < 120, qPrintable(review.toString()));

        QVERIFY(clickTab("tabLeft_", 0, uid));
        keep("dropped.png");
    }

    // Last: the main window comes over the My Day window.
    void aDoubleClickOnOverdueBringsTheMainWindowThere()
    {
        auto *mainWindow = qobject_cast<QQuickWindow *>(m_harness->root);
        const QPoint overlap(1100, 400);
        QVERIFY(m_view->geometry().contains(overlap) && mainWindow->geometry().contains(overlap));
        QTRY_COMPARE(QGuiApplication::topLevelAt(overlap), m_view.get());
        QTest::qWait(600);
        QVERIFY(pointerTo(centreOf(named("tabRight_"))));
        QVERIFY(xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                         QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")}));
        QTRY_COMPARE(panel()->property("selectedTab").toInt(), 2);
        QTRY_VERIFY(taskRow(kOverdue));
        AIActionMapWidget *scene = m_harness->controller.sceneController();
        QTRY_COMPARE(scene->currentProjectUID(), QStringLiteral("INTERNAL REVIEW OVERDUE"));
        QTRY_COMPARE(QGuiApplication::topLevelAt(overlap), static_cast<QWindow *>(mainWindow));
        QVERIFY(mainWindow->grabWindow().save(artefact(QStringLiteral("main-window-overdue.png"))));
    }

    // With the main window in front on Next Steps: Disabled, then Enabled,
    // clicked in its backstage's Integration panel, for My Day's calendar
    // and the calendar preview above the next steps.
    void calendarAccessOffAndOnInTheIntegrationPanel()
    {
        QQuickItem *root = shownContainer(*m_harness);
        QVERIFY(root);
        AIActionMapWidget *scene = m_harness->controller.sceneController();
        m_harness->controller.goToReviewNextStepsForDate(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                                                         + QStringLiteral(" 00:00:00"));
        const auto previewEvents = [scene] {
            QQuickItem *preview = scene->calendarPreviewItem();
            QQuickItem *list = preview ? preview->findChild<QQuickItem *>(QStringLiteral("calendarPreviewList")) : nullptr;
            return list && preview->isVisible() ? list->property("count").toInt() : 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(previewEvents() == 2, 10000);
        QQuickItem *loader = root->findChild<QQuickItem *>(QStringLiteral("mapExtRibbonBackstageLoader_"));
        QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QQuickItem *>(), 20000);
        scene->showPreferences(QStringLiteral("INTEGRATION"));
        QTRY_VERIFY_WITH_TIMEOUT(loader->isVisible(), 20000);
        auto *backstage = loader->property("item").value<QQuickItem *>();
        auto *settings = backstage->property("sectionSettings").value<QQuickItem *>();
        QQuickItem *integration = settings->findChild<QQuickItem *>(QStringLiteral("_settingsPanelIntegration"));
        QTRY_VERIFY(integration->isVisible());
        QTRY_COMPARE(integration->property("x").toDouble(), 0.0);
        QQuickItem *access = settingsRow(integration, "SettingsOptionIntegratonCalPreviewEnabled");
        QQuickItem *list = named("calendarGridList_");
        const int shown = list->property("count").toInt();
        QVERIFY(shown > 0);
        QVERIFY(clickWhenSettled([access] { return settingsSegment(access, 0); }));
        QTRY_COMPARE(list->property("count").toInt(), 0);
        QTRY_COMPARE(previewEvents(), 0);
        keep("calendar-disabled.png");
        QVERIFY(clickWhenSettled([access] { return settingsSegment(access, 1); }));
        QTRY_COMPARE(list->property("count").toInt(), shown);
        QTRY_COMPARE(previewEvents(), 2);
        keep("calendar-enabled.png");
        QVERIFY(qobject_cast<QQuickWindow *>(m_harness->root)->grabWindow().save(
            artefact(QStringLiteral("next-steps-calendar-enabled.png"))));
    }
};

QTEST_MAIN(TestMyDayLive)
#include "tst_mydaylive.moc"
