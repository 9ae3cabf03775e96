// The command catalogue of the main window controller and the view
// toggles that keep their flags in it, on a small task database with a
// scripted clipboard.

#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "app/startupglobals.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QtTest>

using M = MainWindowQMLIntegrated;
// The editStates() table has a column of this type, and Qt Test keeps its cells through the
// meta-type system.
Q_DECLARE_METATYPE(QList<int>)

namespace {
// Used both as the library row to mark and as the key that makes editStates() load another list
// than the one it marks.
const char kDashboard[] = "INTERNAL PROJECT DASHBOARD";
// Passed to addJoinedProject() and also as the project of the "shared ..." tasks, so the two uses
// have to stay the same string.
const char kShared[] = "shared project";

// Starts a window for one test. Tests that need tasks fill the database through a TaskFixture
// before they create this.
struct Started : MainWindowHarness
{
    AIActionDockWidget *list() const { return controller.listController(); }
    AIActionMapWidget *scene() const { return controller.sceneController(); }
};

// The caller gets a new object and hands it to QClipboard::setMimeData(), which takes ownership. A
// kind other than "urls" or "text", such as the empty string in the table, gives data without
// formats, so there is nothing to paste.
QMimeData *clipboardOf(const QString &kind)
{
    auto *data = new QMimeData();
    if (kind == QLatin1String("urls"))
        data->setUrls({QUrl(QStringLiteral("https://example.test/page"))});
    else if (kind == QLatin1String("text"))
        data->setText(QStringLiteral("a line of text"));
    return data;
}

// Data on the clipboard that counts how often it is asked about itself.
class CountingMimeData : public QMimeData
{
public:
    // Mutable because the counting happens in const overrides. The base hasFormat() goes through
    // formats(), so one question can count twice: the number only tells "not asked" (0) from
    // "asked".
    mutable int reads = 0;

    bool hasFormat(const QString &type) const override
    {
        ++reads;
        return QMimeData::hasFormat(type);
    }
    QStringList formats() const override
    {
        ++reads;
        return QMimeData::formats();
    }

protected:
    // QMimeData's getters such as text() and urls() fetch their content through this virtual, so
    // reading the data counts as well as asking for its formats. The QVariant::Type parameter is
    // the Qt 5 signature.
    QVariant retrieveData(const QString &type, QVariant::Type kind) const override
    {
        ++reads;
        return QMimeData::retrieveData(type, kind);
    }
};

// The edit actions the table checks, in this order.
const QList<M::MenuAction> kEditRows{M::ActionUndo,       M::ActionCut,          M::ActionCopy,
                                     M::ActionPaste,      M::ActionPasteAsTask,  M::ActionDuplicate,
                                     M::ActionSelectAll,  M::ActionDeselect,     M::ActionDelete,
                                     M::ActionAddAttachment, M::ActionConvertToProject, M::ActionAddTaskAutoLevel};

// Returns the names in the order of kEditRows, not in the order of the menu. Expected lists in the
// table have to follow that order, since editStates() compares them as joined text.
QStringList enabledNames(const MainWindowQMLIntegrated &controller)
{
    const QMetaEnum names = QMetaEnum::fromType<M::MenuAction>();
    QStringList result;
    for (M::MenuAction row : kEditRows) {
        // mid(6) cuts the leading "Action" from the enumerator's key: "ActionPasteAsTask" becomes
        // "PasteAsTask". An enumerator added to kEditRows needs the same prefix.
        if (controller.menuAction(row)->isEnabled())
            result << QString::fromLatin1(names.valueToKey(row)).mid(6);
    }
    return result;
}
}

