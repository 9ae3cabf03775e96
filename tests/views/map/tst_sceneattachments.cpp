// Attachments and thumbnails through the scene controller on the stubs over
// a real task database: files and links added through the scripted dialogs,
// the option picker, removing, saving into a folder, and thumbnails made
// from pictures and from web pages the stub page view renders.

#include "tests/views/map/scenetestfixture.h"

#include "data/pickers/pickeractionobject.h"
#include "platform/localfileurl.h"
#include "platform/scripteddialogservice.h"
#include "tests/support/filerights.h"
#include "tests/support/urlrecorder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QQmlContext>
#include <QQuickItem>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {
const QString kProject = QStringLiteral("P1");

// The pictures the stub page view answers with.
class StubPictures : public QObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE is what lets a QML document call this on the object that showTasks() puts into
    // the engine's root context as stubPictures. The tests also call it directly when they need
    // bytes of a picture to store.
    Q_INVOKABLE QImage picture(int width, int height) const
    {
        QImage image(width, height, QImage::Format_ARGB32);
        image.fill(QColor(0x30, 0x80, 0xc0));
        // The yellow quarter makes the picture uneven, so a test can tell it from a blank or
        // flipped one by a single pixel near the top left. The painter is a temporary: it ends
        // with this statement, so the drawing is finished before the image is returned.
        QPainter(&image).fillRect(0, 0, width / 2, height / 2, Qt::yellow);
        return image;
    }
};

// Encodes in memory through a QBuffer, so no test needs a picture file on disk. The format decides
// what a later check means: a thumbnail that loads as PNG from a picture given as JPG must have
// been encoded again on the way.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QStringList labelsOf(const QList<QObject *> &entries)
{
    return entryValues(entries, "label");
}
}

// Each test builds its own SceneTest, shows tasks a and b through showTasks(), calls the
// controller as the QML side would and then reads the result back from the model, the database or
// the scripted dialogs. Answers are queued before the call that opens the dialog. Where the result
// comes later, through the event loop, the test polls with QTRY_ macros instead of comparing at
// once.
class TestSceneAttachments : public QObject
{
    Q_OBJECT

private:
    // Set anew by init() and valid until cleanup() takes the service away; the tests queue their
    // answers and read the shown dialogs through it.
    ScriptedDialogService *m_dialogs = nullptr;
    // A member and not a local of showTasks(), because a QML context does not take ownership of an
    // object set as its property: the pictures have to outlive the engine of the test's SceneTest.
    StubPictures m_pictures;

    // Tasks a and b of P1 shown as a list, a selected.
    ActionModel *showTasks(SceneTest &t)
    {
        // Set before the tasks are shown, so that the name is there by the time a page view
        // document asks for a picture.
        t.stage.engine.rootContext()->setContextProperty(QStringLiteral("stubPictures"), &m_pictures);
        t.tasks.addProject(kProject, QStringLiteral("Project"));
        t.tasks.addTask("a", kProject);
        t.tasks.addTask("b", kProject);
        t.controller().setMapStyle(ViewStyle::Tree, false);
        // The tests that follow write attachments, so the scene is taken out of read-only mode
        // before the list is shown.
        t.controller().setReadOnly(false);
        ActionModel *model = t.show(kProject, ListKind::Project, listOf(kProject));
        // Several controller calls take no task and act on the current one or on the selection,
        // such as setAttachmentAsThumbnailForCurrentTask() and saveAttachmentsForSelection(). With
        // a selected here, they work on task a.
        select(t, model, "a");
        return model;
    }

    // Without modifiers the given task becomes the selection; with Qt::ControlModifier it joins
    // what is selected already. Calling it for b with that modifier after showTasks() therefore
    // leaves both a and b selected.
    static void select(SceneTest &t, ActionModel *model, const QString &uid, int modifiers = 0)
    {
        t.controller().changeSelectionByIndex(QString(), model->indexForUID(uid), modifiers);
    }

