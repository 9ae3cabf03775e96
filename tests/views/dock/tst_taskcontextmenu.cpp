// The task context menu over the real list and scene controllers: what it
// offers for each list and selection, what its entries write and ask for,
// the read-only shared tasks it leaves alone wherever they are shown, and
// the stale state it must not touch once a reload replaced its model.

#include "data/tasks/speciallists.h"
#include "tests/views/dock/menutest.h"
#include "views/dock/contextmenuvalues.h"
#include "platform/viewclock.h"

#include <QApplication>
#include <QCursor>
#include <QLocale>
#include <QtTest>

namespace {

// Each text is a submenu's title followed by its object name in angle brackets, the form
// ScriptedMenuPresenter::composition() gives. The object name is also what submenu() searches for.
// The lists are compared in order, so moving a submenu in the menu means moving it here too.
const QStringList kSubmenus = {QStringLiteral("Set Next Review <nextReviewMenu>"),
                               QStringLiteral("Item Priority <itemPriorityMenu>"),
                               QStringLiteral("Item Type <itemTypeMenu>"),
                               QStringLiteral("Color Marker <colormenu>"),
                               QStringLiteral("Set Duration <itemDurationMenu>"),
                               QStringLiteral("Set Progress <itemProgressMenu>")};

// Appends the parts element by element into one flat list, so kSubmenus can be spliced between the
// entries that come before and after it. An empty part adds nothing.
QStringList lines(std::initializer_list<QStringList> parts)
{
    QStringList all;
    for (const QStringList &part : parts)
        all += part;
    return all;
}

// findChild() searches recursively, so a nested menu such as nextReviewPlus2DaysMenu is found
// straight from the top menu. The result is null when no menu has that object name, and most
// callers use it unchecked, so a renamed submenu shows up as a crash rather than a failed
// comparison.
QMenu *submenu(QMenu *menu, const QString &name)
{
    return menu->findChild<QMenu *>(name);
}

// Builds a wall-clock time in the zone the test runs in. ViewClock is frozen with a UTC time, so
// callers that freeze at a local hour convert with toUTC(). The expected values stay local and
// hold in whatever zone is set.
QDateTime localAt(const QDate &date, int hour, int minute = 0)
{
    return QDateTime(date, QTime(hour, minute), Qt::LocalTime);
}

// The list that holds T1 and T2. It is also the project uid that "Go to Project" has to report for
// T1.
const QString kTaskList = QStringLiteral("P1");

} // namespace

