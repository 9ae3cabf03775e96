// Drops on the task list and on the date and duration bars, with crafted
// drag data: the first matching format wins, rows, moves and links land
// where the drop says, and bar drops reschedule with one undo record per
// task and leave read-only and unknown tasks alone.

#include "data/db/sqltransaction.h"
#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "integration/kdintegrationservices.h"
#include "integration/kdwinsupport.h"
#include "platform/fixturecalendargateway.h"
#include "platform/scripteddialogservice.h"
#include "tests/data/recordingdispatcher.h"
#include "tests/integration/importfixture.h"
#include "tests/views/dock/addingfixture.h"
#include "views/dock/taskdragdata.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
// Built-in lists are chosen by these fixed uids the way a project is by its own: choose() takes
// either kind, and currentProjectUID() then returns the same text.
const QString kNextSteps = QStringLiteral("INTERNAL REVIEW NEXT STEPS");
const QString kDuration = QStringLiteral("INTERNAL REVIEW DURATION");
// One format name for each kind of drag. In kContextFormat and kTaskFormat the payload is the uid
// itself, while the notes format only marks the drag and the task's name comes from the text
// beside it.
const QString kContextFormat = QStringLiteral("vantorelle/aicontexts_uid");
const QString kTaskFormat = QStringLiteral("vantorelle/aiitems_id");
const QString kNotesFormat = QStringLiteral("vantorelle/aicalendar_entry_notes");

using Formats = QList<QPair<QString, QByteArray>>;

// The payloads are a single byte because the drop handling takes subject and body from the
// selection in the calendar gateway. Only the presence of these format names matters.
Formats outlookFormats()
{
    Formats formats;
    for (const char *name : {"RenPrivateSourceFolder", "RenPrivateMessages", "RenPrivateItem", "FileGroupDescriptor",
                             "FileGroupDescriptorW", "FileContents", "Object Descriptor"})
        formats << qMakePair(QString::fromLatin1(name), QByteArray("x"));
    return formats;
}

// Builds a multi-task drag, with a count that may disagree with the uids carried. {"A", "B"} gives
// kd-action, kd-uidcount "2", kd-uid-0 "A" and kd-uid-1 "B". An empty count stands for the real
// number, so this helper can't write an empty kd-uidcount.
Formats multiTask(const QStringList &uids, const QByteArray &count = QByteArray())
{
    // These two entries always come first, so kd-uid-i sits at list position i + 2. Tests that
    // remove an entry by position rely on it.
    Formats formats{{"kd-action", "move"}, {"kd-uidcount", count.isEmpty() ? QByteArray::number(uids.size()) : count}};
    for (int i = 0; i < uids.size(); ++i)
        formats << qMakePair(QStringLiteral("kd-uid-%1").arg(i), uids.at(i).toUtf8());
    return formats;
}



// Counts the tasks of all projects, so a task that lands in the wrong project changes the number
// too.
int taskCount(ListControllerTest &t)
{
    return t.tasks.count(QStringLiteral("select count(*) from aiitems"));
}

// The middle of the row's node, in map coordinates.
QPoint middleOf(QQuickItem *node)
{
    return QPoint(int(node->x() + node->width() / 2), int(node->y() + node->height() / 2));
}

// Low in the row: the drop goes below it, as its subtask.
QPoint lowIn(QQuickItem *node)
{
    return QPoint(int(node->x() + node->width() / 2), int(node->y() + node->height() * 0.9));
}

// Starts accepted with a link action, so a slot that leaves it alone shows.
std::unique_ptr<QDropEvent> untouchedDrop(const QMimeData *mime)
{
    // The event holds only a pointer to the mime data and doesn't own it, so the caller must keep
    // the data alive for as long as the event is used.
    auto event = dropAt(mime);
    event->setDropAction(Qt::LinkAction);
    event->accept();
    return event;
}

// Subject and body are both encoded, so the expected "Grüße" and the two-line note appear only if
// both are decoded. The =0D=0A in the body becomes a real line break, and the line end after
// "morgen." stays, which gives "Hallo Anna,\r\nbis morgen.\r\n".
const char *const kGreetingMail = "Subject: =?UTF-8?Q?Gr=C3=BC=C3=9Fe?=\r\n"
                                  "Content-Type: text/plain; charset=utf-8\r\n"
                                  "Content-Transfer-Encoding: quoted-printable\r\n"
                                  "\r\n"
                                  "Hallo Anna,=0D=0Abis morgen.\r\n";

// Carries the same message as plain text and as HTML. The expected note for it is empty: neither
// part is taken as the comment, though the subject still names the task.
const char *const kAlternativeMail = "Subject: Both kinds\r\n"
                                     "Content-Type: multipart/alternative; boundary=b\r\n"
                                     "\r\n"
                                     "--b\r\nContent-Type: text/plain\r\n\r\nplain\r\n"
                                     "--b\r\nContent-Type: text/html\r\n\r\n<p>html</p>\r\n"
                                     "--b--\r\n";

// The program's reader of dropped addresses, for one test.
struct DropReader
{
    // The reader is installed for the lifetime of this object, so it has to be declared before the
    // drop is made. The destructor also runs when a failed check returns early, and so the next
    // test starts without a reader.
    DropReader() { DropImporter::setInstance(new KDIntegrationServices); }
    ~DropReader() { DropImporter::setInstance(nullptr); }
};

// The greeting mail in a folder of its own, read as the program reads drops.
struct GreetingDrop
{
    // The order of these members matters: they are initialised from top to bottom, path needs dir,
    // and written needs path. They go in reverse, so the folder is removed while the reader is
    // still installed. A test has to check written before it trusts the file.
    DropReader reader;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("greeting.eml"));
    bool written = ImportFixture::writeFile(path, kGreetingMail);
};

// The drop's address: the file's own, in capitals, by text, or a web one.
QUrl dropAddress(const QString &form, const QString &path)
{
    if (form == QLatin1String("capitals"))
        return QUrl(QStringLiteral("FILE://") + path);
    if (form == QLatin1String("web"))
        return QUrl(QStringLiteral("https://example.org/letters/old.eml"));
    // Both "local" and "readonly" end here, because a file's permissions don't change its address.
    return QUrl::fromLocalFile(path);
}

}

