// The note window in a real window under Xvfb, on the stand-in document of
// windowstubs.qrc, with the list controller over a real database: an edit
// typed into the note is written by uid when the window loses the focus,
// whatever became of the list's model meanwhile; a context note waits for
// hiding; the stored text caches nothing; only the window's own task in its
// own model reloads the note; sizes, moving and pinning. The window is kept
// as a picture under artefacts/notes in the build folder.

#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "tests/views/dock/listcontrollerfixture.h"
#include "tests/views/sidewindowtest.h"
#include "views/aicommentinspector.h"
#include "views/aicommentinspectorhandler.h"

#include <QDir>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Gives the path of a file in the artefacts folder and creates the folder first, because saving a
// picture doesn't create missing folders. mkpath succeeds when the folder is already there. The
// macro has to be a string literal, as it is joined with the slash at compile time.
QString artefact(const QString &name)
{
    QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
    return QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/") + name;
}

// Asks for the other project, P2, whose task T3 is not in the Garden list. It gives the tests a
// second model with other tasks in it.
ListModelRequest houseRequest()
{
    ListModelRequest request;
    request.list = QStringLiteral("P2");
    return request;
}

// Models released with deleteLater only go when a deferred delete event is delivered, which does
// not happen while a test function runs straight through. Sending those events by hand makes the
// deletion happen here, at a known point.
void dropReleasedModels()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The list controller on the Garden project (T1, T2 and T4 with a note)
// and a note window over its model; another window takes the focus away.
struct NoteWindowTest : ListControllerTest
{
    // T4 is added before the project is chosen, so that the list's model is filled with it already
    // there.
    NoteWindowTest()
    {
        tasks.addTask(QStringLiteral("T4"), QStringLiteral("P1"), {{"comment", "old note"}});
        choose(QStringLiteral("P1"));
        window = std::make_unique<AICommentInspector>();
        window->setModel(list->model());
        other.resize(200, 100);
        other.setPosition(900, 100);
    }

    // Looks the editor up by object name on each call; the result is null if the document has no
    // such item.
    QObject *editor() const { return window->rootObject()->findChild<QObject *>(QStringLiteral("noteEditor_")); }
    QString note(const QString &uid) const { return tasks.taskField(uid, QStringLiteral("comment")).toString(); }

    // Activation is granted by the window system some time after the request, so the result tells
    // whether the window became active before the wait ran out. Check it before typing.
    bool focusNote()
    {
        window->requestActivate();
        return QTest::qWaitForWindowActive(window.get());
    }
    // True only when both halves of the change have happened: the other window is active and the
    // note window no longer is. The tests rely on this for the write on focus loss.
    bool focusElsewhere()
    {
        other.show();
        other.requestActivate();
        return QTest::qWaitForWindowActive(&other) && !window->isActive();
    }
    // Control and End put the cursor behind the existing text, so the typed text is appended. The
    // keys go to the window and from there to the item with the focus, so focusNote() has to come
    // first. Only Latin-1 characters can be typed, since toLatin1() turns others into 0.
    void type(const QString &text)
    {
        QTest::keyClick(window.get(), Qt::Key_End, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(window.get(), c.toLatin1());
    }

    // Members go before the base class does, so the window is destroyed while the fixture's list
    // and database still exist.
    std::unique_ptr<AICommentInspector> window;
    QWindow other;
};
}

