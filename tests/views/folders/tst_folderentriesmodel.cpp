/*
 * Drives a FolderEntriesModel over real folders, mostly temporary ones that a test fills first.
 * setFolder only starts a read: the status is Loading at once and turns Ready after the event loop
 * has run, so the tests poll listed() before they look at rows. Rows are then compared by name
 * through get(), and signal spies show whether a change arrived as inserted and removed rows or as
 * a reset. The main function at the end creates an application without a GUI, which is enough for
 * the event loop the model needs.
 */
#include "views/folders/folderentriesmodel.h"
#include "views/folders/folderreader.h"

#include <QtTest>

#include <memory>

// The file browser's folder model on real folders: what it lists and in
// which order, rows handed over in batches while the folder is read, and
// a change in the folder applied in place.
class TestFolderEntriesModel : public QObject
{
    Q_OBJECT

private slots:
    void listsTheFolderInTheBrowsersOrder();
    void rowsArriveInBatchesWhileTheFolderIsRead();
    void aChangeInTheFolderIsAppliedInPlace();
    void aFolderThatIsGoneListsNothing();
    void anotherFolderReplacesTheRows();
    void destroyedWhileReading();
    void getReadsARoleByName();
};

namespace {
bool makeFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// Reads the names through get() and not through data(), so the order checks also rest on the
// lookup by role name. A model without rows gives an empty list.
QStringList namesOf(const FolderEntriesModel &model)
{
    QStringList names;
    for (int row = 0; row < model.count(); ++row)
        names << model.get(row, QStringLiteral("fileName")).toString();
    return names;
}

// Ready means that the read is over, not that there are rows: a folder that does not exist gets
// there too, with a count of 0.
bool listed(const FolderEntriesModel &model)
{
    return model.status() == FolderEntriesModel::Ready;
}
}

void TestFolderEntriesModel::listsTheFolderInTheBrowsersOrder()
{
    QTemporaryDir dir;
    // "b.txt" and "B.txt" differ only in case, so this test needs a file system that keeps them
    // apart.
    for (const char *name : {"b.txt", "B.txt", "a2", "a10", ".hidden"})
        QVERIFY(makeFile(dir.filePath(QLatin1String(name))));
    for (const char *name : {"sub", "A", ".config"})
        QVERIFY(QDir(dir.path()).mkdir(QLatin1String(name)));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("sub")), dir.filePath(QStringLiteral("link"))));
    // The target "none" is never created. The expected lists leave this link out, as they do the
    // two names that start with a dot, while the link to "sub" stays and counts as a folder.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("none")), dir.filePath(QStringLiteral("dangling"))));
    FolderEntriesModel model;
    model.setFolder(dir.path());
    QTRY_VERIFY(listed(model));
    // Names compare by character code: "A" and "B.txt" come before the lower case names, and "a10"
    // before "a2" because '1' is less than '2'. Folders get no special place yet.
    QCOMPARE(namesOf(model), (QStringList{"A", "B.txt", "a10", "a2", "b.txt", "link", "sub"}));
    QCOMPARE(model.get(0, QStringLiteral("fileIsDir")).toBool(), true);
    QCOMPARE(model.get(1, QStringLiteral("fileIsDir")).toBool(), false);
    QCOMPARE(model.get(5, QStringLiteral("fileIsDir")).toBool(), true);
    QCOMPARE(model.get(6, QStringLiteral("filePath")).toString(), dir.filePath(QStringLiteral("sub")));

    model.setShowDirsFirst(true);
    QTRY_VERIFY(listed(model));
    QCOMPARE(namesOf(model), (QStringList{"A", "link", "sub", "B.txt", "a10", "a2", "b.txt"}));
    model.setSortReversed(true);
    QTRY_VERIFY(listed(model));
    // Reversing turns the order inside the two groups but keeps folders in front, so this is not
    // the list above read backwards, which would start with "b.txt".
    QCOMPARE(namesOf(model), (QStringList{"sub", "link", "A", "b.txt", "a2", "a10", "B.txt"}));
}

void TestFolderEntriesModel::rowsArriveInBatchesWhileTheFolderIsRead()
{
    QTemporaryDir dir;
    const int count = 3000;
    // Padding to five digits makes character order equal to number order. Without it "entry 10"
    // would sort before "entry 2" and the checks on the first and last row would not hold.
    for (int i = 0; i < count; ++i)
        QVERIFY(makeFile(dir.filePath(QStringLiteral("entry %1").arg(i, 5, 10, QLatin1Char('0')))));
    FolderEntriesModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QVector<FolderEntriesModel::Status> statusAtInsert;
    QVector<int> countAtInsert;
    // Runs inside the emission, so it sees the status and count as they are at that insert. Read
    // after the wait, they would be Ready and 3000.
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&] {
        statusAtInsert << model.status();
        countAtInsert << model.count();
    });
    model.setFolder(dir.path());
    // No events have been processed since setFolder, so the status has to change within that call.
    QCOMPARE(model.status(), FolderEntriesModel::Loading);
    QTRY_VERIFY(listed(model));
    QCOMPARE(model.count(), count);
    QVERIFY2(inserted.size() > 1, "the rows came all at once");
    // The first batch fills a screen and comes at the top, in order.
    QCOMPARE(inserted.first().at(1).toInt(), 0);
    // Compared with the reader's own constant, so the batch size can change without an edit here
    // as long as it stays below the 3000 files.
    QCOMPARE(countAtInsert.first(), FolderReader::firstBatch);
    // Ready may come only after the last batch, so a view can rely on it to mean that no more rows
    // of this read follow.
    for (int i = 0; i < statusAtInsert.size(); ++i)
        QCOMPARE(statusAtInsert.at(i), FolderEntriesModel::Loading);
    QCOMPARE(model.get(0, QStringLiteral("fileName")).toString(), QStringLiteral("entry 00000"));
    QCOMPARE(model.get(count - 1, QStringLiteral("fileName")).toString(), QStringLiteral("entry 02999"));
}

