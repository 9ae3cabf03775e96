// Attachments handed to the desktop by the main window controller: links
// open directly, stored files through temporary files that the shutdown
// removes, saves go where the user picks with a filter made from the link,
// and file copies replace their destination only when complete.

#include "app/mainwindowqmlintegrated.h"
#include "app/qmltypes.h"
#include "platform/scripteddialogservice.h"
#include "platform/temporarycopyfolder.h"
#include "tests/app/appfixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/data/actionmodelfixture.h"
#include "tests/support/urlrecorder.h"
#include "views/dock/aiactiondockcontextmenuproxy.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/kdqmlhelper.h"
#include "views/map/aiactionmapwidget.h"

#include <QQuickItem>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Drives the controller's attachment and file copy calls and judges them by the addresses opened,
// the dialogs asked for and the bytes left on disk. Tests that need stored attachments build a
// Started, which fills the database and then brings up the window harness over it. Tests of plain
// copying use a bare controller and temporary folders instead. In both, recorders are set up and
// dialog answers queued before the call under test, since the call consumes them as it runs. The
// stores are reset before each test function and the databases closed after it.
const QByteArray kPicture("picture bytes");

// Task t1 of project P with a web link, a mail reference and a stored
// picture.
struct Database
{
    TaskFixture fixture{TestDatabase::sqlite()};

    Database()
    {
        fixture.addProject(QStringLiteral("P"), QStringLiteral("Project"));
        fixture.addTask(QStringLiteral("t1"), QStringLiteral("P"));
        // The capital scheme is deliberate: linksOpenDirectly expects the address to arrive as
        // https.
        addAttachment(QStringLiteral("web"), QStringLiteral("URL"), QStringLiteral("HTTPS://example.test/page"));
        addAttachment(QStringLiteral("mail"), QStringLiteral("URL"), QStringLiteral("Message:%3Cid@host%3E"));
        // An absolute path as the link: saving uses its last part, pic.png, as the file name and
        // its suffix for the filter.
        addAttachment(QStringLiteral("pic"), QStringLiteral("FILE"), QStringLiteral("/home/ada/pic.png"), kPicture);
    }

    // Every attachment belongs to t1. Content is stored as Base64 text; with the argument left out
    // the array is null and the column gets NULL, as for the two links. The test is isNull, so an
    // empty but non-null array would not become NULL.
    void addAttachment(const QString &uid, const QString &kind, const QString &link,
                       const QByteArray &content = QByteArray())
    {
        fixture.insert(QStringLiteral("aiattachments"),
                       {{QStringLiteral("uid"), uid},
                        {QStringLiteral("itemuid"), QStringLiteral("t1")},
                        {QStringLiteral("link"), link},
                        {QStringLiteral("att_type"), kind},
                        {QStringLiteral("attachment"),
                         content.isNull() ? QVariant(QVariant::ByteArray) : QVariant(content.toBase64())}});
    }
};

// The order of the bases matters: Database is built first, so the task and its attachments are
// there when the harness starts, and it is destroyed last, after the controller that reads it.
struct Started : Database, MainWindowHarness
{
    // Handed to DialogService in the constructor; tests keep this pointer to queue answers and to
    // read which dialogs were asked for.
    ScriptedDialogService *dialogs = new ScriptedDialogService();

    Started()
    {
        DialogService::setInstance(dialogs);
        // On a timeout the macro records the failure and returns from this constructor only, so
        // the test's own body still runs.
        QTRY_VERIFY(finished());
    }
    // Runs before the harness base is destroyed, so the scripted service is already withdrawn
    // while the controller goes down.
    ~Started() { DialogService::setInstance(nullptr); }
};

// A file that cannot be opened gives a marker text, so a comparison tells it apart from an empty
// file.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns void because QVERIFY leaves by a plain return. The file closes with the function, so the
// content can be read back at once.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
}

