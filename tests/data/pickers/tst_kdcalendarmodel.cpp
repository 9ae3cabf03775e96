// The calendar list over a fixture calendar service: day headers by the
// period setting, events under their day, spans without headers, the time
// texts of events, local days, and the calendar record. Runs per zone.

#include "data/pickers/kdcalendarmodel.h"
#include "data/values/kdhelper.h"
#include "platform/fixturecalendargateway.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Each call opens the same store through a new object. QSettings cannot be copied, so returning it
// by value relies on the object being built in place at the caller.
QSettings settings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

// Moments are counted from the current date, because the day list starts today: offset 0 is today,
// 1 is tomorrow.
QDateTime localAt(int dayOffset, int hour, int minute = 0)
{
    return QDateTime(QDate::currentDate().addDays(dayOffset), QTime(hour, minute));
}

// Uses the program's own conversion, so the expected text follows the format that the model's
// start column holds.
QString stored(const QDateTime &moment)
{
    return KDHelper::dateTimeToSQLString(moment);
}

// The entry id is made from the subject, "Lunch" giving "Lunch-id", so rows can be recognised by
// uid. A transparent colour acts as no colour in the marker check.
CalendarEvent fixtureEvent(const QString &subject, const QDateTime &start, const QDateTime &end,
                    const QColor &colour = Qt::transparent)
{
    CalendarEvent e;
    e.subject = subject;
    e.entryId = subject + QStringLiteral("-id");
    e.start = start;
    e.end = end;
    e.timeZoneBiasMinutes = -60;
    e.color = colour;
    return e;
}

// Formats with the default locale, so the expected texts fit whatever locale the test runs under.
QString shortTime(const QDateTime &local)
{
    return QLocale().toString(local.time(), QLocale::ShortFormat);
}

QString shortDate(const QDateTime &local)
{
    return QLocale().toString(local.date(), QLocale::ShortFormat);
}

}

class TestKDCalendarModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { CalendarGateway::setInstance(nullptr); }
    void periodSettingGivesDays_data();
    void periodSettingGivesDays();
    void eventsFollowTheirDayHeader();
    void spanListsEventsWithoutHeaders();
    void withoutEventStoreTheListIsEmpty_data();
    void withoutEventStoreTheListIsEmpty();
    void subtitleDescribesTheTimes_data();
    void subtitleDescribesTheTimes();
    void dayRolesUseTheLocalDate();
    void calendarObjectNeedsItsFourValues();

private:
    // Replaced by init() before each data row. Tests reach the fixture through it to add events
    // and to count requests.
    FixtureCalendarGateway *m_gateway = nullptr;
};

void TestKDCalendarModel::init()
{
    // Clears what an earlier row stored; a period or scope left behind would change the number of
    // days or empty the list.
    settings().clear();
    m_gateway = new FixtureCalendarGateway;
    // Must happen before a test builds its model, because the constructor already asks for events.
    CalendarGateway::setInstance(m_gateway);
}

void TestKDCalendarModel::periodSettingGivesDays_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<int>("days");
    // Settings 1 to 4 stand for that many weeks, so 3 gives 3 * 7 = 21 days. No setting, 0 and
    // values above 4 give five days.
    QTest::newRow("unset") << QVariant() << 5;
    QTest::newRow("0") << QVariant(0) << 5;
    QTest::newRow("1") << QVariant(1) << 7;
    QTest::newRow("2") << QVariant(2) << 14;
    QTest::newRow("3") << QVariant(3) << 21;
    QTest::newRow("4") << QVariant(4) << 28;
    QTest::newRow("5") << QVariant(5) << 5;
    QTest::newRow("9") << QVariant(9) << 5;
}

void TestKDCalendarModel::periodSettingGivesDays()
{
    QFETCH(QVariant, setting);
    QFETCH(int, days);
    // An invalid QVariant marks the "unset" row, where the key has to stay absent.
    if (setting.isValid())
        settings().setValue(QStringLiteral("calsidebarPeriodeSelection"), setting);
    // An empty start and end select the day list. The braces matter: with round brackets this line
    // would declare a function.
    const KDCalendarModel model{QDateTime(), QDateTime()};
    QCOMPARE(model.rowCount(), days);
    QCOMPARE(model.columnCount(), 14);
    const QDate today = QDate::currentDate();
    const auto uid = [&](int row) { return model.index(row, 0).data(KDCalendarModel::UidRole).toString(); };
    QCOMPARE(model.index(0, 0).data().toString(), QString::number(today.day()) + QStringLiteral(" TODAY"));
    QCOMPARE(uid(0), QStringLiteral("INTERNAL REVIEW TODAY"));
    QCOMPARE(model.index(1, 0).data().toString(), QString::number(today.addDays(1).day()) + QStringLiteral(" TOMORROW"));
    QCOMPARE(uid(1), QStringLiteral("INTERNAL REVIEW TOMORROW"));
    QCOMPARE(model.index(2, 0).data().toString(),
             QString::number(today.addDays(2).day()) + QLatin1Char(' ') + KDHelper::getWeekdayName(today.addDays(2)).toUpper());
    // Days are counted from 1, so row 2 is DAY 3. Today and tomorrow have uids of their own.
    QCOMPARE(uid(2), QStringLiteral("INTERNAL REVIEW DAY 3"));
    QCOMPARE(uid(days - 1), QStringLiteral("INTERNAL REVIEW DAY %1").arg(days));
    // Level -2 marks a day header; events have level 0.
    QCOMPARE(model.index(0, 0).data(KDCalendarModel::LevelRole).toInt(), -2);
    QVERIFY(model.index(0, 0).data(KDCalendarModel::SubtitleRole).toString().isEmpty());
    // Events are fetched day by day, one request for each header, even when no day has an event.
    QCOMPARE(m_gateway->eventRequests(), days);
}

