// The filter bar's counters of every button in one statement: the same
// numbers as one count per button, on both engines, with tasks on every
// boundary of the periods and minute ranges.

#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "tests/data/actionmodelfixture.h"

namespace {
const QString P = QStringLiteral("P");
const QString kReview = QStringLiteral("review_dt");
const QString kStart = QStringLiteral("start_dt");
const QString kEnd = QStringLiteral("end_dt");

QVector<QPair<QDateTime, QDateTime>> spansOf(const CalendarBarList &bar)
{
    QVector<QPair<QDateTime, QDateTime>> spans;
    for (const CalendarBarObject *button : bar.entries())
        spans << qMakePair(button->start(), button->end());
    return spans;
}

QVector<QPair<int, int>> rangesOf(const CalendarBarList &bar)
{
    QVector<QPair<int, int>> ranges;
    for (const CalendarBarObject *button : bar.entries())
        ranges << qMakePair(button->duration(), button->durationEnd());
    return ranges;
}

int taskNumber = 0;

// One open task with that date field, and a completed and a deleted twin.
void addDated(TaskFixture &fx, const QString &field, const QDateTime &at)
{
    const QString uid = QStringLiteral("D%1").arg(++taskNumber);
    fx.addTask(uid, P, {{field, stored(at)}});
    fx.addTask(uid + QStringLiteral("c"), P, {{field, stored(at)}, {QStringLiteral("completed_dt"), stored(at)}});
    fx.addTask(uid + QStringLiteral("d"), P, {{field, stored(at)}, {QStringLiteral("deleted_flag"), 1}});
}

void addTimed(TaskFixture &fx, const QVariant &minutes)
{
    const QString uid = QStringLiteral("M%1").arg(++taskNumber);
    fx.addTask(uid, P, {{QStringLiteral("duration"), minutes}});
    fx.addTask(uid + QStringLiteral("c"), P,
               {{QStringLiteral("duration"), minutes}, {QStringLiteral("completed_dt"), stored(QDateTime::currentDateTime())}});
    fx.addTask(uid + QStringLiteral("d"), P, {{QStringLiteral("duration"), minutes}, {QStringLiteral("deleted_flag"), 1}});
}
}

