// Printing and reports from the real window: the print command's dialog
// with its preview, the backstage's direct request through the print
// dialog seam, and the report manager handing its report to the desktop.

#include "app/kdtheme.h"
#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "integration/kdexportmanager.h"
#include "integration/kdprintmanager.h"
#include "integration/print/scriptedprintdialogpresenter.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/dialogfixture.h"
#include "tests/app/livefixture.h"
#include "tests/app/mainwindowharness.h"
#include "tests/support/urlrecorder.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewWidget>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Gives the first visible top-level widget of the asked type, or null. Hidden ones are passed
// over, so a manager that exists but was never shown does not count.
template<typename Dialog>
Dialog *shownDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<Dialog *>(widget); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Searches the whole tree below the root by object name. A null root gives null, so lookups can be
// nested without a check at each step.
QQuickItem *child(QQuickItem *root, const char *name)
{
    return root ? root->findChild<QQuickItem *>(QLatin1String(name)) : nullptr;
}

// Fills the database with one project and its 30 tasks. Other tests rely on the number: the
// preview expects two pages from it, and the report is searched for task 30.
bool addProject()
{
    bool ok = execBound(QStringLiteral("insert into aiprojects (uid, name) values (?, ?)"), {"PRINT", "Printing"});
    // The first failed insert stops the rest, because ok is tested before each call. The
    // priorities run through 0 to 3: task 4 gets 0 and task 30 gets 2.
    for (int number = 1; number <= 30; ++number)
        ok = ok && execBound(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, comment, priority) "
                                            "values (?, ?, ?, ?, ?)"),
                             {QStringLiteral("PRINT-%1").arg(number), QStringLiteral("Printed task %1").arg(number),
                              "PRINT", QStringLiteral("A note\nof two lines"), number % 4});
    return ok;
}

} // namespace