void TestKDCalendarModel::eventsFollowTheirDayHeader()
{
    // Lunch is added before the earlier Standup, so the expected order shows that events are
    // sorted by start within their day.
    m_gateway->addEvent(fixtureEvent(QStringLiteral("Lunch"), localAt(1, 12), localAt(1, 13), Qt::red));
    m_gateway->addEvent(fixtureEvent(QStringLiteral("Standup"), localAt(1, 9), localAt(1, 9, 15)));
    m_gateway->addEvent(fixtureEvent(QStringLiteral("Review"), localAt(3, 10), localAt(3, 11)));
    KDCalendarModel model{QDateTime(), QDateTime()};
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, 0).data(KDCalendarModel::UidRole).toString();
    // Review lies three days ahead and so belongs under DAY 4. Days without events keep their
    // header.
    QCOMPARE(rows, (QStringList{"INTERNAL REVIEW TODAY", "INTERNAL REVIEW TOMORROW", "Standup-id", "Lunch-id",
                                "INTERNAL REVIEW DAY 3", "INTERNAL REVIEW DAY 4", "Review-id", "INTERNAL REVIEW DAY 5"}));
    const QModelIndex lunch = model.index(3, 0);
    QCOMPARE(lunch.data(KDCalendarModel::LevelRole).toInt(), 0);
    QCOMPARE(lunch.data(KDCalendarModel::RealColorMarkerRole).toString(), QStringLiteral("#ff0000"));
    QCOMPARE(model.index(2, 0).data(KDCalendarModel::RealColorMarkerRole).toString(), QString());
    QCOMPARE(model.index(3, KDCalendarModel::StartColumn).data().toString(), stored(localAt(1, 12)));
    QCOMPARE(model.index(3, KDCalendarModel::TimezoneColumn).data().toString(), QStringLiteral("-60"));
    QCOMPARE(model.index(3, KDCalendarModel::AllDayColumn).data().toString(), QStringLiteral("0"));

    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    const int requests = m_gateway->eventRequests();
    // A plain reload only tells the views to lay out again; the unchanged request count shows that
    // no events are fetched.
    model.reload();
    QCOMPARE(layout.count(), 1);
    QCOMPARE(m_gateway->eventRequests(), requests);
    QSignalSpy reloaded(&model, &KDCalendarModel::calendarListDidReload);
    // Any address will do as a store here: the test passes a pointer to a local int and checks the
    // one reload signal and the unchanged row count.
    int store = 0;
    model.setEventStore(&store);
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(model.rowCount(), rows.size());
}

void TestKDCalendarModel::spanListsEventsWithoutHeaders()
{
    m_gateway->addEvent(fixtureEvent(QStringLiteral("Late"), localAt(0, 16), localAt(0, 17)));
    m_gateway->addEvent(fixtureEvent(QStringLiteral("Early"), localAt(0, 8), localAt(0, 9)));
    m_gateway->addEvent(fixtureEvent(QStringLiteral("Outside"), localAt(2, 8), localAt(2, 9)));
    // With a valid span there are no headers. It ends at tomorrow's midnight, which leaves out the
    // event two days ahead.
    const KDCalendarModel model(localAt(0, 0), localAt(1, 0));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("Early"));
    QCOMPARE(model.index(1, 0).data(KDCalendarModel::LevelRole).toInt(), 0);
    // The whole span is one request, unlike the day list with one for each day.
    QCOMPARE(m_gateway->eventRequests(), 1);
}

void TestKDCalendarModel::withoutEventStoreTheListIsEmpty_data()
{
    QTest::addColumn<bool>("available");
    // Each row turns off one condition and keeps the other on, so each is shown to empty the list
    // by itself.
    QTest::addColumn<int>("scope");
    QTest::newRow("service unavailable") << false << 1;
    QTest::newRow("scope switched off") << true << 0;
}