class TestAICommentInspector : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and also around each data row, so no
    // row sees the settings or dialogs of the one before.
    void init() { startSideWindowTest(); }
    void cleanup() { endSideWindowTest(); }

    void buildsItsDocumentWithItsOwnHandlers()
    {
        NoteWindowTest t;
        QVERIFY(t.window->isVisible()); // on screen before the document loaded
        QQuickItem *root = t.window->rootObject();
        QVERIFY(root);
        QCOMPARE(root->property("displayInplace").toBool(), false);
        QCOMPARE(root->property("pixelScaleFactor").toReal(), 1.0);
        // The document reaches C++ through these names. Two of them lead to the window itself and
        // the third to its separate comment handler, so renaming one breaks the document's calls.
        QCOMPARE(t.window->rootContext()->contextProperty("QtHandler").value<QObject *>(),
                 static_cast<QObject *>(t.window.get()));
        QCOMPARE(t.window->rootContext()->contextProperty("QtWindowHandler").value<QObject *>(),
                 static_cast<QObject *>(t.window.get()));
        QCOMPARE(t.window->rootContext()->contextProperty("QtCommentHandler").value<QObject *>(),
                 static_cast<QObject *>(t.window->commentHandler()));
        QCOMPARE(t.window->commentHandler()->rootObject(), static_cast<QObject *>(root));
        QCOMPARE(t.window->rootObjectWidth(), t.window->width());
        QCOMPARE(t.window->fontSizeList().size(), 27);
        QVERIFY(t.window->flags() & Qt::FramelessWindowHint);
        QVERIFY(!t.window->isWindowPinned());

        // The spy is made before the call because it only counts signals sent after its creation.
        QSignalSpy starting(t.window.get(), &AICommentInspector::loadItemStarting);
        t.window->showForTask(QStringLiteral("T4"), true);
        QCOMPARE(starting.count(), 1);
        QCOMPARE(t.window->targetUID(), QStringLiteral("T4"));
        QCOMPARE(root->property("windowTitle").toString(), QStringLiteral("T4"));
        QCOMPARE(root->property("itemUID").toString(), QStringLiteral("T4"));
        QVERIFY(t.editor()->property("text").toString().contains("old note"));
        QVERIFY(t.focusNote());
        QVERIFY(t.editor()->property("activeFocus").toBool());
        QVERIFY(root->property("windowGotFocus").toBool());
        t.type(" typed");
        // Keeps the event loop running briefly so that the typed text can be drawn before the
        // picture is taken.
        QTest::qWait(50);
        QVERIFY(t.window->grabWindow().save(artefact("note-window.png")));
        QVERIFY(t.focusElsewhere());
        QVERIFY(!root->property("windowGotFocus").toBool());
    }

    // The edit is written by uid whatever became of the row or model the
    // window was opened on.
    void editedTaskNoteIsWrittenOnFocusLoss_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("meanwhile");
        // What happens to the model between typing and losing the focus; empty means nothing.
        QTest::addColumn<bool>("reloadsFromTheModel");
        QTest::newRow("task of the list") << "T1" << "" << true;
        QTest::newRow("model reloaded") << "T2" << "reloadItems" << true;
        QTest::newRow("model replaced") << "T1" << "replaced" << false;
        QTest::newRow("task not in the list") << "T3" << "" << false;
    }
    void editedTaskNoteIsWrittenOnFocusLoss()
    {
        QFETCH(QString, uid);
        QFETCH(QString, meanwhile);
        QFETCH(bool, reloadsFromTheModel);
        NoteWindowTest t;
        t.window->showForTask(uid, true);
        QVERIFY(t.focusNote());
        t.type("written once");
        // The comparison text is read back from the editor, not taken from the typed words,
        // because the editor's text property is what gets stored.
        const QString typed = t.editor()->property("text").toString();
        QVERIFY(typed.contains("written once"));

        if (meanwhile == "reloadItems") {
            t.list->model()->reloadItems();
        } else if (meanwhile == "replaced") {
            t.list->reloadWithFilterApplied(true, false);
            // Without this the replaced model could still be alive and the next check would prove
            // nothing. Once it is deleted the window reports no model instead of keeping a
            // dangling pointer.
            dropReleasedModels();
            QVERIFY(!t.window->model());
        }
        // Taken after the model was reloaded or replaced, so that what follows counts only the
        // write caused by the focus loss.
        const QStringList log = t.tasks.logRows();
        QSignalSpy updated(t.window.get(), &AICommentInspector::taskCommentUpdated);
        QSignalSpy starting(t.window.get(), &AICommentInspector::loadItemStarting);

        QVERIFY(t.focusElsewhere());

        QCOMPARE(t.note(uid), typed);
        QCOMPARE(t.tasks.taskField(uid, "delegatedto").toString(), QStringLiteral("1"));
        // Exactly one log row may be added. For T1 that is the old log followed by
        // "UPDATE|aiitems|T1"; a second write of the same note would show up here.
        QCOMPARE(t.tasks.logRows(), log + QStringList{"UPDATE|aiitems|" + uid});
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.first().first().toString(), uid);
        // The editor follows the written row without the window coming up.
        QCOMPARE(starting.count(), reloadsFromTheModel ? 1 : 0);
        QVERIFY(!t.window->isActive());
        QCOMPARE(t.editor()->property("text").toString(), typed);

        // Written once: losing the focus again writes nothing.
        QVERIFY(t.focusNote());
        QVERIFY(t.focusElsewhere());
        QCOMPARE(updated.count(), 1);
        QCOMPARE(t.tasks.logRows().size(), log.size() + 1);
    }

    // A context differs from a task or project: losing the focus leaves its edit pending, and
    // hiding the window writes it.
    void contextNoteIsWrittenOnlyOnHide()
    {
        NoteWindowTest t;
        t.tasks.addContext(QStringLiteral("C2"), QStringLiteral("Errands"));
        t.window->showForContext(QStringLiteral("C2"), true);
        QCOMPARE(t.window->rootObject()->property("windowTitle").toString(), QStringLiteral("Errands"));
        QCOMPARE(t.window->rootObject()->property("itemType").toInt(), 2);
        QVERIFY(t.focusNote());
        t.type("call back");
        const QString typed = t.editor()->property("text").toString();
        QSignalSpy updated(t.window.get(), &AICommentInspector::contextCommentUpdated);
        QSignalSpy closing(t.window.get(), &AICommentInspector::closeRequested);

        QVERIFY(t.focusElsewhere());
        QCOMPARE(updated.count(), 0);
        // The database is read directly, as the missing signal alone would not prove that nothing
        // was stored.
        QVERIFY(!t.tasks.rows("select comment from aicontexts where uid='C2'").value(0).contains("call back"));

        // Hiding does two things, both checked below: it writes the pending note and sends
        // closeRequested with the uid of the context shown.
        t.window->hide();
        QVERIFY(!t.window->isVisible());
        QCOMPARE(t.tasks.rows("select comment from aicontexts where uid='C2'"), QStringList{typed});
        QCOMPARE(updated.count(), 1);
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.first().first().toString(), QStringLiteral("C2"));
        QVERIFY(t.tasks.logRows().contains("UPDATE|aicontexts|C2"));
    }

    void projectNoteIsWrittenOnFocusLoss()
    {
        NoteWindowTest t;
        t.window->showForProject(QStringLiteral("P2"), true);
        QCOMPARE(t.window->rootObject()->property("windowTitle").toString(), QStringLiteral("House"));
        QVERIFY(t.focusNote());
        t.type("plans");
        // Made after the typing, so the single update counted below comes from the focus loss.
        QSignalSpy updated(t.window.get(), &AICommentInspector::projectCommentUpdated);
        QVERIFY(t.focusElsewhere());
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.first().first().toString(), QStringLiteral("P2"));
        QCOMPARE(t.tasks.rows("select comment from aiprojects where uid='P2'"),
                 QStringList{t.editor()->property("text").toString()});
    }

    void theStoredTextCachesNothing()
    {
        // The edits are handed to the window directly instead of typed, which gives the test the
        // exact text to compare with the stored "old note".
        NoteWindowTest t;
        t.window->showForTask(QStringLiteral("T4"), false);
        const QStringList log = t.tasks.logRows();
        QSignalSpy updated(t.window.get(), &AICommentInspector::taskCommentUpdated);

        t.window->cachedCommentChanged(QStringLiteral("T4"), QStringLiteral("old note"));
        t.window->saveCachedUpdate();
        // An edit taken back to the stored note drops the pending one.
        t.window->cachedCommentChanged(QStringLiteral("T4"), QStringLiteral("changed"));
        t.window->cachedCommentChanged(QStringLiteral("T4"), QStringLiteral("old note"));
        t.window->saveCachedUpdate();
        // Another uid than the one shown is not this window's edit.
        t.window->cachedCommentChanged(QStringLiteral("T1"), QStringLiteral("stray"));
        t.window->saveCachedUpdate();

        // The log is compared as well as the notes, because writing the same text again would
        // leave the note equal but add a log row.
        QCOMPARE(t.tasks.logRows(), log);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(t.note(QStringLiteral("T4")), QStringLiteral("old note"));
        QCOMPARE(t.note(QStringLiteral("T1")), QString());
    }

    // Rows of another model, or of another task at the same row number,
    // leave the editor alone; a pending edit is never replaced.
    void onlyTheOwnTaskInTheOwnModelReloads()
    {
        NoteWindowTest t;
        ActionModel *first = t.list->model();
        t.window->showForTask(QStringLiteral("T1"), false);
        const QModelIndex t1 = first->indexForUID(QStringLiteral("T1"));
        std::unique_ptr<ActionModel> house(houseRequest().build(t.tasks.db));
        // A second model of the same project, so it holds T1 too. Both models made here belong to
        // the test and are freed by their unique_ptr.
        std::unique_ptr<ActionModel> garden(first->duplicateModel(true));
        // The precondition of this test: T3 has the same row number in its model as T1 in the
        // other. A reload decided by row number alone would then fire for the wrong task.
        QCOMPARE(house->indexForUID(QStringLiteral("T3")).row(), t1.row());
        QSignalSpy starting(t.window.get(), &AICommentInspector::loadItemStarting);

        // From here on the window follows the house model, so a change to T1 in the first model
        // and one to T3 in this model must both pass unnoticed.
        t.window->setModel(house.get());
        first->setData(t1, QStringLiteral("renamed in the old model"));
        house->setData(house->indexForUID(QStringLiteral("T3")), QStringLiteral("same row, other task"));
        QCOMPARE(starting.count(), 0);

        t.window->setModel(garden.get());
        garden->setData(garden->indexForUID(QStringLiteral("T1")), QStringLiteral("own task"));
        // Only a lower bound is checked, so the test does not depend on how many reloads one
        // change causes. The count reached is kept below as the base for the next step.
        QVERIFY(starting.count() > 0);
        QCOMPARE(t.window->rootObject()->property("windowTitle").toString(), QStringLiteral("own task"));

        const int reloads = starting.count();
        // With an edit pending, even a change to the window's own task starts no reload, which
        // would overwrite what the user typed. The save afterwards shows that the edit survived.
        t.window->cachedCommentChanged(QStringLiteral("T1"), QStringLiteral("<p>pending</p>"));
        garden->setData(garden->indexForUID(QStringLiteral("T1")), QStringLiteral("again"));
        QCOMPARE(starting.count(), reloads);
        t.window->saveCachedUpdate();
        QCOMPARE(t.note(QStringLiteral("T1")), QStringLiteral("<p>pending</p>"));
        // The garden model is declared after the fixture and so destroyed before the window; the
        // window lets go of it first.
        t.window->setModel(nullptr);
    }

    void fieldsAreWrittenAtOnceByUID()
    {
        NoteWindowTest t;
        t.window->showForTask(QStringLiteral("T3"), false); // not in the list
        t.window->dataChanged(QStringLiteral("T3"), QStringLiteral("name"), QStringLiteral("Roof"));
        QCOMPARE(t.tasks.taskField(QStringLiteral("T3"), "name").toString(), QStringLiteral("Roof"));
        t.window->showForTask(QStringLiteral("T1"), false);
        t.window->dataChanged(QStringLiteral("T1"), QStringLiteral("priority"), QStringLiteral("4"));
        QCOMPARE(t.tasks.taskField(QStringLiteral("T1"), "priority").toString(), QStringLiteral("4"));
        // T1 is in the list, so the write must also show in the model's priority column and not
        // just in the database.
        const QModelIndex t1 = t.list->model()->indexForUID(QStringLiteral("T1"));
        QCOMPARE(t1.sibling(t1.row(), ActionModel::PriorityColumn).data(Qt::EditRole).toString(),
                 QStringLiteral("4"));
        const QStringList log = t.tasks.logRows();
        // Three calls that write nothing: the uid is not an editable field, the second name is no
        // field at all, and the priority is already 4 from the call above.
        t.window->dataChanged(QStringLiteral("T1"), QStringLiteral("uid"), QStringLiteral("X"));
        t.window->dataChanged(QStringLiteral("T1"), QStringLiteral("nosuchfield"), QStringLiteral("X"));
        t.window->dataChanged(QStringLiteral("T1"), QStringLiteral("priority"), QStringLiteral("4"));
        QCOMPARE(t.tasks.logRows(), log);
    }

    void readOnlySharedTaskDiscardsTheEdit()
    {
        NoteWindowTest t;
        t.tasks.addJoinedProject(QStringLiteral("S1"));
        t.tasks.addTask(QStringLiteral("ST"), QStringLiteral("S1"), {{"comment", "shared"}});
        // The cast holds because init() installed a ScriptedDialogService, which records messages
        // instead of showing them.
        auto *dialogs = static_cast<ScriptedDialogService *>(DialogService::instance());
        t.window->showForTask(QStringLiteral("ST"), false);
        QVERIFY(t.window->rootObject()->property("itemIsReadOnly").toBool());
        // Opening a read-only task raises no message; only the attempt to edit it does.
        QVERIFY(dialogs->shownMessages.isEmpty());
        QSignalSpy starting(t.window.get(), &AICommentInspector::loadItemStarting);

        // The refused edit brings up one message and one reload, which puts the stored note back
        // in the editor.
        t.window->cachedCommentChanged(QStringLiteral("ST"), QStringLiteral("mine now"));
        QCOMPARE(dialogs->shownMessages.size(), 1);
        QCOMPARE(dialogs->shownMessages.first().windowTitle, QStringLiteral("Read Only Access"));
        QCOMPARE(starting.count(), 1);
        // Nothing may be left pending after the refusal, so this save has to leave the shared note
        // as it was.
        t.window->saveCachedUpdate();
        QCOMPARE(t.note(QStringLiteral("ST")), QStringLiteral("shared"));
    }

    void sizesAndMinimumsFollowTheScale_data()
    {
        QTest::addColumn<int>("scaleSetting");
        QTest::addColumn<QSize>("defaultSize");
        QTest::addColumn<QSize>("minimum");
        QTest::newRow("s = 1") << 0 << QSize(500, 620) << QSize(425, 180);
        // Sizes are the ones at scale 1 times 1.5, with fractions cut off: 500 x 620 becomes 750 x
        // 930, and the minimum width 425 becomes 637.5 and then 637.
        QTest::newRow("s = 1.5") << 1 << QSize(750, 930) << QSize(637, 270);
    }
    void sizesAndMinimumsFollowTheScale()
    {
        QFETCH(int, scaleSetting);
        QFETCH(QSize, defaultSize);
        QFETCH(QSize, minimum);
        // Replaces the scale stored by init() and has to come before the fixture, whose
        // constructor creates the window.
        storeSettings({{"appUIScaleFactorSource", 1}, {"appUIScaleFactor", scaleSetting}});
        NoteWindowTest t;
        t.window->show();
        // The window system applies sizes and positions later, so these checks poll until the
        // value arrives or the time runs out.
        QTRY_COMPARE(t.window->size(), defaultSize);

        // The start call records the pointer, and later calls resize by the distance from it. The
        // same point changes nothing; (60, 30) is 50 and 20 further, so the window grows by
        // exactly that.
        t.window->startResizeTrigger(10, 10);
        t.window->resizeTrigger(10, 10);
        QCOMPARE(t.window->size(), defaultSize);
        t.window->resizeTrigger(60, 30);
        QTRY_COMPARE(t.window->size(), defaultSize + QSize(50, 20));
        // Far more than the window's size is taken away, so the result stops at the minimum.
        t.window->resizeTrigger(-2000, -2000);
        QTRY_COMPARE(t.window->size(), minimum);

        const QPoint start = t.window->position();
        // Moving works by the same distance rule: from (5, 5) to (25, -5) the window goes 20 to
        // the right and 10 up.
        t.window->startMoveTrigger(5, 5);
        t.window->moveTrigger(5, 5);
        QCOMPARE(t.window->position(), start);
        t.window->moveTrigger(25, -5);
        QTRY_COMPARE(t.window->position(), start + QPoint(20, -10));
        QCOMPARE(QPoint(t.window->globalX(), t.window->globalY()), t.window->position());

        // Pinning and unpinning bring the default size back.
        t.window->pinWindow();
        QVERIFY(t.window->isWindowPinned());
        QVERIFY(t.window->flags() & Qt::WindowStaysOnTopHint);
        QTRY_COMPARE(t.window->size(), defaultSize);
        // Pinning has just set the default size, so the window is enlarged first; otherwise the
        // check after unpinning would pass without any reset.
        t.window->resize(defaultSize + QSize(100, 100));
        t.window->unpinWindow();
        QVERIFY(!t.window->isWindowPinned());
        QVERIFY(!(t.window->flags() & Qt::WindowStaysOnTopHint));
        QTRY_COMPARE(t.window->size(), defaultSize);
    }

    void closingAsksTheOwnerAndSaves()
    {
        NoteWindowTest t;
        t.window->showForTask(QStringLiteral("T2"), false);
        QSignalSpy closing(t.window.get(), &AICommentInspector::closeRequested);
        t.window->cachedCommentChanged(QStringLiteral("T2"), QStringLiteral("closing note"));
        // The button writes the pending note and sends closeRequested but leaves the window
        // visible, as hiding is left to the owner. hideCommentInspector() below does hide it and
        // sends the signal again, hence the total of 2.
        t.window->CloseButtonClicked();
        QCOMPARE(t.note(QStringLiteral("T2")), QStringLiteral("closing note"));
        QCOMPARE(closing.count(), 1);
        QVERIFY(t.window->isVisible());
        t.window->hideCommentInspector();
        QVERIFY(!t.window->isVisible());
        QCOMPARE(closing.count(), 2);
    }

    // Escape in the note closes the window as the Close button does: what
    // was typed is written and the owner asked to close it.
    void escapeClosesAsTheCloseButtonDoes()
    {
        NoteWindowTest t;
        t.window->showForTask(QStringLiteral("T2"), true);
        // Escape has to arrive as a real key in the focused note, so the window must be active
        // before the key is sent.
        QVERIFY(t.focusNote());
        t.type("escaped");
        const QString typed = t.editor()->property("text").toString();
        QSignalSpy closing(t.window.get(), &AICommentInspector::closeRequested);
        QTest::keyClick(t.window.get(), Qt::Key_Escape);
        QCOMPARE(closing.count(), 1);
        QCOMPARE(closing.first().first().toString(), QStringLiteral("T2"));
        QCOMPARE(t.note(QStringLiteral("T2")), typed);
    }
};

QTEST_MAIN(TestAICommentInspector)
#include "tst_aicommentinspector.moc"