class TestMainWindowAttachments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QmlTypes::registerAll(); }

    void init() { resetStoresPastFirstRun(); }

    // Runs after the test function has returned, so a Started in it is gone before its database is
    // closed.
    void cleanup() { TestDatabase::closeAll(); }

    // Any letter case of the scheme; no temporary file is written.
    void linksOpenDirectly()
    {
        Started s;
        UrlRecorder web(QStringLiteral("https"));
        UrlRecorder mail(QStringLiteral("message"));
        UrlRecorder files(QStringLiteral("file"));
        s.controller.openViewerForAttachment(QStringLiteral("web"));
        s.controller.shareAttachment(QStringLiteral("mail"));
        // QUrl puts the scheme in lower case, so the stored HTTPS address equals this one.
        QCOMPARE(web.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.test/page"))});
        QCOMPARE(mail.opened.size(), 1);
        QVERIFY(files.opened.isEmpty());
        QVERIFY(s.controller.temporaryFiles().isEmpty());
    }

    void storedFileOpenedTwiceLeavesTwoTemporaryFilesUntilShutdown()
    {
        Started s;
        UrlRecorder files(QStringLiteral("file"));
        s.controller.openAttachment(QStringLiteral("pic"));
        s.controller.viewAttachment(QStringLiteral("pic"));
        // A copy of the list, taken before closing, because the paths are still needed to check
        // that the files are gone.
        const QStringList temporary = s.controller.temporaryFiles();
        QCOMPARE(temporary.size(), 2);
        QVERIFY(temporary.at(0) != temporary.at(1));
        QCOMPARE(files.opened, (QList<QUrl>{QUrl::fromLocalFile(temporary.at(0)), QUrl::fromLocalFile(temporary.at(1))}));
        for (const QString &path : temporary)
            QCOMPARE(bytesOf(path), kPicture);
        const QString folder = QFileInfo(temporary.at(0)).absolutePath();
        QCOMPARE(folder, TemporaryCopyFolder::path());

        s.controller.closingAppWindow();
        for (const QString &path : temporary)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
    }

    void unknownAttachmentOpensNothing()
    {
        Started s;
        UrlRecorder files(QStringLiteral("file"));
        s.controller.openViewerForAttachment(QStringLiteral("nothing"));
        s.controller.saveAttachment(QStringLiteral("nothing"));
        QVERIFY(files.opened.isEmpty());
        QVERIFY(s.controller.temporaryFiles().isEmpty());
        // The save gives up before it asks for a target, so the user sees no dialog for an
        // attachment that does not exist.
        QVERIFY(s.dialogs->fileDialogTitles.isEmpty());
    }

    void saveFilter_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("entry");
        QTest::newRow("suffix") << "x.pdf" << "Default (*.pdf)";
        QTest::newRow("no dot") << "readme" << "Default (*.readme)";
        QTest::newRow("trailing dot") << "report." << "Default (*.)";
        QTest::newRow("address") << "https://example.test/a.tar.gz" << "Default (*.gz)";
    }

    void saveFilter()
    {
        QFETCH(QString, link);
        QFETCH(QString, entry);
        const QString rest = QStringLiteral("PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)");
        // The entry takes what follows the last dot: a.tar.gz gives gz, report. gives nothing, and
        // readme, having no dot, is used whole. The second string repeats the entry alone, to be
        // preselected in the dialog.
        QCOMPARE(MainWindowQMLIntegrated::attachmentSaveFilter(link), (QStringList{entry + ";;" + rest, entry}));
    }

    void saveWritesThePickedFileAndRevealsItsFolder()
    {
        Started s;
        QTemporaryDir here;
        UrlRecorder files(QStringLiteral("file"));
        const QString target = here.filePath(QStringLiteral("copy.png"));
        // Must be queued before the save; with no answer waiting the dialog counts as cancelled,
        // as cancelledSaveWritesAndRevealsNothing relies on.
        s.dialogs->fileAnswers.enqueue(target);
        s.controller.saveAttachment(QStringLiteral("pic"));
        QCOMPARE(s.dialogs->fileDialogTitles, QStringList{"Save File"});
        QCOMPARE(s.dialogs->fileDialogSelectedFilters, QStringList{"Default (*.png)"});
        QVERIFY(s.dialogs->fileDialogFilters.first().startsWith(QStringLiteral("Default (*.png);;PNG Images")));
        QCOMPARE(bytesOf(target), kPicture);
        QCOMPARE(files.opened, QList<QUrl>{QUrl::fromLocalFile(here.path())});
    }

    // The task menu's Save Attachments writes the selected task's stored
    // files into the folder picked.
    void taskMenuSavesTheSelectionsAttachments()
    {
        Started s;
        // Opens the project first, so that the list's model holds t1 when its index is looked up.
        s.controller.goToProject(QStringLiteral("P"));
        AIActionMapWidget *scene = s.controller.sceneController();
        const QModelIndex row = s.controller.listController()->model()->indexForUID(QStringLiteral("t1"), QString());
        scene->selectionModel()->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // A bare item takes the place of the task's drawn node, carrying the index and uid
        // properties set below.
        auto *node = new QQuickItem();
        node->setProperty("itemModelIndex", QVariant::fromValue(row));
        node->setProperty("itemUID", QStringLiteral("t1"));
        scene->appendNode(node);
        QTemporaryDir here;
        UrlRecorder files(QStringLiteral("file"));
        s.dialogs->fileAnswers.enqueue(here.path());
        // The selection counts both links and the picture, though only the picture has bytes to
        // write.
        QCOMPARE(scene->getAttachmentListForSelection().size(), 3);

        emit s.controller.listController()->contextMenuProxy()->saveAttachmentsForSelectionRequested();

        // Waits for the folder to be revealed before the saved file is read.
        QTRY_COMPARE(files.opened, QList<QUrl>{QUrl::fromLocalFile(here.path())});
        QCOMPARE(s.dialogs->folderDialogTitles, QStringList{"Save Attachments to"});
        QCOMPARE(bytesOf(here.filePath(QStringLiteral("pic.png"))), kPicture);
    }

    void cancelledSaveWritesAndRevealsNothing()
    {
        Started s;
        UrlRecorder files(QStringLiteral("file"));
        s.controller.saveAttachment(QStringLiteral("pic"));
        QCOMPARE(s.dialogs->fileDialogTitles.size(), 1);
        QVERIFY(files.opened.isEmpty());
    }

    void copyReplacesTheDestinationOwnerOnly()
    {
        QTemporaryDir here;
        const QString source = here.filePath(QStringLiteral("source"));
        const QString destination = here.filePath(QStringLiteral("destination"));
        writeFile(source, "new");
        writeFile(destination, "old");
        // Readable by others at the start, so the check below shows that the old file's
        // permissions are not carried over to the new one.
        QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        MainWindowQMLIntegrated controller;
        QVERIFY(controller.copyAssetFile(source, destination));
        QCOMPARE(bytesOf(destination), QByteArray("new"));
        // Owner, group and other: 0600.
        QCOMPARE(int(QFile::permissions(destination) & 0x7077), int(QFile::ReadOwner | QFile::WriteOwner));
        // Only source and destination remain: no partial copy is left beside them.
        QCOMPARE(QDir(here.path()).entryList(QDir::Files).size(), 2);
    }

    // A destination that cannot be removed (here a folder), and a copy that
    // fails (a missing source): both keep what was there.
    void failedCopyKeepsTheOldFile()
    {
        QTemporaryDir here;
        const QString source = here.filePath(QStringLiteral("source"));
        const QString destination = here.filePath(QStringLiteral("destination"));
        const QString folder = here.filePath(QStringLiteral("folder"));
        writeFile(source, "new");
        writeFile(destination, "old");
        // The inner folder keeps the destination from being empty and shows afterwards that
        // nothing in it was removed.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/inside")));
        MainWindowQMLIntegrated controller;

        QVERIFY(!controller.copyAssetFile(source, folder));
        QVERIFY(QFileInfo(folder + QStringLiteral("/inside")).isDir());
        QVERIFY(!controller.copyAssetFile(here.filePath(QStringLiteral("missing")), destination));
        QCOMPARE(bytesOf(destination), QByteArray("old"));
        QCOMPARE(bytesOf(source), QByteArray("new"));
        // The exact list also rules out a leftover from the failed copy.
        QCOMPARE(QDir(here.path()).entryList(QDir::Files), (QStringList{"destination", "source"}));
    }

    void sharedFilesCopyTakesPlainNamesOnly_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("copied");
        QTest::newRow("plain") << "notes.txt" << true;
        QTest::newRow("parent") << "../x" << false;
        QTest::newRow("dot dot") << ".." << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("folder") << "sub/notes.txt" << false;
        // On Linux a backslash is an ordinary character in a file name, yet the name is refused.
        QTest::newRow("backslash") << "sub\\notes.txt" << false;
        QTest::newRow("empty") << "" << false;
    }

    void sharedFilesCopyTakesPlainNamesOnly()
    {
        QFETCH(QString, name);
        QFETCH(bool, copied);
        QTemporaryDir here;
        QVERIFY(QDir().mkpath(here.filePath(QStringLiteral("sub"))));
        // The copy below starts from sub, so notes.txt finds sub/notes.txt and ../x would reach
        // the x one level up. That row is therefore refused for its name, not for a missing
        // source.
        for (const char *file : {"notes.txt", "x", "sub/notes.txt"})
            writeFile(here.filePath(QLatin1String(file)), "content");
        MainWindowQMLIntegrated controller;
        const QString folder = KDQMLHelper::getSharedFilesFolder();
        const QString result = controller.copyFileToSharedFilesFolder(here.filePath(QStringLiteral("sub")), name);
        if (copied) {
            QCOMPARE(result, folder + QLatin1Char('/') + name);
            QCOMPARE(bytesOf(result), QByteArray("content"));
        } else {
            QCOMPARE(result, QString());
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files), copied ? QStringList{name} : QStringList());
        // Where ../x would have landed, beside the shared folder.
        QVERIFY(!QFileInfo::exists(QFileInfo(folder).absolutePath() + QStringLiteral("/x")));
        // The next row expects a folder with nothing in it but its own copy.
        QDir(folder).removeRecursively();
    }

    // A link in the folder that leads outside it is not written through.
    void sharedFilesCopyStaysInsideTheFolder()
    {
        QTemporaryDir here;
        writeFile(here.filePath(QStringLiteral("notes.txt")), "content");
        const QString folder = KDQMLHelper::getSharedFilesFolder();
        // The link bears the name to be copied and its target does not exist yet, so a write that
        // followed it would create the file outside, which the check below would find.
        QVERIFY(QFile::link(here.filePath(QStringLiteral("outside")), folder + QStringLiteral("/notes.txt")));
        MainWindowQMLIntegrated controller;
        QCOMPARE(controller.copyFileToSharedFilesFolder(here.path(), QStringLiteral("notes.txt")), QString());
        QVERIFY(!QFileInfo::exists(here.filePath(QStringLiteral("outside"))));
        QDir(folder).removeRecursively();
    }
};

QTEST_MAIN(TestMainWindowAttachments)
#include "tst_mainwindowattachments.moc"