void TestKDCalendarModel::withoutEventStoreTheListIsEmpty()
{
    QFETCH(bool, available);
    QFETCH(int, scope);
    m_gateway->setAvailable(available);
    // Written before the model is built, because the constructor would otherwise fetch with the
    // scope unset.
    settings().setValue(QStringLiteral("calsidebarScopeSelection"), scope);
    KDCalendarModel model{QDateTime(), QDateTime()};
    QSignalSpy reloaded(&model, &KDCalendarModel::calendarListDidReload);
    QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
    model.reloadFromEventStore();
    QCOMPARE(model.rowCount(), 0);
    // Both signals are sent even though nothing was loaded, so a view waiting for the end of a
    // reload is still told.
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(layout.count(), 1);
    // Covers the constructor as well as the reload: neither asks the gateway for events.
    QCOMPARE(m_gateway->eventRequests(), 0);
}

void TestKDCalendarModel::subtitleDescribesTheTimes_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QString>("expected");
    const QDateTime d9 = localAt(0, 9), d930 = localAt(0, 9, 30), d0 = localAt(0, 0), d2359 = localAt(0, 23, 59);
    const QDateTime next0 = localAt(1, 0), later10 = localAt(2, 10), d10 = localAt(0, 10), later0 = localAt(3, 0);
    const QString dash = QStringLiteral(" - ");
    const auto dt = [](const QDateTime &x) { return shortDate(x) + QLatin1Char(' ') + shortTime(x); };
    QTest::newRow("same time") << d9 << d9 << shortTime(d9);
    QTest::newRow("times of one day") << d9 << d930 << shortTime(d9) + dash + shortTime(d930);
    // Both ways of writing a full day count: 00:00 to 23:59, and 00:00 to the next 00:00.
    QTest::newRow("midnight to last minute") << d0 << d2359 << "All day";
    QTest::newRow("midnight to midnight") << d0 << next0 << "All day";
    // Once the two dates differ, each time is shown with its date.
    QTest::newRow("next day other time") << d9 << localAt(1, 10) << dt(d9) + dash + dt(localAt(1, 10));
    QTest::newRow("two days later") << d10 << later10 << dt(d10) + dash + dt(later10);
    // With both ends at midnight the times are dropped. The end date is shown as stored, so a span
    // from day 0 to midnight of day 3 names day 3.
    QTest::newRow("whole days") << d0 << later0 << shortDate(d0) + dash + shortDate(later0);
}

void TestKDCalendarModel::subtitleDescribesTheTimes()
{
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QString, expected);
    m_gateway->addEvent(fixtureEvent(QStringLiteral("E"), start, end));
    // The calendar program lists what starts after the span's start.
    const KDCalendarModel model(start.addSecs(-60), end.addSecs(1));
    // Row 0 is the event itself, as a span has no headers. The extra second at the end keeps the
    // span from closing at the event's own end.
    QCOMPARE(model.index(0, 0).data(KDCalendarModel::SubtitleRole).toString(), expected);
}

// A UTC evening is already the next day east of Greenwich.
void TestKDCalendarModel::dayRolesUseTheLocalDate()
{
    // In a zone one hour ahead of UTC the call starts at 00:30 on 11 March, so the day and weekday
    // differ from the stored UTC date.
    const QDateTime start(QDate(2024, 3, 10), QTime(23, 30), Qt::UTC);
    m_gateway->addEvent(fixtureEvent(QStringLiteral("Call"), start, start.addSecs(1800)));
    const KDCalendarModel model(start.addSecs(-60), start.addDays(1));
    const QDate local = start.toLocalTime().date();
    const QModelIndex call = model.index(0, 0);
    QCOMPARE(call.data(KDCalendarModel::DayRole).toInt(), local.day());
    QCOMPARE(call.data(KDCalendarModel::WeekdayRole).toString(), KDHelper::getWeekdayName(local).toUpper());
    // A fixed text will do, because the local date is 10 or 11 March and the month stays the same.
    QCOMPARE(call.data(KDCalendarModel::MonthRole).toString(), QStringLiteral("MARCH"));
}

void TestKDCalendarModel::calendarObjectNeedsItsFourValues()
{
    // Built without its values, the object ignores a new title: it stays empty and sends no
    // signal.
    CalendarObject empty;
    QSignalSpy emptyTitle(&empty, &CalendarObject::titleChanged);
    empty.setTitle(QStringLiteral("Work"));
    QCOMPARE(empty.title(), QString());
    QVERIFY(!empty.calendarColor().isValid());
    QCOMPARE(emptyTitle.count(), 0);

    CalendarObject work(CalendarInfo{QStringLiteral("Work"), QStringLiteral("Work calendar"), QStringLiteral("cal-1"),
                                     QColor(Qt::blue)});
    QSignalSpy title(&work, &CalendarObject::titleChanged);
    work.setTitle(work.title());
    // Setting the same title still signals once, so this setter does not compare the old value
    // with the new one.
    QCOMPARE(title.count(), 1);
    QCOMPARE(work.calendarIdentifier(), QStringLiteral("cal-1"));
    QCOMPARE(work.calendarColor(), QColor(Qt::blue));
}

QTEST_GUILESS_MAIN(TestKDCalendarModel)
#include "tst_kdcalendarmodel.moc"
