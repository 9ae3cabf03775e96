// Long work in the real window on a long list: saving it as PDF, the print
// preview and an option change in it, a large CSV import and the CSV
// export show the progress line while the window keeps drawing, and a
// click on its Cancel (or where the print manager lies over the line, on
// the dialog's own Cancel, or Escape) stops the work and leaves nothing
// behind; so does closing the window, after which the program ends. A
// cancelled option change keeps the print manager as it was. The mail of
// a list, long or short, is bounded and needs no line. The longest time
// between two frames is reported for each and held against a generous
// bound, a second, that only a window blocked by its work passes: the
// benchmarks measure speed.

#include "app/kdtheme.h"
#include "app/preferenceshandler.h"
#include "integration/kdimportmanager.h"
#include "integration/kdprintmanager.h"
#include "integration/longwork.h"
#include "integration/print/printworkrow.h"
#include "integration/print/scriptedprintdialogpresenter.h"
#include "platform/csvwriter.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/framegaprecorder.h"
#include "tests/support/urlrecorder.h"

#include <QApplication>
#include <QComboBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Long enough that each piece of work takes many steps, short enough for CI.
const int kListTasks = 5000;
const int kImportRows = 20000;
// No frame may wait longer, even on a slow machine.
const qint64 kMostFrameGapMs = 1000;

KDPrintManager *shownPrintManager()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<KDPrintManager *>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// A project of tasks with names long enough that the list's mail text
// passes what a mail address may hold.
bool addProject(const QString &uid, int tasks)
{
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {uid, uid});
    QSqlDatabase db = KDDBHelper::masterDatabase();
    ok = ok && db.transaction();
    for (int number = 1; ok && number <= tasks; ++number)
        ok = execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, comment, priority) "
                                      "values (?, ?, ?, ?, ?)"),
                       {QStringLiteral("%1-%2").arg(uid).arg(number),
                        QStringLiteral("Long work task %1 with a name of some length").arg(number), uid,
                        QStringLiteral("A note\nof two lines"), number % 4});
    return ok && db.commit();
}

QByteArray importFile(int rows)
{
    QList<QStringList> lines{{"Task ID", "Type", "Name", "Status", "Project", "Context", "Start Date", "Due Date",
                              "Completion Date", "Duration", "Flagged", "Notes"}};
    for (int row = 1; row <= rows; ++row)
        lines << QStringList{QStringLiteral("1.%1").arg(row), "ACTION", QStringLiteral("Imported %1").arg(row), "",
                             "Garden", "Phone", "", "", "", "", "0", "a note"};
    return CsvWriter::compose(lines);
}

// What the window showed of each piece of long work while an action ran,
// and Cancel pressed once the work of that title has moved.
class WorkWatch : public QObject
{
public:
    WorkWatch(LongWork *work, QQuickItem *line, FrameGapRecorder *frames)
        : m_work(work)
        , m_line(line)
        , m_frames(frames)
    {
        connect(work, &LongWork::runningChanged, this, &WorkWatch::runningChanged);
        connect(work, &LongWork::progressChanged, this, &WorkWatch::progressChanged);
    }

    // A click on the line's Cancel, Escape to the dialog that lies over
    // the line, a click on that dialog's own Cancel of the work, or the
    // main window closed.
    enum CancelBy { LineCancel, Escape, DialogCancel, CloseWindow };

    // Cancel during the work of that title. Work of a few steps is
    // cancelled once it has done some, work of one step as its line shows.
    void cancelDuring(const QString &title, CancelBy by, bool afterProgress)
    {
        m_cancelTitle = title;
        m_cancelBy = by;
        m_cancelAfterProgress = afterProgress;
    }

    // Whether the work moved and frames came before the cancel.
    bool ranBeforeCancel() const { return !cancelSent || m_cancelAfterProgress; }

    // What the last action showed, before it starts.
    void reset()
    {
        titles.clear();
        framesWhileRunning = 0;
        longestGapUntilWorkEnded = 0;
        lineShown = true;
        progressMoved = false;
        cancelSent = false;
    }

