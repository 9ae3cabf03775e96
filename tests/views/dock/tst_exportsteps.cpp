// The long exports of the list run in steps behind the progress line: for
// each kind Cancel leaves no file, and a finished file holds the bytes the
// export wrote before it ran in steps.

#include "integration/cancellingbuffer.h"
#include "platform/scripteddialogservice.h"
#include "tests/support/urlrecorder.h"
#include "tests/views/dock/addingfixture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {

enum class Kind { CSV, Report, WindowPicture, GrabbedPicture };

const QString kReportTemplate = QStringLiteral(
    "<html><body><h1>##TITLE##</h1>##SECTIONTITLE-START##<h2>##SECTIONTITLE##</h2>##SECTIONTITLE-END##"
    "##REPEAT-START##<div><a href=\"##ADDITEMHREF##\">##ACTIONTITLE##</a> ##ACTIONPROJECT## ##ACTIONDURATION## "
    "##ACTIONPRIORITY## ##ACTIONFLAGTAG## ##ACTIONAIDTAG## ##ACTIONRACIPILLS##<div>##ACTIONCOMMENT##</div></div>"
    "##REPEAT-END##</body></html>");

// Colours and transparency in every pixel, so no encoder shortcut hides a
// difference.
QImage fixturePicture()
{
    QImage picture(640, 480, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x % 256, y % 256, (x * y) % 256, 255 - x % 128));
    }
    return picture;
}

QByteArray pngOf(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// A list with a subtask, a section, a link to a context and notes plain
// and rich, without dates, so its files read the same in every zone.
void addFixtureRows(TaskFixture &tasks)
{
    tasks.addTask("T7", "P1", {{"name", "Sub, \"quoted\""}, {"super_uid", "T1"}, {"duration", "90"}, {"flagged", 1},
                               {"comment", "line one\nline <two>"}});
    tasks.addTask("T8", "P1", {{"name", "Rich"}, {"super_uid", "T7"}, {"delegatedto", "1"},
                               {"comment", "<p>First</p><p>Second &amp; <b>third</b></p>"}});
    tasks.addProject("P3", "Shed", "P1");
    tasks.addTask("T4", "P3", {{"name", "In the shed"}});
}

} // namespace

Q_DECLARE_METATYPE(Kind)

// The fixture list on a window shown on the screen (only such a window can
// be pictured), with the progress line the exports report to.
struct Stage
{
    Stage()
    {
        DialogService::setInstance(dialogs);
        addFixtureRows(t.tasks);
        t.choose("P1");
        t.list->setLongWork(&work);
        if (t.window)
            t.window->setProperty("visible", true);
    }

    ~Stage() { DialogService::setInstance(nullptr); }

    bool ready() { return t.loadError.isEmpty() && QTest::qWaitForWindowExposed(window()); }
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(t.window.get()); }

    ScriptedDialogService *dialogs = new ScriptedDialogService;
    StagedListTest t;
    LongWork work;
    QTemporaryDir dir;
    UrlRecorder opened{QStringLiteral("file")};
};

class TestExportSteps : public QObject
{
    Q_OBJECT

private:
    // The export of kind into folder as the user starts it; the path of the
    // file it should make.
    static QString exportInto(Kind kind, Stage &stage)
    {
        StagedListTest &t = stage.t;
        const QString folder = stage.dir.path();
        ScriptedDialogService *dialogs = stage.dialogs;
        switch (kind) {
        case Kind::CSV:
            dialogs->fileAnswers.enqueue(folder + "/list.csv");
            t.list->exportCurrentListAsCSV();
            return folder + "/list.csv";
        case Kind::Report: {
            t.list->exportWithTemplateRequested(kReportTemplate, folder);
            const QStringList files = QDir(folder).entryList(QDir::Files);
            return files.size() == 1 ? folder + "/" + files.first() : QString();
        }
        case Kind::WindowPicture:
            dialogs->fileAnswers.enqueue(folder + "/list.png");
            t.list->exportCurrentListAsImage();
            return folder + "/list.png";
        case Kind::GrabbedPicture:
            t.scene()._saveGrabbedPicture(fixturePicture(), folder + "/map.png");
            return folder + "/map.png";
        }
        return QString();
    }