void TestFolderEntriesModel::aChangeInTheFolderIsAppliedInPlace()
{
    QTemporaryDir dir;
    for (const char *name : {"a", "c", "e"})
        QVERIFY(makeFile(dir.filePath(QLatin1String(name))));
    FolderEntriesModel model;
    model.setFolder(dir.path());
    QTRY_VERIFY(listed(model));
    // The spies are made after the first listing, so its rows are not counted and what they hold
    // comes from the changes below.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QVERIFY(makeFile(dir.filePath(QStringLiteral("b"))));
    QVERIFY(makeFile(dir.filePath(QStringLiteral("f"))));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("a"))));
    // The names are polled before the status, because the status can still be Ready from the first
    // read when the change has not been noticed yet. The three changes may arrive together or one
    // by one, hence the lower bounds on the signal counts below.
    QTRY_COMPARE(namesOf(model), (QStringList{"b", "c", "e", "f"}));
    QTRY_VERIFY(listed(model));
    QCOMPARE(reset.size(), 0);
    QVERIFY(removed.size() >= 1);
    QVERIFY(inserted.size() >= 1);
    // A file that becomes a folder keeps its row and changes its kind.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("c"))));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("c")));
    // Row 1 is "c" in b, c, e, f. Between the removal and mkdir it may briefly be "e", a file, so
    // the test waits for the kind to turn true.
    QTRY_COMPARE(model.get(1, QStringLiteral("fileIsDir")).toBool(), true);
    QCOMPARE(namesOf(model), (QStringList{"b", "c", "e", "f"}));
}

void TestFolderEntriesModel::aFolderThatIsGoneListsNothing()
{
    FolderEntriesModel model;
    QCOMPARE(model.status(), FolderEntriesModel::Null);
    model.setFolder(QStringLiteral("/no/such/folder"));
    QTRY_VERIFY(listed(model));
    QCOMPARE(model.count(), 0);
    // An empty path returns the model to Null within the call, with no wait, unlike a missing
    // folder, which goes through a read and ends Ready.
    model.setFolder(QString());
    QCOMPARE(model.status(), FolderEntriesModel::Null);
}

void TestFolderEntriesModel::anotherFolderReplacesTheRows()
{
    QTemporaryDir first;
    QTemporaryDir second;
    QVERIFY(makeFile(first.filePath(QStringLiteral("one"))));
    QVERIFY(makeFile(second.filePath(QStringLiteral("two"))));
    FolderEntriesModel model;
    model.setFolder(first.path());
    // The second folder is asked for before the first is read.
    model.setFolder(second.path());
    QTRY_VERIFY(listed(model));
    // A batch left over from the first folder would show up here as an extra "one".
    QCOMPARE(namesOf(model), QStringList{"two"});
    QCOMPARE(model.get(0, QStringLiteral("filePath")).toString(), second.filePath(QStringLiteral("two")));
}

void TestFolderEntriesModel::destroyedWhileReading()
{
    QTemporaryDir dir;
    for (int i = 0; i < 2000; ++i)
        QVERIFY(makeFile(dir.filePath(QString::number(i))));
    auto model = std::make_unique<FolderEntriesModel>();
    model->setFolder(dir.path());
    // This resets the pointer and so destroys the model just after its read was started.
    // processEvents then delivers what is still queued; the test passes if nothing touches the
    // destroyed model.
    model.reset();
    QCoreApplication::processEvents();
}

void TestFolderEntriesModel::getReadsARoleByName()
{
    QTemporaryDir dir;
    QVERIFY(makeFile(dir.filePath(QStringLiteral("x"))));
    FolderEntriesModel model;
    model.setFolder(dir.path());
    QTRY_VERIFY(listed(model));
    QCOMPARE(model.get(0, QStringLiteral("fileName")).toString(), QStringLiteral("x"));
    // An unknown role name and a row one past the end both give an invalid QVariant, so callers
    // can test the result instead of checking the range first.
    QVERIFY(!model.get(0, QStringLiteral("fileSize")).isValid());
    QVERIFY(!model.get(1, QStringLiteral("fileName")).isValid());
    // The three roles are fileName, filePath and fileIsDir, as read in these tests. Adding a role
    // means raising this number.
    QCOMPARE(model.roleNames().values().size(), 3);
}

QTEST_GUILESS_MAIN(TestFolderEntriesModel)
#include "tst_folderentriesmodel.moc"