    QStringList titles;
    int framesWhileRunning = 0;
    // Up to the end of the last work, so a gap after it is told apart.
    qint64 longestGapUntilWorkEnded = 0;
    bool lineShown = true;
    bool progressMoved = false;
    bool cancelSent = false;

private:
    void runningChanged()
    {
        if (m_work->isRunning()) {
            titles << m_work->title();
            lineShown = lineShown && m_line->isVisible();
            m_framesAtStart = m_frames->frames();
            m_firstDone = -1;
            if (!m_cancelAfterProgress)
                cancelIfDue();
        } else {
            framesWhileRunning += m_frames->frames() - m_framesAtStart;
            longestGapUntilWorkEnded = m_frames->longestGap();
        }
    }

    void progressChanged()
    {
        if (!m_work->isRunning())
            return;
        lineShown = lineShown && m_line->isVisible();
        if (m_firstDone < 0)
            m_firstDone = m_work->done();
        else if (m_work->done() > m_firstDone)
            progressMoved = true;
        if (m_work->done() > 0)
            cancelIfDue();
    }

    void cancelIfDue()
    {
        if (!cancelSent && !m_cancelTitle.isEmpty() && m_work->title().startsWith(m_cancelTitle))
            sendCancel();
    }

    // Before the next step, through the windows' own input.
    void sendCancel()
    {
        cancelSent = true;
        QTimer::singleShot(0, this, [this] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (m_cancelBy == CloseWindow) {
                m_line->window()->close();
            } else if (m_cancelBy == Escape) {
                QTest::keyClick(dialog, Qt::Key_Escape);
            } else if (m_cancelBy == DialogCancel) {
                QWidget *cancel = dialog->findChild<PrintWorkRow *>()->cancelButton();
                QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                                  cancel->mapTo(dialog, cancel->rect().center()));
            } else {
                auto *cancel = m_line->findChild<QQuickItem *>(QStringLiteral("longWorkCancel"));
                QTest::mouseClick(m_line->window(), Qt::LeftButton, Qt::NoModifier,
                                  cancel->mapToScene(QPointF(cancel->width() / 2, cancel->height() / 2)).toPoint());
            }
        });
    }

    LongWork *m_work;
    QQuickItem *m_line;
    FrameGapRecorder *m_frames;
    QString m_cancelTitle;
    CancelBy m_cancelBy = LineCancel;
    bool m_cancelAfterProgress = false;
    int m_framesAtStart = 0;
    double m_firstDone = -1;
};

} // namespace