// Tests that need real row items, to aim at a row or to see whether it survives, use
// StagedListTest and check loadError first; the others use ListControllerTest. EmittedSignals is
// created after the list is chosen, so its lines hold what the drop caused and not what choosing
// the list caused. A slot ending in _data feeds the rows of the slot with the same name.
class TestListControllerDrops : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again for each of its data rows, so rows
    // don't share dialogs.
    void init()
    {
        clearSettings();
        // The pointer is kept as well as installed, so that tests can read shownMessages. As the
        // service is new for each run, a size of 1 means one message from that drop.
        DialogService::setInstance(m_dialogs = new ScriptedDialogService);
    }
    // Runs after a failed check too. The Outlook tests install a gateway and leave it to this
    // method to take it away again.
    void cleanup()
    {
        DialogService::setInstance(nullptr);
        CalendarGateway::setInstance(nullptr);
    }

    // --- the drag data reader ---

    void hugeCountReadsOnlyTheEntriesCarried()
    {
        // The count fits a 32-bit int, whose largest value is 2147483647, so it is a valid number
        // and not one refused for overflow. The reader has to be bound by the entries carried and
        // not loop up to the count.
        const auto mime = dragData(multiTask({"A", "B"}, "2000000000"));
        QCOMPARE(TaskDragData::multiTaskUIDs(mime.get()), (QStringList{"A", "B"}));
        // A count that isn't a number means no selection at all, even though kd-uid-0 is present.
        const auto words = dragData(multiTask({"A"}, "many"));
        QCOMPARE(TaskDragData::multiTaskUIDs(words.get()), QStringList());
        // A missing index is skipped and doesn't end the reading: the count still says 3, so C at
        // index 2 is found after the gap.
        Formats gap = multiTask({"A", "B", "C"});
        gap.removeAt(3);  // kd-uid-1
        const auto holed = dragData(gap);
        QCOMPARE(TaskDragData::multiTaskUIDs(holed.get()), (QStringList{"A", "C"}));
    }

    // The drop targets' format table of a dragged selection, as another
    // program may write it: the dock moves the tasks the targets read, in
    // their order, and no other.
    void aSelectionMovesTheTasksTheDropTargetsRead_data()
    {
        // The formats come as a map, which sorts its keys as text. The order in which a row lists
        // them is therefore not the order in which the drag carries them.
        QTest::addColumn<QVariantMap>("formats");
        QTest::addColumn<QStringList>("uids");
        // Writes size entries but takes the count as separate text, so the two can differ. Entry
        // kd-uid-7 holds "U7".
        const auto selection = [](int size, const QString &count) {
            QVariantMap formats{{"kd-uidcount", count}};
            for (int i = 0; i < size; ++i)
                formats.insert(QStringLiteral("kd-uid-%1").arg(i), QStringLiteral("U%1").arg(i));
            return formats;
        };
        // The expected result of the last row: indexes 0 to 1199. The other 300 tasks are carried
        // and exist, but lie beyond the count and must stay where they are.
        QStringList first1200;
        for (int i = 0; i < 1200; ++i)
            first1200 << QStringLiteral("U%1").arg(i);
        QTest::newRow("selection with a gap")
            << QVariantMap{{"kd-uidcount", "3"}, {"kd-uid-0", "A"}, {"kd-uid-2", "C"}} << QStringList{"A", "C"};
        // As text, kd-uid-10 sorts before kd-uid-2 and kd-uid-9. The expected C, J, K is the order
        // of the numbers 2, 9, 10, so the reader must compare indexes as numbers.
        QTest::newRow("selection past nine")
            << QVariantMap{{"kd-uidcount", "12"}, {"kd-uid-10", "K"}, {"kd-uid-9", "J"}, {"kd-uid-2", "C"}}
            << QStringList{"C", "J", "K"};
        // Here and in the next two rows, a count that gives no positive number moves nothing,
        // although a valid kd-uid-0 is carried.
        QTest::newRow("count abc") << QVariantMap{{"kd-uidcount", "abc"}, {"kd-uid-0", "A"}} << QStringList();
        QTest::newRow("count 0") << QVariantMap{{"kd-uidcount", "0"}, {"kd-uid-0", "A"}} << QStringList();
        QTest::newRow("count -2") << QVariantMap{{"kd-uidcount", "-2"}, {"kd-uid-0", "A"}} << QStringList();
        QTest::newRow("count 2000000000")
            << QVariantMap{{"kd-uidcount", "2000000000"}, {"kd-uid-1", "B"}, {"kd-uid-0", "A"}}
            << QStringList{"A", "B"};
        // The leading blank and plus sign are accepted and the text after the digits is dropped,
        // so the count is 2. C at index 2 is outside it and stays.
        QTest::newRow("count read as its leading number")
            << QVariantMap{{"kd-uidcount", " +2 tasks"}, {"kd-uid-0", "A"}, {"kd-uid-1", "B"}, {"kd-uid-2", "C"}}
            << QStringList{"A", "B"};
        QTest::newRow("formats naming no index")
            << QVariantMap{{"kd-uidcount", "20"}, {"kd-uid-01", "X1"}, {"kd-uid-", "X2"}, {"kd-uid-1a", "X3"},
                           {"kd-uid--1", "X4"}, {"kd-uid-+1", "X5"}, {"kd-uid-1.0", "X6"}, {"kd-uid- 1", "X7"},
                           {"KD-UID-1", "X8"}, {QStringLiteral("kd-uid-\u0663"), "X9"}, {"kd-uid-3", "D"}}
            << QStringList{"D"};
        QTest::newRow("1,500 tasks, the first 1,200 counted") << selection(1500, "1200") << first1200;
    }

    // Checks the same expectation at three places: what TaskDragData reads, which tasks change
    // project in the database, and what the undo record lists.
    void aSelectionMovesTheTasksTheDropTargetsRead()
    {
        QFETCH(QVariantMap, formats);
        QFETCH(QStringList, uids);
        ListControllerTest t;
        Formats carried;
        QStringList offered;
        {
            // All the tasks of a row, up to 1,500 of them, are added under one commit. The commit
            // has to succeed before the list is chosen and the drop is made.
            SqlTransaction transaction(t.tasks.db);
            for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
                carried << qMakePair(it.key(), it.value().toString().toUtf8());
                // The prefix is matched without regard to case so that the task named by KD-UID-1
                // exists as well. Each uid carried, readable or not, gets a task in P2, and a
                // wrongly moved one then shows up.
                if (it.key().startsWith(QLatin1String("kd-uid-"), Qt::CaseInsensitive)) {
                    t.tasks.addTask(it.value().toString(), QStringLiteral("P2"));
                    offered << it.value().toString();
                }
            }
            QVERIFY(transaction.commit());
        }
        t.choose("P1");
        // Polls while events are processed, so the test doesn't rely on the list having changed by
        // the time choose() returns.
        QTRY_COMPARE(t.list->model()->currentProjectUID(), QStringLiteral("P1"));
        EmittedSignals emitted(t.list);
        const auto mime = dragData(carried);
        const auto event = dropAt(mime.get());

        // The order is checked here, and again in the undo record below. The database comparison
        // in between looks only at which tasks moved.
        QCOMPARE(TaskDragData::multiTaskUIDs(mime.get()), uids);
        t.list->addNewDropItem(event.get(), true);

        QStringList moved;
        // offered follows the text order of the map's keys, not the drag order, which is why both
        // lists are sorted before they are compared.
        for (const QString &uid : qAsConst(offered)) {
            if (taskField(t, uid, "aiprojects_uid") == QLatin1String("P1"))
                moved << uid;
        }
        QStringList expected = uids;
        moved.sort();
        expected.sort();
        QCOMPARE(moved, expected);
        // With no uid read the drop counts as not handled: the event stays unaccepted and no undo
        // record is sent. Otherwise the whole selection shares a single record, whatever its size.
        QCOMPARE(event->isAccepted(), !uids.isEmpty());
        QCOMPARE(emitted.records.size(), uids.isEmpty() ? 0 : 1);
        if (!uids.isEmpty())
            QCOMPARE(emitted.records.first()->newValue().toStringList(), uids);
    }

    // --- Outlook ---

    void outlookDropAddsOneInformationTaskPerSelectedItem_data()
    {
        // The expected signals in order. The duration perspective has two more lines at the start,
        // as many as there are selected items, and ends with the same three lines as the project.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("project") << "P1" << QStringList{"count(,)", "firstRun", "invalidated"};
        QTest::newRow("duration perspective")
            << kDuration
            << QStringList{"count(,GLOBAL INBOX)", "count(,GLOBAL INBOX)", "count(,)", "firstRun", "invalidated"};
    }

    void outlookDropAddsOneInformationTaskPerSelectedItem()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, lines);
        // The tasks come from this selection and not from the mime data. The second item has an
        // empty body, and must still become a task.
        auto *outlook = new FixtureCalendarGateway;
        outlook->addSelectedItem({"E1", "Invoice", "Please pay"});
        outlook->addSelectedItem({"E2", "Lunch", ""});
        CalendarGateway::setInstance(outlook);
        ListControllerTest t;
        // The Outlook branch needs this object: outlookWithoutWindowsSupportIgnoresTheDrop() makes
        // the same kind of drop without it and gets nothing.
        KDWinSupport winSupport;
        t.list->setWinSupport(&winSupport);
        t.choose(list);
        QTRY_COMPARE(t.list->model()->currentProjectUID(), list);
        EmittedSignals emitted(t.list);
        // The text is there to lose: if it were read as well or instead, a task named "ignored"
        // would exist.
        const auto mime = dragData(outlookFormats() << qMakePair(QString("text/plain"), QByteArray("ignored")));
        const auto event = dropAt(mime.get());

        t.list->addNewDropItem(event.get(), true);

        QVERIFY(event->isAccepted());
        // A copy action tells the drag source that its own items stay, where a move would let it
        // remove them.
        QCOMPARE(event->dropAction(), Qt::CopyAction);
        // value(0) gives an empty string when no such task exists, so a missing task shows as a
        // failed comparison below and not as a read past the end of the list.
        const QString invoice = tasksNamed(t, "Invoice").value(0);
        QCOMPARE(taskField(t, invoice, "task_type"), QStringLiteral("1"));
        QCOMPARE(taskField(t, invoice, "comment"), QStringLiteral("Please pay"));
        // Holds in the duration perspective too: the new task doesn't take a duration from the
        // list it is dropped on.
        QCOMPARE(taskField(t, invoice, "duration"), QString());
        QCOMPARE(tasksNamed(t, "Lunch").size(), 1);
        QVERIFY(tasksNamed(t, "ignored").isEmpty());
        QCOMPARE(emitted.lines(), lines);
    }

    void outlookWithEmptySelectionAcceptsWithoutReload()
    {
        CalendarGateway::setInstance(new FixtureCalendarGateway);
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        KDWinSupport winSupport;
        t.list->setWinSupport(&winSupport);
        t.choose("P1");
        // A QPointer turns null when its item is deleted, so it tells whether the row from before
        // the drop is still the same item.
        const QPointer<QQuickItem> node = t.node("T1");
        QVERIFY(node);
        EmittedSignals emitted(t.list);
        const int before = taskCount(t);
        const auto mime = dragData(outlookFormats());
        const auto event = dropAt(mime.get());

        t.list->addNewDropItem(event.get(), true);

        QVERIFY(event->isAccepted());
        QCOMPARE(taskCount(t), before);
        // These are the lines a drop with items gives on a project, so the signals don't depend on
        // whether a task was added.
        QCOMPARE(emitted.lines(), (QStringList{"count(,)", "firstRun", "invalidated"}));
        // Items released with deleteLater() go only when their deferred delete event is delivered.
        // Delivering it here makes a rebuilt list visible at once: node would be null while
        // t.node("T1") returned the new item.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(t.node("T1"), node.data());
    }

    void outlookWithoutWindowsSupportIgnoresTheDrop()
    {
        auto *outlook = new FixtureCalendarGateway;
        outlook->addSelectedItem({"E1", "Invoice", ""});
        CalendarGateway::setInstance(outlook);
        ListControllerTest t;
        t.choose("P1");
        EmittedSignals emitted(t.list);
        const auto mime = dragData(outlookFormats());
        // Starting out accepted is what makes the next check meaningful, as the drop must actively
        // ignore the event.
        const auto event = untouchedDrop(mime.get());
        t.list->addNewDropItem(event.get(), true);
        QVERIFY(!event->isAccepted());
        QVERIFY(tasksNamed(t, "Invoice").isEmpty());
        QVERIFY(emitted.lines().isEmpty());
        // The support object is looked for before the selection is asked for, so the gateway sees
        // no request.
        QCOMPARE(outlook->requests(), 0);
    }

    void outlookItemsDroppedOnAProject()
    {
        auto *outlook = new FixtureCalendarGateway;
        outlook->addSelectedItem({"E1", "Report", "body"});
        CalendarGateway::setInstance(outlook);
        ListControllerTest t;
        KDWinSupport winSupport;
        t.list->setWinSupport(&winSupport);
        t.choose("P1");
        EmittedSignals emitted(t.list);
        const auto mime = dragData(outlookFormats());
        const auto event = dropAt(mime.get());
        // invokeMethod() finds the slot by name and argument types and returns false if nothing
        // matches, hence the QVERIFY. The list shows P1, but the task goes to P2, the project in
        // the arguments, and is linked to context C1.
        QVERIFY(QMetaObject::invokeMethod(t.list, "addOutlookItemsDroppedOnProject", Q_ARG(QDropEvent *, event.get()),
                                          Q_ARG(QString, "P2"), Q_ARG(QString, QString()), Q_ARG(QString, "C1")));
        const QString uid = tasksNamed(t, "Report").value(0);
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), QStringLiteral("P2"));
        QCOMPARE(taskField(t, uid, "comment"), QStringLiteral("body"));
        QCOMPARE(t.list->model()->getContextUIDListForItemUID(uid, QString()), QStringList{"C1"});
        QCOMPARE(emitted.lines(), (QStringList{"context(P2)", "context(C1)"}));
        // The Mac slot must exist and accept the call, but adds nothing here: there is still one
        // "Report" afterwards.
        QVERIFY(QMetaObject::invokeMethod(t.list, "addMacOutlookItemsDroppedOnProject",
                                          Q_ARG(QDropEvent *, event.get()), Q_ARG(QString, "P2")));
        QCOMPARE(tasksNamed(t, "Report").size(), 1);
    }

    // --- contexts, task rows, calendar notes ---

    void contextDroppedOnATask_data()
    {
        // The modifiers travel as int and are turned back into Qt::KeyboardModifiers where the
        // event is built.
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("role");
        QTest::newRow("plain") << int(Qt::NoModifier) << "";
        // Shift sets the link's type to "R" only when it is held alone; together with Ctrl the
        // link is plain again.
        QTest::newRow("Shift alone: responsible") << int(Qt::ShiftModifier) << "R";
        QTest::newRow("Shift and Ctrl: plain") << int(Qt::ShiftModifier | Qt::ControlModifier) << "";
    }

    void contextDroppedOnATask()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, role);
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addContext("C2", "Errands");
        t.choose("P1");
        QQuickItem *node = t.node("T2");
        QVERIFY(node);
        EmittedSignals emitted(t.list);
        // The context wins over the text that comes with it.
        const auto mime = dragData({{kContextFormat, "C2"}, {"text/plain", "Errands"}});
        const auto event = dropAt(mime.get(), middleOf(node), Qt::KeyboardModifiers(modifiers));

        // The second argument is left out, so the position of the event picks the row, here T2.
        // Drops meant for the list as a whole pass true.
        t.list->addNewDropItem(event.get());

        QVERIFY(event->isAccepted());
        // A link that wasn't written gives an empty list, which differs from a list holding one
        // empty string. The plain rows therefore also prove that the link exists; coalesce makes a
        // null type and an empty one equal.
        QCOMPARE(t.tasks.rows("select coalesce(type,'') from aiitemcontext where itemuid='T2' and contextuid='C2'"),
                 QStringList{role});
        QVERIFY(tasksNamed(t, "Errands").isEmpty());
        QCOMPARE(emitted.lines(), (QStringList{"context(C2)", "firstRun"}));
    }

    void contextWithoutTargetRowChangesNothing()
    {
        ListControllerTest t;
        t.tasks.addContext("C2", "Errands");
        t.choose("P1");
        EmittedSignals emitted(t.list);
        const auto mime = dragData({{kContextFormat, "C2"}});
        const auto event = untouchedDrop(mime.get());
        t.list->addNewDropItem(event.get(), true);
        QCOMPARE(t.tasks.count("select count(*) from aiitemcontext where contextuid='C2'"), 0);
        // firstRun is sent although nothing was linked, so this signal alone doesn't mean that
        // data changed.
        QCOMPARE(emitted.lines(), QStringList{"firstRun"});
    }

    // A single task row is recognised first and then left alone here: no task is added from the
    // notes, text or address, and the event keeps its link action. Trying the later formats after
    // this one would turn a dragged row into a new task.
    void taskRowsAreTheScenesAndWinOverLaterFormats()
    {
        ListControllerTest t;
        t.choose("P1");
        EmittedSignals emitted(t.list);
        const int before = taskCount(t);
        const auto mime = dragData({{kTaskFormat, "T1"}, {kNotesFormat, "x"}, {"text/plain", "Text"}});
        mime->setUrls({QUrl("https://example.org")});
        const auto event = untouchedDrop(mime.get());
        t.list->addNewDropItem(event.get(), true);
        QCOMPARE(taskCount(t), before);
        QCOMPARE(emitted.lines(), QStringList{"firstRun"});
        QCOMPARE(event->dropAction(), Qt::LinkAction);
    }

    void calendarNotesBecomeATask()
    {
        ListControllerTest t;
        t.choose("P1");
        EmittedSignals emitted(t.list);
        // The notes win over the address that comes with them.
        const auto mime = dragData({{kNotesFormat, "entry"}});
        // This text becomes the task's name; the "entry" payload of the notes format doesn't.
        mime->setText(QStringLiteral("Meeting notes"));
        mime->setUrls({QUrl("https://example.org/meeting")});
        const auto event = dropAt(mime.get());
        t.list->addNewDropItem(event.get(), true);
        const QString uid = tasksNamed(t, "Meeting notes").value(0);
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), QStringLiteral("P1"));
        QVERIFY(tasksNamed(t, "https://example.org/meeting").isEmpty());
        QCOMPARE(emitted.lines(), (QStringList{"count(,)", "invalidated", "firstRun"}));
    }

    // --- the program's multi-task drags ---

    void dragWithItsSubtaskMovesOnlyTheParent()
    {
        // T4 is a subtask of T1 and both are dragged, the child first. Moving T4 itself would pull
        // it out from under T1, so only T1 gets a new parent and T4 follows by staying its child.
        // The order in the drag mustn't change this.
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addTask("T4", "P1", {{"super_uid", "T1"}});
        t.choose("P1");
        QQuickItem *target = t.node("T2");
        QVERIFY(target);
        EmittedSignals emitted(t.list);
        // The move wins over the links a drag may carry too.
        const auto mime = dragData(multiTask({"T4", "T1"}));
        mime->setUrls({QUrl("https://example.org")});
        const auto event = dropAt(mime.get(), lowIn(target));

        t.list->addNewDropItem(event.get());

        QVERIFY(event->isAccepted());
        QCOMPARE(taskField(t, "T4", "super_uid"), QStringLiteral("T1"));
        QCOMPARE(taskField(t, "T1", "super_uid"), QStringLiteral("T2"));
        QCOMPARE(emitted.records.size(), 1);
        // The record names the target T2 as its uid. The value lists have one entry because one
        // task moved: the old parent "" as T1 was at the top level, the moved uid T1, and T2 once
        // more in extra.
        const UndoRedoObject *record = emitted.records.first();
        QCOMPARE(record->action(), UndoRecordKind::Parents);
        QCOMPARE(record->uid(), QStringLiteral("T2"));
        QCOMPARE(record->field(), QStringLiteral("super_uid"));
        QCOMPARE(record->oldValue().toStringList(), QStringList{""});
        QCOMPARE(record->newValue().toStringList(), QStringList{"T1"});
        QCOMPARE(record->extra().toStringList(), QStringList{"T2"});
        QCOMPARE(emitted.lines(), (QStringList{"undo(9,T2)", "count(,)", "invalidated", "firstRun"}));
        QVERIFY(tasksNamed(t, "https://example.org").isEmpty());
    }

    // Tasks of another project join the shown project's rows.
    void selectionFromAnotherProjectShowsInTheList()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.choose("P1");
        QVERIFY(t.node("T2"));
        // Makes sure that T3 isn't in the list beforehand, without which its appearance at the end
        // would prove nothing.
        QVERIFY(!t.node("T3"));
        const auto mime = dragData(multiTask({"T3"}));
        const auto event = dropAt(mime.get(), middleOf(t.node("T2")));

        t.list->addNewDropItem(event.get());

        QVERIFY(event->isAccepted());
        QCOMPARE(taskField(t, "T3", "aiprojects_uid"), QStringLiteral("P1"));
        // Polls, since the row may appear only after addNewDropItem() has returned.
        QTRY_VERIFY(t.node("T3"));
    }

    // T1 can't go beneath T4, its own child, as the two would then be each other's ancestors. T2
    // could move there without such a loop, but one impossible task cancels the whole drag.
    void dropOntoItsOwnSubtaskIsCancelled()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addTask("T4", "P1", {{"super_uid", "T1"}});
        t.choose("P1");
        QQuickItem *target = t.node("T4");
        QVERIFY(target);
        // Takes the parent of each task in the table, in a fixed order, so that comparing with the
        // same query later shows any move, T2's included.
        const QStringList before = t.tasks.rows("select uid, coalesce(super_uid,'') from aiitems order by uid");
        EmittedSignals emitted(t.list);
        const auto mime = dragData(multiTask({"T1", "T2"}));
        // Built by hand to start as an accepted move, so that the refusal shows in isAccepted().
        QDropEvent onSubtask(QPointF(middleOf(target)), Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        onSubtask.accept();

        t.list->addNewDropItem(&onSubtask);

        QVERIFY(!onSubtask.isAccepted());
        QCOMPARE(t.tasks.rows("select uid, coalesce(super_uid,'') from aiitems order by uid"), before);
        QVERIFY(emitted.lines().isEmpty());
    }

    // --- links and text ---

    void linkOnTheIndentationOfANestedRowLandsInTheList()
    {
        // T5 lies two levels deep, under T4, which is under T1. The same row is hit at two
        // neighbouring points, and one pixel decides between a new top-level task and a sibling of
        // T5.
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addTask("T4", "P1", {{"super_uid", "T1"}});
        t.tasks.addTask("T5", "P1", {{"super_uid", "T4"}});
        t.choose("P1");
        QQuickItem *node = t.node("T5");
        QVERIFY(node);
        // A row item that reaches over its indentation to the left edge.
        node->setX(0);
        // Gives x = 33, the last point that still counts as indentation; the second drop at x = 34
        // is on the row.
        const int edge = 14 * 2 + 5;
        // In the row's upper half, which by this sort order puts a drop next to it.
        const int y = int(node->y()) + 2;
        // The scene itself finds T5 at this point, so it isn't a miss that sends the link to the
        // list: the controller has to tell the indentation from the row.
        QCOMPARE(t.scene().indexAt(QPoint(edge, y)), t.list->model()->indexForUID("T5"));

        auto mime = dragData({});
        mime->setUrls({QUrl("https://example.org/edge")});
        const auto onEdge = dropAt(mime.get(), QPoint(edge, y));
        t.list->addNewDropItem(onEdge.get());
        QCOMPARE(taskField(t, tasksNamed(t, "https://example.org/edge").value(0), "super_uid"), QString());

        // The first drop added a row, so the item is fetched again, its left edge is moved again
        // and its y is read afresh.
        node = t.node("T5");
        QVERIFY(node);
        node->setX(0);
        mime->setUrls({QUrl("https://example.org/row")});
        const auto onRow = dropAt(mime.get(), QPoint(edge + 1, int(node->y()) + 2));
        t.list->addNewDropItem(onRow.get());
        // In the upper half the new task goes next to T5, and so has the same parent, T4.
        QCOMPARE(taskField(t, tasksNamed(t, "https://example.org/row").value(0), "super_uid"), QStringLiteral("T4"));
    }

    void linkAndTextOnTheList_data()
    {
        QTest::addColumn<bool>("withURL");
        QTest::addColumn<QString>("name");
        // Both rows expect the same name. The address doesn't replace the text as the name and
        // only adds one attachment.
        QTest::newRow("a link, named by the text beside it") << true << "Example site";
        QTest::newRow("text alone") << false << "Example site";
    }

    void linkAndTextOnTheList()
    {
        QFETCH(bool, withURL);
        QFETCH(QString, name);
        ListControllerTest t;
        t.choose("P2");
        EmittedSignals emitted(t.list);
        auto mime = dragData({});
        mime->setText(name);
        if (withURL)
            mime->setUrls({QUrl("https://example.org/site")});
        const auto event = dropAt(mime.get());

        t.list->addNewDropItem(event.get(), true);

        const QString uid = tasksNamed(t, name).value(0);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), QStringLiteral("P2"));
        QCOMPARE(t.list->model()->getAttachmentListForUID(uid, false).size(), withURL ? 1 : 0);
        QCOMPARE(emitted.lines(), (QStringList{"count(,)", "invalidated", "firstRun"}));
    }

    // --- dropped files: mail, cards and others ---

    void droppedFilesAreReadOnlyWhenTheyAreMail_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("links");
        // A default-constructed QByteArray is null, which differs from an empty one. The test
        // writes the file only for content that isn't null, so these rows drop an address with no
        // file behind it.
        const QByteArray missing;
        for (const QString &engine : TestDatabase::engines()) {
            // Puts the engine's name in front of the label to keep the row names unique across
            // engines, and fills the first column, so each row below starts at fileName.
            const auto row = [&engine](const char *label) -> QTestData & {
                return QTest::newRow(qPrintable(engine + QLatin1Char(' ') + QLatin1String(label))) << engine;
            };
            row("a plain-text mail") << "greeting.eml" << QByteArray(kGreetingMail) << "local"
                                     << QString::fromUtf8("MAIL: Grüße") << "Hallo Anna,\r\nbis morgen.\r\n" << 1;
            // With no note to store, this mail is also expected to cause no update after the
            // insert.
            row("an alternative mail gives no note")
                << "both.eml" << QByteArray(kAlternativeMail) << "local" << "MAIL: Both kinds" << "" << 1;
            row("a mail that may only be read") << "readonly.eml" << QByteArray(kGreetingMail) << "readonly"
                                                << QString::fromUtf8("MAIL: Grüße")
                                                << "Hallo Anna,\r\nbis morgen.\r\n" << 1;
            row("scheme and extension in capitals")
                << "CAPS.EML" << QByteArray(kGreetingMail) << "capitals" << QString::fromUtf8("MAIL: Grüße")
                << "Hallo Anna,\r\nbis morgen.\r\n" << 1;
            row("a blank in the name") << "my mail.eml" << QByteArray(kAlternativeMail) << "local"
                                       << "MAIL: Both kinds" << "" << 1;
            // An existing card isn't opened: the task is named after its path, not after Anna, and
            // gets the link.
            row("a card is not read") << "anna.vcf" << QByteArray("BEGIN:VCARD\r\nFN:Anna\r\nEND:VCARD\r\n")
                                      << "local" << "FILE: %path" << "" << 1;
            // A missing file still gives a task but no link. Mail and cards are then named by
            // their file name, other files by address and path.
            row("a missing card") << "gone.vcf" << missing << "local" << "VCF: gone.vcf" << "" << 0;
            row("a missing mail") << "gone.eml" << missing << "local" << "MAIL: gone.eml" << "" << 0;
            // The folder is created only when the row runs, so %url and %path stand in for its
            // address and path and are filled in there.
            row("a missing text file") << "gone.txt" << missing << "local" << "FILE: %url [%path]" << "" << 0;
            // The extension alone isn't enough to make it mail: a web address is kept as a link
            // and named as such.
            row("a web address ending in .eml")
                << "old.eml" << missing << "web" << "WEB: https://example.org/letters/old.eml" << "" << 1;
        }
    }

    void droppedFilesAreReadOnlyWhenTheyAreMail()
    {
        QFETCH(QString, engine);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, content);
        QFETCH(QString, form);
        QFETCH(QString, note);
        QFETCH(int, links);
        DropReader reader;
        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        // Skipped for the rows with a missing file; an empty but existing file would still be
        // written.
        if (!content.isNull())
            QVERIFY(ImportFixture::writeFile(path, content));
        // Comes after the write, because the write permission is gone from here on.
        if (form == QLatin1String("readonly"))
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        const QUrl address = dropAddress(form, path);
        QFETCH(QString, name);
        name.replace(QLatin1String("%url"), address.toString()).replace(QLatin1String("%path"), path);

        ListControllerTest t(engine);
        t.choose("P2");
        RecordingDispatcher cloud;
        t.list->model()->setPrivateCloudSyncController(&cloud);
        // The log is already filled by the fixture, so its length now marks where the rows written
        // by the drop begin.
        const QStringList logBefore = t.tasks.logRows();
        auto mime = dragData({});
        mime->setUrls({address});
        // The event is a temporary that lives until the end of this full statement, and so through
        // the whole call.
        t.list->addNewDropItem(dropAt(mime.get()).get(), true);

        const QStringList uids = tasksNamed(t, name);
        QCOMPARE(uids.size(), 1);
        const QString uid = uids.first();
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), QStringLiteral("P2"));
        QCOMPARE(taskField(t, uid, "comment"), note);
        // An existing file or a web address is the task's link, read or not.
        QCOMPARE(t.list->model()->getAttachmentListForUID(uid, false).size(), links);
        // Each written row has one change-log row and one push-queue row.
        const QStringList log = t.tasks.logRows().mid(logBefore.size());
        QCOMPARE(log.filter(QStringLiteral("INSERT|aiitems|") + uid).size(), 1);
        QCOMPARE(log.filter(QStringLiteral("|aiattachments|")).size(), links);
        // The note is stored by an update after the task's insert, so a mail with a note leaves
        // one UPDATE row and a task without one leaves none.
        QCOMPARE(log.filter(QStringLiteral("UPDATE|aiitems|") + uid).size(), note.isEmpty() ? 0 : 1);
        // The whole queue is compared with the drop's log rows alone, so it also has to be empty
        // before the drop and keep the same order.
        QCOMPARE(t.tasks.queueRows(), log);
        // Reading a mail or linking a file must leave the dropped file at its full length.
        if (!content.isNull())
            QCOMPARE(QFileInfo(path).size(), qint64(content.size()));
    }

    // A drop on a row of a shown list adds its row in place: the rows made
    // before keep their items and move down below it, nothing is rebuilt
    // later, and the model is not read again for the note.
    void dropOnARowAddsItsRowInPlace_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("mail");
        for (const QString &engine : TestDatabase::engines()) {
            QTest::newRow(qPrintable(engine + " link")) << engine << false;
            QTest::newRow(qPrintable(engine + " mail")) << engine << true;
        }
    }

    // Runs with a web link and with a mail, because the mail's note is a second write that could
    // tempt the list into reading everything again.
    void dropOnARowAddsItsRowInPlace()
    {
        QFETCH(QString, engine);
        QFETCH(bool, mail);
        const GreetingDrop greeting;
        QVERIFY(greeting.written);
        StagedListTest t(engine);
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.choose("P1");
        const QList<QPointer<QQuickItem>> before{t.node("T1"), t.node("T2")};
        QVERIFY(before.at(0) && before.at(1));
        // Kept as a number, as the item itself is expected to move.
        const qreal secondY = before.at(1)->y();
        QSignalSpy resets(t.list->model(), &QAbstractItemModel::modelReset);
        auto mime = dragData({});
        mime->setUrls({mail ? QUrl::fromLocalFile(greeting.path) : QUrl("https://example.org/between")});
        QQuickItem *first = before.at(0);
        // Two pixels below the top edge of T1, so the drop falls next to T1 and not beneath it as
        // a subtask.
        t.list->addNewDropItem(dropAt(mime.get(), QPoint(int(first->x() + first->width() / 2), int(first->y()) + 2)).get());

        // The link and the mail get different names, so the new task is found as the one in P1
        // that is neither T1 nor T2.
        const QString uid = t.tasks.rows(QStringLiteral("select uid from aiitems where aiprojects_uid=? and uid not in (?, ?)"),
                                         {"P1", "T1", "T2"})
                                .value(0);
        QVERIFY(!uid.isEmpty());
        QCOMPARE(resets.size(), 0);
        // With no model reset, this shows that the inserted row already carries the stored note.
        // For the link both sides are just expected to agree.
        QCOMPARE(t.list->model()->loadItemByUID(uid).value(ActionModel::CommentColumn).toString(),
                 taskField(t, uid, "comment"));
        QQuickItem *added = t.node(uid);
        QVERIFY(added);
        QCOMPARE(t.scene().currentUID(), uid);
        // The scheduled rebuilds have had their time.
        QTest::qWait(200);
        QCOMPARE(t.scene().scheduledReloads(), 0);
        // Compares the items themselves and not just their uids: a rebuilt list would show the
        // same tasks in new items.
        QCOMPARE(t.node("T1"), before.at(0).data());
        QCOMPARE(t.node("T2"), before.at(1).data());
        QCOMPARE(t.node(uid), added);
        // The three rows stack without overlapping, the second one moved down.
        QList<QQuickItem *> rows{t.node("T1"), t.node("T2"), added};
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        for (int i = 1; i < rows.size(); ++i)
            QVERIFY(rows.at(i)->y() >= rows.at(i - 1)->y() + rows.at(i - 1)->height());
        QVERIFY(before.at(1)->y() > secondY);
    }

    void aRefusedNoteLeavesNoTask_data()
    {
        QTest::addColumn<QString>("engine");
        for (const QString &engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }

    // The task's insert goes through and only the later update with the note fails. The insert
    // must then be undone too, together with its log rows and the link; otherwise a task without
    // its note would stay behind.
    void aRefusedNoteLeavesNoTask()
    {
        QFETCH(QString, engine);
        const GreetingDrop greeting;
        QVERIFY(greeting.written);
        ListControllerTest t(engine);
        t.choose("P2");
        // The pattern matches the decoded note, "Hallo Anna,...", so it stops just this update and
        // not the insert before it.
        QVERIFY(t.tasks.refuseUpdates(QStringLiteral("aiitems"), QStringLiteral("new.comment like 'Hallo%'")));
        const int before = taskCount(t);
        const QStringList logBefore = t.tasks.logRows();
        auto mime = dragData({});
        mime->setUrls({QUrl::fromLocalFile(greeting.path)});
        t.list->addNewDropItem(dropAt(mime.get()).get(), true);
        QCOMPARE(taskCount(t), before);
        QCOMPARE(t.tasks.logRows(), logBefore);
        QCOMPARE(t.tasks.count("select count(*) from aiattachments"), 0);
    }

    void recentlyCompletedHeaderIsNoTarget()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        // A task completed today makes the group and its header appear in P1.
        t.tasks.addTask("T9", "P1", {{"completed_dt", localDay(0)}});
        t.choose("P1");
        const QModelIndex header = t.list->model()->indexForUID(QStringLiteral("INTERNAL RECENTLY COMPLETED"));
        QVERIFY(header.isValid());
        QQuickItem *node = t.scene().nodeForIndex(header);
        QVERIFY(node);
        auto mime = dragData({});
        mime->setText(QStringLiteral("Not in the group"));
        const auto event = dropAt(mime.get(), middleOf(node));

        t.list->addNewDropItem(event.get());

        const QString uid = tasksNamed(t, "Not in the group").value(0);
        QCOMPARE(taskField(t, uid, "aiprojects_uid"), QStringLiteral("P1"));
        // Both indexes are looked up after the drop, because a QModelIndex taken before an insert
        // may no longer point at the same row.
        const QModelIndex row = t.list->model()->indexForUID(uid);
        const QModelIndex headerNow = t.list->model()->indexForUID(QStringLiteral("INTERNAL RECENTLY COMPLETED"));
        // The new task has to be a top-level row above the header. A child of the header would
        // have a valid parent.
        QVERIFY(row.isValid() && !row.parent().isValid());
        QVERIFY(row.row() < headerNow.row());
    }

    // --- the date and duration bars ---

    void dateBarGivesTheSelectedBarsDate_data()
    {
        // Both rows expect the same date: what counts is the bar selected in the scene, not the
        // one the drop names.
        QTest::addColumn<int>("segment");
        QTest::newRow("dropped on the selected bar") << 6;
        QTest::newRow("dropped on another bar") << 2;
    }

    void dateBarGivesTheSelectedBarsDate()
    {
        QFETCH(int, segment);
        ListControllerTest t;
        t.choose(QStringLiteral("INTERNAL REVIEW TOMORROW"));
        QVERIFY(waitForModel(t));
        // The selection gives only the day; the time of the stored date is 9:00.
        const QDateTime date(t.scene().getEndDateTimeForDayPickerSelection().date(), QTime(9, 0));
        EmittedSignals emitted(t.list);
        const auto mime = dragData({{kTaskFormat, "T1"}});
        const auto event = dropAt(mime.get());

        t.list->moveDropItemToDateSegment(event.get(), segment);

        QVERIFY(event->isAccepted());
        QCOMPARE(event->dropAction(), Qt::MoveAction);
        QCOMPARE(taskField(t, "T1", "review_dt"), stored(date));
        QCOMPARE(emitted.lines(), (QStringList{"undo(7,T1)", "dateChanged"}));
        QCOMPARE(emitted.records.first()->field(), QStringLiteral("review_dt"));
        // The task had no review date before, so undoing the drop has to bring back an empty
        // value.
        QCOMPARE(emitted.records.first()->oldValue().toString(), QString());
        QCOMPARE(emitted.records.first()->newValue().toString(), stored(date));
        QVERIFY(t.tasks.logRows().contains("UPDATE|aiitems|T1"));
    }

    // Segment -1 is refused for a single task but works for a selection, as
    // multiTaskBarDropRecordsInDragOrder() shows.
    void negativeSegmentWithoutMultiKeysIsIgnored()
    {
        ListControllerTest t;
        t.choose(kNextSteps);
        QVERIFY(waitForModel(t));
        EmittedSignals emitted(t.list);
        const auto mime = dragData({{kTaskFormat, "T1"}});
        const auto event = untouchedDrop(mime.get());
        t.list->moveDropItemToDateSegment(event.get(), -1);
        QVERIFY(!event->isAccepted());
        QCOMPARE(taskField(t, "T1", "review_dt"), QString());
        QVERIFY(emitted.lines().isEmpty());
    }

    void multiTaskBarDropRecordsInDragOrder()
    {
        ListControllerTest t;
        t.choose(kNextSteps);
        QVERIFY(waitForModel(t));
        // Read before the drop, so the expected value can't be affected by what the drop does to
        // the view.
        const QString date = stored(t.list->dropDateForCurrentView());
        EmittedSignals emitted(t.list);
        const auto mime = dragData(multiTask({"T3", "T1", "T2"}));
        const auto event = dropAt(mime.get());

        t.list->moveDropItemToDateSegment(event.get(), -1);

        QVERIFY(event->isAccepted());
        for (const char *uid : {"T1", "T2", "T3"})
            QCOMPARE(taskField(t, uid, "review_dt"), date);
        // One record per task in the order of the drag, T3 first, and then a single dateChanged
        // for all of them, sent after the last record.
        QCOMPARE(emitted.lines(), (QStringList{"undo(7,T3)", "undo(7,T1)", "undo(7,T2)", "dateChanged"}));
        // The list reloads 10 ms later, keeping its place.
        QVERIFY(waitForModel(t));
    }

    // A task that can't be changed doesn't end the loop: T1 comes after a read-only task and an
    // unknown uid and is still rescheduled. Neither of those leaves an undo record.
    void barDropLeavesReadOnlyAndUnknownTasksAlone()
    {
        ListControllerTest t;
        t.tasks.addJoinedProject("S1");
        t.tasks.addTask("R1", "S1");
        t.tasks.addTask("R2", "S1");
        t.choose(kNextSteps);
        QVERIFY(waitForModel(t));
        EmittedSignals emitted(t.list);
        const auto mime = dragData(multiTask({"R1", "GHOST", "T1", "R2"}));
        const auto event = dropAt(mime.get());

        t.list->moveDropItemToDateSegment(event.get(), 0);

        QCOMPARE(taskField(t, "R1", "review_dt"), QString());
        QCOMPARE(taskField(t, "R2", "review_dt"), QString());
        QVERIFY(!taskField(t, "T1", "review_dt").isEmpty());
        // An update for a uid that doesn't exist must not create a task under it.
        QCOMPARE(t.tasks.count("select count(*) from aiitems where uid='GHOST'"), 0);
        QCOMPARE(emitted.lines(), (QStringList{"undo(7,T1)", "dateChanged"}));
        // Two read-only tasks, R1 and R2, but a single message for the drop.
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Read Only Access"));
    }

    void singleReadOnlyTaskIsNotRescheduled()
    {
        ListControllerTest t;
        t.tasks.addJoinedProject("S1");
        t.tasks.addTask("R1", "S1");
        t.choose(kNextSteps);
        QVERIFY(waitForModel(t));
        EmittedSignals emitted(t.list);
        const auto mime = dragData({{kTaskFormat, "R1"}});
        const auto event = dropAt(mime.get());
        t.list->moveDropItemToDateSegment(event.get(), 1);
        QCOMPARE(taskField(t, "R1", "review_dt"), QString());
        QVERIFY(emitted.records.isEmpty());
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
    }

    void repeatOccurrenceBecomesItsOwnTask_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::newRow("single task") << false;
        QTest::newRow("multiple selection") << true;
    }

    // The list shows occurrences of RT that aren't rows of their own in the table. Giving one of
    // them a date has to create a separate task that points back to RT, while RT keeps its empty
    // review date; otherwise the whole series would move.
    void repeatOccurrenceBecomesItsOwnTask()
    {
        QFETCH(bool, multi);
        ListControllerTest t;
        t.tasks.addTask("RT", "P1", {{"repeat", "d01"}, {"start_dt", localDay(0, 9)}});
        t.choose(QStringLiteral("INTERNAL REVIEW TODAY"));
        QVERIFY(waitForModel(t));
        const QModelIndex occurrence = t.list->model()->indexForUID("RT");
        QVERIFY(occurrence.isValid());
        // A precondition: if the list showed RT itself, the drop would be an ordinary change of
        // date and the checks below would test something else.
        QVERIFY(KDHelper::isRepeatOccurrence(occurrence));
        // Selects bar 6 while the drop names segment 0, so the expected date has to come from the
        // selection.
        t.scene().setPickerbarSelection(6);
        const QString date = stored(t.list->dropDateForCurrentView());
        EmittedSignals emitted(t.list);
        const auto mime = dragData(multi ? multiTask({"RT"}) : Formats{{kTaskFormat, "RT"}});
        const auto event = dropAt(mime.get());

        t.list->moveDropItemToDateSegment(event.get(), 0);

        QCOMPARE(emitted.records.size(), 1);
        // The new task's uid is known only from the undo record. The size check above returns on
        // failure, so first() is never called on an empty list.
        const QString instance = emitted.records.first()->uid();
        QVERIFY(instance != QLatin1String("RT"));
        QCOMPARE(taskField(t, instance, "repeat_super_uid"), QStringLiteral("RT"));
        QCOMPARE(taskField(t, instance, "review_dt"), date);
        QCOMPARE(taskField(t, "RT", "review_dt"), QString());
    }

    // As in hugeCountReadsOnlyTheEntriesCarried(), but for the bar drop: it has to come to an end
    // and make one record for the one task carried.
    void hugeCountOnABarEnds()
    {
        ListControllerTest t;
        t.choose(kNextSteps);
        QVERIFY(waitForModel(t));
        EmittedSignals emitted(t.list);
        const auto mime = dragData(multiTask({"T1"}, "2000000000"));
        const auto event = dropAt(mime.get());
        t.list->moveDropItemToDateSegment(event.get(), 0);
        QVERIFY(event->isAccepted());
        QVERIFY(!taskField(t, "T1", "review_dt").isEmpty());
        QCOMPARE(emitted.records.size(), 1);
    }

    // With nothing selected, the duration becomes 0 and isn't taken from segment 3, which the drop
    // names.
    void durationBarWithoutSelectionGivesZero()
    {
        ListControllerTest t;
        t.choose(kDuration);
        QTRY_COMPARE(t.list->model()->currentProjectUID(), kDuration);
        t.scene().setPickerbarSelection(-1);
        // Inserted directly with a duration of 45, so that the change to 0 and the old value in
        // the undo record can both be seen.
        t.tasks.insert("aiitems", {{"uid", "D1"}, {"aiprojects_uid", "P1"}, {"name", "D1"}, {"duration", 45}});
        EmittedSignals emitted(t.list);
        const auto mime = dragData({{kTaskFormat, "D1"}});
        const auto event = dropAt(mime.get());

        t.list->moveDropItemToDurationSegment(event.get(), 3);

        QCOMPARE(taskField(t, "D1", "duration"), QStringLiteral("0"));
        // Unlike a drop on the date bar, this one sends no dateChanged.
        QCOMPARE(emitted.lines(), QStringList{"undo(7,D1)"});
        QCOMPARE(emitted.records.first()->oldValue().toString(), QStringLiteral("45"));
        QCOMPARE(emitted.records.first()->newValue().toString(), QStringLiteral("0"));
    }

    void barSlotsLeaveOtherListsAlone()
    {
        ListControllerTest t;
        t.choose("P1");
        EmittedSignals emitted(t.list);
        // Carries both the selection and the single-task format, so whichever one a slot looked
        // for, it would find T1. It is the shown list, a plain project, that must stop it.
        const auto mime = dragData(multiTask({"T1"}) << qMakePair(kTaskFormat, QByteArray("T1")));
        const auto dates = untouchedDrop(mime.get());
        t.list->moveDropItemToDateSegment(dates.get(), 0);
        const auto durations = untouchedDrop(mime.get());
        t.list->moveDropItemToDurationSegment(durations.get(), 0);
        // The events have to come back just as they went in, neither refused nor given another
        // action.
        for (QDropEvent *event : {dates.get(), durations.get()}) {
            QVERIFY(event->isAccepted());
            QCOMPARE(event->dropAction(), Qt::LinkAction);
        }
        QCOMPARE(taskField(t, "T1", "review_dt"), QString());
        QVERIFY(emitted.lines().isEmpty());
    }

private:
    // Set by init() for each run, and to be read only between init() and cleanup().
    ScriptedDialogService *m_dialogs = nullptr;
};

// Supplies main() and runs the private slots. As the Q_OBJECT class is defined in this source file
// and not in a header, its generated code is included right below.
QTEST_MAIN(TestListControllerDrops)
#include "tst_listcontroller_drops.moc"