    // Gives back the path on success and a null string on failure, so callers check isEmpty()
    // before they rely on the file. A short write counts as a failure too. The file is closed, and
    // its buffer flushed, when the local QFile goes out of scope on return.
    static QString writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return path;
    }

    // The thumbnail page views in the main container.
    static int pageViews(SceneTest &t)
    {
        // The page views are told from the container's other children by a property of their own:
        // QObject::property() returns an invalid QVariant for a name the item does not have. The
        // value itself is not looked at.
        int views = 0;
        for (const QQuickItem *child : t.stage.item(QStringLiteral("mapContainer"))->childItems())
            views += child->property("saveAsThumbnailForTaskUID").isValid() ? 1 : 0;
        return views;
    }

    // The task's thumbnail as stored: the PNG bytes.
    static QByteArray thumbnailBytes(ActionModel *model, const QString &uid)
    {
        // The model keeps the picture as base64 text. A task without a thumbnail gives an empty
        // array, which is what the tests poll on while a thumbnail is being made.
        return QByteArray::fromBase64(model->getThumbnailBase64ForTaskUID(uid));
    }

    // A picture memo of task a, which also makes its first thumbnail.
    bool addPictureMemo(ActionModel *model, int side)
    {
        return model->addImageToUID(encoded(m_pictures.picture(side, side), "PNG"), QStringLiteral("a"),
                                    QStringLiteral("PictureMemo"), QStringLiteral("PictureMemo"));
    }

    // Returns the first attachment of the kind in list order and a null string when there is none.
    // A test that adds one attachment per kind can thus fetch each by its kind, without knowing
    // the uid the model gave it.
    static QString attachmentOfKind(ActionModel *model, const QString &task, const QString &kind)
    {
        for (const QString &uid : model->getAttachmentListForUID(task, false)) {
            if (model->getAttachmentTypeForAttachmentUID(uid) == kind)
                return uid;
        }
        return QString();
    }

