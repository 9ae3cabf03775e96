// What the calendar program's task folders, selection and calendar give:
// the folder walk, task rows, selection kinds, the calendar's restriction
// texts and rows, showing the calendar and the change hook; and nothing
// at all without the program.

#include "data/values/kdhelper.h"
#include "data/values/kdwinhelper.h"
#include "integration/kdwinsupport.h"
#include "platform/fixturecalendargateway.h"
#include "platform/viewclock.h"

#include <QtTest>

namespace {

QStringList names(const QList<QStringList> &folders)
{
    QStringList result;
    for (const QStringList &folder : folders)
        result << folder.value(0) + QLatin1Char('/') + folder.value(1);
    return result;
}

QStringList values(const CalendarItem *row)
{
    QStringList result;
    for (int column = 0; column < 12; ++column)
        result << row->data(column).toString();
    return result;
}

CalendarEvent appointment(const QString &subject, const QDateTime &start, const QDateTime &end, bool recurring = false)
{
    CalendarEvent event;
    event.subject = subject;
    event.categories = QStringLiteral("Work");
    event.entryId = subject + QStringLiteral("-id");
    event.body = QStringLiteral("Agenda");
    event.location = QStringLiteral("Room 2");
    event.start = start;
    event.end = end;
    event.timeZoneBiasMinutes = -60;
    event.recurring = recurring;
    return event;
}

QDateTime today(int hour, int minute = 0, int days = 0)
{
    return QDateTime(QDate::currentDate().addDays(days), QTime(hour, minute));
}

QStringList subjects(const QList<CalendarItem *> &rows)
{
    QStringList result;
    for (const CalendarItem *row : rows)
        result << row->data(0).toString();
    return result;
}

}

class TestOutlookReads : public QObject
{
    Q_OBJECT

    FixtureCalendarGateway *m_outlook = nullptr;

private slots:
    void init()
    {
        QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe")).clear();
        m_outlook = new FixtureCalendarGateway;
        CalendarGateway::setInstance(m_outlook);
    }

    void cleanup()
    {
        KDWinSupport().registerEventStoreChangeHandler(false);
        CalendarGateway::setInstance(nullptr);
    }

    // Root (tasks), A (tasks), M (mail) holding B (tasks): M is walked,
    // not listed.
    void folderWalkListsTaskFoldersDepthFirst()
    {
        m_outlook->addTaskFolder({QStringLiteral("Tasks"), QStringLiteral("R")});
        m_outlook->addTaskFolder({QStringLiteral("A"), QStringLiteral("FA")});
        m_outlook->addTaskFolder({QStringLiteral("M"), QStringLiteral("FM"), QStringLiteral("IPM.Note")});
        m_outlook->addTaskFolder({QStringLiteral("B"), QStringLiteral("FB")}, QStringLiteral("FM"));
        m_outlook->addPickedTaskFolder({QStringLiteral("Picked"), QStringLiteral("P")});
        KDWinSupport support;
        QCOMPARE(names(support.outlookTasksStoreList(false)), (QStringList{"Tasks/R", "A/FA", "B/FB"}));
        QCOMPARE(m_outlook->manualSelections(), 0);
        QCOMPARE(names(support.outlookTasksStoreList(true)), QStringList{"Picked/P"});
        QCOMPARE(m_outlook->manualSelections(), 1);
    }

    void taskRowsCarryTheirFolderAndDates()
    {
        m_outlook->addTaskFolder({QStringLiteral("Home"), QStringLiteral("F1")});
        const QDateTime due(QDate(2026, 3, 29), QTime(9, 30));
        m_outlook->addTask(QStringLiteral("F1"), {QStringLiteral("Open"), QStringLiteral("E1"), QStringLiteral("note"),
                                                  false, true, QDateTime(), due});
        m_outlook->addTask(QStringLiteral("F1"), {QStringLiteral("Done"), QStringLiteral("E2"), QString(), true, false,
                                                  due.addDays(-1), QDateTime()});
        KDWinSupport support;
        const QList<CalendarItem *> rows = support.outlookTaskListFromFolderId(QStringLiteral("F1"));
        QCOMPARE(rows.size(), 2);
        // Berlin is two hours ahead of UTC on that day, after the clocks went forward.
        QCOMPARE(values(rows.at(0)), (QStringList{"Open", "Home", "E1", "E1", "note", "", "", "0", "",
                                                 "2026-03-29 07:30:00 +0000", "1", "0000"}));
        QCOMPARE(values(rows.at(1)), (QStringList{"Done", "Home", "E2", "E2", "", "", "", "1",
                                                 "2026-03-28 08:30:00 +0000", "", "0", "0000"}));
        QVERIFY(!rows.at(0)->data(12).value<QColor>().isValid());
        qDeleteAll(rows);
        QVERIFY(support.outlookTaskListFromFolderId(QStringLiteral("unknown")).isEmpty());
    }