class TestMainWindowMenus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    // Qt Test calls this before every data row, not just once per function, so a row does not
    // build on what the one before it stored.
    void init()
    {
        resetStoresPastFirstRun();
    }

    // Runs after the test function has returned, also after a failed check. The window and the
    // fixture are locals of that function and are gone by then, so no database is closed under
    // them.
    void cleanup() { TestDatabase::closeAll(); }

    void catalogueRows_data()
    {
        // Counted from 1: catalogueRows() reads index row - 1, so row 118 is the last of the 118
        // actions.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<QString>("statusTip");
        // One optional further check, chosen by its prefix: "role 4" compares the menu role as a
        // number, "icon text Quick Add" the icon text and "name viewAIDFilterOff" the object name.
        // An empty cell checks nothing more.
        QTest::addColumn<QString>("extra");
        // The standard key for New depends on the platform, so the expected text is asked from Qt
        // instead of being written out like the other shortcuts.
        const QString newWindow = QKeySequence(QKeySequence::New).toString();
        QTest::newRow("1") << 1 << "About" << "" << "Show details about this application" << "role 4";
        QTest::newRow("2") << 2 << "&Options..." << "Ctrl+," << "Set Preferences for this application" << "role 5";
        QTest::newRow("3") << 3 << "&New Window" << newWindow << "Create a new Tollibar Window"
                           << "icon text New Window";
        QTest::newRow("16") << 16 << "&Quit" << "Ctrl+Q" << "Quit the Application" << "role 6";
        QTest::newRow("22") << 22 << "&Paste as Task" << "Ctrl+Alt++"
                            << "Create a new task with the content of the Pasteboard" << "";
        QTest::newRow("46") << 46 << "&AID Filter Off" << "Ctrl+Shift+F" << "Turn off AID Filter in current list"
                            << "name viewAIDFilterOff";
        QTest::newRow("50") << 50 << "&Decisions only" << "Ctrl+Shift+D"
                            << "Show only tasks marked as Decision in current list"
                            << "name viewAIDFilterToggleDecision";
        QTest::newRow("64") << 64 << "&Show Structure" << "Ctrl+Shift+T" << "Shows subtasks as structure (indented)"
                            << "";
        QTest::newRow("111") << 111 << "Send Item By Email..." << "" << "Sends currently selected Item by Email"
                             << "icon text Send Email (Item)";
        QTest::newRow("118") << 118 << "&Quick Add" << "Ctrl+Shift+A" << "Display/Hide Quick Add Window"
                             << "icon text Quick Add";
    }

    void catalogueRows()
    {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(QString, statusTip);
        QFETCH(QString, extra);
        Started s;
        // Comes before at(), because a failed QCOMPARE leaves the function and so keeps a short
        // list from being indexed past its end. An action added to the catalogue changes this
        // count, and one put in the middle also shifts the row numbers after it.
        QCOMPARE(s.controller.menuActions().size(), 118);
        QAction *action = s.controller.menuActions().at(row - 1);
        // As a child of the controller, the action is deleted together with it.
        QCOMPARE(action->parent(), &s.controller);
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->statusTip(), statusTip);
        // The offsets are the prefix lengths: 5 for "role " and "name ", 10 for "icon text ".
        // "role 6" therefore leaves "6".
        if (extra.startsWith(QLatin1String("role ")))
            QCOMPARE(int(action->menuRole()), extra.mid(5).toInt());
        if (extra.startsWith(QLatin1String("icon text ")))
            QCOMPARE(action->iconText(), extra.mid(10));
        if (extra.startsWith(QLatin1String("name ")))
            QCOMPARE(action->objectName(), extra.mid(5));
    }

    // The actions' icons are decoded once the main window has shown its
    // first frame; the rows without one stay without.
    void iconsComeWithTheFirstFrame_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("icon");
        QTest::newRow("114 Create Report") << 114 << true;
        QTest::newRow("115 Export as Image, double size too") << 115 << true;
        QTest::newRow("116 Minimize, none") << 116 << false;
    }

    void iconsComeWithTheFirstFrame()
    {
        QFETCH(int, row);
        QFETCH(bool, icon);
        Started s;
        QAction *action = s.controller.menuActions().at(row - 1);
        // Has to stand before the first QTRY_VERIFY, which runs the event loop and so lets the
        // first frame and the icon work happen.
        QVERIFY(action->icon().isNull());
        QTRY_VERIFY(s.root->property("visible").toBool());
        // Waiting for the work to end gives the "none" row its meaning: its icon is null before as
        // well, so an earlier look would prove nothing.
        QTRY_VERIFY(!s.controller.firstFrameWorkPending());
        QCOMPARE(!action->icon().isNull(), icon);
    }

    void initialStates()
    {
        Started s;
        QStringList checked;
        QStringList disabled;
        // Looks at the state right after construction, with no event loop run by the test. The
        // texts are collected in catalogue order, which the comparison below depends on.
        for (QAction *action : s.controller.menuActions()) {
            if (action->isChecked())
                checked << action->text();
            if (!action->isEnabled())
                disabled << action->text();
        }
        // The list settings at start check the in-place actions again.
        QCOMPARE(checked, (QStringList{"&Show Structure", "In-Place Sub&projects", "In-Place &Subcontexts"}));
        // Only membership is checked here, while the checked actions are compared as a whole: one
        // more action checked at start breaks the test, one more disabled action does not.
        QVERIFY(disabled.contains(QStringLiteral("Send Item By Email...")));
        QVERIFY(s.controller.menuAction(M::ActionShowStructure)->isCheckable());
        QVERIFY(!s.controller.menuAction(M::ActionFind)->isCheckable());
    }

    void editStates_data()
    {
        // The library row to mark, which is not always the list that gets loaded.
        QTest::addColumn<QString>("list");
        // Row numbers in the loaded model. The first one is also the task whose title is edited
        // when "editing" is true.
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QStringList>("enabled");
        // A typed empty list, because Qt Test wants each cell to have exactly the type of its
        // column.
        const QList<int> none;
        // Addresses on the clipboard also read as text.
        QTest::newRow("no selection, addresses on the clipboard")
            << "GLOBAL INBOX" << none << "urls" << false
            << QStringList{"Paste", "PasteAsTask", "SelectAll", "AddTaskAutoLevel"};
        // Plain text can become a task but is no attachment to paste, so Paste drops out against
        // the row above and PasteAsTask stays.
        QTest::newRow("no selection, text on the clipboard")
            << "GLOBAL INBOX" << none << "text" << false
            << QStringList{"PasteAsTask", "SelectAll", "AddTaskAutoLevel"};
        QTest::newRow("one task")
            << "GLOBAL INBOX" << QList<int>{0} << "" << false
            << QStringList{"Duplicate", "SelectAll", "Deselect", "Delete", "AddAttachment", "ConvertToProject",
                           "AddTaskAutoLevel"};
        // The same text on the clipboard now enables Paste too, because it can go into the edited
        // title. Undo, Cut and Copy appear only in this row.
        QTest::newRow("one task, editing with text selected")
            << "GLOBAL INBOX" << QList<int>{0} << "text" << true
            << QStringList{"Undo", "Cut", "Copy", "Paste", "PasteAsTask", "Duplicate", "SelectAll", "Deselect",
                           "Delete", "AddAttachment", "ConvertToProject", "AddTaskAutoLevel"};
        // Against one task, AddAttachment and ConvertToProject drop out, while Duplicate and
        // Delete also work on several.
        QTest::newRow("several tasks")
            << "GLOBAL INBOX" << QList<int>{0, 1} << "" << false
            << QStringList{"Duplicate", "SelectAll", "Deselect", "Delete", "AddTaskAutoLevel"};
        // Addresses are on the clipboard and one task is selected, yet Paste and Duplicate stay
        // off: here the marked list decides, not the clipboard or the selection.
        QTest::newRow("the dashboard")
            << kDashboard << QList<int>{0} << "urls" << false
            << QStringList{"PasteAsTask", "SelectAll", "Deselect", "Delete", "AddAttachment", "ConvertToProject",
                           "AddTaskAutoLevel"};
        // A selected task and text on the clipboard change nothing here; everything that would
        // write to the project is off.
        QTest::newRow("read-only shared project")
            << kShared << QList<int>{0} << "text" << false << QStringList{"SelectAll"};
    }

    void editStates()
    {
        QFETCH(QString, list);
        QFETCH(QList<int>, selected);
        QFETCH(QString, clipboard);
        QFETCH(bool, editing);
        QFETCH(QStringList, enabled);
        // Filled before the window starts. Both lists get two tasks, enough for the "several
        // tasks" row and for the row count check; the "shared " prefix keeps the uids of the two
        // pairs apart.
        TaskFixture fixture(TestDatabase::sqlite());
        fixture.addJoinedProject(QLatin1String(kShared));
        for (const char *uid : {"first", "second"}) {
            fixture.addTask(QLatin1String(uid), QStringLiteral("GLOBAL INBOX"));
            fixture.addTask(QStringLiteral("shared ") + QLatin1String(uid), QLatin1String(kShared));
        }
        // The fixture collects its errors, so without this check a failed insert would only show
        // up later as a puzzling action state.
        QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join(", ")));
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        // The dashboard row loads the Inbox's tasks and only marks the dashboard in the library,
        // so there are ordinary tasks to select while the controller sees the dashboard as the
        // current list.
        const QString loaded = list == QLatin1String(kDashboard) ? QStringLiteral("GLOBAL INBOX") : list;
        s.list()->reloadItemsBySelection(loaded, ListKind::Project, 0, 0, QString(),
                                         AIActionMapWidget::KD_GroupingStyles(0));
        QVERIFY(s.list()->model());
        QVERIFY(s.list()->model()->rowCount() >= 2);
        s.markLibraryRow(list);
        // The title being edited in the task inspector, next to the row's node.
        if (editing) {
            // value(0) gives 0 for an empty selection, where at(0) would assert.
            s.addTaskNode(s.list()->model()->index(selected.value(0), 0));
            QVERIFY(s.addRecordingInspector(true, QStringLiteral("words")));
        }
        // Select adds to what is already selected, so {0, 1} ends with both rows selected.
        // ClearAndSelect would leave only the last one.
        QItemSelectionModel *selection = s.scene()->selectionModel();
        for (int row : selected)
            selection->select(s.list()->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The clipboard outlives a test row, so it is set in every row, also with empty data;
        // otherwise the content of the row before would decide the paste actions.
        QGuiApplication::clipboard()->setMimeData(clipboardOf(clipboard));

        // Called once everything is in place, so the result does not depend on which of the steps
        // above already caused an update.
        s.controller.updateMenuEdit();

        // Joined to one string, so that a failure prints both lists in full and not just the first
        // difference.
        QCOMPARE(enabledNames(s.controller).join(QLatin1Char(' ')), enabled.join(QLatin1Char(' ')));
    }

    // The paste actions follow what another program puts on the clipboard,
    // with nothing else happening in the window; a selection then changes
    // the edit actions without asking the clipboard again.
    void pasteFollowsTheClipboardNotTheSelection()
    {
        TaskFixture fixture(TestDatabase::sqlite());
        fixture.addTask(QStringLiteral("first"), QStringLiteral("GLOBAL INBOX"));
        QVERIFY2(fixture.errors.isEmpty(), qPrintable(fixture.errors.join(", ")));
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        s.list()->reloadItemsBySelection(QStringLiteral("GLOBAL INBOX"), ListKind::Project, 0, 0, QString(),
                                         AIActionMapWidget::KD_GroupingStyles(0));
        QVERIFY(s.list()->model() && s.list()->model()->rowCount() >= 1);
        s.markLibraryRow(QStringLiteral("GLOBAL INBOX"));
        QAction *paste = s.controller.menuAction(M::ActionPaste);
        QAction *pasteAsTask = s.controller.menuAction(M::ActionPasteAsTask);

        // Each change is checked at once, without running the event loop in between. The
        // controller has to update the actions directly when the clipboard reports the change; a
        // queued or timed update would fail here.
        QGuiApplication::clipboard()->setMimeData(clipboardOf(QStringLiteral("urls")));
        QVERIFY(paste->isEnabled() && pasteAsTask->isEnabled());
        QGuiApplication::clipboard()->setMimeData(clipboardOf(QStringLiteral("text")));
        QVERIFY(!paste->isEnabled() && pasteAsTask->isEnabled());
        QGuiApplication::clipboard()->clear();
        QVERIFY(!paste->isEnabled() && !pasteAsTask->isEnabled());

        // The clipboard owns this object from setMimeData() on. The pointer stays usable for the
        // counter only as long as nothing else is put on the clipboard.
        auto *offered = new CountingMimeData;
        offered->setText(QStringLiteral("a line of text"));
        QGuiApplication::clipboard()->setMimeData(offered);
        QVERIFY(pasteAsTask->isEnabled());
        // Taking in the new content may read it, so counting starts again here and covers the
        // selection alone.
        offered->reads = 0;
        QAction *duplicate = s.controller.menuAction(M::ActionDuplicate);
        // Shows that it is the selection below that enables Duplicate, and not an earlier step.
        QVERIFY(!duplicate->isEnabled());
        // No updateMenuEdit() follows, unlike in editStates(): the selection change itself has to
        // reach the menu.
        s.scene()->changeSelectionByIndex(QString(), s.list()->model()->index(0, 0), 0);
        QVERIFY(duplicate->isEnabled());
        QVERIFY(pasteAsTask->isEnabled());
        // PasteAsTask is still enabled without a single read, so its state comes from what was
        // found out at the last clipboard change.
        QCOMPARE(offered->reads, 0);
    }

    void sendItemKeepsItsStateOnTheDashboard_data()
    {
        // Both starting states are needed: an update that always enabled or always disabled the
        // action would still pass one of them.
        QTest::addColumn<bool>("before");
        QTest::newRow("enabled before") << true;
        QTest::newRow("disabled before") << false;
    }

    void sendItemKeepsItsStateOnTheDashboard()
    {
        QFETCH(bool, before);
        Started s;
        QTRY_VERIFY(s.root->property("visible").toBool());
        s.markLibraryRow(kDashboard);
        // Set by hand after the row is marked and right before the update, so that
        // updateMenuEdit() is the only step that could change it.
        s.controller.menuAction(M::ActionSendItemByEmail)->setEnabled(before);
        s.controller.updateMenuEdit();
        QCOMPARE(s.controller.menuAction(M::ActionSendItemByEmail)->isEnabled(), before);
    }
};

// Supplies main() with the application object that the clipboard and the QML window need before
// the first test runs.
QTEST_MAIN(TestMainWindowMenus)
#include "tst_mainwindowmenus.moc"