    static void addExportKinds()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("runs");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QByteArray>("expectedDigest");
        // Digests of the files the exports wrote before they ran in steps;
        // the window's picture is compared with the window itself. A CSV
        // file or a report runs twice: its rows in steps, then the file
        // written beside.
        QTest::newRow("CSV") << Kind::CSV << "Saving the list as CSV" << 2 << false
                             << QByteArray("94c9ea1032fb4c3913d4846dcb461bf9e1638c23");
        QTest::newRow("report") << Kind::Report << "Saving the report" << 2 << true
                                << QByteArray("336ed287c007d316433e8f9a523658e3194e3b2e");
        QTest::newRow("window picture") << Kind::WindowPicture << "Saving the picture" << 1 << true << QByteArray();
        QTest::newRow("grabbed picture") << Kind::GrabbedPicture << "Saving the picture" << 1 << true
                                         << QByteArray("1b15eb73607e14866edfa35a776bc4178ee7b2fd");
    }

private slots:
    void init() { clearSettings(); }

    // The progress line shows the work and the file holds what the export
    // wrote in one go.
    void finishedExportWritesTheSameBytes_data() { addExportKinds(); }

    void finishedExportWritesTheSameBytes()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, title);
        QFETCH(int, runs);
        QFETCH(bool, opened);
        QFETCH(QByteArray, expectedDigest);
        Stage stage;
        QVERIFY2(stage.ready(), qPrintable(stage.t.loadError));
        QStringList titles;
        connect(&stage.work, &LongWork::runningChanged, &stage.work, [&] {
            if (stage.work.isRunning())
                titles << stage.work.title();
        });
        QSignalSpy progress(&stage.work, &LongWork::progressChanged);
        const QString path = exportInto(kind, stage);

        const QByteArray bytes = fileBytes(path);
        if (kind == Kind::WindowPicture) {
            const QImage window = stage.window()->grabWindow();
            QCOMPARE(bytes, pngOf(window));
            QCOMPARE(QImage(path).convertToFormat(QImage::Format_ARGB32),
                     window.convertToFormat(QImage::Format_ARGB32));
        } else {
            QCOMPARE(digest(bytes), expectedDigest);
        }
        QCOMPARE(titles.size(), runs);
        QCOMPARE(titles.count(title), runs);
        QVERIFY(!progress.isEmpty());
        QVERIFY(!stage.work.isRunning());
        QCOMPARE(stage.opened.opened, opened ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>());
        QVERIFY(stage.dialogs->shownMessages.isEmpty());
    }

    // Cancel on the progress line as the work starts: no file, whole or in
    // part, nothing opened and nothing said.
    void cancelledExportLeavesNoFile_data() { addExportKinds(); }

    void cancelledExportLeavesNoFile()
    {
        QFETCH(Kind, kind);
        Stage stage;
        QVERIFY2(stage.ready(), qPrintable(stage.t.loadError));
        connect(&stage.work, &LongWork::runningChanged, &stage.work, [&] { stage.work.cancel(); });

        exportInto(kind, stage);

        QCOMPARE(QDir(stage.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QVERIFY(stage.opened.opened.isEmpty());
        QVERIFY(stage.dialogs->shownMessages.isEmpty());
        QVERIFY(!stage.work.isRunning());
    }

    // Cancel as the file is written, once the rows are made: no file, whole
    // or in part, nothing opened and nothing said.
    void cancelledWhileWrittenLeavesNoFile_data() { addExportKinds(); }

    void cancelledWhileWrittenLeavesNoFile()
    {
        QFETCH(Kind, kind);
        QFETCH(int, runs);
        if (runs < 2)
            QSKIP("a picture is written in the run that makes it");
        Stage stage;
        QVERIFY2(stage.ready(), qPrintable(stage.t.loadError));
        int started = 0;
        connect(&stage.work, &LongWork::runningChanged, &stage.work, [&] {
            if (stage.work.isRunning() && ++started == runs)
                stage.work.cancel();
        });

        exportInto(kind, stage);

        QCOMPARE(started, runs);
        QCOMPARE(QDir(stage.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QVERIFY(stage.opened.opened.isEmpty());
        QVERIFY(stage.dialogs->shownMessages.isEmpty());
    }

    // A long list's created dates and context roles are read in batches as
    // the report reaches them: each task gets its own, in the first batch
    // and past it, subtasks too.
    void reportReadsTheLookupsOfEveryBatch()
    {
        ListControllerTest t;
        t.tasks.addProject("P9", "Long");
        const QString created = QStringLiteral("2026-01-02 03:04:05 +0000");
        QStringList linked;
        QVERIFY(t.tasks.db.transaction());
        for (int i = 0; i < 1100; ++i) {
            const QString uid = QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0'));
            const bool link = i % 250 == 249;
            t.tasks.addTask(uid, "P9", link ? QVariantMap{{"name", uid}, {"created_dt", created}} : QVariantMap{{"name", uid}});
            if (link)
                linked << uid;
        }
        t.tasks.addTask("S1", "P9", {{"name", "S1"}, {"super_uid", "N1099"}, {"created_dt", created}});
        linked << "S1";
        QVERIFY(t.tasks.db.commit());
        for (const QString &uid : qAsConst(linked))
            t.tasks.linkContext(uid, "C1");
        t.choose("P9");
        QTemporaryDir dir;
        UrlRecorder opened(QStringLiteral("file"));
        const QString html = QStringLiteral("##SECTIONTITLE-START####SECTIONTITLE-END####REPEAT-START##"
                                            "##ACTIONTITLE##|##ACTIONCREATEDDTS##|##ACTIONRACIPILLS##\n##REPEAT-END##");

        t.list->exportWithTemplateRequested(html, dir.path());

        const QString expectedDate = KDHelper::htmlEscaped(KDHelper::sqlDateToLocalDateTimeString(created));
        const QString noDate = KDHelper::htmlEscaped(QString());
        const QString path = QDir(dir.path()).filePath(QDir(dir.path()).entryList(QDir::Files).value(0));
        const QString report = QString::fromUtf8(fileBytes(path).mid(3));
        QCOMPARE(report, t.list->composeHTMLFromTemplate(html) + "\n");
        const QStringList lines = report.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1101);
        for (const QString &line : lines) {
            const QStringList fields = line.split('|');
            const bool link = linked.contains(fields.value(0));
            QCOMPARE(fields.value(1), link ? expectedDate : noDate);
            QVERIFY2(fields.value(2).contains("Phone") == link, qPrintable(line));
        }
    }

    // The encoder writes into a buffer that refuses its first chunk once
    // the work is cancelled, so it stops there rather than at its end.
    void cancelledWorkStopsTheEncoder_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("running") << false;
        QTest::newRow("cancelled") << true;
    }

    void cancelledWorkStopsTheEncoder()
    {
        QFETCH(bool, cancelled);
        LongWork work;
        QByteArray bytes;
        bool saved = false;
        work.run(QStringLiteral("encoding"), 1, [&] {
            if (cancelled)
                work.cancel();
            CancellingBuffer buffer(&bytes, &work);
            saved = buffer.open(QIODevice::WriteOnly) && fixturePicture().save(&buffer, "PNG");
            return LongWork::Finished;
        });
        QCOMPARE(saved, !cancelled);
        QCOMPARE(bytes, cancelled ? QByteArray() : pngOf(fixturePicture()));
    }

    // A picture cancelled while it is encoded on its thread: the encoder
    // stops and the file already there stays as it was.
    void cancelledPictureKeepsTheOldFile()
    {
        Stage stage;
        QVERIFY2(stage.ready(), qPrintable(stage.t.loadError));
        const QString path = stage.dir.filePath("map.png");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("mine");
        old.close();
        connect(&stage.work, &LongWork::runningChanged, &stage.work, [&] { stage.work.cancel(); });

        QVERIFY(!stage.t.scene()._saveGrabbedPicture(fixturePicture(), path));

        QCOMPARE(fileBytes(path), QByteArray("mine"));
        QCOMPARE(QDir(stage.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"map.png"});
        QVERIFY(stage.opened.opened.isEmpty());
    }
};

QTEST_MAIN(TestExportSteps)
#include "tst_exportsteps.moc"