class TestLongWorkLive : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        KDTheme::provideThemeFonts(globalKDTheme());
    }

    void init()
    {
        m_dialogs = new ScriptedDialogService;
        DialogService::setInstance(m_dialogs);
        PrintDialogPresenter::setInstance(new ScriptedPrintDialogPresenter);
        QVERIFY(m_dir.isValid());
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addProject(QStringLiteral("LONG"), kListTasks));
        QVERIFY(addProject(QStringLiteral("SHORT"), 20));
        m_harness = std::make_unique<MainWindowHarness>(mainDocument());
        QQuickItem *root = focusedContainer(*m_harness);
        QVERIFY(root);
        m_window = root->window();
        m_line = m_window->findChild<QQuickItem *>(QStringLiteral("longWorkProgress"));
        QVERIFY(m_line);
        QVERIFY(showProjectList(*m_harness, QStringLiteral("LONG")));
        m_frames = std::make_unique<FrameGapRecorder>(m_window);
        m_watch = std::make_unique<WorkWatch>(m_harness->controller.longWork(), m_line, m_frames.get());
    }

    void cleanup()
    {
        if (KDPrintManager *manager = shownPrintManager())
            manager->reject();
        m_watch.reset();
        m_frames.reset();
        m_harness.reset();
        DialogService::setInstance(nullptr);
        PrintDialogPresenter::setInstance(nullptr);
        for (const QString &file : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(m_dir.filePath(file));
    }

    void pdfSavedOrCancelled_data() { addOutcomeRows(true); }

    void pdfSavedOrCancelled()
    {
        QFETCH(bool, cancel);
        QFETCH(int, by);
        KDPrintManager *manager = openPreview();
        QVERIFY(manager);
        UrlRecorder files(QStringLiteral("file"));
        m_dialogs->fileAnswers << m_dir.filePath(QStringLiteral("list.pdf"));
        if (cancel)
            m_watch->cancelDuring(QStringLiteral("Saving the list as PDF"), WorkWatch::CancelBy(by), true);
        recordWhile("save as PDF", [manager] { manager->saveAsPDF(); });
        if (QTest::currentTestFailed())
            return;

        QVERIFY(m_watch->titles.contains(QStringLiteral("Saving the list as PDF")));
        QVERIFY(!manager->isVisible());
        QCOMPARE(QFileInfo::exists(m_dir.filePath(QStringLiteral("list.pdf"))), !cancel);
        QCOMPARE(files.opened.size(), cancel ? 0 : 1);
    }

    void previewShownOrCancelled_data() { addOutcomeRows(); }

    void previewShownOrCancelled()
    {
        QFETCH(bool, cancel);
        if (cancel)
            m_watch->cancelDuring(QStringLiteral("Preparing the print preview"), WorkWatch::LineCancel, false);
        recordWhile("print preview", [this] { emit m_harness->controller.sceneController()->printButtonPressed(); });
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(m_watch->titles, QStringList{QStringLiteral("Preparing the print preview")});
        KDPrintManager *manager = shownPrintManager();
        QCOMPARE(manager != nullptr, !cancel);
        if (!cancel)
            QVERIFY(manager->preview()->pageCount() > 100);
    }

    // The dialog lies over the line: its own row shows the work, and its
    // Cancel or Escape stops it.
    void optionChangeLaidOutOrCancelled_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("by");
        QTest::newRow("whole") << false << int(WorkWatch::Escape);
        QTest::newRow("cancelled") << true << int(WorkWatch::DialogCancel);
        QTest::newRow("cancelled by Escape") << true << int(WorkWatch::Escape);
    }

    void optionChangeLaidOutOrCancelled()
    {
        QFETCH(bool, cancel);
        QFETCH(int, by);
        KDPrintManager *manager = openPreview();
        QVERIFY(manager);
        const int checklistPages = manager->preview()->pageCount();
        auto *row = manager->findChild<PrintWorkRow *>();
        bool rowShown = false;
        connect(m_harness->controller.longWork(), &LongWork::runningChanged, row,
                [&] { rowShown = rowShown || row->isVisible(); });
        if (cancel)
            m_watch->cancelDuring(QStringLiteral("Preparing the print preview"), WorkWatch::CancelBy(by), false);
        recordWhile("preview option change",
                    [manager] { manager->findChildren<QComboBox *>().at(0)->setCurrentIndex(1); });
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(m_watch->titles, QStringList{QStringLiteral("Preparing the print preview")});
        QVERIFY(rowShown);
        QVERIFY(!row->isVisible());
        QVERIFY(manager->isVisible());
        QCOMPARE(manager->preview()->pageCount() == checklistPages, cancel);
        QCOMPARE(manager->printLayout(), cancel ? 0 : 1);
        // A second Escape closes the dialog.
        QTest::keyClick(manager, Qt::Key_Escape);
        QVERIFY(!manager->isVisible());
    }

    void csvImportStoredOrCancelled_data() { addOutcomeRows(true); }

    // The closing's backup holds none of a cancelled import.
    void csvImportStoredOrCancelled()
    {
        QFETCH(bool, cancel);
        QFETCH(int, by);
        const QString path = m_dir.filePath(QStringLiteral("large.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(importFile(kImportRows)) > 0);
        file.close();
        const int tasksBefore = scalar(QStringLiteral("select count(*) from aiitems")).toInt();
        m_dialogs->fileAnswers << path;
        const QString backups = m_dir.filePath(QStringLiteral("backups"));
        QVERIFY(QDir().mkpath(backups));
        PreferencesHandler::storeSettings({{QStringLiteral("prefBackupPath"), backups},
                                           {QStringLiteral("prefBackupFrequencySelection"), 1}});
        if (cancel)
            m_watch->cancelDuring(QStringLiteral("Importing tasks"), WorkWatch::CancelBy(by), true);
        // Until the imported list is shown and the library read after its
        // frame, so the frames of the import's end are told too.
        recordWhile("CSV import", [this, cancel] {
            m_harness->controller.importTaskListCSV();
            if (!cancel && QTest::qWaitFor([this] { return showsImportedList(); }))
                QVERIFY(nextFrame(m_window) && nextFrame(m_window));
        });
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(showsImportedList(), !cancel);

        QVERIFY2(m_watch->titles.contains(QStringLiteral("Reading large.csv")), qPrintable(m_watch->titles.join('|')));
        QVERIFY(m_watch->titles.contains(QStringLiteral("Importing tasks")));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiitems")).toInt(),
                 tasksBefore + (cancel ? 0 : kImportRows));
        QCOMPARE(scalar(QStringLiteral("select count(*) from aiprojects where name = ?"),
                        {QStringLiteral("CSV Import - large.csv")}).toInt(),
                 cancel ? 0 : 1);
        QVERIFY(m_dialogs->shownMessages.isEmpty());
        const QStringList backedUp = QDir(backups).entryList(QDir::Files);
        QCOMPARE(backedUp.size(), by == WorkWatch::CloseWindow ? 1 : 0);
        if (!backedUp.isEmpty())
            QCOMPARE(tasksIn(QDir(backups).filePath(backedUp.first())), tasksBefore);
    }

    void csvExportWrittenOrCancelled_data() { addOutcomeRows(true); }

    void csvExportWrittenOrCancelled()
    {
        QFETCH(bool, cancel);
        QFETCH(int, by);
        const QString path = m_dir.filePath(QStringLiteral("list.csv"));
        m_dialogs->fileAnswers << path;
        if (cancel)
            m_watch->cancelDuring(QStringLiteral("Saving the list as CSV"), WorkWatch::CancelBy(by), false);
        recordWhile("CSV export", [this] { m_harness->controller.listController()->exportCurrentListAsCSV(); });
        if (QTest::currentTestFailed())
            return;

        // Its rows in steps, then the file written beside.
        QCOMPARE(m_watch->titles, QVector<QString>(cancel ? 1 : 2, QStringLiteral("Saving the list as CSV")).toList());
        QCOMPARE(QFileInfo::exists(path), !cancel);
        if (!cancel) {
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadOnly));
            QVERIFY(written.readAll().count('\n') > kListTasks);
        }
        QVERIFY(m_dialogs->shownMessages.isEmpty());
    }

    // The mail of the long list is refused once its text passes what the
    // launcher takes, without reading the rest; the short list reaches
    // the stand-in launcher. Neither is long work.
    void listMailRefusedOrLaunched_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<bool>("launched");
        QTest::newRow("over the limit") << "LONG" << false;
        QTest::newRow("short") << "SHORT" << true;
    }

    void listMailRefusedOrLaunched()
    {
        QFETCH(QString, project);
        QFETCH(bool, launched);
        QVERIFY(showProjectList(*m_harness, project));
        UrlRecorder mails(QStringLiteral("mailto"));
        m_frames->start();
        m_harness->controller.listController()->sendCurrentListByEmail();
        QVERIFY(nextFrame(m_window));
        m_frames->stop();
        qInfo("mail of %s: %d frames, longest gap %lld ms", qPrintable(project), m_frames->frames(),
              m_frames->longestGap());

        QCOMPARE(mails.opened.size(), launched ? 1 : 0);
        QCOMPARE(m_dialogs->shownMessages.size(), launched ? 0 : 1);
        if (launched)
            QVERIFY(QUrl::fromPercentEncoding(mails.opened.first().toEncoded()).contains(QStringLiteral("Long work task 20")));
        else
            QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Mail not sent"));
        QVERIFY(m_watch->titles.isEmpty());
    }