class TstActionModelBarCounts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void dateButtonsCountAsEachButtonAlone_data() { addEngineRows(); }
    void dateButtonsCountAsEachButtonAlone()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        fx.addProject(P, QStringLiteral("Garden"));
        const CalendarBarList bar(CalendarBarList::DateEntries, QDateTime(QDate(2024, 2, 28), QTime(15, 30)));
        // On each start, on each end, a second before each end.
        for (const CalendarBarObject *button : bar.entries()) {
            for (const QString &field : {kReview, kStart, kEnd}) {
                addDated(fx, field, button->start());
                addDated(fx, field, button->end());
                addDated(fx, field, button->end().addSecs(-1));
            }
        }
        auto model = modelOf(listOf(P), fx.db);

        const auto counts = model->getItemCountsForTimespans(spansOf(bar));
        QCOMPARE(counts.size(), bar.entries().size());
        for (int i = 0; i < counts.size(); ++i) {
            const CalendarBarObject *button = bar.entries().at(i);
            QCOMPARE(counts.at(i).review, model->getItemCountForTimespan(kReview, button->start(), button->end()));
            QCOMPARE(counts.at(i).start, model->getItemCountForTimespan(kStart, button->start(), button->end()));
            QCOMPARE(counts.at(i).end, model->getItemCountForTimespan(kEnd, button->start(), button->end()));
        }
        // A single day: its start and the second before its end count, the
        // end (the start of no other day's task here) does not; completed
        // and deleted twins never do. Day 4 is yesterday, day 5 today.
        const CalendarBarObject *yesterday = bar.entries().at(4);
        QCOMPARE(yesterday->start().date(), QDate(2024, 2, 27));
        QCOMPARE(counts.at(4).review, 2);
        QVERIFY(model->getItemCountsForTimespans({}).isEmpty());
    }

    // Periods that overlap, repeat, share a bound, are empty or reversed,
    // and tasks whose three dates fall in different periods, before every
    // period, after every period or nowhere.
    void irregularPeriodsCountAsEachAlone_data() { addEngineRows(); }
    void irregularPeriodsCountAsEachAlone()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        fx.addProject(P, QStringLiteral("Garden"));
        const QDateTime a(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
        const QDateTime b = a.addDays(1);
        const QDateTime c = a.addDays(2);
        const QDateTime d = a.addDays(3);
        const QVector<QPair<QDateTime, QDateTime>> spans{{a, c}, {b, d}, {a, c}, {c, c}, {d, b}, {b, b.addSecs(60)},
                                                         {a.addDays(-400), d.addDays(400)}};
        const QList<QDateTime> times{a.addDays(-500), a.addSecs(-60), a, a.addSecs(60), b.addSecs(-60), b,
                                     b.addSecs(60), c, d.addSecs(-60), d, d.addDays(500)};
        for (int i = 0; i < times.size(); ++i) {
            fx.addTask(QStringLiteral("T%1").arg(i), P,
                       {{kReview, stored(times.at(i))}, {kStart, stored(times.at((i + 3) % times.size()))},
                        {kEnd, stored(times.at((i + 7) % times.size()))}});
        }
        fx.addTask(QStringLiteral("startOnly"), P, {{kStart, stored(b)}});
        fx.addTask(QStringLiteral("undated"), P);
        fx.addTask(QStringLiteral("done"), P, {{kReview, stored(b)}, {QStringLiteral("completed_dt"), stored(b)}});
        auto model = modelOf(listOf(P), fx.db);

        const auto counts = model->getItemCountsForTimespans(spans);
        QCOMPARE(counts.size(), spans.size());
        for (int i = 0; i < spans.size(); ++i) {
            const QDateTime &start = spans.at(i).first;
            const QDateTime &end = spans.at(i).second;
            QCOMPARE(counts.at(i).review, model->getItemCountForTimespan(kReview, start, end));
            QCOMPARE(counts.at(i).start, model->getItemCountForTimespan(kStart, start, end));
            QCOMPARE(counts.at(i).end, model->getItemCountForTimespan(kEnd, start, end));
        }
        // [b, b + 1 min): b itself only; empty and reversed periods none.
        QCOMPARE(counts.at(5).review, 1);
        QCOMPARE(counts.at(5).start, 2);
        QCOMPARE(counts.at(3).review + counts.at(3).start + counts.at(3).end, 0);
        QCOMPARE(counts.at(4).review + counts.at(4).start + counts.at(4).end, 0);
        QCOMPARE(counts.at(6).review, times.size() - 2);
    }

    void durationButtonsCountAsTheirLists_data() { addEngineRows(); }
    void durationButtonsCountAsTheirLists()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        fx.addProject(P, QStringLiteral("Garden"));
        const CalendarBarList bar(CalendarBarList::DurationEntries);
        for (int minutes : {0, 1, 10, 11, 30, 31, 60, 61, 2880, 2881, 525600, 525601})
            addTimed(fx, minutes);
        fx.addTask(QStringLiteral("untimed"), P);
        auto model = modelOf(listOf(P), fx.db);

        const QVector<int> counts = model->getItemCountsForDurations(rangesOf(bar));
        QCOMPARE(counts.size(), bar.entries().size());
        for (int i = 0; i < counts.size(); ++i) {
            const CalendarBarObject *button = bar.entries().at(i);
            QCOMPARE(counts.at(i), model->getItemCountForDuration(button->duration(), button->durationEnd()));
        }
        // "Open" shows every task with a duration, so it counts them all.
        QCOMPARE(counts.at(0), 12);
        // Both bounds count: 1 and 10 for 1-10, 11 and 30 for 11-30.
        QCOMPARE(counts.at(1), 2);
        QCOMPARE(counts.at(2), 2);
        QCOMPARE(counts.at(3), 2);
        QCOMPARE(counts.last(), 2);
    }

    // Tasks of levels 0, 3 and 99 on one day and of one duration: a model
    // at a level counts, on its date and its duration buttons alike, only
    // the tasks its lists show.
    void buttonsCountOnlyWhatTheListsShow_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("counted");
        for (const QString &engine : TestDatabase::engines()) {
            engineRow(engine, "level 0") << 0 << 1;
            engineRow(engine, "level 3") << 3 << 2;
            engineRow(engine, "level 99") << 99 << 3;
        }
    }

    void buttonsCountOnlyWhatTheListsShow()
    {
        QFETCH(QString, engine);
        QFETCH(int, level);
        QFETCH(int, counted);
        TaskFixture fx(engine);
        fx.addProject(P, QStringLiteral("Garden"));
        const QDateTime day(QDate(2024, 2, 28), QTime(10, 0));
        for (int taskLevel : {0, 3, 99})
            fx.addTask(QStringLiteral("L%1").arg(taskLevel), P,
                       {{kReview, stored(day)}, {QStringLiteral("duration"), 20},
                        {QStringLiteral("protectionlevel"), taskLevel}});
        ListModelRequest list = listOf(P);
        list.authenticationLevel = level;
        auto model = modelOf(list, fx.db);
        const QPair<QDateTime, QDateTime> span{day.addSecs(-3600), day.addSecs(3600)};

        QCOMPARE(model->getItemCountsForTimespans({span}).value(0).review, counted);
        QCOMPARE(model->getItemCountForTimespan(kReview, span.first, span.second), counted);
        QCOMPARE(model->getItemCountsForDurations({{11, 30}}).value(0), counted);
        QCOMPARE(model->getItemCountForDuration(11, 30), counted);
        QCOMPARE(countOf(*model, list), counted);
    }
};

QTEST_MAIN(TstActionModelBarCounts)
#include "tst_actionmodel_barcounts.moc"
