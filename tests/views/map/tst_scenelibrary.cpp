// Library commands of the scene controller: projects from templates and
// saved as templates, deleting projects and contexts, and the project and
// context settings inspectors.

#include "tests/views/map/scenetestfixture.h"

#include "data/db/kddbhelper.h"
#include "data/pickers/templatemodel.h"
#include "data/library/projectlistmodel.h"
#include "platform/scripteddialogservice.h"
#include "tests/support/urlrecorder.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardPaths>

namespace {
// Serves as the project of Inbox tasks, as the uid of the Inbox's row in the library and as the
// list that is requested once the open one is gone.
const QString kInbox = QStringLiteral("GLOBAL INBOX");
// A fixed name in the form of the suggested one. The suggestion itself holds the current time, so
// the tests type this instead and can compare file names exactly.
const QString kSavedName = QStringLiteral("Garden 2024-03-05 14-07");

// Asks for the path afresh at each call instead of keeping it. The folder itself may be missing:
// init() removes it, and saving a template or a test itself makes it again.
QString templateFolder()
{
    return KDDBHelper::getUDFTemplatePath();
}

// Hidden files are listed too, so a name that begins with a dot cannot slip past the count. A
// folder that does not exist gives an empty list, which is what the cancelled save expects.
QStringList templateFiles()
{
    return QDir(templateFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The list requests to the main window: type letter and uid.
QStringList listRequests(const QSignalSpy &spy)
{
    // Gives texts such as "P GLOBAL INBOX", one per signal and in the order sent. value() is used
    // rather than at(), so a signal with fewer arguments yields an empty part instead of an
    // assertion.
    QStringList requests;
    for (const QList<QVariant> &arguments : spy)
        requests << arguments.value(0).toString() + QLatin1Char(' ') + arguments.value(1).toString();
    return requests;
}

// Has the sqlite3 command line tool check a template, so the file is judged by a process other
// than the one that wrote it. A sound database answers "ok"; if the tool is missing or does not
// finish in time the result is "not run", which fails the comparison visibly.
QByteArray integrityOf(const QString &path)
{
    QProcess check;
    check.start(QStandardPaths::findExecutable(QStringLiteral("sqlite3")), {path, QStringLiteral("pragma integrity_check;")});
    return check.waitForFinished() ? check.readAllStandardOutput().trimmed() : QByteArray("not run");
}

// The library as the main window's start-up leaves it before the first
// frame: the trees made while loads were held back, and only the shown
// tab's tree read.
struct HeldBackStart
{
    // The rows a test needs must be in the database before this runs, and the SceneTest must be
    // made with false, so that the scene is set up here and not earlier.
    explicit HeldBackStart(SceneTest &t)
    {
        // The switch is static and holds for all models, so it is on just while initSceneView()
        // creates the trees. It has to be off again before the last call, which reads the tree of
        // the tab on show and leaves the others owing their load.
        ProjectListModel::holdBackLoads(true);
        t.controller().initSceneView(&t.stage.engine, t.stage.window.get());
        ProjectListModel::holdBackLoads(false);
        t.controller().loadHeldBackShownLibraryRows();
    }
    // The static switch would outlive this object, so it is left off for the tests that follow.
    ~HeldBackStart() { ProjectListModel::holdBackLoads(false); }
};
}

// init() gives each test a scripted dialog service and an empty template folder. A test queues the
// answers first, then gives the command, then compares the questions shown, the rows in the
// database, the signals sent and the calls recorded by the stage. A command that asks something
// without an answer in the queue does not fit this scheme, so the tests queue one wherever a
// question is expected.
class TestSceneLibrary : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() for each test and data row, so questions and answers do not carry over.
    // Tests should use it only between init() and cleanup().
    ScriptedDialogService *m_dialogs = nullptr;

    // The project Garden (G) with two tasks, shown, and selected in the
    // projects tab of the library.
    static void showGarden(SceneTest &t)
    {
        t.tasks.addProject("G", QStringLiteral("Garden"));
        t.tasks.addTask("g1", "G");
        t.tasks.addTask("g2", "G");
        t.controller().setReadOnly(false);
        // The shown list and the library's tab are two separate states. Commands on the selected
        // project, such as saving it as a template, are tested with both pointing to the projects.
        t.show("G", ListKind::Project, listOf("G"));
        t.controller().selectLibraryTab(1);
    }

    // Garden (G) with two tasks; Errands (E) with an Inbox task.
    static void addGardenAndErrands(SceneTest &t)
    {
        t.tasks.addProject("G", QStringLiteral("Garden"));
        t.tasks.addTask("g1", "G");
        t.tasks.addTask("g2", "G");
        t.tasks.addContext("E", QStringLiteral("Errands"));
        // e1 lies in the Inbox and is linked to Errands, so it counts for both: Garden has 2
        // tasks, Errands 1 and the Inbox 1.
        t.tasks.addTask("e1", kInbox);
        t.tasks.linkContext("e1", "E");
    }

    // The answer is queued before the command, since the dialog takes it as soon as it is shown.
    // The question comes in a later turn of the event loop, so this waits until one more has been
    // recorded. If it does not come, QTRY_COMPARE leaves this helper only: the test is marked as
    // failed but the caller carries on.
    void saveAs(SceneTest &t, const QString &name)
    {
        m_dialogs->inputAnswers << InputDialogAnswer{DialogService::Confirm, name};
        const int asked = m_dialogs->shownInputs.size();
        t.controller().exportSelectedProject();
        QTRY_COMPARE(m_dialogs->shownInputs.size(), asked + 1);
    }

    // Gives an empty request unless exactly one message was shown. A comparison of the title then
    // fails for none as well as for two, without reading past the list.
    static MessageDialogRequest onlyQuestion(const ScriptedDialogService &dialogs)
    {
        return dialogs.shownMessages.size() == 1 ? dialogs.shownMessages.first() : MessageDialogRequest();
    }

private slots:
    void init()
    {
        resetSceneSettings();
        // Installed before the test body makes its scene, so no real dialog can open and wait for
        // a click.
        DialogService::setInstance(m_dialogs = new ScriptedDialogService);
        // Templates stay on disk between tests, and a file left over would change the numbering
        // and the counts below.
        QDir(templateFolder()).removeRecursively();
    }

    // Takes the scripted service out again, so the next test starts with the one its own init()
    // makes.
    void cleanup() { DialogService::setInstance(nullptr); }

    // --- templates ---

    void theTemplatePickerGetsItsListAndTheUserFolder_data()
    {
        // The folder for the user's own templates appears once something is saved in it, so the
        // picker must cope with both states.
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("no folder yet") << false;
        QTest::newRow("folder") << true;
    }

    void theTemplatePickerGetsItsListAndTheUserFolder()
    {
        QFETCH(bool, folderExists);
        if (folderExists)
            QVERIFY(QDir().mkpath(templateFolder()));
        SceneTest t;
        QObject *picker = t.stage.window->findChild<QObject *>("applicationTemplatePicker_");

        t.controller().addProjectFromTemplate();

        // The picker is shown later than the command returns. Waiting for show() first ensures
        // that the properties compared below have been set.
        QTRY_VERIFY(t.stage.calls().contains("applicationTemplatePicker_.show()"));
        // The exact list shows that the window was asked to load the picker once.
        QCOMPARE(callsStartingWith(t.stage.calls(), "root."), QStringList{"root.loadTemplatePicker()"});
        // The property is passed as a QObject pointer, so the cast checks both that it is set and
        // that it is the right kind of model.
        QVERIFY(qobject_cast<TemplateModel *>(picker->property("templateModel").value<QObject *>()));
        QCOMPARE(picker->property("userDefinedTemplatesFolderExists").toBool(), folderExists);
        // Without a folder the path is left empty rather than pointing to a place that does not
        // exist.
        QCOMPARE(picker->property("userDefinedTemplatesFolder").toString(),
                 folderExists ? templateFolder() : QString());
    }

    void savingTwiceNumbersTheSecondFile()
    {
        SceneTest t;
        showGarden(t);
        // Saving opens the template folder for the user. The recorder takes file addresses in
        // place of the desktop, so nothing opens on the screen and the two requests can be
        // counted.
        UrlRecorder opened(QStringLiteral("file"));

        saveAs(t, kSavedName);
        saveAs(t, kSavedName);

        // The first file keeps the typed name; the second gets "_0" before the extension, because
        // the name was taken. Neither save overwrites the other.
        QCOMPARE(templateFiles(), (QStringList{kSavedName + ".ttb", kSavedName + "_0.ttb"}));
        for (const QString &file : templateFiles())
            QCOMPARE(integrityOf(QDir(templateFolder()).filePath(file)), QByteArray("ok"));
        const MessageDialogRequest asked = m_dialogs->shownInputs.first();
        QCOMPARE(asked.windowTitle, QStringLiteral("Save Template"));
        QCOMPARE(asked.informativeText, QStringLiteral("Enter the name of your new Project Template."));
        QCOMPARE(asked.confirmButton, QStringLiteral("Save Template"));
        // The suggestion is the project's name, the date and the time, with a hyphen between hours
        // and minutes. Just the form is checked, as the time is that of the run.
        QVERIFY(QRegularExpression("^Garden \\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}$")
                    .match(m_dialogs->inputPresets.first())
                    .hasMatch());
        QCOMPARE(opened.opened.size(), 2);
        QCOMPARE(opened.opened.first(), QUrl::fromLocalFile(templateFolder()));
    }

    void aTypedPathStaysInTheTemplateFolder_data()
    {
        // Three names that would lead elsewhere if they were joined to the folder unchanged:
        // upwards by two levels, to the parent itself, and to an absolute place.
        QTest::addColumn<QString>("name");
        QTest::newRow("slashes") << "../../outside/plan";
        QTest::newRow("dots") << "..";
        QTest::newRow("absolute") << "/tmp/plan";
    }

    void aTypedPathStaysInTheTemplateFolder()
    {
        QFETCH(QString, name);
        SceneTest t;
        showGarden(t);

        saveAs(t, name);

        // One file inside the folder proves that the save went through and was not just refused;
        // its name may have been altered and is not fixed here.
        QCOMPARE(templateFiles().size(), 1);
        QVERIFY(QFileInfo(QDir(templateFolder()).filePath(templateFiles().first())).isFile());
        // Looks one level up as well, where a name of ".." or one with a single step upwards would
        // have left its file.
        QCOMPARE(QDir(templateFolder() + "/..").entryList(QDir::Files).size(), 0);
    }

    void cancellingTheNameWritesNothing()
    {
        SceneTest t;
        showGarden(t);
        // The name is filled in although the answer is Cancel, so a save that looked at the text
        // and not at the button would be caught.
        m_dialogs->inputAnswers << InputDialogAnswer{DialogService::Cancel, kSavedName};

        t.controller().exportSelectedProject();

        // The wait makes the next check meaningful: the folder is empty because the question was
        // cancelled, not because it has yet to be asked.
        QTRY_COMPARE(m_dialogs->shownInputs.size(), 1);
        QVERIFY(templateFiles().isEmpty());
    }

    // A blank name is refused as a blank project name is, and the name is
    // asked for again with the same suggestion; the question itself carries
    // no badge, the refusal the warning's.
    void aBlankTemplateNameIsAskedForAgain_data()
    {
        QTest::addColumn<QString>("blank");
        QTest::addColumn<bool>("thenNamed");
        QTest::newRow("empty, then a name") << "" << true;
        QTest::newRow("spaces, then a name") << "   " << true;
        QTest::newRow("a tab, then cancelled") << "\t" << false;
    }

    void aBlankTemplateNameIsAskedForAgain()
    {
        QFETCH(QString, blank);
        QFETCH(bool, thenNamed);
        SceneTest t;
        showGarden(t);
        // Both answers are queued at once, as the second question follows from the same command
        // without a chance to step in between.
        m_dialogs->inputAnswers << InputDialogAnswer{DialogService::Confirm, blank}
                                << InputDialogAnswer{thenNamed ? DialogService::Confirm : DialogService::Cancel,
                                                     QStringLiteral("Garden plan")};

        t.controller().exportSelectedProject();

        QTRY_COMPARE(m_dialogs->shownInputs.size(), 2);
        // The second question must repeat the first suggestion, not the blank text that was typed.
        QCOMPARE(m_dialogs->inputPresets.at(1), m_dialogs->inputPresets.at(0));
        QVERIFY(m_dialogs->shownInputs.first().badge == DialogBadge::None);
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        const MessageDialogRequest told = m_dialogs->shownMessages.first();
        QCOMPARE((QStringList{told.windowTitle, told.informativeText, told.confirmButton}),
                 (QStringList{"Empty Template Name", "Please enter a template name.", "Close"}));
        QVERIFY(told.badge == DialogBadge::Warning);
        // With a name given the second time there is one file, under that name; when cancelled
        // there is none.
        QCOMPARE(templateFiles(), thenNamed ? QStringList{"Garden plan.ttb"} : QStringList());
    }

    void anInvalidTemplateFileChangesNothing()
    {
        SceneTest t;
        showGarden(t);
        QVERIFY(QDir().mkpath(templateFolder()));
        const QString bad = QDir(templateFolder()).filePath("bad.ttb");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Plain text in a file with the right extension, so that the refusal comes from the
        // content and not from the name. Closing it writes the text out before the import reads
        // it.
        file.write("not a template");
        file.close();
        const int projects = t.tasks.count("select count(*) from aiprojects");
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::reloadAfterImportRequested);

        t.controller().importProjectFromTemplateFileRequested(bad);

        QCOMPARE(onlyQuestion(*m_dialogs).windowTitle, QStringLiteral("Add Project from Template failed"));
        QCOMPARE(onlyQuestion(*m_dialogs).confirmButton, QStringLiteral("Close"));
        QCOMPARE(t.tasks.count("select count(*) from aiprojects"), projects);
        // After a successful import the reload is requested later, as the next test shows, so an
        // immediate check would pass even if one were on its way.
        QTest::qWait(80);
        QVERIFY(reloads.isEmpty());
    }