// Tests that use a MenuTest follow one order: prepare the database rows, choose the list, select
// rows, then ask for the menu. The marks and entries reflect the selection at the moment the menu
// is built, so a changed selection needs a new menu.
class TestTaskContextMenu : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every test function and every data row, so settings
    // written by one row don't reach the next.
    void init() { clearSettings(); }
    // A failed QCOMPARE or QVERIFY returns from the test at once. Releasing the clock here rather
    // than at the end of each test keeps a frozen time from leaking into the next one.
    void cleanup() { ViewClock::release(); }

    void menuOffersWhatTheListAndSelectionAllow_data()
    {
        // The target is the task under the pointer, with an empty string for a press on empty
        // space. It is set apart from the selected rows because the two can differ, and the menu
        // depends on both.
        QTest::addColumn<QString>("list");
        QTest::addColumn<ListKind>("loadflag");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("expected");

        // The full menu of one writable row. Two data rows share it, which pins that a perspective
        // offers a writable task exactly what its own project list offers.
        const QStringList single = lines({{"Edit", "Task Inspector", "Note Editor", "-"}, kSubmenus,
                                          {"Add Attachment...", "-", "Go to Project", "-", "Convert to Project...",
                                           "-", "Add Action", "-", "Delete"}});
        QTest::newRow("read-only joined project, one row")
            << "J" << ListKind::SharedProject << "J1" << QStringList{"J1"}
            << QStringList{"Task Inspector", "Note Editor"};
        QTest::newRow("read-only joined project, two rows")
            << "J" << ListKind::SharedProject << "J1" << QStringList{"J1", "J2"} << QStringList{"Task Inspector"};
        // With no row to act on, the entries for editing and deleting are left out, but a new
        // action can still be added.
        QTest::newRow("empty space, nothing selected") << kTaskList << ListKind::Project << "" << QStringList()
                                                       << QStringList{"Task Inspector", "-", "Add Action"};
        // The press hits no task here, yet "Edit" and "Note Editor" appear because T1 is selected:
        // these two follow the selection, not the target.
        QTest::newRow("empty space, one row selected")
            << kTaskList << ListKind::Project << "" << QStringList{"T1"}
            << QStringList{"Edit", "Task Inspector", "Note Editor", "-", "Add Action"};
        QTest::newRow("one row") << kTaskList << ListKind::Project << "T1" << QStringList{"T1"} << single;
        // Entries that need one definite task, such as "Edit", "Note Editor" and "Go to Project",
        // drop out with two rows, while the value submenus and "Delete" stay because they apply to
        // a whole selection.
        QTest::newRow("two rows") << kTaskList << ListKind::Project << "T1" << QStringList{"T1", "T2"}
                                  << lines({{"Task Inspector", "-"}, kSubmenus, {"-", "Add Action", "-", "Delete"}});
        // List and load flag are the same as in the writable row below, so the shorter menu can
        // come from nothing but the task J1 itself. A check of the list's kind alone would offer
        // the full menu here.
        QTest::newRow("a perspective's row of a read-only project")
            << SpecialLists::InternalReviewEverything << ListKind::Project << "J1" << QStringList{"J1"}
            << QStringList{"Task Inspector", "Note Editor"};
        QTest::newRow("a perspective's writable row")
            << SpecialLists::InternalReviewEverything << ListKind::Project << "T1" << QStringList{"T1"} << single;
    }

    void menuOffersWhatTheListAndSelectionAllow()
    {
        QFETCH(QString, list);
        QFETCH(ListKind, loadflag);
        QFETCH(QString, target);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, expected);
        MenuTest t;
        t.choose(list, loadflag);
        t.select(selected);
        MenuPtr menu = t.menuFor(target);
        QCOMPARE(ScriptedMenuPresenter::composition(menu.get()), expected);
        // A parentless menu has the returned MenuPtr as its owner. With a QObject parent as well,
        // the menu could be deleted from two sides.
        QVERIFY(!menu->parent());
    }

    void reviewSubmenusAndTheirEntries()
    {
        // 4 March 2026 is a Wednesday, which makes the entries for two and three days ahead read
        // Friday and Saturday. The titles below depend on this date.
        ViewClock::freezeAt(localAt(QDate(2026, 3, 4), 9, 10).toUTC());
        MenuTest t;
        t.choose(kTaskList);
        t.select({"T1"});
        MenuPtr menu = t.menuFor("T1");
        QMenu *review = submenu(menu.get(), "nextReviewMenu");
        QVERIFY(review);
        QCOMPARE(ScriptedMenuPresenter::composition(review),
                 QStringList({"Today <nextReviewTodayMenu>", "Tomorrow <nextReviewTomorrowMenu>",
                              "Friday <nextReviewPlus2DaysMenu>", "Saturday <nextReviewPlus3DaysMenu>",
                              "By Days <nextReviewByDaysMenu>", "By Weeks <nextReviewByWeeksMenu>",
                              "By Months <nextReviewByMonthsMenu>", "Someday"}));
        QMenu *plus2 = submenu(menu.get(), "nextReviewPlus2DaysMenu");
        QCOMPARE(ScriptedMenuPresenter::composition(plus2), ContextMenuValues::hourTexts());
        // An hour entry carries "days:hour" as its data, with no leading zero. The hour texts
        // start at midnight, so the position equals the hour: position 9 in the plus-two-days menu
        // holds "2:9".
        QCOMPARE(plus2->actions().at(9)->data().toString(), QStringLiteral("2:9"));
        QCOMPARE(plus2->actions().at(23)->data().toString(), QStringLiteral("2:23"));

        // Dates in the entries follow the user's locale, so the expected texts are formatted
        // through the same default QLocale instead of being written out.
        const QLocale locale;
        const QList<QAction *> days = submenu(menu.get(), "nextReviewByDaysMenu")->actions();
        const QList<QAction *> weeks = submenu(menu.get(), "nextReviewByWeeksMenu")->actions();
        const QList<QAction *> months = submenu(menu.get(), "nextReviewByMonthsMenu")->actions();
        QCOMPARE(days.size(), 14);
        QCOMPARE(weeks.size(), 14);
        QCOMPARE(months.size(), 12);
        const QDate tomorrow(2026, 3, 5);
        // The count has two digits and the unit is singular for one: from 4 March, "+01 Day" names
        // 5 March with its weekday. The week and month entries below carry the date without a
        // weekday.
        QCOMPARE(days.first()->text(), QStringLiteral("+01 Day - %1 %2")
                                           .arg(locale.toString(tomorrow, QStringLiteral("ddd")),
                                                locale.toString(tomorrow, QLocale::ShortFormat)));
        // Ten characters are just enough to cover "+02 Days -", which checks the plural without
        // repeating the locale's date.
        QCOMPARE(days.at(1)->text().left(10), QStringLiteral("+02 Days -"));
        QCOMPARE(weeks.first()->text(),
                 QStringLiteral("+01 Week - %1").arg(locale.toString(QDate(2026, 3, 11), QLocale::ShortFormat)));
        // Twelve months from 4 March 2026 is 4 March 2027, so the last entry also checks that the
        // count crosses the year.
        QCOMPARE(months.last()->text(),
                 QStringLiteral("+12 Months - %1").arg(locale.toString(QDate(2027, 3, 4), QLocale::ShortFormat)));
        // Every entry lives as long as the menu, and no longer.
        for (QAction *action : menu->findChildren<QAction *>())
            QVERIFY(action->parent() == menu.get() || qobject_cast<QMenu *>(action->parent()));
    }

    void hourEntriesGiveTheHourWithZeroMinutes_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("hour");
        // The offset counts days from the frozen day, 4 March 2026, and the expected hour is on
        // the 24-hour clock.
        QTest::addColumn<int>("dayOffset");
        QTest::addColumn<int>("expectedHour");
        QTest::newRow("today 11 PM") << "Today" << "11 PM" << 0 << 23;
        // "12 AM" is hour 0 of the named day, so tomorrow's entry gives 5 March at 00:00 and not
        // the midnight that ends it.
        QTest::newRow("tomorrow 12 AM") << "Tomorrow" << "12 AM" << 1 << 0;
        // The clock stands at 14:35, so 01 AM today has gone by. The entry still gives 4 March at
        // 01:00 and isn't moved on to the next day.
        QTest::newRow("today an hour already past") << "Today" << "01 AM" << 0 << 1;
        QTest::newRow("plus 3 days 09 AM") << "Saturday" << "09 AM" << 3 << 9;
    }

    // Run in UTC and in a half-hour zone: the local hour, zero minutes.
    void hourEntriesGiveTheHourWithZeroMinutes()
    {
        QFETCH(QString, day);
        QFETCH(QString, hour);
        QFETCH(int, dayOffset);
        QFETCH(int, expectedHour);
        const QDate today(2026, 3, 4);
        // The odd minutes matter: were the current minutes carried into the result, 35 would show
        // up where the test expects zero.
        ViewClock::freezeAt(localAt(today, 14, 35).toUTC());
        MenuTest t;
        t.choose(kTaskList);
        t.select({"T1"});
        QSignalSpy asked(&t.proxy(), &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
        MenuPtr menu = t.menuFor("T1");
        // The path goes through the titles the user sees, so day has to match the submenu's name
        // for the frozen date, such as "Saturday" for three days on.
        QVERIFY(MenuTest::pick(menu.get(), {"Set Next Review", day, hour}));
        QCOMPARE(asked.size(), 1);
        const QDateTime expected = localAt(today.addDays(dayOffset), expectedHour);
        // The first first() is the first recorded emission, the second its first argument.
        QCOMPARE(asked.first().first().toDateTime(), expected);
        // The list controller stores it for the selected task.
        QCOMPARE(t.tasks.taskField("T1", "review_dt").toString(), stored(expected));
    }

    // Covers the entries that name a date but no hour. Their day is fixed when the menu is built,
    // while the hour is read from the clock when the entry is triggered.
    void dateEntryKeepsItsDayAndTakesTheClickHour()
    {
        const QDate built(2026, 3, 4);
        ViewClock::freezeAt(localAt(built, 9, 10).toUTC());
        MenuTest t;
        t.choose(kTaskList);
        t.select({"T1"});
        QSignalSpy asked(&t.proxy(), &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
        MenuPtr menu = t.menuFor("T1");
        // Clicked later the same day.
        ViewClock::advance((5 * 60 + 25) * 60 * 1000);
        // Position 2 is the third entry, three weeks on. Built at 09:10 and clicked 5 h 25 min
        // later at 14:35, it gives 25 March at 14:00: the built day plus 21, the hour of the
        // click, and zero minutes.
        QAction *third = submenu(menu.get(), "nextReviewByWeeksMenu")->actions().at(2);
        third->trigger();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toDateTime(), localAt(built.addDays(21), 14));
    }

    void somedayStoresNull()
    {
        MenuTest t;
        // T1 gets a review date first, since a task that starts with null would pass without
        // anything being written. The check before the pick confirms that the date is really
        // there.
        TestDatabase::run(t.tasks.db, "update aiitems set review_dt=? where uid=?", {localDay(1), "T1"});
        t.choose(kTaskList);
        t.select({"T1"});
        MenuPtr menu = t.menuFor("T1");
        QVERIFY(!t.tasks.taskField("T1", "review_dt").isNull());
        QVERIFY(MenuTest::pick(menu.get(), {"Set Next Review", "Someday"}));
        QVERIFY(t.tasks.taskField("T1", "review_dt").isNull());
    }

    void durationEntriesWriteTheirMinutes_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("minutes");
        // The values pair with the duration texts by position, so both lists must keep the same
        // order. They are in minutes: 1440 is one day and 10080 is seven.
        const QStringList minutes = {"10",  "15",  "20",  "30",   "45",   "60",   "90",   "120",
                                     "180", "240", "360", "1440", "2880", "4320", "10080"};
        const QStringList texts = ContextMenuValues::durationTexts();
        // Compared before the loop, so that a text added to the table without a value here ends in
        // a failure instead of an index past the end of minutes.
        QCOMPARE(texts.size(), minutes.size());
        for (int i = 0; i < texts.size(); ++i)
            QTest::newRow(qPrintable(texts.at(i))) << texts.at(i) << minutes.at(i);
    }

    void durationEntriesWriteTheirMinutes()
    {
        QFETCH(QString, entry);
        QFETCH(QString, minutes);
        MenuTest t;
        t.choose(kTaskList);
        t.select({"T1", "T2"});
        QSignalSpy asked(&t.proxy(), &AIActionDockContextMenuProxy::setDurationForSelectionRequested);
        QSignalSpy shown(&t.proxy(), &AIActionDockContextMenuProxy::updateItemDisplay);
        MenuPtr menu = t.menuFor("T1");
        QVERIFY(MenuTest::pick(menu.get(), {"Set Duration", entry}));
        QCOMPARE(t.tasks.taskField("T1", "duration").toString(), minutes);
        QCOMPARE(t.tasks.taskField("T2", "duration").toString(), minutes);
        // Both tasks are written, but the request goes out once for the whole selection, with the
        // minutes as its argument. No updateItemDisplay follows a duration, unlike a progress or a
        // colour, which emit it for the written rows.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toString(), minutes);
        QCOMPARE(shown.size(), 0);
    }

    void progressEntriesWriteTheirPercent_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("percent");
        // Pairs with the progress texts by position, as with the durations. The steps are uneven
        // at both ends, with 5 and 95 beside the tens, so a percent can't be worked out from its
        // position.
        const QList<int> percents = {0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100};
        const QStringList texts = ContextMenuValues::progressTexts();
        QCOMPARE(texts.size(), percents.size());
        for (int i = 0; i < texts.size(); ++i)
            QTest::newRow(qPrintable(texts.at(i))) << texts.at(i) << percents.at(i);
    }

    void progressEntriesWriteTheirPercent()
    {
        QFETCH(QString, entry);
        QFETCH(int, percent);
        MenuTest t;
        // 33 is no entry's value, so each row has to change the field, including the one that
        // writes 0.
        TestDatabase::run(t.tasks.db, "update aiitems set progresspercent=33 where uid=?", {"T1"});
        t.choose(kTaskList);
        t.select({"T1"});
        QSignalSpy asked(&t.proxy(), &AIActionDockContextMenuProxy::setProgressForSelectionRequested);
        QSignalSpy shown(&t.proxy(), &AIActionDockContextMenuProxy::updateItemDisplay);
        MenuPtr menu = t.menuFor("T1");
        QVERIFY(MenuTest::pick(menu.get(), {"Set Progress", entry}));
        QCOMPARE(t.tasks.taskField("T1", "progresspercent").toInt(), percent);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toInt(), percent);
        QCOMPARE(shown.size(), 1);
    }

    // An unknown text gives an empty string for a duration and 0 for progress or colour. For
    // progress, 0 is also the value of the first entry, so a caller can't tell an unknown text
    // from that entry by the result.
    void valueTablesAnswerUnknownTexts()
    {
        QCOMPARE(ContextMenuValues::durationForText("7 min"), QString());
        QCOMPARE(ContextMenuValues::progressForText("7%"), 0);
        QCOMPARE(ContextMenuValues::colorMarkerForText("Teal"), 0);
        QCOMPARE(ContextMenuValues::colorMarkerForText("Magenta"), 7);
        QCOMPARE(ContextMenuValues::hourTexts().size(), 24);
        QCOMPARE(ContextMenuValues::hourTexts().at(12), QStringLiteral("12 PM"));
    }

    void priorityAndFlagMarksOfOneRow_data()
    {
        QTest::addColumn<QVariant>("priority");
        // The field holds two bits: 1 for important and 2 for urgent, so 3 means both. The
        // "Flagged" entry is checked by the important bit.
        QTest::addColumn<int>("flagged");
        QTest::addColumn<QStringList>("selected");
        QTest::addColumn<QStringList>("checkedPriority");
        QTest::addColumn<bool>("flagChecked");
        // An empty string in the priority field counts as Low, so the submenu still has one entry
        // checked.
        QTest::newRow("empty priority reads Low") << QVariant(QStringLiteral("")) << 0 << QStringList{"T1"}
                                                  << QStringList{"Low"} << false;
        QTest::newRow("high, urgent and important") << QVariant(3) << 3 << QStringList{"T1"}
                                                    << QStringList{"High"} << true;
        // Value 2 has the urgent bit alone, so "Flagged" stays unchecked. Testing the field for
        // non-zero would check it.
        QTest::newRow("urgent only") << QVariant(1) << 2 << QStringList{"T1"} << QStringList{"Normal"} << false;
        // T1 has priority 3 and the important bit set, yet nothing is checked, because a mark is
        // shown for a single selected row and not for the row under the pointer.
        QTest::newRow("two rows mark nothing") << QVariant(3) << 1 << QStringList{"T1", "T2"} << QStringList()
                                               << false;
    }

    void priorityAndFlagMarksOfOneRow()
    {
        QFETCH(QVariant, priority);
        QFETCH(int, flagged);
        QFETCH(QStringList, selected);
        QFETCH(QStringList, checkedPriority);
        QFETCH(bool, flagChecked);
        MenuTest t;
        TestDatabase::run(t.tasks.db, "update aiitems set priority=?, flagged=? where uid=?", {priority, flagged, "T1"});
        t.choose(kTaskList);
        t.select(selected);
        MenuPtr menu = t.menuFor("T1");
        QCOMPARE(ScriptedMenuPresenter::checkedEntries(submenu(menu.get(), "itemPriorityMenu")), checkedPriority);
        QCOMPARE(MenuTest::entry(menu.get(), {"Item Type", "Flagged"})->isChecked(), flagChecked);
    }

    void colourEntriesFrameTheCurrentMarkerAndWriteIt()
    {
        MenuTest t;
        TestDatabase::run(t.tasks.db, "update aiitems set consulted=5 where uid in ('T1', 'T2')");
        t.choose(kTaskList);
        t.select({"T1"});
        MenuPtr one = t.menuFor("T1");
        QMenu *colors = submenu(one.get(), "colormenu");
        QCOMPARE(ScriptedMenuPresenter::composition(colors), ContextMenuValues::colorTexts());
        // The position of a colour entry equals its marker value, so with consulted at 5 the entry
        // at position 5 is the framed one. Pixel (3, 3) of the 32-pixel icon lies on the frame
        // when there is one and shows the marker's colour otherwise.
        const QImage framed = colors->actions().at(5)->icon().pixmap(32, 32).toImage();
        const QImage plain = colors->actions().at(4)->icon().pixmap(32, 32).toImage();
        QCOMPARE(framed.pixelColor(3, 3), QColor(Qt::black));
        QCOMPARE(plain.pixelColor(3, 3), QColor("#b2ff33"));
        // Qt can hide menu icons for the whole application. The entry's own setting takes
        // precedence, which keeps the colour samples visible.
        for (QAction *entry : colors->actions())
            QVERIFY(entry->isIconVisibleInMenu());

        // Both tasks hold marker 5, but with two rows selected no entry is framed, even when the
        // rows agree.
        t.select({"T1", "T2"});
        MenuPtr two = t.menuFor("T1");
        const QImage notFramed = submenu(two.get(), "colormenu")->actions().at(5)->icon().pixmap(32, 32).toImage();
        QCOMPARE(notFramed.pixelColor(3, 3), QColor("#56b1ff"));
        QSignalSpy shown(&t.proxy(), &AIActionDockContextMenuProxy::updateItemDisplay);
        QVERIFY(MenuTest::pick(two.get(), {"Color Marker", "Pink"}));
        QCOMPARE(t.tasks.taskField("T1", "consulted").toInt(), 6);
        QCOMPARE(t.tasks.taskField("T2", "consulted").toInt(), 6);
        // One updateItemDisplay for each written row, so two here.
        QCOMPARE(shown.size(), 2);
    }

    // With one row the entry toggles the important bit and leaves the urgent one: 3 becomes 2. The
    // changed row is then reported through updateItemDisplay by its model index.
    void flagToggleOfOneRowKeepsTheUrgentBit()
    {
        MenuTest t;
        TestDatabase::run(t.tasks.db, "update aiitems set flagged=3 where uid=?", {"T1"});
        t.choose(kTaskList);
        t.select({"T1"});
        QSignalSpy shown(&t.proxy(), &AIActionDockContextMenuProxy::updateItemDisplay);
        MenuPtr menu = t.menuFor("T1");
        QVERIFY(MenuTest::pick(menu.get(), {"Item Type", "Flagged"}));
        QCOMPARE(t.tasks.taskField("T1", "flagged").toInt(), 2);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().first().toModelIndex(), t.row("T1"));
    }

    // With several rows the entry sets the important bit instead of toggling it: 0 becomes 1, 2
    // becomes 3, while 1 and 3 stay as they are. Rows with mixed flags therefore all end up
    // flagged.
    void flagOfSeveralRowsKeepsEachUrgentBit_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("none") << 0 << 1;
        QTest::newRow("important") << 1 << 1;
        QTest::newRow("urgent") << 2 << 3;
        QTest::newRow("urgent and important") << 3 << 3;
    }

    void flagOfSeveralRowsKeepsEachUrgentBit()
    {
        QFETCH(int, before);
        QFETCH(int, after);
        MenuTest t;
        TestDatabase::run(t.tasks.db, "update aiitems set flagged=? where uid=?", {before, "T1"});
        // T2 gets a known value of its own, so its result of 1 shows that every selected row is
        // worked out from its own flags, not from those of T1.
        TestDatabase::run(t.tasks.db, "update aiitems set flagged=0 where uid=?", {"T2"});
        t.choose(kTaskList);
        t.select({"T1", "T2"});
        MenuPtr menu = t.menuFor("T1");
        QVERIFY(MenuTest::pick(menu.get(), {"Item Type", "Flagged"}));
        QCOMPARE(t.tasks.taskField("T1", "flagged").toInt(), after);
        QCOMPARE(t.tasks.taskField("T2", "flagged").toInt(), 1);
    }

    void withoutSelectedRowsNothingIsWrittenOrAsked_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::newRow("duration") << QStringList{"Set Duration", "1 day"};
        QTest::newRow("progress") << QStringList{"Set Progress", "50% - Half done"};
        QTest::newRow("colour") << QStringList{"Color Marker", "Red"};
        QTest::newRow("priority") << QStringList{"Item Priority", "High"};
        QTest::newRow("flag") << QStringList{"Item Type", "Flagged"};
    }

    // The menu is asked for over T1 while no row is selected. Its value entries act on the
    // selection and not on the task under the pointer, so picking one must leave T1 alone.
    void withoutSelectedRowsNothingIsWrittenOrAsked()
    {
        QFETCH(QStringList, path);
        MenuTest t;
        t.choose(kTaskList);
        t.select({});
        // The change log grows with each written row, so an unchanged count stands for no write in
        // any table field, without reading the fields one by one.
        const int logged = t.tasks.logRows().size();
        AIActionDockContextMenuProxy &proxy = t.proxy();
        QSignalSpy duration(&proxy, &AIActionDockContextMenuProxy::setDurationForSelectionRequested);
        QSignalSpy progress(&proxy, &AIActionDockContextMenuProxy::setProgressForSelectionRequested);
        QSignalSpy shown(&proxy, &AIActionDockContextMenuProxy::updateItemDisplay);
        MenuPtr menu = t.menuFor("T1");
        QVERIFY(MenuTest::pick(menu.get(), path));
        QCOMPARE(t.tasks.logRows().size(), logged);
        QVERIFY(duration.isEmpty() && progress.isEmpty() && shown.isEmpty());
    }

    // A read-only shared task shown in another list keeps its values; each
    // written row has its own change-log row.
    void selectionWritesSkipReadOnlyRows_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("priority") << QStringList{"Item Priority", "High"} << "priority" << "3";
        QTest::newRow("colour") << QStringList{"Color Marker", "Green"} << "consulted" << "4";
        QTest::newRow("duration") << QStringList{"Set Duration", "2 hours"} << "duration" << "120";
        QTest::newRow("progress") << QStringList{"Set Progress", "100% - Completed"} << "progresspercent" << "100";
        QTest::newRow("flag") << QStringList{"Item Type", "Flagged"} << "flagged" << "1";
        // Someday stores null, which toString() turns into an empty string, so this row can share
        // the string comparison with the others.
        QTest::newRow("review date") << QStringList{"Set Next Review", "Someday"} << "review_dt" << "";
    }

    void selectionWritesSkipReadOnlyRows()
    {
        QFETCH(QStringList, path);
        QFETCH(QString, field);
        QFETCH(QString, value);
        MenuTest t;
        // There is no where clause, so J1 gets a date too. For the "Someday" row this makes a
        // wrong write visible: J1 would go from a date to null.
        TestDatabase::run(t.tasks.db, "update aiitems set review_dt=?", {localDay(2)});
        t.choose(SpecialLists::InternalReviewEverything);
        // If J1 weren't in the list, it couldn't be selected, and the test would pass without
        // trying a read-only row.
        QVERIFY(t.row("J1").isValid());
        // The read-only row sits between two writable ones in the selection, so skipping it must
        // not stop the writes that follow: T3 has to be written as well.
        t.select({"T1", "J1", "T3"});
        const QVariant readOnlyBefore = t.tasks.taskField("J1", field);
        const QStringList logged = t.tasks.logRows();
        MenuPtr menu = t.menuFor("T1");
        QVERIFY(MenuTest::pick(menu.get(), path));
        QCOMPARE(t.tasks.taskField("T1", field).toString(), value);
        QCOMPARE(t.tasks.taskField("T3", field).toString(), value);
        QCOMPARE(t.tasks.taskField("J1", field), readOnlyBefore);
        // mid() drops the entries that were there before the pick. What remains is one log row for
        // each written task, in selection order, and none for J1.
        QCOMPARE(t.tasks.logRows().mid(logged.size()),
                 QStringList({"UPDATE|aiitems|T1", "UPDATE|aiitems|T3"}));
    }

    void requestEntriesAskTheirReceivers()
    {
        MenuTest t;
        t.choose(kTaskList);
        t.select({"T1"});
        AIActionDockContextMenuProxy &proxy = t.proxy();
        QSignalSpy note(&proxy, &AIActionDockContextMenuProxy::showCommentInspectorRequested);
        QSignalSpy project(&proxy, &AIActionDockContextMenuProxy::goToProjectRequested);
        QSignalSpy convert(&proxy, &AIActionDockContextMenuProxy::convertItemToProjectRequested);
        QSignalSpy attach(&proxy, &AIActionDockContextMenuProxy::addAttachmentToSelection);
        QSignalSpy inspector(&proxy, &AIActionDockContextMenuProxy::showTaskInspectorRequested);
        MenuPtr menu = t.menuFor("T1");
        // One menu serves all five picks. The entries hand their work to receivers by signal: the
        // note and convert requests carry the task's uid, the project request the uid of the
        // project that holds it.
        for (const char *entry : {"Note Editor", "Go to Project", "Convert to Project...", "Add Attachment...",
                                  "Task Inspector"})
            QVERIFY(MenuTest::pick(menu.get(), {entry}));
        QCOMPARE(note.first().first().toString(), QStringLiteral("T1"));
        QCOMPARE(project.first().first().toString(), QStringLiteral("P1"));
        QCOMPARE(convert.first().first().toString(), QStringLiteral("T1"));
        QCOMPARE(attach.size(), 1);
        QCOMPARE(inspector.size(), 1);
    }

    // The request for a new action comes 10 ms after the click, measured on ViewClock. With the
    // clock frozen the boundary is exact: nothing after 0 or 9 ms, one request at 10.
    void addEntryWaitsForTheMenuToClose()
    {
        ViewClock::freezeAt(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
        MenuTest t;
        t.choose(kTaskList);
        QSignalSpy added(&t.proxy(), &AIActionDockContextMenuProxy::newItemAsAction);
        MenuPtr menu = t.menuFor("");
        QVERIFY(MenuTest::pick(menu.get(), {"Add Action"}));
        QCOMPARE(added.size(), 0);
        ViewClock::advance(9);
        QCOMPARE(added.size(), 0);
        ViewClock::advance(1);
        QCOMPARE(added.size(), 1);
    }

    void saveAttachmentsWhenAnySelectedRowHasOne()
    {
        MenuTest t;
        // The attachment belongs to T2 while the menu is opened over T1, so the entry can appear
        // only if the whole selection is looked at.
        t.tasks.insert("aiattachments", {{"uid", "A1"}, {"itemuid", "T2"}, {"link", "https://example.org"},
                                         {"att_type", "URL"}});
        t.choose(kTaskList);
        t.select({"T1", "T2"});
        QSignalSpy save(&t.proxy(), &AIActionDockContextMenuProxy::saveAttachmentsForSelectionRequested);
        MenuPtr menu = t.menuFor("T1");
        const QStringList entries = ScriptedMenuPresenter::composition(menu.get());
        // Takes the entry together with the one before it, to check that a separator sets it off.
        QCOMPARE(entries.mid(entries.indexOf("Save Attachments...") - 1, 2),
                 QStringList({"-", "Save Attachments..."}));
        QVERIFY(MenuTest::pick(menu.get(), {"Save Attachments..."}));
        QCOMPARE(save.size(), 1);
        t.select({"T1"});
        QVERIFY(!ScriptedMenuPresenter::composition(t.menuFor("T1").get()).contains("Save Attachments..."));
    }

    // A sync or reload inside the menu's loop replaced and released the
    // model: the menu's entries do nothing.
    void entriesOfAReleasedModelDoNothing()
    {
        MenuTest t;
        t.choose(kTaskList);
        t.select({"T1"});
        MenuPtr menu = t.menuFor("T1");
        // A QPointer turns null when its object is destroyed, which lets the test see that the
        // model is really gone before it picks anything.
        QPointer<ActionModel> shown = t.list->model();
        t.choose("P2");
        // Objects released with deleteLater() live until their deferred delete event is handled.
        // No event loop runs here, so the event is delivered by hand; otherwise the entries would
        // still meet a living model.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);
        // Taken after the switch to the other list, so anything logged up to then doesn't count
        // against the entries.
        const QStringList logged = t.tasks.logRows();
        AIActionDockContextMenuProxy &proxy = t.proxy();
        QSignalSpy review(&proxy, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
        QSignalSpy deleted(&proxy, &AIActionDockContextMenuProxy::delSelectedItemRequested);
        QSignalSpy project(&proxy, &AIActionDockContextMenuProxy::goToProjectRequested);
        QSignalSpy shownRows(&proxy, &AIActionDockContextMenuProxy::updateItemDisplay);
        // The paths cover both kinds of entry, those that write fields and those that emit a
        // request. Each has to notice by itself that the model it was built for is gone.
        for (const QStringList &path : QList<QStringList>{{"Item Priority", "High"},
                                                          {"Item Type", "Flagged"},
                                                          {"Set Duration", "1 day"},
                                                          {"Set Next Review", "Someday"},
                                                          {"Set Next Review", "Today", "09 AM"},
                                                          {"Go to Project"},
                                                          {"Delete"}})
            QVERIFY(MenuTest::pick(menu.get(), path));
        QCOMPARE(t.tasks.logRows(), logged);
        QVERIFY(review.isEmpty() && deleted.isEmpty() && project.isEmpty() && shownRows.isEmpty());
    }

    void slotsBeforeAnyMenuDoNothing()
    {
        // This proxy stands alone and has never been given a model or a selection, so each slot
        // has to cope with having neither.
        AIActionDockContextMenuProxy proxy;
        QSignalSpy review(&proxy, &AIActionDockContextMenuProxy::setReviewDateForSelectionRequested);
        QSignalSpy duration(&proxy, &AIActionDockContextMenuProxy::setDurationForSelectionRequested);
        QSignalSpy shown(&proxy, &AIActionDockContextMenuProxy::updateItemDisplay);
        QSignalSpy note(&proxy, &AIActionDockContextMenuProxy::showCommentInspectorRequested);
        // The text is a valid duration and the data a valid "days:hour" pair. The duration and
        // hour slots therefore can't stop merely because the entry is unreadable; it is the absent
        // menu that must stop them.
        QAction entry(QStringLiteral("1 day"));
        entry.setData(QStringLiteral("1:9"));
        proxy.selectionSetFieldToValue("priority", 3);
        proxy.selectedItemToggleFlagging();
        proxy.durationSelected(&entry);
        proxy.progressSelected(&entry);
        proxy.colorMarkerSelected(&entry);
        proxy.clickedReviewSegmentRescheduleToHourMenu(&entry);
        proxy.clickedReviewSegmentRescheduleToSomeday();
        proxy.showCommentInspector();
        proxy.gotoSelectedItemsProject();
        proxy.convertSelectedItemToProject();
        QVERIFY(review.isEmpty() && duration.isEmpty() && shown.isEmpty() && note.isEmpty());
    }

    // The scene controller keeps each menu while it shows and deletes it
    // once it closes, so menus do not pile up.
    void closedMenusLeaveNothingBehind()
    {
        // The menu is shown 1 ms after the request on ViewClock. With the clock frozen, the test
        // can look at the menu while it waits and then show it with advance(1).
        ViewClock::freezeAt(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
        MenuTest t;
        t.choose(kTaskList);
        t.select({"T1"});
        QCursor::setPos(QPoint(321, 654));
        QList<QPointer<QObject>> made;
        for (int i = 0; i < 1000; ++i) {
            // Odd rounds open over T1 and even rounds over no task, so both forms of the menu are
            // built and released.
            t.scene().showContextMenu(10, 20, 5, 6, i % 2 ? t.row("T1") : QModelIndex());
            QMenu *menu = t.scene().contextMenu();
            QVERIFY(menu);
            made << menu;
            // The entries are tracked along with their menu, since an action left with another
            // parent would outlive it.
            for (QAction *action : menu->findChildren<QAction *>())
                made << action;
            ViewClock::advance(1);
            QVERIFY(!t.scene().contextMenu());
        }
        QCOMPARE(t.presenter->shownMenus.size(), 1000);
        // At the pointer, whatever the press point the document passes.
        QCOMPARE(t.presenter->positions.last(), QPoint(321, 654));
        // Closed menus are released through deferred deletion, so they are still in memory until
        // these events are delivered.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const QPointer<QObject> &object : made)
            QVERIFY(!object);
        // Looks through all widgets of the application, which also catches a menu that was never
        // seen through contextMenu().
        for (QWidget *widget : QApplication::allWidgets())
            QVERIFY(!qobject_cast<QMenu *>(widget));
    }

    void onlyTheLastOfTwoQuickRequestsShows()
    {
        ViewClock::freezeAt(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
        MenuTest t;
        t.choose(kTaskList);
        t.select({"T1"});
        t.scene().showContextMenu(1, 1, 0, 0, t.row("T1"));
        // The first menu exists but is still waiting to be shown. The second request has to cancel
        // that showing and release the menu, so that one menu appears and not two.
        QPointer<QMenu> first = t.scene().contextMenu();
        t.scene().showContextMenu(1, 1, 0, 0);
        ViewClock::advance(1);
        QCOMPARE(t.presenter->shownMenus.size(), 1);
        // These are the entries for empty space with one row selected, which identifies the shown
        // menu as that of the second request, made without a task.
        QCOMPARE(t.presenter->shownMenus.first(), QStringList({"Edit", "Task Inspector", "Note Editor", "-",
                                                                "Add Action"}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
    }

    // The dashboard has no task menu; a press on the background asks for
    // the menu of no task, at once or deferred.
    void dashboardRefusesAndBackgroundGivesNoTask()
    {
        ViewClock::freezeAt(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
        MenuTest t;
        t.choose(SpecialLists::InternalProjectDashboard, ListKind::Project);
        t.scene().showContextMenu(1, 1, 0, 0, t.row("T1"));
        QVERIFY(!t.scene().contextMenu());
        // Moves past the 1 ms delay, so a menu that was merely waiting would have been shown by
        // now.
        ViewClock::advance(1);
        QVERIFY(t.presenter->shownMenus.isEmpty());

        t.choose(kTaskList);
        t.select({});
        const QStringList emptyArea{"Task Inspector", "-", "Add Action"};
        t.scene().showContextMenu(3, 4, 0, 0);
        ViewClock::advance(1);
        QCOMPARE(t.presenter->shownMenus.size(), 1);
        QCOMPARE(t.presenter->shownMenus.last(), emptyArea);
        // The presenter takes its scripted choice from this queue, so the choice must be there
        // before the menu opens.
        t.presenter->choices.enqueue({"Add Action"});
        // This overload shows the menu at once and returns the chosen entry, with no need to
        // advance the clock. The entry belongs to its menu, so its text is read right away, before
        // any deferred deletion is handled.
        QAction *chosen = t.scene().showContextMenu(QPoint(-50, -50));
        QVERIFY(chosen);
        QCOMPARE(chosen->text(), QStringLiteral("Add Action"));
        QCOMPARE(t.presenter->shownMenus.last(), emptyArea);
        // The action wheel's menu opens at the screen's origin.
        t.scene().showContextMenu(QPoint(-50, -50), true);
        QCOMPARE(t.presenter->positions.last(), QPoint(0, 0));
        // One deferred menu, one shown at once and one for the wheel. The dashboard's request adds
        // none.
        QCOMPARE(t.presenter->shownMenus.size(), 3);
        QVERIFY(!t.scene().contextMenu());
    }

    // The scripted click through the scene controller's own path.
    void entryChosenInTheShownMenuWrites()
    {
        ViewClock::freezeAt(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
        MenuTest t;
        t.choose(kTaskList);
        t.select({"T2"});
        // Queued before the request, because the presenter picks the entry while the menu is being
        // shown, in advance(1) below. "Medium" writes priority 2.
        t.presenter->choices.enqueue({"Item Priority", "Medium"});
        t.scene().showContextMenu(1, 1, 0, 0, t.row("T2"));
        ViewClock::advance(1);
        QCOMPARE(t.tasks.taskField("T2", "priority").toInt(), 2);
    }

    void reviewSegments_data()
    {
        QTest::addColumn<int>("segment");
        QTest::addColumn<QDateTime>("expected");
        // Written out instead of read from the clock, since the data function runs before the test
        // freezes it. It has to match the time frozen in reviewSegments().
        const QDateTime now = localAt(QDate(2026, 1, 31), 10, 20);
        QTest::newRow("now") << 0 << now;
        QTest::newRow("tomorrow") << 1 << now.addDays(1);
        QTest::newRow("3 days") << 3 << now.addDays(3);
        QTest::newRow("a week") << 4 << now.addDays(7);
        QTest::newRow("two weeks") << 5 << now.addDays(14);
        // 31 January plus one month has no 31st to land on, so the day is cut back to the last of
        // the month, 28 February in 2026. Adding 30 days would give 2 March instead. The time of
        // 10:20 is kept, unlike in the hour entries, which zero the minutes.
        QTest::newRow("a month, end of month") << 6 << localAt(QDate(2026, 2, 28), 10, 20);
        // A number without a segment gives an invalid QDateTime, which compares equal to a
        // default-constructed one.
        QTest::newRow("unknown") << 7 << QDateTime();
    }

    void reviewSegments()
    {
        QFETCH(int, segment);
        QFETCH(QDateTime, expected);
        ViewClock::freezeAt(localAt(QDate(2026, 1, 31), 10, 20).toUTC());
        // The function is static and depends on its argument and the clock alone, so no list,
        // selection or menu is set up here.
        QCOMPARE(AIActionDockContextMenuProxy::reviewDTSForSegment(segment), expected);
    }
};

// Menus are widgets and need the QApplication that QTEST_MAIN creates before the tests run. The
// moc include has to follow because the class with Q_OBJECT is defined in this .cpp and not in a
// header.
QTEST_MAIN(TestTaskContextMenu)
#include "tst_taskcontextmenu.moc"