private:
    // With closed: also the main window closed while the work runs.
    static void addOutcomeRows(bool closed = false)
    {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<int>("by");
        QTest::newRow("whole") << false << int(WorkWatch::LineCancel);
        QTest::newRow("cancelled") << true << int(WorkWatch::LineCancel);
        if (closed)
            QTest::newRow("closed") << true << int(WorkWatch::CloseWindow);
    }

    static int tasksIn(const QString &file)
    {
        int tasks = -1;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("BACKUP"));
            db.setDatabaseName(file);
            QSqlQuery query(db);
            if (db.open() && query.exec(QStringLiteral("select count(*) from aiitems")) && query.next())
                tasks = query.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("BACKUP"));
        return tasks;
    }

    // A closed window ends the application's own loop: the action runs in
    // a turn of it, and the loop must end.
    static void runUntilTheProgramEnds(const std::function<void()> &run)
    {
        QTimer::singleShot(0, run);
        QTimer failsafe;
        connect(&failsafe, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        failsafe.start(60000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // The frames drawn while the action runs, its longest gap told; the
    // line showed, the progress moved and frames came while work ran
    // (before a Cancel, when it came after some), and a Cancel asked for
    // was sent.
    void recordWhile(const char *action, const std::function<void()> &run)
    {
        m_watch->reset();
        m_frames->start();
        const QByteArray row = QTest::currentDataTag();
        if (row == "closed")
            runUntilTheProgramEnds(run);
        else
            run();
        m_frames->stop();
        qInfo("%s%s: %d frames, %d while working, longest gap %lld ms, %lld ms until the work ended", action,
              m_watch->cancelSent ? " (cancelled)" : "", m_frames->frames(), m_watch->framesWhileRunning,
              m_frames->longestGap(), m_watch->longestGapUntilWorkEnded);
        QVERIFY(m_watch->lineShown);
        if (m_watch->ranBeforeCancel()) {
            QVERIFY(m_watch->progressMoved);
            QVERIFY(m_watch->framesWhileRunning > 0);
        }
        // A closed window draws no more frames.
        const qint64 gap = row == "closed" ? m_watch->longestGapUntilWorkEnded : m_frames->longestGap();
        QVERIFY2(gap <= kMostFrameGapMs, qPrintable(QStringLiteral("a frame waited %1 ms").arg(gap)));
        QVERIFY(!m_line->isVisible());
        QCOMPARE(m_watch->cancelSent, row.startsWith("cancelled") || row == "closed");
    }

    bool showsImportedList() const
    {
        const QString imported = scalar(QStringLiteral("select uid from aiprojects where name = ?"),
                                        {QStringLiteral("CSV Import - large.csv")}).toString();
        return !imported.isEmpty() && m_harness->controller.sceneController()->currentProjectUID() == imported;
    }

    // The print command's dialog with the preview of the long list laid out.
    KDPrintManager *openPreview()
    {
        emit m_harness->controller.sceneController()->printButtonPressed();
        KDPrintManager *manager = shownPrintManager();
        if (manager && !QTest::qWaitForWindowExposed(manager))
            return nullptr;
        return manager;
    }

    QTemporaryDir m_dir;
    ScriptedDialogService *m_dialogs = nullptr;
    std::unique_ptr<MainWindowHarness> m_harness;
    QQuickWindow *m_window = nullptr;
    QQuickItem *m_line = nullptr;
    std::unique_ptr<FrameGapRecorder> m_frames;
    std::unique_ptr<WorkWatch> m_watch;
};

QTEST_MAIN(TestLongWorkLive)
#include "tst_longworklive.moc"
