// The review-date pop-over in the real main window under Xvfb, in a zone
// five and a half hours east of UTC, driven by real clicks sent by xdotool;
// pictures are kept under artefacts/reviewdate. The inspector's clock opens
// the pop-over; a day, an hour and a minute each store the review date in
// UTC with one change-log row; Remove clears it; a start date stored late in
// the UTC evening opens on the next local day.

#include "tests/app/livefixture.h"

#include <QDate>
#include <QDateTime>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <ctime>

namespace {
const QString kProject = QStringLiteral("DATE-PROJECT");
const QString kTask = QStringLiteral("DATE-TASK");
// 01:30 on 3 May in Kolkata.
const QString kStoredStart = QStringLiteral("2024-05-02 20:00:00 +0000");

bool addFixture()
{
    return execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"),
                     {kProject, QStringLiteral("Print shop")})
        && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, start_dt) values (?, ?, ?, ?)"),
                     {kTask, QStringLiteral("Order toner"), kProject, kStoredStart});
}

// The day cell of the picker showing that day; null without one.
QQuickItem *dayCell(QQuickItem *picker, int day)
{
    for (int row = 0; row < 6; ++row) {
        for (int column = 1; column <= 7; ++column) {
            const QByteArray name = "xld" + QByteArray::number(row) + QByteArray::number(column);
            QQuickItem *cell = picker->findChild<QQuickItem *>(QLatin1String(name));
            if (cell && cell->property("opcode").toString() == QLatin1String("d")
                && cell->property("operation").toString() == QString::number(day))
                return cell;
        }
    }
    return nullptr;
}

QString reviewDate()
{
    return taskColumn(QStringLiteral("review_dt"), kTask);
}

// The stored review date on the local clock, as "yyyy-MM-dd HH:mm".
QString localReviewDate()
{
    QDateTime utc = QDateTime::fromString(reviewDate().left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    utc.setTimeSpec(Qt::UTC);
    return utc.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}
}

class TestReviewDateLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("TZ", "Asia/Kolkata");
        tzset();
        setUpLiveDocuments();
    }

    void thePopOverStoresAndRemovesTheReviewDateAndOpensOnTheLocalStartDay()
    {
        QVERIFY(startOnNewDatabase({{QStringLiteral("itemUIShowInspectorOnStartup"), 1},
                                    {QStringLiteral("itemValueSelectionUIStyle"), 0}}));
        QVERIFY(addFixture());
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = shownTaskInInspector(harness, kProject, kTask);
        QVERIFY(root);
        QQuickWindow *window = root->window();
        QQuickItem *inspector = inspectorOf(root);

        QQuickItem *popover = namedItem(root, "taskReviewPicker");
        QVERIFY(clickOn(namedItem(inspector, "extInspectorReviewDatePicker")));
        QTRY_VERIFY(popover->isVisible());
        QCOMPARE(popover->property("pickerType_").toInt(), 0);
        QQuickItem *picker = namedItem(popover, "reviewDatePicker_");
        QCOMPARE(namedItem(popover, "footerLabel")->property("text").toString(), QStringLiteral("No Reminder"));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("reviewdate-popover.png"))));

        // The 15th exists in every month; the month is the one the pop-over shows.
        const QDate shown(picker->property("displayYear").toInt(), picker->property("displayMonth").toInt(), 15);
        const QString day = shown.toString(QStringLiteral("yyyy-MM-dd"));
        int rows = taskChangeRows(kTask);
        QVERIFY(clickOn(dayCell(picker, 15)));
        QTRY_COMPARE(localReviewDate().left(10), day);
        QTRY_COMPARE(taskChangeRows(kTask), rows + 1);
        // The day click stores the clock time the pop-over opened at; the hour
        // and minute clicked next differ from it, so each one is a change at
        // whatever moment the test runs.
        const QTime opened = QTime::fromString(localReviewDate().mid(11), QStringLiteral("HH:mm"));
        const bool morning = opened.hour() != 9;
        const bool half = opened.minute() != 30;
        const QDateTime chosen(shown, QTime(morning ? 9 : 21, half ? 30 : 35));
        QQuickItem *hourCell = namedItem(picker, morning ? "xlt14" : "xlt34");
        QQuickItem *minuteCell = namedItem(picker, half ? "xlm04" : "xlm14");
        QVERIFY(clickOn(hourCell));
        QCOMPARE(hourCell->property("operation").toString(), QStringLiteral("9"));
        QTRY_COMPARE(localReviewDate().left(13), chosen.toString(QStringLiteral("yyyy-MM-dd HH")));
        QTRY_COMPARE(taskChangeRows(kTask), rows + 2);
        QVERIFY(clickOn(minuteCell));
        QCOMPARE(minuteCell->property("operation").toInt(), chosen.time().minute());
        QTRY_COMPARE(reviewDate(), chosen.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                         + QStringLiteral(" +0000"));
        QTRY_COMPARE(taskChangeRows(kTask), rows + 3);
        QTest::qWait(100);
        QCOMPARE(taskChangeRows(kTask), rows + 3);
        QCOMPARE(scalar(QStringLiteral("select count(*) from aisynclog where uid=? and changetype='UPDATE'"),
                        {kTask}).toInt(), 3);
        // The stored value came back: the footer names it on the local clock.
        QTRY_COMPARE(namedItem(popover, "footerLabel")->property("text").toString(),
                     QStringLiteral("Reminder on ") + chosen.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        QVERIFY(hourCell->property("selected").toBool());

        QVERIFY(clickOn(namedItem(popover, "removeLabel")));
        QTRY_COMPARE(scalar(QStringLiteral("select count(*) from aiitems where uid=? and review_dt is null"), {kTask})
                         .toInt(), 1);
        QTRY_COMPARE(taskChangeRows(kTask), rows + 4);
        QTRY_VERIFY(!namedItem(popover, "removeLabel")->isVisible());
        QMetaObject::invokeMethod(root, "hideAllPicker");
        QTRY_VERIFY(!popover->isVisible());

        scrollDetailsTo(inspector, namedItem(inspector, "extInspectorTimeline"));
        QVERIFY(QMetaObject::invokeMethod(inspector, "showStartDatePicker"));
        QTRY_VERIFY(popover->isVisible());
        QCOMPARE(popover->property("pickerType_").toInt(), 1);
        QCOMPARE(popover->property("sqlDTS").toString(), kStoredStart);
        QCOMPARE(picker->property("theDay").toInt(), 3);
        QCOMPARE(popover->property("currentMonth").toString(), QStringLiteral("May"));
        QVERIFY(dayCell(picker, 3)->property("selected").toBool());
        QCOMPARE(namedItem(popover, "footerLabel")->property("text").toString(),
                 QStringLiteral("Start on 2024-05-03"));
        QVERIFY(nextFrame(window));
        QVERIFY(window->grabWindow().save(artefact(QStringLiteral("reviewdate-start-local-day.png"))));
    }
};

QTEST_MAIN(TestReviewDateLive)
#include "tst_reviewdatelive.moc"