    void importingWithTheContextsTabShownGoesToTheTopLevel()
    {
        SceneTest t;
        showGarden(t);
        saveAs(t, kSavedName);
        const QString saved = QDir(templateFolder()).filePath(kSavedName + ".ttb");
        // The contexts tab has no selected project that could take the new one, so the import has
        // to choose the top level and bring the projects tab to the front.
        t.controller().selectLibraryTab(2);
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::reloadAfterImportRequested);

        t.controller().importProjectFromTemplateFileRequested(saved);

        QCOMPARE(t.controller().selectedLibraryTab(), 1);
        // The copy has the same name as the original and is told apart by its uid. One row with an
        // empty parent is expected, so the list holds one empty text, which also rules out a
        // second copy.
        QCOMPARE(t.tasks.rows("select coalesce(super_uid, '') from aiprojects where name='Garden' and uid<>'G'"),
                 QStringList{""});
        // The two tasks g1 and g2 plus their two copies from the template.
        QCOMPARE(t.tasks.count("select count(*) from aiitems"), 4);
        // Empty at first and one afterwards: the reload is put off until the import has returned.
        QVERIFY(reloads.isEmpty());
        QTRY_COMPARE(reloads.size(), 1);
    }

    void importingGoesBelowTheSelectedProject_data()
    {
        // The trash and the archives group are rows that can be selected in the library but cannot
        // hold a project, so their expected parent is the empty text.
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("parent");
        QTest::newRow("a project") << "G" << "G";
        QTest::newRow("the trash") << "GLOBAL DELETED" << "";
        QTest::newRow("the archives group") << "INTERNAL ARCHIVES" << "";
    }

    // The projects tab's selection takes the new project; an archive row
    // leaves it at the top level.
    void importingGoesBelowTheSelectedProject()
    {
        QFETCH(QString, selected);
        QFETCH(QString, parent);
        SceneTest t;
        showGarden(t);
        saveAs(t, kSavedName);
        const QString saved = QDir(templateFolder()).filePath(kSavedName + ".ttb");
        // The import reads the selection from the library's item, so setting the property replaces
        // a click in the tree.
        t.stage.item("menu_content_")->setProperty("selectedUID", selected);
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::reloadAfterImportRequested);

        t.controller().importProjectFromTemplateFileRequested(saved);

        QVERIFY(m_dialogs->shownMessages.isEmpty());
        QCOMPARE(t.tasks.rows("select coalesce(super_uid, '') from aiprojects where name='Garden' and uid<>'G'"),
                 QStringList{parent});
        QTRY_COMPARE(reloads.size(), 1);
    }

    // --- deleting projects and contexts ---

    void anEmptyProjectGoesWithoutAQuestion()
    {
        SceneTest t;
        showGarden(t);
        // Has neither tasks nor sub-projects, so there is nothing to warn about. No answer is
        // queued for that reason.
        t.tasks.addProject("E", QStringLiteral("Empty"));

        t.controller().deleteProject("E");

        QVERIFY(m_dialogs->shownMessages.isEmpty());
        // Deleting marks the row and leaves it in the table, which is why the tests look at
        // deleted_flag and not at the number of rows.
        QCOMPARE(t.tasks.rows("select deleted_flag from aiprojects where uid='E'"), QStringList{"1"});
    }

    // Only the open list's deletion, or that of one it lies under, moves
    // the list to the Inbox; any other keeps the open list, which reads its
    // rows again in place.
    void onlyDeletingTheOpenListShowsTheInbox_data()
    {
        // The direction matters: with H2 open, deleting H takes the list away, while with H open,
        // deleting H2 does not. The same uid rule must not mix the two kinds, so a project is also
        // deleted with a context open and the other way round.
        QTest::addColumn<QString>("open");
        QTest::addColumn<bool>("openIsContext");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<bool>("deletedIsContext");
        QTest::addColumn<bool>("inbox");
        QTest::newRow("another project") << "G" << false << "H" << false << false;
        QTest::newRow("the open project") << "G" << false << "G" << false << true;
        QTest::newRow("the open sub-project's parent") << "H2" << false << "H" << false << true;
        QTest::newRow("the open project's sub-project") << "H" << false << "H2" << false << false;
        QTest::newRow("a context, a project open") << "G" << false << "C" << true << false;
        QTest::newRow("another context") << "D" << true << "C" << true << false;
        QTest::newRow("the open context") << "C" << true << "C" << true << true;
        QTest::newRow("the open sub-context's parent") << "C2" << true << "C" << true << true;
        QTest::newRow("a project, a context open") << "C" << true << "H" << false << false;
        QTest::newRow("a project, the Inbox open") << kInbox << false << "H" << false << false;
    }

    void onlyDeletingTheOpenListShowsTheInbox()
    {
        QFETCH(QString, open);
        QFETCH(bool, openIsContext);
        QFETCH(QString, deleted);
        QFETCH(bool, deletedIsContext);
        QFETCH(bool, inbox);
        SceneTest t;
        t.tasks.addProject("G", QStringLiteral("Garden"));
        t.tasks.addTask("g1", "G");
        addHouseWithRoof(t);
        t.tasks.addContext("C", QStringLiteral("Errands"));
        t.tasks.addContext("C2", QStringLiteral("Shops"), "C");
        t.tasks.addContext("D", QStringLiteral("Desk"));
        // Makes the context C one that is in use, so its deletion asks a question like that of the
        // projects, which hold tasks.
        t.tasks.linkContext("g1", "C");
        t.controller().setReadOnly(false);
        const ListKind kind = openIsContext ? ListKind::Context : ListKind::Project;
        t.show(open, kind, listOf(open, kind));
        // The signal has more than one form, so the overload with two strings has to be picked by
        // hand for the spy.
        QSignalSpy lists(&t.controller(),
                         qOverload<const QString &, const QString &>(&AIActionMapWidget::projectSelectionChanged));
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::shownListReloadRequested);
        // The answer 1 confirms a deletion and 0 declines it, here and in the other tests of this
        // group.
        m_dialogs->messageAnswers << 1;

        if (deletedIsContext)
            t.controller().deleteContext(deleted);
        else
            t.controller().deleteProject(deleted);

        const QString table = deletedIsContext ? QStringLiteral("aicontexts") : QStringLiteral("aiprojects");
        QCOMPARE(t.tasks.rows(QStringLiteral("select deleted_flag from %1 where uid='%2'").arg(table, deleted)),
                 QStringList{"1"});
        // The request has the type letter P even when a context was open, because the Inbox is a
        // project list.
        QCOMPARE(listRequests(lists), inbox ? QStringList{"P " + kInbox} : QStringList());
        // Either the list moves or it is read again, not both: one signal in the first case and
        // one in the second.
        QCOMPARE(reloads.size(), inbox ? 0 : 1);
    }

    // A deletion the database refuses leaves the open list as it is.
    void aDeletionNotWrittenLeavesTheOpenList()
    {
        SceneTest t;
        showGarden(t);
        QSignalSpy lists(&t.controller(),
                         qOverload<const QString &, const QString &>(&AIActionMapWidget::projectSelectionChanged));
        QSignalSpy reloads(&t.controller(), &AIActionMapWidget::shownListReloadRequested);
        // The question is confirmed, so what stops the deletion is the database and not the user.
        m_dialogs->messageAnswers << 1;
        // The trigger makes SQLite abort each update of a project. Since a deletion is an update
        // of deleted_flag, it fails just as it would on a real write error, while reading still
        // works. The check on the error type makes sure that the trigger exists.
        QVERIFY(t.tasks.db.exec(QStringLiteral("create trigger refuse before update on aiprojects "
                                               "begin select raise(abort, 'refused'); end"))
                    .lastError()
                    .type()
            == QSqlError::NoError);

        t.controller().deleteProject("G");

        QCOMPARE(t.tasks.rows("select coalesce(deleted_flag, 0) from aiprojects where uid='G'"), QStringList{"0"});
        // Neither the move to the Inbox nor the reload may follow from having asked; both depend
        // on the write.
        QVERIFY(lists.isEmpty());
        QVERIFY(reloads.isEmpty());
    }

    void projectQuestions_data()
    {
        // The text depends on two independent facts, which give three cases. The fourth, with
        // neither, asks nothing and is tested above with an empty project.
        QTest::addColumn<bool>("subproject");
        QTest::addColumn<bool>("tasks");
        QTest::addColumn<QString>("caseText");
        QTest::newRow("sub-projects only") << true << false
                                           << "This Project contains Sub-Projects that will also be deleted.";
        QTest::newRow("both") << true << true
                              << "This Project still has items and Sub-Projects. All items in this project and all "
                                 "Sub-Projects will also be deleted.";
        QTest::newRow("tasks only") << false << true
                                    << "This Project still has items. All items in this project will also be "
                                       "deleted.";
    }

    void projectQuestions()
    {
        QFETCH(bool, subproject);
        QFETCH(bool, tasks);
        QFETCH(QString, caseText);
        SceneTest t;
        showGarden(t);
        t.tasks.addProject("H", QStringLiteral("House"));
        if (subproject)
            t.tasks.addProject("H2", QStringLiteral("Roof"), "H");
        if (tasks)
            t.tasks.addTask("h1", "H");
        // Declined, so the last check can show that asking alone marks no project as deleted.
        m_dialogs->messageAnswers << 0;

        t.controller().deleteProject("H");

        const MessageDialogRequest asked = onlyQuestion(*m_dialogs);
        QCOMPARE(asked.windowTitle, QStringLiteral("Delete Project 'House'"));
        // The common warning comes first and the sentence for the case follows after a blank line,
        // written as markup.
        QCOMPARE(asked.informativeText, "Do you really want to permanently delete the selected Project? This action "
                                        "cannot be undone.<br><br>" + caseText);
        QCOMPARE(asked.confirmButton, QStringLiteral("Delete Project"));
        // A question carries no badge.
        QVERIFY(asked.badge == DialogBadge::None);
        QCOMPARE(t.tasks.count("select count(*) from aiprojects where deleted_flag=1"), 0);
    }

    // House (H) with a task and the sub-project Roof (H2) with one.
    static void addHouseWithRoof(SceneTest &t)
    {
        // H has to come first, as H2 names it as its parent. A task at each level shows whether a
        // deletion reaches below the project it was given.
        t.tasks.addProject("H", QStringLiteral("House"));
        t.tasks.addProject("H2", QStringLiteral("Roof"), "H");
        t.tasks.addTask("h1", "H");
        t.tasks.addTask("h2", "H2");
    }

    void theTasksOfSubprojectsLandInTheTrash()
    {
        SceneTest t;
        showGarden(t);
        addHouseWithRoof(t);
        m_dialogs->messageAnswers << 1;

        t.controller().deleteProject("H");

        // Just H was named, yet H2 and the tasks of both are marked. Garden with g1 and g2 is
        // stored beside them and must not appear in the results.
        QCOMPARE(t.tasks.rows("select uid from aiprojects where deleted_flag=1 order by uid"),
                 (QStringList{"H", "H2"}));
        QCOMPARE(t.tasks.rows("select uid from aiitems where deleted_flag=1 order by uid"), (QStringList{"h1", "h2"}));
        QVERIFY(!t.controller().projectModel()->indexForUID("H2").isValid());
        // A separate model of the trash list, to show that the task of the sub-project can be
        // found there and not merely that its flag is set.
        ActionModel *trash = t.model(listOf("GLOBAL DELETED"));
        QVERIFY(trash->indexForUID("h2").isValid());
    }

    // The project's rows leave the tree in place; the trash count follows
    // and the focus tree, which may list the project, loads once.
    void deletingAProjectReloadsOnlyTheFocusTree()
    {
        SceneTest t;
        showGarden(t);
        addHouseWithRoof(t);
        // A completed task in the sub-project. It makes the count of completed tasks 1 before the
        // deletion, so that falling to 0 is a real change.
        t.tasks.addTask("h3", "H2", {{"completed_dt", "2024-01-01 10:00:00 +0000"}});
        ProjectListModel *projects = t.controller().projectModel();
        // The rows were written straight to the database, so the tree has to be read once before
        // it can lose them. The spies are made afterwards and do not count this reset.
        projects->reloadProjects();
        QVERIFY(projects->indexForUID("H2").isValid());
        QSignalSpy projectResets(projects, &QAbstractItemModel::modelReset);
        QSignalSpy focusResets(t.controller().focusModel(), &QAbstractItemModel::modelReset);
        m_dialogs->messageAnswers << 1;

        t.controller().deleteProject("H");

        // A reset would collapse the tree and lose its scroll position in the view. None may
        // occur, while the rows of H and H2 must be gone all the same, so they were removed one by
        // one.
        QCOMPARE(projectResets.count(), 0);
        QCOMPARE(focusResets.count(), 1);
        QVERIFY(!projects->indexForUID("H").isValid());
        QVERIFY(!projects->indexForUID("H2").isValid());
        // Finds the row by its uid and reads the count column at the top level, which fits the two
        // fixed lists asked for here.
        const auto count = [projects](const QString &uid) {
            return projects->index(projects->indexForUID(uid).row(), ProjectListModel::CountColumn).data().toString();
        };
        // Three tasks are in the trash: h1, h2 and the completed h3. The last therefore no longer
        // counts as completed.
        QCOMPARE(count("GLOBAL DELETED"), QStringLiteral("3"));
        QCOMPARE(count("GLOBAL COMPLETED"), QStringLiteral("0"));
    }

    // The three trees are reset by one command. A count of 2 would mean that one tree was read
    // again as a side effect of another.
    void reloadingTheLibraryLoadsEachTreeOnce()
    {
        SceneTest t;
        showGarden(t);
        QSignalSpy focus(t.controller().focusModel(), &QAbstractItemModel::modelReset);
        QSignalSpy projects(t.controller().projectModel(), &QAbstractItemModel::modelReset);
        QSignalSpy contexts(t.controller().contextModel(), &QAbstractItemModel::modelReset);

        t.controller().reloadLibrary();

        QCOMPARE(focus.count(), 1);
        QCOMPARE(projects.count(), 1);
        QCOMPARE(contexts.count(), 1);
    }

    // The project and context trees are read when first asked for, by the
    // scene's own commands on their rows or by the main window.
    void heldBackTreesAreReadWhenAskedFor_data()
    {
        QTest::addColumn<bool>("contexts");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("stored");
        // The counts follow from addGardenAndErrands(): g1 and g2 for the project, e1 for the
        // context. They prove that the tree was really read and not just given the renamed row.
        QTest::newRow("project tree") << false << "G" << "2" << "select name from aiprojects where uid='G'";
        QTest::newRow("context tree") << true << "E" << "1" << "select subject from aicontexts where uid='E'";
    }

    void heldBackTreesAreReadWhenAskedFor()
    {
        QFETCH(bool, contexts);
        QFETCH(QString, uid);
        QFETCH(QString, count);
        QFETCH(QString, stored);
        SceneTest t(false);
        addGardenAndErrands(t);
        HeldBackStart start(t);
        // The focus tree is the one on show at the start, so it is already read; the other two
        // still owe their load.
        QVERIFY(!t.controller().focusModel()->owesLoad());

        // The rename is the first command to touch the tree. It must find the row in a model that
        // has not been read yet, so the load has to happen before the title is changed.
        if (contexts)
            t.controller().updateContextTitle(uid, QStringLiteral("Renamed"));
        else
            t.controller().updateProjectTitle(uid, QStringLiteral("Renamed"));
        ProjectListModel *tree = contexts ? t.controller().contextModel() : t.controller().projectModel();

        // The name is compared in the database first and in the tree afterwards, as either could
        // be changed without the other.
        QCOMPARE(t.tasks.rows(stored), QStringList{QStringLiteral("Renamed")});
        QVERIFY(!tree->owesLoad());
        const QModelIndex row = tree->indexForUID(uid);
        QCOMPARE(row.data().toString(), QStringLiteral("Renamed"));
        QCOMPARE(row.sibling(row.row(), ProjectListModel::CountColumn).data().toString(), count);
    }

    // A start with the library dock hidden reads no focus tree before its
    // first frame; showing the dock, or the first frame's work, reads it
    // with the Inbox's count.
    void theFocusTreeOfAHiddenDockIsReadWhenItShows_data()
    {
        // The three ways by which the tree can come to be needed. Each row names the method that
        // is called further down.
        QTest::addColumn<QString>("reader");
        QTest::newRow("dock shown") << "setProjectDockVisible";
        QTest::newRow("dock toggled") << "toggleProjectDockVisible";
        QTest::newRow("first frame") << "loadHeldBackLibraryRows";
    }

    void theFocusTreeOfAHiddenDockIsReadWhenItShows()
    {
        QFETCH(QString, reader);
        SceneTest t(false);
        addGardenAndErrands(t);
        // A second Inbox task beside e1, which gives the count of 2 compared at the end.
        t.tasks.addTask("i2", kInbox);
        // Has to be set before HeldBackStart, whose last step reads the tree on show and must find
        // the dock hidden.
        t.stage.window->findChild<QObject *>(QStringLiteral("mapLayoutItem"))->setProperty("projectDockVisible", false);
        HeldBackStart start(t);
        ProjectListModel *focus = t.controller().focusModel();
        // The starting state is checked first: the load is still owed and the Inbox has no row.
        // Without this the final checks would also hold for a tree that was read too early.
        QVERIFY(focus->owesLoad());
        QVERIFY(!focus->indexForUID(kInbox).isValid());

        if (reader == QLatin1String("setProjectDockVisible"))
            t.controller().setProjectDockVisible(true);
        else if (reader == QLatin1String("toggleProjectDockVisible"))
            t.controller().toggleProjectDockVisible();
        else
            t.controller().loadHeldBackLibraryRows();

        QVERIFY(!focus->owesLoad());
        const QModelIndex inbox = focus->indexForUID(kInbox);
        QVERIFY(inbox.isValid());
        QCOMPARE(inbox.sibling(inbox.row(), ProjectListModel::CountColumn).data().toString(), QStringLiteral("2"));
    }

    // A blank name, from the library's in-place rename or the inspector's
    // title, is refused with the field's hint and the stored name kept.
    void blankNamesAreRefused_data()
    {
        // The entry is the name of the method to call. The typed text varies between empty and one
        // or two spaces, so blank means nothing but white space and not just a length of 0.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("hint");
        const QString project = QStringLiteral("select name from aiprojects where uid='G'");
        const QString context = QStringLiteral("select subject from aicontexts where uid='E'");
        const QString projectHint = QStringLiteral("Please enter a project name.");
        const QString contextHint = QStringLiteral("Please enter a context name.");
        QTest::newRow("project in place") << "updateProjectTitle" << "" << project << projectHint;
        QTest::newRow("project inspector") << "setNameForProject" << "  " << project << projectHint;
        QTest::newRow("context in place") << "updateContextTitle" << " " << context << contextHint;
        QTest::newRow("context inspector") << "setNameForContext" << "" << context << contextHint;
    }

    void blankNamesAreRefused()
    {
        QFETCH(QString, entry);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, hint);
        SceneTest t;
        addGardenAndErrands(t);
        t.controller().setReadOnly(false);
        t.show("G", ListKind::Project, listOf("G"));
        const QStringList before = t.tasks.rows(stored);
        // The uid is chosen by the method's name: those that contain "Context" get Errands, the
        // others Garden.
        const QString uid = entry.contains(QLatin1String("Context")) ? QStringLiteral("E") : QStringLiteral("G");
        // Called by name through the meta-object system, as the documents do. The result is false
        // if the name or the argument types do not match, so a renamed method fails here instead
        // of passing without having run.
        QVERIFY(QMetaObject::invokeMethod(&t.controller(), qPrintable(entry), Q_ARG(QString, uid),
                                          Q_ARG(QString, typed)));
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().informativeText, hint);
        QVERIFY(m_dialogs->shownMessages.first().badge == DialogBadge::Warning);
        QCOMPARE(t.tasks.rows(stored), before);
        // Nothing may be noted for the sync either; otherwise the refused name could still reach
        // another device.
        QCOMPARE(t.tasks.count("select count(*) from aisynclog"), 0);
    }

    void aReadOnlySharedProjectIsNotDeleted()
    {
        SceneTest t;
        showGarden(t);
        t.tasks.addJoinedProject("S1");
        t.tasks.addTask("s", "S1");

        // The joined project holds a task, so a deletion would have led to a question. That none
        // is shown means it was refused before asking.
        t.controller().deleteProject("S1");

        QVERIFY(m_dialogs->shownMessages.isEmpty());
        QCOMPARE(t.tasks.count("select count(*) from aiprojects where deleted_flag=1"), 0);
        QCOMPARE(t.tasks.count("select count(*) from aiitems where deleted_flag=1"), 0);
    }

    void aDeletedContextKeepsItsTasks()
    {
        SceneTest t;
        showGarden(t);
        t.tasks.addContext("C", QStringLiteral("Errands"));
        t.tasks.addContext("C2", QStringLiteral("Shops"), "C");
        // The link makes g1 a task of Errands while it stays in Garden. Together with the
        // sub-context this leads to the longest form of the question.
        t.tasks.linkContext("g1", "C");
        m_dialogs->messageAnswers << 1;

        t.controller().deleteContext("C");

        const MessageDialogRequest asked = onlyQuestion(*m_dialogs);
        QCOMPARE(asked.windowTitle, QStringLiteral("Delete Context 'Errands'"));
        QVERIFY(asked.informativeText.endsWith("This Context is still assigned to Items and has Sub-Contexts. The "
                                               "context assignments will be removed and Sub-Contexts deleted. The "
                                               "items can still be accessed through their Project."));
        QCOMPARE(t.tasks.rows("select uid from aicontexts where deleted_flag=1 order by uid"),
                 (QStringList{"C", "C2"}));
        // The link between task and context is marked as deleted, as are both contexts, but the
        // task itself is not. It remains reachable through Garden.
        QCOMPARE(t.tasks.rows("select deleted_flag from aiitemcontext"), QStringList{"1"});
        QCOMPARE(t.tasks.count("select count(*) from aiitems where deleted_flag=1"), 0);
    }

    void theLibraryDeleteLeavesFixedListsAlone_data()
    {
        QTest::addColumn<QString>("uid");
        QTest::newRow("Inbox") << kInbox;
        QTest::newRow("perspective") << "INTERNAL REVIEW TODAY";
    }

    void theLibraryDeleteLeavesFixedListsAlone()
    {
        QFETCH(QString, uid);
        SceneTest t;
        showGarden(t);
        // Sets the library's selection to a list that cannot be deleted. The command takes its
        // target from there and not from the open list, which is Garden.
        t.stage.item("menu_content_")->setProperty("selectedUID", uid);
        t.stage.clearCalls();

        t.controller().deleteSelectedItemFromLibrary();

        // Ending the edit mode is the visible sign that the command has run. Waiting for it keeps
        // the next two checks from passing merely because nothing has happened yet.
        QTRY_COMPARE(callsStartingWith(t.stage.calls(), "mapLayoutItem.endEditMode"),
                     QStringList{"mapLayoutItem.endEditMode()"});
        QVERIFY(m_dialogs->shownMessages.isEmpty());
        QCOMPARE(t.tasks.count("select count(*) from aiprojects where deleted_flag=1"), 0);
    }

    void onlyAProjectDeletedFromItsRowIsInvalidated()
    {
        SceneTest t;
        showGarden(t);
        t.tasks.addProject("E", QStringLiteral("Empty"));
        t.tasks.addContext("C", QStringLiteral("Errands"));
        QSignalSpy invalidated(&t.controller(), &AIActionMapWidget::projectInvalidated);

        // The context goes first, so a signal wrongly sent for it would be the first one recorded
        // and the comparison with E would show it.
        t.controller().deleteContextFromLibrary("C");
        t.controller().deleteProjectFromLibrary("E");

        QTRY_COMPARE(invalidated.size(), 1);
        QCOMPARE(invalidated.first().first().toString(), QStringLiteral("E"));
        // Confirms that the context was deleted as well; the single signal above is not the result
        // of a deletion that failed.
        QTRY_COMPARE(t.tasks.rows("select deleted_flag from aicontexts where uid='C'"), QStringList{"1"});
        QCOMPARE(callsStartingWith(t.stage.calls(), "mapLayoutItem.endEditMode").size(), 2);
    }

    // --- settings inspectors ---

    void projectDates_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QVector<int>>("parts");
        QTest::newRow("no start") << QString() << false << QVector<int>{0, 0, 0};
        // The month counts from 0, so March is 2, while year and day are the usual numbers. The
        // time of day is noon, which keeps the stored time well away from a change of day.
        QTest::newRow("5 March") << stored(QDateTime(QDate(2024, 3, 5), QTime(12, 0))) << true
                                 << QVector<int>{2024, 2, 5};
    }

    void projectDates()
    {
        QFETCH(QString, start);
        QFETCH(bool, shown);
        QFETCH(QVector<int>, parts);
        SceneTest t;
        showGarden(t);
        // Skipped for the row without a start, so the project keeps whatever addProject() stored
        // for it.
        if (!start.isEmpty())
            TestDatabase::run(t.tasks.db, "update aiprojects set start_dt=? where uid='G'", {start});
        QQuickItem *details = t.stage.item("mapExtPSInspectorDetails");

        t.controller().reloadValuesForProjectSettingsInspector();

        QCOMPARE(details->property("projectUID").toString(), QStringLiteral("G"));
        QCOMPARE(!details->property("projectStartDTS").toString().isEmpty(), shown);
        QCOMPARE((QVector<int>{details->property("projectStartYear").toInt(),
                               details->property("projectStartMonth").toInt(),
                               details->property("projectStartDay").toInt()}),
                 parts);
        // No end is stored, and its parts must be 0 even when the start has been filled.
        QCOMPARE(details->property("projectEndYear").toInt(), 0);
    }

    // The creation footer's text: a stored UTC time in local time, in the
    // locale's short date and time, across midnight too; none, nothing.
    void projectCreatedShowsInLocalTime_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QDateTime>("local");
        // In the Etc zones the sign is reversed: "Etc/GMT-2" lies two hours ahead of UTC, so 14:30
        // becomes 16:30.
        QTest::newRow("14:30 UTC two hours ahead") << "Etc/GMT-2" << "2025-03-10 14:30:00 +0000"
                                                   << QDateTime(QDate(2025, 3, 10), QTime(16, 30));
        // Two hours past 23:30 is 01:30 on the next day, so the date must be converted together
        // with the time.
        QTest::newRow("23:30 UTC two hours ahead") << "Etc/GMT-2" << "2025-03-10 23:30:00 +0000"
                                                   << QDateTime(QDate(2025, 3, 11), QTime(1, 30));
        // Five and a half hours ahead: 20:00 becomes 01:30 on the next day. Code that handles
        // whole hours only would be off by thirty minutes.
        QTest::newRow("half-hour zone") << "Asia/Kolkata" << "2025-03-10 20:00:00 +0000"
                                        << QDateTime(QDate(2025, 3, 11), QTime(1, 30));
        QTest::newRow("none") << "Etc/GMT-2" << QString() << QDateTime();
    }

    void projectCreatedShowsInLocalTime()
    {
        QFETCH(QString, zone);
        QFETCH(QString, created);
        QFETCH(QDateTime, local);
        const QByteArray startZone = qgetenv("TZ");
        qputenv("TZ", zone.toUtf8());
        // The C library keeps the zone it has read. Without this call the changed variable might
        // not be noticed.
        tzset();
        // A failing comparison returns from the function at once, so the zone is written back by a
        // guard and not by a last statement; otherwise the tests that follow would run in the zone
        // set here.
        const auto restore = qScopeGuard([startZone] {
            qputenv("TZ", startZone);
            tzset();
        });
        SceneTest t;
        showGarden(t);
        // Written for the row without a time too, which replaces any creation time that
        // addProject() may have stored.
        TestDatabase::run(t.tasks.db, "update aiprojects set created_dt=? where uid='G'", {created});

        t.controller().reloadValuesForProjectSettingsInspector();

        // The expected text is built with the same default locale as the inspector's, so the test
        // holds on machines with other date formats.
        const QLocale locale;
        const QString shown = local.isValid() ? locale.toString(local.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                                                    + locale.toString(local.time(), QLocale::ShortFormat)
                                              : QString();
        QCOMPARE(t.stage.item("mapExtPSInspectorDetails")->property("projectCreatedDTS").toString(), shown);
    }

    void theDashboardFlagComparesExactly_data()
    {
        QTest::addColumn<QStringList>("tiles");
        QTest::addColumn<bool>("shown");
        QTest::newRow("nothing stored") << QStringList() << false;
        QTest::newRow("on the dashboard") << QStringList{kInbox, "G"} << true;
        // The project's uid is a capital G, and a tile stored as g is another project.
        QTest::newRow("other letter case") << QStringList{"g"} << false;
    }

    void theDashboardFlagComparesExactly()
    {
        QFETCH(QStringList, tiles);
        QFETCH(bool, shown);
        // For the first row neither the array nor the count is written, which is the state of a
        // user who has not set up a dashboard.
        if (!tiles.isEmpty()) {
            QSettings settings = sceneSettings();
            settings.beginWriteArray("projectDashboardTiles");
            for (int i = 0; i < tiles.size(); ++i) {
                settings.setArrayIndex(i);
                settings.setValue("dashboardTile", tiles.at(i));
            }
            settings.endArray();
            // The number of tiles has a key of its own beside the size that QSettings keeps for
            // the array, so both are written.
            settings.setValue("projectDashboardTileCount", tiles.size());
        }
        SceneTest t;
        showGarden(t);

        t.controller().reloadValuesForProjectSettingsInspector();

        QCOMPARE(t.stage.item("mapExtPSInspectorDetails")->property("displayProjectOnDashboard").toBool(), shown);
    }

    void itemIsLoadingBracketsEveryFill()
    {
        SceneTest t;
        showGarden(t);
        t.stage.clearCalls();

        t.controller().reloadValuesForProjectSettingsInspector();
        // No context with this uid is stored. The fill goes through the same steps nonetheless,
        // and that order is all that is compared.
        t.controller().setCurrentProjectUID("C", ListKind::Context);
        t.controller().reloadValuesForContextSettingsInspector();

        // The value in brackets is the loading flag at the time of the call. It has to be set
        // before the first property and cleared after the last, so that the inspector can tell a
        // fill from a change made by the user, which would be written back.
        QCOMPARE(callsStartingWith(t.stage.calls(), "ps."),
                 (QStringList{"ps.itemIsLoading(true)", "ps.projectUID(true)", "ps.projectModifiedDTS(true)",
                              "ps.initUIFromValues(true)", "ps.itemIsLoading(false)"}));
        QCOMPARE(callsStartingWith(t.stage.calls(), "cs."),
                 (QStringList{"cs.itemIsLoading(true)", "cs.contextUID(true)", "cs.initUIFromValues(true)",
                              "cs.itemIsLoading(false)"}));
    }

    // The flag, the category and the two task defaults are numbers in the
    // inspector: a project without them shows 0, not the values of the
    // project shown before it.
    void projectNumbersReplaceThoseOfThePreviousProject_data()
    {
        // The rows run once per database engine, as an empty number can reach the program in
        // different forms from one driver to another.
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<QVector<int>>("shown");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            QTest::newRow((e + ": none stored").constData()) << engine << "B" << QVector<int>{0, 0, 0, 0};
            // A uid without a row, as after a deletion elsewhere. The query finds nothing, and the
            // zeros still have to be set.
            QTest::newRow((e + ": no such project").constData()) << engine << "gone" << QVector<int>{0, 0, 0, 0};
            QTest::newRow((e + ": others stored").constData()) << engine << "C" << QVector<int>{3, 2, 1, 0};
        }
    }

    void projectNumbersReplaceThoseOfThePreviousProject()
    {
        QFETCH(QString, engine);
        QFETCH(QString, uid);
        QFETCH(QVector<int>, shown);
        SceneTest t(true, engine);
        t.tasks.addProject("A", QStringLiteral("Flagged folder"));
        t.tasks.addProject("B", QStringLiteral("Plain"));
        t.tasks.addProject("C", QStringLiteral("Meeting"));
        // The first project has a value other than 0 in all four columns, so a number left behind
        // by it cannot be mistaken for an empty one.
        TestDatabase::run(t.tasks.db, "update aiprojects set flagged=?, category=?, task_priority=?, task_type=? "
                                      "where uid='A'", {1, 1, 3, 2});
        TestDatabase::run(t.tasks.db, "update aiprojects set flagged=?, category=?, task_priority=?, task_type=? "
                                      "where uid='C'", {3, 2, 1, 0});
        QQuickItem *details = t.stage.item("mapExtPSInspectorDetails");
        // Reads the four properties in the order of the columns in the updates above, which lets
        // the tests compare plain lists.
        const auto numbers = [details] {
            QVector<int> values;
            for (const char *name : {"projectIsFlagged", "projectCategory", "defaults_taskPriority",
                                     "defaults_taskAIDType"})
                values << details->property(name).toInt();
            return values;
        };
        t.show("A", ListKind::Project, listOf("A"));
        t.controller().reloadValuesForProjectSettingsInspector();
        // Confirms that the inspector holds the first project's numbers. Without this, zeros after
        // the change of project could simply mean that it had not been filled at all.
        QCOMPARE(numbers(), (QVector<int>{1, 1, 3, 2}));

        t.show(uid, ListKind::Project, listOf(uid));
        t.controller().reloadValuesForProjectSettingsInspector();

        QCOMPARE(details->property("projectUID").toString(), uid);
        QCOMPARE(numbers(), shown);
    }

    // The inspector's colour row shows the marker bits of viewsettings, and
    // a pick replaces them alone: the list's view type above them stays.
    void theColourMarkerKeepsTheViewType_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("after");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            // The lowest four bits are the marker and those above them the view type. Here 0x10
            // has no marker, and picking 2 gives 0x12.
            QTest::newRow((e + ": new list, no marker").constData()) << engine << 0x10 << 0 << 2 << 0x12;
            // 0x32 shows marker 2; picking 5 replaces just that digit and gives 0x35. In the next
            // row 0x27 shows 7, and picking 0 leaves 0x20.
            QTest::newRow((e + ": red board").constData()) << engine << 0x32 << 2 << 5 << 0x35;
            QTest::newRow((e + ": marker removed").constData()) << engine << 0x27 << 7 << 0 << 0x20;
            // The upper bits are those the program stored.
            QTest::newRow((e + ": made by the program").constData()) << engine << -1 << 0 << 4 << 4;
        }
    }

    void theColourMarkerKeepsTheViewType()
    {
        QFETCH(QString, engine);
        QFETCH(int, stored);
        QFETCH(int, shown);
        QFETCH(int, picked);
        QFETCH(int, after);
        SceneTest t(true, engine);
        t.tasks.addProject("G", QStringLiteral("Garden"));
        t.controller().setReadOnly(false);
        t.show("G", ListKind::Project, listOf("G"));
        QString uid = QStringLiteral("G");
        if (stored < 0) {
            // Made by the program, which gives it its view type.
            uid = t.controller().addSubprojectForProject(QString(), QStringLiteral("New"));
            stored = t.tasks.rows("select viewsettings from aiprojects where uid=?", {uid}).value(0).toInt();
            // A value above 0xF has at least one bit of the view type set. With none there would
            // be nothing that the pick could destroy, and the row would prove nothing.
            QVERIFY(stored > 0xF);
            // Adds the view type that was found to the expected marker: had the program stored
            // 0x20, the result would be 0x24.
            after |= stored & ~0xF;
            t.show(uid, ListKind::Project, listOf(uid));
        } else {
            TestDatabase::run(t.tasks.db, "update aiprojects set viewsettings=? where uid='G'",
                              {QString::number(stored)});
        }
        QQuickItem *details = t.stage.item("mapExtPSInspectorDetails");
        t.controller().reloadValuesForProjectSettingsInspector();
        QCOMPARE(details->property("projectBackgroundColor").toInt(), shown);

        t.controller().setViewSettingsForProject(uid, picked);
        t.controller().reloadValuesForProjectSettingsInspector();

        // The database is compared for the whole number and the inspector for the marker alone,
        // since a correct colour could hide a lost view type.
        QCOMPARE(t.tasks.rows("select viewsettings from aiprojects where uid=?", {uid}),
                 QStringList{QString::number(after)});
        QCOMPARE(details->property("projectBackgroundColor").toInt(), picked);
    }

    // Clearing a project's note asks first, and a read-only shared project
    // is not asked about at all.
    void clearingAProjectNoteAsksFirstAndOnlyAWritableProject_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QString>("note");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            QTest::newRow((e + ": confirmed").constData()) << engine << false << 1 << 1 << "";
            QTest::newRow((e + ": cancelled").constData()) << engine << false << 0 << 1 << "<p>kept</p>";
            // The answer is a confirmation, so if the question were asked after all the note would
            // be cleared and both checks would fail.
            QTest::newRow((e + ": read-only").constData()) << engine << true << 1 << 0 << "<p>kept</p>";
        }
    }

    void clearingAProjectNoteAsksFirstAndOnlyAWritableProject()
    {
        QFETCH(QString, engine);
        QFETCH(bool, readOnly);
        QFETCH(int, answer);
        QFETCH(int, asked);
        QFETCH(QString, note);
        SceneTest t(true, engine);
        const QString uid = readOnly ? QStringLiteral("S1") : QStringLiteral("G");
        if (readOnly)
            t.tasks.addJoinedProject(uid);
        else
            t.tasks.addProject(uid, QStringLiteral("Garden"));
        TestDatabase::run(t.tasks.db, "update aiprojects set comment=? where uid=?", {"<p>kept</p>", uid});
        // The list controller marks a shared project's own list read-only.
        t.controller().setReadOnly(readOnly);
        t.show(uid, ListKind::Project, listOf(uid));
        m_dialogs->messageAnswers.enqueue(answer);

        t.controller().clearCommentForProjectOrContext(uid);
        // Gives a command that acts later the time to do so. In the read-only case there is no
        // event to wait for, just the absence of one.
        QTest::qWait(20);

        QCOMPARE(m_dialogs->shownMessages.size(), asked);
        // A cleared note may be stored as empty text or as null; coalesce() makes the two equal.
        QCOMPARE(t.tasks.rows("select coalesce(comment, '') from aiprojects where uid=?", {uid}), QStringList{note});
    }

    // The inspector's preview gets the note without remote resources; the
    // stored note stays as it is.
    void theShownNoteLoadsNothingFromOutside_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("kept");
        const QString data = QStringLiteral("data:image/png;base64,iVBORw0KGgo=");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            // Each row names a text that must be gone and one that must still be there, so that a
            // note emptied altogether would not pass.
            QTest::newRow((e + ": http picture").constData())
                << engine << "<p>a<img src=\"http://127.0.0.1:9/p.png\"></p>" << "127.0.0.1" << "a";
            QTest::newRow((e + ": https picture").constData())
                << engine << "<p>a<img src=\"https://127.0.0.1:9/p.png\"></p>" << "127.0.0.1" << "a";
            // Local files count as outside too, both with a scheme and as a bare path in the next
            // row.
            QTest::newRow((e + ": file picture").constData())
                << engine << "<p>a<img src=\"file:///etc/p.png\"></p>" << "/etc/p.png" << "a";
            QTest::newRow((e + ": bare path").constData())
                << engine << "<p>a<img src=\"/etc/p.png\"></p>" << "/etc/p.png" << "a";
            QTest::newRow((e + ": style sheet").constData())
                << engine << "<link rel=\"stylesheet\" href=\"http://127.0.0.1:9/s.css\"><p>a</p>" << "127.0.0.1"
                << "a";
            // A picture carried inside the note needs nothing from outside and has to survive with
            // its data unchanged. The word searched for is not in the note, so it would have to
            // come from the program.
            QTest::newRow((e + ": inner picture").constData())
                << engine << "<p><img src=\"" + data + "\"></p>" << "http" << data;
            QTest::newRow((e + ": bold word").constData()) << engine << "<p><b>bold</b></p>" << "http" << "<b>bold</b>";
        }
    }

    void theShownNoteLoadsNothingFromOutside()
    {
        QFETCH(QString, engine);
        QFETCH(QString, note);
        QFETCH(QString, dropped);
        QFETCH(QString, kept);
        SceneTest t(true, engine);
        t.tasks.addProject("G", QStringLiteral("Garden"));
        TestDatabase::run(t.tasks.db, "update aiprojects set comment=? where uid='G'", {note});
        t.show("G", ListKind::Project, listOf("G"));
        QQuickItem *details = t.stage.item("mapExtPSInspectorDetails");

        t.controller().reloadValuesForProjectSettingsInspector();

        const QString shown = details->property("projectNote").toString();
        // The messages print the whole note as shown, since a plain failure would not tell what
        // was left in it.
        QVERIFY2(!shown.contains(dropped), qPrintable(shown));
        QVERIFY2(shown.contains(kept), qPrintable(shown));
        // A picture left without a source would be looked for at the
        // document's address.
        QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("<img(?![^>]*src=)"))), qPrintable(shown));
        // The filter works on the copy for the preview. Were it written back, opening the
        // inspector would be enough to lose the user's pictures.
        QCOMPARE(t.tasks.rows("select comment from aiprojects where uid='G'"), QStringList{note});
    }

    // The flag is a number in the inspector: a context without one shows
    // 0, not the flag of the context shown before it.
    void contextFlagReplacesThatOfThePreviousContext_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("uid");
        QTest::addColumn<int>("shown");
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toLatin1();
            QTest::newRow((e + ": none stored").constData()) << engine << "B" << 0;
            QTest::newRow((e + ": no such context").constData()) << engine << "gone" << 0;
            // A 3 has to arrive as 3. Reading the column as yes or no would turn it into 1.
            QTest::newRow((e + ": another stored").constData()) << engine << "C" << 3;
        }
    }

    void contextFlagReplacesThatOfThePreviousContext()
    {
        QFETCH(QString, engine);
        QFETCH(QString, uid);
        QFETCH(int, shown);
        SceneTest t(true, engine);
        showGarden(t);
        t.tasks.addContext("A", QStringLiteral("Flagged"));
        t.tasks.addContext("B", QStringLiteral("Plain"));
        t.tasks.addContext("C", QStringLiteral("Odd"));
        TestDatabase::run(t.tasks.db, "update aicontexts set flagged=? where uid='A'", {1});
        TestDatabase::run(t.tasks.db, "update aicontexts set flagged=? where uid='C'", {3});
        QQuickItem *details = t.stage.item("mapExtCSInspectorDetails");
        // The current uid is switched without showing a list of contexts; the inspector is filled
        // from the current uid, and Garden stays open behind it.
        t.controller().setCurrentProjectUID("A", ListKind::Context);
        t.controller().reloadValuesForContextSettingsInspector();
        // The first context's flag is in place before the change, so a 0 afterwards was set and
        // not left from the start.
        QCOMPARE(details->property("contextIsFlagged").toInt(), 1);

        t.controller().setCurrentProjectUID(uid, ListKind::Context);
        t.controller().reloadValuesForContextSettingsInspector();

        QCOMPARE(details->property("contextUID").toString(), uid);
        QCOMPARE(details->property("contextIsFlagged").toInt(), shown);
    }

    void contextValues()
    {
        SceneTest t;
        showGarden(t);
        t.tasks.addContext("C0", QStringLiteral("People"));
        t.tasks.addContext("C", QStringLiteral("Anna"), "C0");
        // Sets one address part, a coordinate and the type, and leaves the other columns as
        // addContext() made them.
        TestDatabase::run(t.tasks.db, "update aicontexts set adr_city='Bern', location_longitude='7.4', type=1 "
                                      "where uid='C'", {});
        t.controller().setCurrentProjectUID("C", ListKind::Context);
        QQuickItem *details = t.stage.item("mapExtCSInspectorDetails");

        t.controller().reloadValuesForContextSettingsInspector();

        QCOMPARE(details->property("contextTitle").toString(), QStringLiteral("Anna"));
        // The parent's title is not stored with the context but has to be looked up through its
        // parent uid.
        QCOMPARE(details->property("contextParentTitle").toString(), QStringLiteral("People"));
        QCOMPARE(details->property("context_adr_city").toString(), QStringLiteral("Bern"));
        QCOMPARE(details->property("context_longitude").toString(), QStringLiteral("7.4"));
        // A part without a value arrives as empty text, beside the city that is filled.
        QCOMPARE(details->property("context_adr_zip").toString(), QString());
        QCOMPARE(details->property("contextType").toInt(), 1);
    }

    void rolePillsOnlyInAShownProjectInspector()
    {
        SceneTest t;
        showGarden(t);
        QQuickItem *details = t.stage.item("mapExtPSInspectorDetails");
        // Hidden first. The reload for contexts and the role pills are both asked for while a
        // project is open, and neither may reach the hidden project inspector.
        details->setVisible(false);
        t.stage.clearCalls();

        t.controller().reloadValuesForContextSettingsInspector();
        t.controller().loadRACIForProjectSettings(true);

        // The -1 is the value before any load, so it tells an untouched property from one that was
        // set to 0.
        QCOMPARE(details->property("raci_O_PillCount").toInt(), -1);
        QVERIFY(callsStartingWith(t.stage.calls(), "ps.").isEmpty());

        details->setVisible(true);
        t.controller().loadRACIForProjectSettings(true);
        // Garden has no roles and no default contexts, so the counts go to 0 as soon as the
        // inspector is visible.
        for (const char *count : {"raci_O_PillCount", "defaultsContextPillCount", "defaults_raci_I_PillCount"})
            QCOMPARE(details->property(count).toInt(), 0);
        // The record runs since before the hidden phase and holds a single call. The loading flag
        // is false in it, since loading the pills is not one of the full fills bracketed above.
        QCOMPARE(callsStartingWith(t.stage.calls(), "ps."),
                 (QStringList{"ps.initUIFromValues(false)"}));
    }

    void theOpenInspectorIsReloaded_data()
    {
        // The number is the overlay that the layout reports as open: 1 for the project's
        // inspector, 2 for the context's and 3 for the dashboard's, which fills neither of the
        // two.
        QTest::addColumn<int>("overlay");
        QTest::addColumn<QString>("filled");
        QTest::newRow("project") << 1 << "ps.";
        QTest::newRow("context") << 2 << "cs.";
        QTest::newRow("dashboard") << 3 << "";
    }

    void theOpenInspectorIsReloaded()
    {
        QFETCH(int, overlay);
        QFETCH(QString, filled);
        SceneTest t;
        showGarden(t);
        t.stage.item("mapLayoutItem")->setProperty("shownSettingsOverlay", overlay);
        t.stage.clearCalls();

        t.controller().reloadValuesForCurrentSettingsInspector();

        // Each check compares being empty with not being expected, so the inspector meant has
        // calls and the other has none. For the dashboard both must be empty.
        QCOMPARE(callsStartingWith(t.stage.calls(), "ps.").isEmpty(), filled != "ps.");
        QCOMPARE(callsStartingWith(t.stage.calls(), "cs.").isEmpty(), filled != "cs.");
        QCOMPARE(t.controller().projectSettingsInspectorY(), 37);
    }
};

// The dialogs here are scripted and the desktop requests of the saving test are recorded, but the
// scene's items still need the GUI application that this macro creates.
QTEST_MAIN(TestSceneLibrary)
#include "tst_scenelibrary.moc"