private slots:
    void init()
    {
        // init() runs before every test function and every data row, so settings changed by one
        // row do not reach the next.
        resetSceneSettings();
        // A new service for each test means that its lists start empty: a check such as
        // shownMessages.size() being 1 counts the dialogs of this test alone, and answers left
        // over in a queue are gone.
        DialogService::setInstance(m_dialogs = new ScriptedDialogService);
    }
    // Qt Test calls this after a failed test too, so the scripted service does not stay installed
    // when a test returns early.
    void cleanup() { DialogService::setInstance(nullptr); }

    // --- adding ---

    void fileWithAwkwardNameReadsBackWhole()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        QTemporaryDir dir;
        // 15 bytes of text followed by 3000 control bytes, 3015 in all. The comparison further
        // down fails if the content is cut, has its line ends changed or is handled as text on its
        // way into the database and back.
        const QByteArray bytes = QByteArray("line 1\n#2 100%\n") + QByteArray(3000, '\x01');
        // Read as an address, this name would end at the # that starts a fragment, and the % is
        // not followed by two hex digits. Both have to survive as plain characters of a file name.
        const QString path = writeFile(dir.filePath(QStringLiteral("plan #2 100%.txt")), bytes);
        QVERIFY(!path.isEmpty());
        // Queued first, since the dialog asks for its answer during the call below; with an empty
        // queue the dialog counts as cancelled.
        m_dialogs->fileAnswers.enqueue(path);

        t.controller().addAttachmentActionPickerSelection(QStringLiteral("FILE"), QStringLiteral("a"));
        QCOMPARE(m_dialogs->fileDialogTitles, QStringList{"Add Attachment"});
        QCOMPARE(m_dialogs->fileDialogFilters, QStringList{"Files (*.*)"});
        QVERIFY(m_dialogs->shownMessages.isEmpty());
        const QStringList attachments = model->getAttachmentListForUID(QStringLiteral("a"), false);
        QCOMPARE(attachments.size(), 1);
        // The link of a file attachment is the bare file name, without the folder it was picked
        // from.
        QCOMPARE(model->getAttachmentLinkForAttachmentUID(attachments.first()), QStringLiteral("plan #2 100%.txt"));
        QCOMPARE(QByteArray::fromBase64(model->getAttachmentForUID(attachments.first()).toByteArray()), bytes);

        const QList<QObject *> listed = t.controller().attachmentModel(QStringLiteral("a"));
        QCOMPARE(listed.size(), 1);
        // The list holds entries the caller has to free, so the test deletes them after counting.
        // The next line needs no such step, as an empty task uid yields an empty list.
        qDeleteAll(listed);
        QVERIFY(t.controller().attachmentModel(QString()).isEmpty());
    }

    // The in-window browser hands a file over as an escaped address of
    // where it really is; the slot also takes a plain path. What is
    // stored is the file the address leads to, byte for byte.
    void inWindowFileIsStoredAsItLeads_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("storedName");
        // Three rows per database engine, because the bytes and the name pass through the engine's
        // own handling of text and binary values.
        for (const QString &engine : TestDatabase::engines()) {
            const QByteArray e = engine.toUtf8();
            QTest::newRow((e + ", address").constData()) << engine << "address" << "b?.txt";
            QTest::newRow((e + ", plain path").constData()) << engine << "path" << "b?.txt";
            // The link is called shortcut.txt on disk, yet the expected name is that of the file
            // it points to: the link is followed before the name is taken.
            QTest::newRow((e + ", address of a link").constData()) << engine << "link" << "b?.txt";
        }
    }

    void inWindowFileIsStoredAsItLeads()
    {
        QFETCH(QString, engine);
        QFETCH(QString, given);
        QFETCH(QString, storedName);
        SceneTest t(true, engine);
        ActionModel *model = showTasks(t);
        QTemporaryDir dir;
        // The folder's name holds a space, a # and a % right before the slash, and the file's name
        // a ?. Each of them means something else in an address, so a step that escapes too little
        // or unescapes twice ends at another path.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a #1 50%"))));
        // The %41 would turn into the letter A if the content were unescaped like the address, and
        // the byte 0xfe does not occur in valid UTF-8, so a detour through text would change it.
        // The whole is 10 + 5000 bytes.
        const QByteArray bytes = QByteArray("#1 ?x=%41\n") + QByteArray(5000, '\xfe');
        const QString file = writeFile(dir.filePath(QStringLiteral("a #1 50%/b?.txt")), bytes);
        QVERIFY(!file.isEmpty());
        const QString link = dir.filePath(QStringLiteral("shortcut.txt"));
        QVERIFY(QFile::link(file, link));
        // A plain path goes in as it is, while the two other rows go through
        // LocalFileUrl::urlOf(), which turns the path of the file or of the link into an escaped
        // address.
        const QString handed = given == QLatin1String("path") ? file
                               : LocalFileUrl::urlOf(given == QLatin1String("link") ? link : file);

        // The slot is called directly, as the in-window browser's answer; no file dialog takes
        // part and no answer is queued.
        t.controller()._addAttachmentWithPathToItem(handed, QStringLiteral("a"));

        QVERIFY(m_dialogs->shownMessages.isEmpty());
        const QStringList attachments = model->getAttachmentListForUID(QStringLiteral("a"), false);
        QCOMPARE(attachments.size(), 1);
        QCOMPARE(model->getAttachmentTypeForAttachmentUID(attachments.first()), QStringLiteral("FILE"));
        QCOMPARE(model->getAttachmentLinkForAttachmentUID(attachments.first()), storedName);
        QCOMPARE(QByteArray::fromBase64(model->getAttachmentForUID(attachments.first()).toByteArray()), bytes);
    }

    // What is not a file there now is refused, and the dialog says why;
    // a pipe is not opened, which would block.
    void inWindowFileRefusalsSayWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        // The expected texts are the beginnings of the messages. What follows the colon differs
        // from run to run, since the temporary folder has a random name, so the test compares with
        // startsWith().
        const QString gone = QStringLiteral("The file does not exist, or it is a link that leads to nothing: ");
        const QString notAFile = QStringLiteral("Only a file can be attached, not a folder, a pipe or a device: ");
        QTest::newRow("gone") << "gone" << gone;
        QTest::newRow("dangling link") << "dangling" << gone;
        QTest::newRow("link loop") << "loop" << gone;
        QTest::newRow("pipe") << "pipe" << notAFile;
        QTest::newRow("folder") << "folder" << notAFile;
        QTest::newRow("device") << "device" << notAFile;
        // Not fetched: a web address leads to no local file, so it gets the same reason as a file
        // that is gone.
        QTest::newRow("web address") << "web" << gone;
    }

    void inWindowFileRefusalsSayWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        SceneTest t;
        ActionModel *model = showTasks(t);
        QTemporaryDir dir;
        // For the kind gone no branch below applies, and the path stays one at which nothing
        // exists. The loop is a link that points to itself and so never resolves to a file.
        const QString path = dir.filePath(QStringLiteral("entry #1"));
        if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nothing")), path));
        else if (kind == QLatin1String("loop"))
            QVERIFY(QFile::link(path, path));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        // The device is one the system already has, as making one takes special rights. Reading
        // /dev/zero would never come to an end, so the refusal has to come from the kind of the
        // entry and not from its content. The web address is handed over without LocalFileUrl,
        // which is for paths.
        const QString handed = kind == QLatin1String("device") ? LocalFileUrl::urlOf(QStringLiteral("/dev/zero"))
                               : kind == QLatin1String("web")  ? QStringLiteral("https://example.org/a.txt")
                                                               : LocalFileUrl::urlOf(path);

        t.controller()._addAttachmentWithPathToItem(handed, QStringLiteral("a"));

        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("Error adding attachment"));
        const QString text = m_dialogs->shownMessages.first().informativeText;
        // Prints the text that was shown when the check fails, since a bare startsWith() would not
        // tell which reason came instead.
        QVERIFY2(text.startsWith(reason), qPrintable(text));
        QCOMPARE(model->getAttachmentCountForUID(QStringLiteral("a")), 0);
    }

    void cancelledOrEmptyTaskAddsNothing()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        // Without a task the choice ends before any dialog opens, hence no title is recorded.
        t.controller().addAttachmentActionPickerSelection(QStringLiteral("FILE"), QString());
        QVERIFY(m_dialogs->fileDialogTitles.isEmpty());
        // Here the dialog does open, once, but no answer is queued, which the scripted service
        // treats as a cancel.
        t.controller().addAttachmentToItem(QStringLiteral("a"));
        QCOMPARE(m_dialogs->fileDialogTitles.size(), 1);
        QCOMPARE(model->getAttachmentCountForUID(QStringLiteral("a")), 0);
    }

    void refusedFileShowsTheModelsError()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        QTemporaryDir dir;
        QFile big(dir.filePath(QStringLiteral("big.bin")));
        // resize() gives the file its 16 MiB without writing them, so the test stays quick. The
        // check further down compares the start of the message and leaves out the limit, so it
        // does not depend on the number.
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(16LL * 1024 * 1024));
        big.close();
        m_dialogs->fileAnswers.enqueue(big.fileName());
        t.controller().addAttachmentToItem(QStringLiteral("a"));
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Error adding attachment"));
        QVERIFY(m_dialogs->shownMessages.first().informativeText.startsWith(
            "File size for attachment exceeds file size limit of "));
        QCOMPARE(m_dialogs->shownMessages.first().confirmButton, QStringLiteral("Close"));
        // The model's error text is empty again once the dialog has shown it; otherwise a later
        // failure could be reported with the reason of this one.
        QCOMPARE(model->lastErrorText(), QString());
        QCOMPARE(model->getAttachmentCountForUID(QStringLiteral("a")), 0);
    }

    // The preset is stored as typed; a cancelled dialog stores nothing.
    void webLinkFromTheInputDialog()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        m_dialogs->inputAnswers.enqueue({1, QStringLiteral("https://garden.example/")});
        // The cancelled answer carries a text of its own on purpose: code that looked at the text
        // and not at the button, 0 here and 1 above, would store a second link and the count below
        // would be 2.
        m_dialogs->inputAnswers.enqueue({0, QStringLiteral("https://ignored.example/")});
        t.controller().addAttachmentActionPickerSelection(QStringLiteral("URL_INPUT"), QStringLiteral("b"));
        // Polled, as the input dialog need not be up yet when the picker call returns.
        QTRY_COMPARE(m_dialogs->shownInputs.size(), 1);
        // Compared before the second dialog opens, which adds its own preset to the list.
        QCOMPARE(m_dialogs->inputPresets, QStringList{"http://"});
        QCOMPARE(m_dialogs->shownInputs.first().confirmButton, QStringLiteral("Add Web Link"));
        t.controller().addWebLinkToItem(QStringLiteral("b"));
        QTRY_COMPARE(m_dialogs->shownInputs.size(), 2);
        const QStringList links = model->getAttachmentListForUID(QStringLiteral("b"), false);
        QCOMPARE(links.size(), 1);
        QCOMPARE(model->getAttachmentLinkForAttachmentUID(links.first()), QStringLiteral("https://garden.example/"));
    }

    // A link without an address is refused with the field's own hint.
    void webLinkWithoutAddressIsRefused_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("spaces") << "   ";
        QTest::newRow("the preset alone") << "http://";
        // Blanks around it and the scheme both have to be taken off before it shows that no
        // address is left.
        QTest::newRow("another scheme alone") << " https:// ";
    }

    void webLinkWithoutAddressIsRefused()
    {
        QFETCH(QString, typed);
        SceneTest t;
        ActionModel *model = showTasks(t);
        m_dialogs->inputAnswers.enqueue({1, typed});
        t.controller().addWebLinkToItem(QStringLiteral("b"));
        QTRY_COMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().informativeText, QStringLiteral("Enter the URL of your Web Link."));
        QVERIFY(m_dialogs->shownMessages.first().badge == DialogBadge::Warning);
        QCOMPARE(model->getAttachmentCountForUID(QStringLiteral("b")), 0);
        // Counts the whole table and not just the rows of task b, so a row stored under another
        // task or under none would be noticed as well.
        QCOMPARE(t.tasks.count("select count(*) from aiattachments"), 0);
    }

    // --- the option picker ---

    void optionRowsPerKind()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        QVERIFY(model->addURLAttachmentToUID(QStringLiteral("https://a.example/"), QStringLiteral("a")));
        // This one call gives task a two more attachments, the memo and the thumbnail made from
        // it, so that each kind in the lists below is there once.
        QVERIFY(addPictureMemo(model, 40));
        const QString link = attachmentOfKind(model, "a", "URL");
        const QString memo = attachmentOfKind(model, "a", "PictureMemo");
        const QString thumbnail = attachmentOfKind(model, "a", "Thumbnail");
        QVERIFY(!thumbnail.isEmpty());
        // The empty label is the separator before the delete entry. The thumbnail row follows the
        // kind: WWW for a link that has to be rendered, PIC for a picture that is there already,
        // and no such row for an attachment that is itself the thumbnail.
        QCOMPARE(labelsOf(t.controller().attachmentOptionsActionPickerList(link)),
                 (QStringList{"View", "Save Attachment", "Set as Thumbnail (WWW)", "", "Delete Attachment"}));
        QCOMPARE(labelsOf(t.controller().attachmentOptionsActionPickerList(memo)),
                 (QStringList{"View", "Save Attachment", "Set as Thumbnail (PIC)", "", "Delete Attachment"}));
        QCOMPARE(labelsOf(t.controller().attachmentOptionsActionPickerList(thumbnail)),
                 (QStringList{"View", "Save Attachment", "", "Delete Attachment"}));
        QVERIFY(t.controller().attachmentOptionsActionPickerList(QString()).isEmpty());
    }

    void optionChoicesRaiseTheirRequests()
    {
        // A bare controller without scene or model is enough, because these choices do no more
        // than raise a signal for others to handle.
        AIActionMapWidget c;
        QSignalSpy view(&c, &AIActionMapWidget::viewAttachmentRequested);
        QSignalSpy share(&c, &AIActionMapWidget::shareAttachmentRequested);
        QSignalSpy save(&c, &AIActionMapWidget::saveAttachmentRequested);
        c.attachmentOptionsActionPickerSelection(QStringLiteral("VIEW"), QStringLiteral("x1"));
        c.attachmentOptionsActionPickerSelection(QStringLiteral("SHARE"), QStringLiteral("x2"));
        c.attachmentOptionsActionPickerSelection(QStringLiteral("SAVE"), QStringLiteral("x3"));
        // A known choice without an attachment and an unknown choice with one are both dropped. Of
        // the five calls, the save signal is raised by the one for x3 alone.
        c.attachmentOptionsActionPickerSelection(QStringLiteral("SAVE"), QString());
        c.attachmentOptionsActionPickerSelection(QStringLiteral("OTHER"), QStringLiteral("x4"));
        QCOMPARE(view.size(), 1);
        QCOMPARE(share.first().first().toString(), QStringLiteral("x2"));
        QCOMPARE(save.size(), 1);
    }

    // --- removing ---

    void removingAsksFirstAndLogs()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        QVERIFY(model->addURLAttachmentToUID(QStringLiteral("https://a.example/"), QStringLiteral("a")));
        const QString link = attachmentOfKind(model, "a", "URL");
        // No answer is queued, so the question appears and is not confirmed; the attachment must
        // still be there afterwards.
        t.controller().attachmentOptionsActionPickerSelection(QStringLiteral("DELETE"), link);
        QTRY_COMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().confirmButton, QStringLiteral("Delete"));
        QCOMPARE(model->getAttachmentCountForUID(QStringLiteral("a")), 1);

        m_dialogs->messageAnswers.enqueue(1);
        t.controller().removeAttachment(link);
        QTRY_COMPARE(m_dialogs->shownMessages.size(), 2);
        QCOMPARE(model->getAttachmentCountForUID(QStringLiteral("a")), 0);
        // Removing also leaves one DELETE row in aisynclog under the uid of the attachment. The
        // count is exactly 1, so the cancelled first try must not have written one.
        QCOMPARE(t.tasks.count(QStringLiteral("select count(*) from aisynclog where changetype='DELETE' and "
                                              "tablename='aiattachments' and uid='%1'")
                                   .arg(link)),
                 1);
    }

    // --- saving into a folder ---

    void savingTwoTasksRevealsTheFolder()
    {
        // Set up before the save, so that the address of the revealed folder is recorded here when
        // it is opened.
        UrlRecorder files(QStringLiteral("file"));
        SceneTest t;
        ActionModel *model = showTasks(t);
        QVERIFY(model->addImageToUID("first", QStringLiteral("a"), QStringLiteral("FILE"), QStringLiteral("a.txt")));
        QVERIFY(model->addImageToUID("second", QStringLiteral("b"), QStringLiteral("FILE"), QStringLiteral("b.txt")));
        // With Control held, b joins a in the selection, and the next line finds one attachment
        // from each.
        select(t, model, "b", int(Qt::ControlModifier));
        QCOMPARE(t.controller().getAttachmentListForSelection().size(), 2);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("out #1 50%"));
        QVERIFY(QDir().mkpath(folder));
        // The folder dialog draws from the same queue of answers as the file dialog.
        m_dialogs->fileAnswers.enqueue(folder);
        t.controller().saveAttachmentsForSelection();
        QTRY_COMPARE(files.opened.size(), 1);
        QCOMPARE(m_dialogs->folderDialogTitles, QStringList{"Save Attachments to"});
        // Compared as a QUrl made from the path, so the #, the blank and the % in the folder's
        // name must have been escaped and not read as parts of an address.
        QCOMPARE(files.opened.first(), QUrl::fromLocalFile(folder));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 2);
        QVERIFY(m_dialogs->shownMessages.isEmpty());

        // A folder that cannot be written: one dialog, nothing revealed.
        m_dialogs->fileAnswers.enqueue(dir.filePath(QStringLiteral("missing/deeper")));
        t.controller().saveAllAttachments();
        QTRY_COMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("Error saving attachments"));
        QVERIFY(m_dialogs->shownMessages.first().badge == DialogBadge::Warning);
        // Still the one opening from the first save: a failed save reveals nothing.
        QCOMPARE(files.opened.size(), 1);
    }

    void selectionWithoutAttachmentsSavesNothing()
    {
        SceneTest t;
        showTasks(t);
        t.controller().saveAttachmentsForSelection();
        // There is no event to poll for when nothing should happen, so a fixed wait gives a dialog
        // put off to the event loop the time to show up.
        QTest::qWait(20);
        QVERIFY(m_dialogs->folderDialogTitles.isEmpty());
    }

    void inWindowFolderAnswerReportsOnce()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        QVERIFY(model->addImageToUID("first", QStringLiteral("a"), QStringLiteral("FILE"), QStringLiteral("a.txt")));
        QTemporaryDir dir;
        // Saving through this slot ends in a message that names the folder, whereas the save with
        // the folder dialog shows none and reveals the folder.
        t.controller()._saveAttachmentsForSelectionWithPath(dir.path());
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("Attachments saved"));
        QVERIFY(m_dialogs->shownMessages.first().badge == DialogBadge::Done);
        QVERIFY(m_dialogs->shownMessages.first().informativeText.endsWith(dir.path()));
    }

    // The in-window browser names the folder by its address; the files
    // land in the folder it leads to, the user's alone, next to what is
    // there, which stays as it was.
    void inWindowFolderAddressReceivesTheFiles()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        // The stored name is a whole file address. Its last part, a.txt, has to be all that is
        // used, or the file would be written outside the chosen folder.
        QVERIFY(model->addImageToUID("first", QStringLiteral("a"), QStringLiteral("FILE"),
                                     QStringLiteral("file:///elsewhere/a.txt")));
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("out #1 50%"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(!writeFile(folder + QStringLiteral("/a.txt"), "there before").isEmpty());

        t.controller()._saveAttachmentsForSelectionWithPath(LocalFileUrl::urlOf(folder));

        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("Attachments saved"));
        QVERIFY(m_dialogs->shownMessages.first().badge == DialogBadge::Done);
        QVERIFY(m_dialogs->shownMessages.first().informativeText.endsWith(folder));
        QFile before(folder + QStringLiteral("/a.txt"));
        QVERIFY(before.open(QIODevice::ReadOnly));
        QCOMPARE(before.readAll(), QByteArray("there before"));
        // The name a.txt is taken, so the new file becomes "a (0).txt" and the old one keeps its
        // content. By name the numbered one sorts first, as a blank comes before a dot.
        QCOMPARE(QDir(folder).entryList(QDir::Files), (QStringList{"a (0).txt", "a.txt"}));
        const QString saved = folder + QStringLiteral("/a (0).txt");
        QFile written(saved);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), QByteArray("first"));
        QCOMPARE(FileRights::of(saved), FileRights::ownerOnlyFile);
    }

    void inWindowFolderThatIsNoFolderIsAnError_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("gone") << "gone";
        QTest::newRow("a file") << "file";
    }

    void inWindowFolderThatIsNoFolderIsAnError()
    {
        QFETCH(QString, kind);
        SceneTest t;
        ActionModel *model = showTasks(t);
        QVERIFY(model->addImageToUID("first", QStringLiteral("a"), QStringLiteral("FILE"), QStringLiteral("a.txt")));
        QTemporaryDir dir;
        // For the kind gone nothing is made at this path; the other kind puts a plain file there,
        // into which no folder content can go.
        const QString path = dir.filePath(QStringLiteral("target"));
        if (kind == QLatin1String("file"))
            QVERIFY(!writeFile(path, "x").isEmpty());
        t.controller()._saveAttachmentsForSelectionWithPath(LocalFileUrl::urlOf(path));
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        QCOMPARE(m_dialogs->shownMessages.first().text, QStringLiteral("Error saving attachments"));
        QVERIFY(m_dialogs->shownMessages.first().badge == DialogBadge::Warning);
        // Counts what lies in the temporary folder: the target file itself or nothing. A missing
        // folder is therefore not created on the way to the error.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(),
                 kind == QLatin1String("file") ? 1 : 0);
    }

    // --- thumbnails ---

    void pictureFileBecomesTheThumbnail()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        // Stored as JPG but checked as PNG further down, so the test shows that the picture was
        // decoded and encoded again, not copied.
        QVERIFY(model->addImageToUID(encoded(m_pictures.picture(300, 200), "JPG"), QStringLiteral("a"),
                                     QStringLiteral("FILE"), QStringLiteral("photo.jpg")));
        const QString photo = attachmentOfKind(model, "a", "FILE");
        t.controller().attachmentOptionsActionPickerSelection(QStringLiteral("THUMBNAIL"), photo);
        QTRY_VERIFY(!thumbnailBytes(model, "a").isEmpty());
        QImage stored;
        QVERIFY(stored.loadFromData(thumbnailBytes(model, "a"), "PNG"));
    }

    void renderedWebPageBecomesThumbnail()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        // The fragment #b belongs to the address and has to reach the page view without breaking
        // it.
        QVERIFY(model->addURLAttachmentToUID(QStringLiteral("https://pages.example/a#b"), QStringLiteral("a")));
        t.controller().setAttachmentAsThumbnailForCurrentTask(attachmentOfKind(model, "a", "URL"));
        QTRY_VERIFY(!thumbnailBytes(model, "a").isEmpty());
        QImage stored;
        QVERIFY(stored.loadFromData(thumbnailBytes(model, "a"), "PNG"));
        QCOMPARE(stored.size(), QSize(512, 512));
        // The pixel lies in the quarter StubPictures paints yellow; the rest is blue. It shows
        // that the stored thumbnail holds the rendered page the right way up.
        QCOMPARE(stored.pixelColor(10, 10), QColor(Qt::yellow));
        // The page view goes once it has answered.
        QTRY_COMPARE(pageViews(t), 0);
    }

    // A local file link is never rendered, and a page that does not load
    // leaves the old thumbnail in place and its view goes all the same.
    void oldThumbnailStays_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("file link") << "file:///etc/hostname";
        // Names under .invalid are reserved never to resolve, so this page fails to load whatever
        // network the test runs on.
        QTest::newRow("page that never loads") << "https://never.invalid/";
        QTest::newRow("other scheme") << "ftp://files.example/x.png";
    }
    void oldThumbnailStays()
    {
        QFETCH(QString, link);
        SceneTest t;
        ActionModel *model = showTasks(t);
        QVERIFY(addPictureMemo(model, 64));
        const QByteArray before = thumbnailBytes(model, "a");
        QVERIFY(!before.isEmpty());
        QVERIFY(model->addURLAttachmentToUID(link, QStringLiteral("a")));
        t.controller().setAttachmentAsThumbnailForCurrentTask(attachmentOfKind(model, "a", "URL"));
        // A fixed wait, since the expected outcome is that nothing changes. Polling would be
        // satisfied by the very first look, before a late answer could do harm.
        QTest::qWait(50);
        QCOMPARE(thumbnailBytes(model, "a"), before);
        // The bytes alone would not reveal a second thumbnail row beside the old one, so the rows
        // are counted as well.
        QCOMPARE(t.tasks.count("select count(*) from aiattachments where itemuid='a' and att_type='Thumbnail'"), 1);
        QTRY_COMPARE(pageViews(t), 0);
    }

    // Data that does not decode and an empty picture keep the old one too.
    void undecodablePicturesKeepTheOldThumbnail()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        QVERIFY(addPictureMemo(model, 64));
        const QByteArray before = thumbnailBytes(model, "a");
        // The name ends in .png while the bytes are plain text: the decision has to come from
        // decoding and not from the name.
        QVERIFY(model->addImageToUID("not a picture", QStringLiteral("a"), QStringLiteral("FILE"),
                                     QStringLiteral("broken.png")));
        t.controller().setAttachmentAsThumbnailForCurrentTask(attachmentOfKind(model, "a", "FILE"));
        QTest::qWait(20);
        QCOMPARE(thumbnailBytes(model, "a"), before);
        // A null image is handed in by both ways it can come, directly and as the answer of the
        // picture loader. Neither may replace the stored thumbnail.
        t.controller().setThumbnailForCurrentTask(QImage());
        t.controller()._setAttachmentAsThumbnailForCurrentTaskLoaderFinised(QStringLiteral("a"), QImage(), QVariant());
        QCOMPARE(thumbnailBytes(model, "a"), before);
    }

    void nodeGetsTheStoredPicture()
    {
        SceneTest t;
        ActionModel *model = showTasks(t);
        // Larger than a thumbnail and JPG, so the size of 512 x 512 and the PNG data checked below
        // show that the model has scaled and encoded it anew.
        QVERIFY(model->replaceThumbnailForUID(encoded(m_pictures.picture(600, 600), "JPG"), QStringLiteral("a")));
        QQmlComponent component(&t.stage.engine);
        component.setData("import QtQuick 2.10\nItem { property string thumbnailImageSource: \"unset\" }", QUrl());
        // The caller owns what QQmlComponent::create() returns, hence the unique_ptr. The item
        // starts with the text unset, which tells a value that was written from one that was never
        // touched.
        std::unique_ptr<QObject> made(component.create());
        auto *node = qobject_cast<QQuickItem *>(made.get());
        QVERIFY(node);
        t.controller().loadThumbnailForTaskUIDInNode(node, QStringLiteral("a"));
        const QString source = node->property("thumbnailImageSource").toString();
        QVERIFY(source.startsWith("data:image/png;base64,"));
        // 22 is the length of the prefix checked on the line above; what follows is the base64
        // text.
        const QByteArray png = QByteArray::fromBase64(source.mid(22).toLatin1());
        QCOMPARE(png, thumbnailBytes(model, "a"));
        QImage shown;
        QVERIFY(shown.loadFromData(png, "PNG"));
        QCOMPARE(shown.size(), QSize(512, 512));

        // Task b has no thumbnail, and the same node still shows that of a. The source must be
        // emptied, or a node used again would keep the picture of another task.
        t.controller().loadThumbnailForTaskUIDInNode(node, QStringLiteral("b"));
        QCOMPARE(node->property("thumbnailImageSource").toString(), QString());
    }
};

// The moc output is included below because both Q_OBJECT classes are declared in this .cpp and not
// in a header.
QTEST_MAIN(TestSceneAttachments)
#include "tst_sceneattachments.moc"