class TestPrintLive : public QObject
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
        // New services for each row, so answers and requests of one row do not show up in the
        // next. The pointers are kept to script the dialogs and to read what was asked.
        m_dialogs = new ScriptedDialogService;
        DialogService::setInstance(m_dialogs);
        m_printDialogs = new ScriptedPrintDialogPresenter;
        PrintDialogPresenter::setInstance(m_printDialogs);
    }

    void cleanup()
    {
        // Takes the scripted services out again. The two member pointers are not used after this
        // until init() sets them anew.
        DialogService::setInstance(nullptr);
        PrintDialogPresenter::setInstance(nullptr);
    }

    void printCommandShowsTheDialogWithItsPreview_data() { addEngineRows(); }

    void printCommandShowsTheDialogWithItsPreview()
    {
        QFETCH(QString, engine);
        QVERIFY(startOnNewDatabase(engine, {}));
        // The tasks are written before the window is made, so the project's list has its rows when
        // it is shown and printed.
        QVERIFY(addProject());
        MainWindowHarness harness(mainDocument());
        QVERIFY(focusedContainer(harness));
        QVERIFY(showProjectList(harness, "PRINT"));
        // Stands for a press of the ribbon's print button. The dialog must be up when the signal
        // returns, since the lookup below tries only once.
        emit harness.controller.sceneController()->printButtonPressed();

        KDPrintManager *manager = shownDialog<KDPrintManager>();
        QVERIFY(manager);
        QVERIFY(QTest::qWaitForWindowExposed(manager));
        QCOMPARE(manager->size(), QSize(656, 600));
        QCOMPARE(manager->windowTitle(), QStringLiteral("Tollibar Print Manager"));
        QVERIFY(!manager->windowIcon().pixmap(16).isNull());
        QPrintPreviewWidget *preview = manager->preview();
        QVERIFY(preview && preview->isVisible());
        QTRY_COMPARE(preview->pageCount(), 2);  // 30 rows of 168 pixels on the default page
        const QImage checklist = manager->grab().toImage();
        QVERIFY(checklist.save(artefact(QStringLiteral("print-checklist-%1.png").arg(engine))));

        // The first combo box chooses the layout. Index 1 leaves the checklist, and the picture
        // taken above serves to tell that the preview really was drawn anew.
        manager->findChildren<QComboBox *>().at(0)->setCurrentIndex(1);
        QCoreApplication::processEvents();
        // Polled, because the preview is redrawn some time after the choice was made.
        QTRY_VERIFY(manager->grab().toImage() != checklist);
        QVERIFY(manager->grab().save(artefact(QStringLiteral("print-tasksheet-%1.png").arg(engine))));
        QVERIFY(manager->findChildren<QComboBox *>().at(1)->isEnabled());
        manager->reject();
        QVERIFY(!manager->isVisible());
    }

    // Print, "To Printer" in the backstage, then the panel's request.
    void backstageRequestReachesThePrintDialog()
    {
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addProject());
        QTemporaryDir dir;
        // The scripted presenter prints into this file, so the path must be set before the
        // request. Its size shows later that something was printed.
        m_printDialogs->pdfPath = dir.filePath("direct.pdf");
        MainWindowHarness harness(mainDocument());
        QQuickItem *root = focusedContainer(harness);
        QVERIFY(root);
        QVERIFY(showProjectList(harness, "PRINT"));
        QQuickItem *loader = child(root, "mapExtRibbonBackstageLoader_");
        // The backstage is loaded after the window, so its item can be missing at first. Nothing
        // in it can be looked up before this wait ends.
        QTRY_VERIFY_WITH_TIMEOUT(loader->property("item").value<QQuickItem *>(), 20000);
        auto *backstage = loader->property("item").value<QQuickItem *>();
        QVERIFY(clickOn(child(root, "settings_button_")));
        QTRY_VERIFY(loader->isVisible());
        auto *print = backstage->property("sectionPrint").value<QQuickItem *>();
        QVERIFY(clickOn(child(backstage, "ribbonBackstagePrintButton")));
        // An x of 0 means the print section has arrived in its place. Its buttons are clicked only
        // after that.
        QTRY_COMPARE(print->property("x").toDouble(), 0.0);
        QVERIFY(clickOn(child(print, "printMenuToPrinterButton")));
        QTRY_VERIFY(child(print, "settingsMenuGeneral")->isVisible());
        QVERIFY(root->window()->grabWindow().save(artefact(QStringLiteral("backstage-to-printer.png"))));

        // The panel's request is made directly on the shared preferences object. Its four values
        // are found again below as the manager's layout, font size, note size and black notes.
        globalPreferencesHandler()->printNow(1, 0, 2, true);
        QCOMPARE(m_printDialogs->requests.size(), 1);
        QCOMPARE(m_printDialogs->requests.first().parent, nullptr);
        QVERIFY(!shownDialog<KDPrintManager>());
        QVERIFY(QFileInfo(m_printDialogs->pdfPath).size() > 0);
        // A direct request uses a manager without showing it, so shownDialog() cannot find it.
        // This search takes hidden widgets too.
        KDPrintManager *hidden = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<KDPrintManager *>(widget))
                hidden = candidate;
        QVERIFY(hidden);
        QCOMPARE(QList<int>({hidden->printLayout(), hidden->fontSize(), hidden->noteSize()}), QList<int>({1, 0, 2}));
        QVERIFY(hidden->noteBlack());
    }

    void reportManagerInBothModesHandsItsReportOn_data() { addEngineRows(); }

    void reportManagerInBothModesHandsItsReportOn()
    {
        QFETCH(QString, engine);
        QVERIFY(startOnNewDatabase(engine, {}));
        QVERIFY(addProject());
        QTemporaryDir dir;
        MainWindowHarness harness(mainDocument());
        // Has to exist before the export, or the report's address would go to the desktop.
        UrlRecorder files(QStringLiteral("file"));
        KDExportManager *manager = openReportManager(harness);
        QVERIFY(manager);
        QCOMPARE(manager->templateList()->count(), 4);
        QVERIFY(!manager->windowIcon().pixmap(16).isNull());
        QVERIFY(!manager->findChild<QLabel *>("viewModeLabel2")->pixmap()->isNull());
        QVERIFY(manager->grab().save(artefact(QStringLiteral("report-pictures-%1.png").arg(engine))));
        QLabel *listMode = manager->findChild<QLabel *>("viewModeLabel1");
        // A label has no click function, so the mouse is sent to its middle in screen coordinates.
        // The list view answers as mode 1.
        QVERIFY(clickAt(listMode->mapToGlobal(listMode->rect().center())));
        QTRY_COMPARE(manager->viewMode(), 1);
        QVERIFY(manager->grab().save(artefact(QStringLiteral("report-list-%1.png").arg(engine))));

        // The folder dialog opened by the next call takes this as its answer. Folder and template
        // both have to be chosen before the export.
        m_dialogs->fileAnswers << dir.path();
        manager->selectExportPath();
        manager->templateList()->setCurrentRow(2);
        manager->exportList();
        QTRY_COMPARE(files.opened.size(), 1);
        // The name of the report is not known beforehand, so it is taken from the address handed
        // to the desktop. Only its folder is fixed.
        const QString written = files.opened.first().toLocalFile();
        QCOMPARE(QFileInfo(written).absolutePath(), dir.path());
        QFile report(written);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(report.readAll());
        // The last of the 30 tasks, so the report must have reached the end of the list.
        QVERIFY(html.contains("Printed task 30"));
        QVERIFY(html.contains("Action Table w RACI") || html.contains("<table"));
    }

    // The report manager opens centred on the main window, wherever that
    // stands, as the window's own dialogs do.
    void theReportManagerOpensCentredOnTheWindow_data()
    {
        QTest::addColumn<QRect>("window");
        // This window's centre lies near x 650 and the next one's near 1310. On a screen 1920 wide
        // a dialog centred on the screen would miss both, while in the third row the two centres
        // agree.
        QTest::newRow("left of the screen's middle") << QRect(100, 150, 1100, 760);
        QTest::newRow("right of it") << QRect(760, 60, 1100, 900);
        QTest::newRow("the whole screen") << QRect(0, 0, 1920, 1080);
    }

    void theReportManagerOpensCentredOnTheWindow()
    {
        QFETCH(QRect, window);
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addProject());
        MainWindowHarness harness(mainDocument());
        auto *main = qobject_cast<QQuickWindow *>(harness.root);
        QVERIFY(exposedWindow(harness));
        main->setGeometry(window);
        // The window system may apply a new geometry late. Opened too early, the manager would be
        // centred on the old place.
        QTRY_COMPARE(main->geometry(), window);
        KDExportManager *manager = openReportManager(harness);
        QVERIFY(manager);
        // Runs on a failed check as well, which returns from the function early. A manager left
        // visible could be taken for the next row's by shownDialog().
        const auto closed = qScopeGuard([manager] { manager->close(); });
        const QPoint offset = manager->geometry().center() - main->geometry().center();
        // Centres are whole pixels, so an odd size against an even one can be off by one.
        QVERIFY2(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1,
                 qPrintable(QStringLiteral("%1 px right and %2 px down of the centre").arg(offset.x()).arg(offset.y())));
    }

    // The report manager's message that no report was made, in the real
    // dialog over the manager: it takes the keyboard itself, so Escape
    // closes it as its Close button does, and nothing is handed on.
    void reportNotCreatedClosesOnEscapeAsOnClose_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Close") << false;
    }

    void reportNotCreatedClosesOnEscapeAsOnClose()
    {
        QFETCH(bool, escape);
        // Takes away the scripted service that init() installed, because this test needs the real
        // dialog on the screen.
        DialogService::setInstance(nullptr);
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(addProject());
        MainWindowHarness harness(mainDocument());
        UrlRecorder files(QStringLiteral("file"));
        KDExportManager *manager = openReportManager(harness);
        QVERIFY(manager);
        // A file where the folder should be: the folder cannot be made.
        QTemporaryDir dir;
        const QString blocked = dir.filePath(QStringLiteral("not-a-folder"));
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        manager->findChild<QLineEdit *>()->setText(blocked);
        manager->templateList()->setCurrentRow(2);

        // Fetched before the export starts, since the timer below needs it while exportList() is
        // still running.
        QObject *message = dialogNamed(harness, "messageDialog_");
        QVERIFY(message);
        QString shownText;
        bool answered = false;
        // The export does not return until the message is answered, so the user's part is played
        // by a timer that fires inside the nested loop.
        QTimer user;
        const QDeadlineTimer deadline(10000);
        connect(&user, &QTimer::timeout, this, [&] {
            QQuickWindow *window = shownWindowOf(message);
            // A dialog that never takes the keyboard is closed unanswered,
            // so the nested loop ends and the test fails.
            if (deadline.hasExpired()) {
                user.stop();
                QMetaObject::invokeMethod(message, "reject");
                return;
            }
            // The dialog's window holds the keyboard without the test's help.
            if (answered || !window || !window->isActive())
                return;
            // Set and stopped before the key or click is sent, because handling that input may run
            // events and fire the timer a second time.
            answered = true;
            user.stop();
            // Read while the message is still open and compared after the export has returned.
            shownText = message->property("text").toString();
            if (escape)
                pressKey("Escape");
            else
                clickOn(partOf(message, "confirmButton"));
        });
        user.start(50);
        manager->exportList();
        QVERIFY(answered);
        QCOMPARE(shownText, QStringLiteral("Report not created"));
        QTRY_VERIFY(!message->property("visible").toBool());
        QVERIFY(files.opened.isEmpty());
    }

private:
    // The report manager opened on the fixture project's list, once it
    // shows; null otherwise.
    KDExportManager *openReportManager(MainWindowHarness &harness)
    {
        if (!focusedContainer(harness) || !showProjectList(harness, "PRINT"))
            return nullptr;
        // The manager reports on the list in view, so the project's list has to be shown before
        // this signal.
        emit harness.controller.sceneController()->exportAsReportButtonPressed();
        KDExportManager *manager = shownDialog<KDExportManager>();
        // Handed out only once its window is exposed, so callers can grab it, click in it and
        // measure its place at once.
        return manager && QTest::qWaitForWindowExposed(manager) ? manager : nullptr;
    }

    ScriptedDialogService *m_dialogs = nullptr;
    ScriptedPrintDialogPresenter *m_printDialogs = nullptr;
};

// The managers are widgets and need a QApplication, which this macro creates when the program is
// built with Qt Widgets.
QTEST_MAIN(TestPrintLive)
#include "tst_printlive.moc"