    void selectionKeepsTheKindsItReads()
    {
        m_outlook->addSelectedItem({QStringLiteral("M1"), QStringLiteral("Mail"), QStringLiteral("hello"), 43});
        m_outlook->addSelectedItem({QStringLiteral("A1"), QStringLiteral("Meeting"), QString(), 26});
        m_outlook->addSelectedItem({QStringLiteral("D1"), QStringLiteral("Team list"), QString(), 69});
        const QVector<OutlookItem> rows = KDWinSupport::currentOutlookSelection();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).subject, QStringLiteral("Mail"));
        QCOMPARE(rows.at(1).subject, QStringLiteral("Meeting"));
        KDWinSupport().dumpOutlookSelection();
        QCOMPARE(m_outlook->requests(), 2);
    }

    void withoutTheProgramEveryReadIsEmpty()
    {
        m_outlook->addTaskFolder({QStringLiteral("Tasks"), QStringLiteral("R")});
        m_outlook->addTask(QStringLiteral("R"), {QStringLiteral("T"), QStringLiteral("E"), QString(), false, false,
                                                 QDateTime(), QDateTime()});
        m_outlook->addSelectedItem({QStringLiteral("M1"), QStringLiteral("Mail"), QString(), 43});
        m_outlook->addEvent(appointment(QStringLiteral("Call"), today(10), today(11)));
        m_outlook->setAvailable(false);
        KDWinSupport support;
        QVERIFY(support.outlookTasksStoreList(false).isEmpty());
        QVERIFY(support.outlookTasksStoreList(true).isEmpty());
        QVERIFY(support.outlookTaskListFromFolderId(QStringLiteral("R")).isEmpty());
        QVERIFY(KDWinSupport::currentOutlookSelection().isEmpty());
        QVERIFY(!KDWinHelper::hasEventStore());
        QVERIFY(KDWinHelper().calendarEventList(today(0), today(0, 0, 1)).isEmpty());
        KDWinHelper::eventShowInCalendar(today(10));
        support.registerEventStoreChangeHandler(true);
        QCOMPARE(m_outlook->calendarShows(), 0);
        QVERIFY(!m_outlook->hasChangeListener());
        QCOMPARE(m_outlook->manualSelections(), 0);
        QCOMPARE(m_outlook->requests(), 0);
        QCOMPARE(m_outlook->eventRequests(), 0);
    }

    // A span from today's midnight, asked at 14:30.
    void restrictionTextsOfTheDay()
    {
        const QDate day(2026, 5, 12);
        const QStringList texts = KDWinHelper::restrictionTexts(QDateTime(day, QTime(0, 0)),
                                                                QDateTime(day, QTime(14, 30, 0, 400)));
        QCOMPARE(texts, (QStringList{
                            "@SQL=\"urn:schemas:calendar:dtstart\" <= today(-52200) and "
                            "\"urn:schemas:calendar:dtend\" > today(0)",
                            "@SQL=\"urn:schemas:calendar:dtstart\" > today(-52200) and "
                            "\"urn:schemas:calendar:dtstart\" < today(34140)"}));
    }

    // What is still running comes first, then what starts in the day.
    void calendarRowsFollowTheTwoRestrictions()
    {
        m_outlook->addEvent(appointment(QStringLiteral("Late"), today(0, 1), today(0, 2)));
        m_outlook->addEvent(appointment(QStringLiteral("Trip"), today(8, 0, -1), today(8, 0, 2)));
        m_outlook->addEvent(appointment(QStringLiteral("Tomorrow"), today(10, 0, 1), today(11, 0, 1)));
        m_outlook->addEvent(appointment(QStringLiteral("Over"), today(8, 0, -2), today(9, 0, -2)));
        KDWinHelper helper;
        const QList<CalendarItem *> rows = helper.calendarEventList(today(0), QDateTime(QDate(2000, 1, 1)));
        QCOMPARE(subjects(rows), (QStringList{"Trip", "Late"}));
        QCOMPARE(values(rows.at(1)).mid(0, 8),
                 (QStringList{"Late", "Work", "Late-id", "Late-id", "Agenda", "Room 2", "", "0"}));
        QCOMPARE(rows.at(1)->data(11).toString(), QStringLiteral("-60"));
        QCOMPARE(rows.at(1)->data(10).toString(), QStringLiteral("0"));
        qDeleteAll(rows);
        QCOMPARE(m_outlook->filters().size(), 2);
        QVERIFY(m_outlook->filters().at(1).contains(QLatin1String(" > today(")));
        QVERIFY(helper.calendarEventList(QDateTime(), today(1)).isEmpty());
        QCOMPARE(m_outlook->filters().size(), 2);
    }

    // The program reads the texts against the same clock as the reader.
    void calendarIsAskedWithTheTextsOfTheMoment()
    {
        const QDate day(2026, 5, 12);
        ViewClock::freezeAt(QDateTime(day, QTime(14, 30)).toUTC());
        m_outlook->addEvent(appointment(QStringLiteral("Lunch"), QDateTime(day, QTime(12, 0)),
                                        QDateTime(day, QTime(13, 0))));
        m_outlook->addEvent(appointment(QStringLiteral("Night"), QDateTime(day.addDays(-1), QTime(23, 0)),
                                        QDateTime(day, QTime(15, 0))));
        const QList<CalendarItem *> rows = KDWinHelper().calendarEventList(QDateTime(day, QTime(0, 0)),
                                                                           QDateTime(day.addDays(1), QTime(0, 0)));
        ViewClock::release();
        QCOMPARE(subjects(rows), (QStringList{"Night", "Lunch"}));
        qDeleteAll(rows);
        QCOMPARE(m_outlook->filters(),
                 KDWinHelper::restrictionTexts(QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(14, 30))));
        QVERIFY(m_outlook->filters().at(0).endsWith(QLatin1String("> today(0)")));
    }

    void appointmentValues_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<bool>("recurring");
        QTest::addColumn<QString>("allDay");
        QTest::addColumn<QDateTime>("shownStart");
        QTest::addColumn<QDateTime>("shownEnd");
        const QDate day(2026, 6, 3);
        const QDateTime midnight(day, QTime(0, 0));
        QTest::newRow("midnight to midnight") << midnight << midnight.addDays(1) << false << "1" << midnight
                                              << midnight.addDays(1);
        QTest::newRow("midnight to last minute") << midnight << QDateTime(day, QTime(23, 59)) << false << "0"
                                                 << midnight << QDateTime(day, QTime(23, 59));
        QTest::newRow("two days") << midnight << midnight.addDays(2) << false << "0" << midnight
                                  << midnight.addDays(2);
        QTest::newRow("occurrence") << QDateTime(day, QTime(9, 15)) << QDateTime(day, QTime(10, 0)) << true << "0"
                                    << today(9, 15) << today(10);
        QTest::newRow("occurrence of whole days") << midnight << midnight.addDays(1) << true << "1" << today(0)
                                                  << today(0);
        QTest::newRow("occurrence without an end") << QDateTime(day, QTime(9, 15)) << QDateTime() << true << "0"
                                                   << QDateTime() << QDateTime();
    }

    void appointmentValues()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(bool, recurring);
        QFETCH(QString, allDay);
        QFETCH(QDateTime, shownStart);
        QFETCH(QDateTime, shownEnd);
        const QList<QVariant> row = KDWinHelper::parseAppointmentItem(appointment(QStringLiteral("E"), start, end,
                                                                                  recurring));
        QCOMPARE(row.size(), 13);
        QCOMPARE(row.at(7).toString(), allDay);
        const auto stored = [](const QDateTime &moment) {
            return moment.isValid() ? KDHelper::dateTimeToSQLString(moment) : QString();
        };
        QCOMPARE(row.at(8).toString(), stored(shownStart));
        QCOMPARE(row.at(9).toString(), stored(shownEnd));
    }

    void scopeOffNeverAsksTheProgram()
    {
        QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"))
            .setValue(QStringLiteral("calsidebarScopeSelection"), 0);
        QVERIFY(!KDWinHelper::hasEventStore());
        QCOMPARE(m_outlook->availabilityChecks(), 0);
    }

    void showingTheCalendarAsksOnce()
    {
        KDWinHelper::eventShowInCalendar(today(10));
        QCOMPARE(m_outlook->calendarShows(), 1);
    }

    // One hook for the process: one signal per change, whoever enabled it
    // last, none once released.
    void changeHookSignalsOncePerChange()
    {
        KDWinSupport first;
        KDWinSupport second;
        QSignalSpy firstChanged(&first, &KDWinSupport::eventStoreDidChange);
        QSignalSpy secondChanged(&second, &KDWinSupport::eventStoreDidChange);
        first.registerEventStoreChangeHandler(true);
        first.registerEventStoreChangeHandler(true);
        m_outlook->notifyChange();
        QCOMPARE(firstChanged.count(), 1);
        second.registerEventStoreChangeHandler(true);
        m_outlook->notifyChange();
        QCOMPARE(firstChanged.count(), 1);
        QCOMPARE(secondChanged.count(), 1);
        QVERIFY(second.eventStoreChangeHandlerEnabled());
        second.registerEventStoreChangeHandler(false);
        QVERIFY(!m_outlook->hasChangeListener());
        m_outlook->notifyChange();
        QCOMPARE(secondChanged.count(), 1);
    }
};

QTEST_MAIN(TestOutlookReads)
#include "tst_outlookreads.moc"
