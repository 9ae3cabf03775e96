// The print manager: pages of a printed list as PDF files (count, text,
// pixels), the dialog's options, saving as PDF and the print dialog seam.

#include "app/kdtheme.h"
#include "integration/kdprintmanager.h"
#include "integration/print/scriptedprintdialogpresenter.h"
#include "platform/scripteddialogservice.h"
#include "tests/integration/printfixture.h"
#include "tests/support/urlrecorder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Six checklist rows fill a page of 3.36 inches at 300 dpi exactly.
const qreal kSixRowsHigh = 3.36;

// Pads the number to four digits, so name(7) is "Task 0007". Up to 9999 this makes the text order
// equal to the number order, which lets the long list test compare sorted names with counted ones.
QString name(int number)
{
    return QStringLiteral("Task %1").arg(number, 4, 10, QLatin1Char('0'));
}

// Uids are not padded (T1, T2, ...), names are. Project "P" has to be there first, as the callers
// arrange. A count of 0 adds no task and leaves the project empty.
void addTasks(TaskFixture &fx, int count)
{
    // One transaction around the loop spares a commit per task, which counts when 2000 tasks are
    // added.
    fx.db.transaction();
    for (int number = 1; number <= count; ++number)
        fx.addTask(QStringLiteral("T%1").arg(number), "P", {{"name", name(number)}});
    fx.db.commit();
}

// A project of numbered tasks, its list and a print manager holding it.
struct PrintedProject
{
    explicit PrintedProject(int tasks, const QString &engine = TestDatabase::sqlite())
        : fx(engine)
    {
        fx.addProject("P", "Garden");
        addTasks(fx, tasks);
    }

    // Builds the model from the database as it is now, so tasks have to be added before. The
    // fixture owns the model and the manager gets a plain pointer to it.
    KDPrintManager &managerOfList()
    {
        model = modelOf(listOf("P"), fx.db);
        manager.setModel(model.get());
        return manager;
    }

    // The manager of the list with its preview asked for, working through work.
    KDPrintManager &previewWith(LongWork &work)
    {
        KDPrintManager &shown = managerOfList();
        // The work is set before the preview is asked for, so that the first layout already runs
        // through it.
        shown.setLongWork(&work);
        shown.showPrintPreview();
        return shown;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // manager goes before the model it points to, and the model before the database it was built
    // from.
    TaskFixture fx;
    std::unique_ptr<ActionModel> model;
    KDPrintManager manager;
};

// Every run of the work is cancelled as it begins.
QMetaObject::Connection cancelEveryRun(LongWork &work)
{
    // The check for a running work keeps the cancel to the beginning of a run, as the signal tells
    // of a change in either direction. The returned connection lets a test end the cancelling, and
    // with the work as context it also ends when the work is destroyed.
    return QObject::connect(&work, &LongWork::runningChanged, &work, [&work] {
        if (work.isRunning())
            work.cancel();
    });
}

// The text's lines in order, blanks dropped.
QStringList printedLines(const QString &path)
{
    // Runs of blanks inside a line become one blank, so tests can compare words without knowing
    // how the text extraction spaced them.
    QStringList lines;
    for (const QString &line : PrintFixture::text(path).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}

// Gives the x of the first pixel in line y that is darker than grey 200, so faint edge smoothing
// does not count as ink. A line without ink gives -1, which also fails the indent check: -1 is 29
// away from the smallest expected value, 28.
int firstInkX(const QImage &page, int y)
{
    for (int x = 0; x < page.width(); ++x)
        if (qGray(page.pixel(x, y)) < 200)
            return x;
    return -1;
}

// Whether each page the preview holds, top to bottom, has anything drawn.
QList<bool> previewPagesInked(QPrintPreviewWidget *preview)
{
    QList<QRectF> pages;
    // Works on the scene inside the preview widget, where each page is an item without a parent.
    // The scene lists its items in stacking order, hence the sort by their top edge.
    for (QGraphicsItem *item : preview->findChild<QGraphicsView *>()->scene()->items())
        if (!item->parentItem())
            pages << item->sceneBoundingRect();
    std::sort(pages.begin(), pages.end(), [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
    QList<bool> inked;
    for (const QRectF &page : pages) {
        // A small picture is enough to tell ink from none: 200 pixels wide and as high as the
        // page's shape asks, so an A4 page becomes 200 by 282.
        QImage image(200, int(200 * page.height() / page.width()), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // A twentieth is cut from each side so that the frame drawn around a page does not pass
        // for printed content. Both sides shrink by the same share, so the picture keeps the
        // page's proportions.
        const QRectF inside = page.adjusted(page.width() / 20, page.height() / 20, -page.width() / 20, -page.height() / 20);
        preview->findChild<QGraphicsView *>()->scene()->render(&painter, QRectF(image.rect()), inside,
                                                                Qt::IgnoreAspectRatio);
        // The painter has to let go of the image before its pixels are looked at.
        painter.end();
        inked << PrintFixture::inked(image, image.rect().adjusted(4, 4, -4, -4));
    }
    return inked;
}

} // namespace

// Qt Test calls init before and cleanup after each test function, and for data driven ones around
// each row. So every row starts with an empty folder and fresh scripted dialogs, and no test may
// count on files or requests of another.
class TestPrintManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KDTheme::provideThemeFonts(&m_theme);
        // The page counts, texts and pictures come from the poppler tools. Either an answer from
        // pdfinfo or the program at its usual path will do. A failure here keeps Qt Test from
        // running the test functions at all.
        QVERIFY2(!PrintFixture::run("pdfinfo", {"-v"}).isNull() || QFileInfo::exists("/usr/bin/pdfinfo"),
                 "poppler-utils is missing (scripts/deps)");
    }

    void init()
    {
        // The scripted services go in before a test makes its manager, so that file, message and
        // print dialogs are answered from the script and do not wait for a user. The pointers are
        // kept to set answers and to read what was asked.
        m_dialogs = new ScriptedDialogService();
        DialogService::setInstance(m_dialogs);
        m_printDialogs = new ScriptedPrintDialogPresenter();
        PrintDialogPresenter::setInstance(m_printDialogs);
        // Replacing the folder object also removes the folder of the test before, with its files.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void cleanup()
    {
        DialogService::setInstance(nullptr);
        PrintDialogPresenter::setInstance(nullptr);
    }

    // A row ending exactly at the page's bottom moves to the next page.
    void pagesOfAList_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<bool>("withModel");
        QTest::addColumn<int>("pages");
        for (const QString &engine : TestDatabase::engines()) {
            // Returns a pointer because newRow gives a reference to a QTestData, which cannot be
            // copied, and a plain auto return would try to. The engine in the label keeps the row
            // names apart when there are several engines.
            const auto row = [&engine](const char *label) {
                return &QTest::newRow(qPrintable(engine + QLatin1Char('/') + QLatin1String(label)));
            };
            *row("no model") << engine << 0 << false << 1;
            *row("empty list") << engine << 0 << true << 1;
            *row("five rows") << engine << 5 << true << 1;
            *row("six rows, the last ending at the bottom") << engine << 6 << true << 2;
            *row("twelve rows") << engine << 12 << true << 3;
        }
    }

    void pagesOfAList()
    {
        QFETCH(QString, engine);
        QFETCH(int, tasks);
        QFETCH(bool, withModel);
        QFETCH(int, pages);
        TaskFixture fx(engine);
        fx.addProject("P", "Garden");
        addTasks(fx, tasks);
        const auto model = modelOf(listOf("P"), fx.db);
        KDPrintManager manager;
        if (withModel)
            manager.setModel(model.get());
        const QString path = m_dir->filePath("pages.pdf");
        const auto printer = PrintFixture::pdfPrinter(path, 8.0, kSixRowsHigh);
        // Makes sure that the page really is 1008 pixels high, six rows of 168. The sixth row
        // would end exactly at the bottom and so moves on, which leaves five to a page: 5 tasks
        // take one page, 6 take two and 12 take three (5, 5 and 2).
        QCOMPARE(printer->pageLayout().paintRectPixels(300).height(), 6 * 168);
        manager.printCurrentList(printer.get());
        QCOMPARE(PrintFixture::pageCount(path), pages);
    }

    // Subtasks go below their task, 40 device pixels further in per level.
    void subtasksIndentByLevel_data() { addEngineRows(); }

    void subtasksIndentByLevel()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        fx.addProject("P", "Garden");
        // A chain three levels deep, A to D, and then a task at the top again, so the test also
        // sees the indent return to its start.
        fx.addTask("A", "P", {{"name", "Alpha"}});
        fx.addTask("B", "P", {{"name", "Beta"}, {"super_uid", "A"}});
        fx.addTask("C", "P", {{"name", "Gamma"}, {"super_uid", "B"}});
        fx.addTask("D", "P", {{"name", "Delta"}, {"super_uid", "C"}});
        fx.addTask("E", "P", {{"name", "Epsilon"}});
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
        const auto model = modelOf(listOf("P"), fx.db);
        KDPrintManager manager;
        manager.setModel(model.get());
        const QString path = m_dir->filePath("levels.pdf");
        // The printer is a temporary that is gone at the end of this statement. That suffices
        // because the manager has finished the PDF when the call returns.
        manager.printCurrentList(PrintFixture::pdfPrinter(path).get());

        QStringList titles;
        for (const QString &line : printedLines(path))
            titles << line.section(QLatin1Char(' '), 0, 0);
        // Looks at the first word of the first ten lines and drops words that are no task name, so
        // other printed text does not disturb the order check.
        QCOMPARE(titles.mid(0, 10).filter(QRegularExpression("^(Alpha|Beta|Gamma|Delta|Epsilon)$")),
                 QStringList({"Alpha", "Beta", "Gamma", "Delta", "Epsilon"}));
        const QList<QImage> pages = PrintFixture::pages(path, m_dir->path());
        QCOMPARE(pages.size(), 1);
        // The left edge of a row is at 28 + 40 * level, so levels 0 to 3 give 28, 68, 108 and 148,
        // and Epsilon is back at 28.
        const int expected[] = {28, 68, 108, 148, 28};
        for (int row = 0; row < 5; ++row)
            QVERIFY2(qAbs(firstInkX(pages.first(), row * 168 + 84) - expected[row]) <= 2,
                     qPrintable(QStringLiteral("row %1 at %2").arg(row).arg(firstInkX(pages.first(), row * 168 + 84))));
    }

    // The first row as poppler draws the page: card and circle, five
    // orange squares, the star then the rocket, and a long title cut
    // before the attachment mark.
    void printedRowOnThePage()
    {
        TaskFixture fx(TestDatabase::sqlite());
        fx.addProject("P", "Garden");
        // The title is far too long for the row, and its "END" shows whether the tail was cut.
        // Priority 5 gives the five orange squares and flagged 3 gives both the star and the
        // rocket.
        fx.addTask("A", "P", {{"name", QStringLiteral("Repaint ") + QString(150, QLatin1Char('x')) + "END"},
                              {"priority", 5}, {"flagged", 3}});
        fx.insert("aiattachments", {{"uid", "L"}, {"itemuid", "A"}, {"link", "file:///tmp/x"}, {"att_type", "URL"}});
        const auto model = modelOf(listOf("P"), fx.db);
        // Makes sure the task is in the list at all, so that a pixel check failing below points to
        // the drawing and not to the model.
        QCOMPARE(uidsOf(*model), QStringList{"A"});
        KDPrintManager manager;
        manager.setModel(model.get());
        const QString path = m_dir->filePath("row.pdf");
        manager.printCurrentList(PrintFixture::pdfPrinter(path).get());
        const QList<QImage> pages = PrintFixture::pages(path, m_dir->path());
        QCOMPARE(pages.size(), 1);
        const QImage &page = pages.first();
        using PrintFixture::countNear;
        using PrintFixture::inked;
        // The page is 2400 pixels wide. The card's left edge must leave ink between x 26 and 29
        // with nothing before x 25, and its right edge between 2378 and 2381 with nothing from
        // 2384 on.
        QVERIFY(inked(page, QRect(26, 80, 4, 8)) && !inked(page, QRect(0, 0, 25, 168)));
        QVERIFY(inked(page, QRect(2378, 80, 4, 8)) && !inked(page, QRect(2384, 0, 16, 168)));
        QVERIFY(inked(page, QRect(45, 82, 5, 4)));
        QCOMPARE(countNear(page, QRect(48, 40, 100, 88), QColor(0x4D, 0x9A, 0xDF)), 0);  // open: no check mark
        // Eight squares stand in two columns of four and fill from the bottom up, the left column
        // first. Square 3 has its centre at (156, 56), the top of the left column, and square 4 at
        // (176, 116), the foot of the right one. Squares 0 to 4 are orange, 5 to 7 grey.
        for (int square = 0; square < 8; ++square) {
            const QPoint centre(148 + square / 4 * 20 + 8, 108 - square % 4 * 20 + 8);
            QVERIFY(PrintFixture::near(page.pixelColor(centre), QColor(square < 5 ? "#e7951d" : "#dedede"), 12));
        }
        // Each mark has a box of 44 by 44 pixels, 1936 in all, and more than 400 of them must be
        // near its colour. That proves the right mark in the right place without fixing its exact
        // outline.
        QVERIFY(countNear(page, QRect(200, 92, 44, 44), QColor("#427afb"), 16) > 400);
        QVERIFY(countNear(page, QRect(260, 92, 44, 44), QColor("#b32f34"), 16) > 400);
        QVERIFY(countNear(page, QRect(2324, 56, 56, 56), Qt::black, 100) > 20);
        // The narrow strip just left of the attachment mark has to be blank, otherwise the title
        // would run up to the mark.
        QVERIFY(!inked(page, QRect(2321, 16, 3, 60)));
        const QString text = PrintFixture::text(path);
        // A cut title keeps its beginning, ends in an ellipsis (U+2026) and has lost its "END".
        QVERIFY2(text.contains(QStringLiteral("Repaint xxx")) && text.contains(QChar(0x2026)) && !text.contains("END"),
                 qPrintable(text));
    }

    // The walk reads the list's model, not the rows a view has made.
    void everyTaskOfALongListIsPrinted_data() { addEngineRows(); }

    void everyTaskOfALongListIsPrinted()
    {
        QFETCH(QString, engine);
        PrintedProject printed(2000, engine);
        KDPrintManager &manager = printed.managerOfList();
        const QString path = m_dir->filePath("long.pdf");
        manager.printCurrentList(PrintFixture::pdfPrinter(path).get());

        // Keeps the lines that start with a task's name and cuts them to its nine characters,
        // since other text may follow on the same line.
        QStringList names = printedLines(path).filter(QRegularExpression("^Task \\d{4}"));
        for (QString &line : names)
            line = line.left(9);
        QStringList wanted;
        for (int number = 1; number <= 2000; ++number)
            wanted << name(number);
        // Sorting makes this a check that each task is printed exactly once, not one of their
        // order. A missing or doubled name makes the lists differ.
        names.sort();
        QCOMPARE(names, wanted);
        // The 1 taken off makes a row that would end exactly at the bottom count for the next
        // page. Here 2999 / 168 gives 17 rows a page, and 2000 tasks, rounded up, need (2000 + 16)
        // / 17 = 118 pages.
        const int perPage = (3000 - 1) / 168;
        QCOMPARE(PrintFixture::pageCount(path), (2000 + perPage - 1) / perPage);
    }

    // The checklist ignores the task sheet's options.
    void checklistIsTheSameAtEveryOption_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("noteSize");
        QTest::addColumn<bool>("noteBlack");
        QTest::newRow("large, large notes") << 0 << 0 << false;
        QTest::newRow("small, no notes, high contrast") << 2 << 3 << true;
        QTest::newRow("normal, small notes, high contrast") << 1 << 2 << true;
    }

    void checklistIsTheSameAtEveryOption()
    {
        QFETCH(int, fontSize);
        QFETCH(int, noteSize);
        QFETCH(bool, noteBlack);
        TaskFixture fx(TestDatabase::sqlite());
        fx.addProject("P", "Garden");
        fx.addTask("A", "P", {{"name", "Alpha"}, {"comment", "a note\nof two lines"}, {"priority", 3}});
        const auto model = modelOf(listOf("P"), fx.db);
        KDPrintManager manager;
        manager.setModel(model.get());
        const QString plain = m_dir->filePath("plain.pdf");
        manager.printCurrentList(PrintFixture::pdfPrinter(plain).get());
        manager.printCurrentList(0, fontSize, noteSize, noteBlack);  // the seam cancels
        // Shows that the options were taken over although the print dialog was cancelled. Without
        // that the two PDFs would be equal for the wrong reason.
        QCOMPARE(manager.fontSize(), fontSize);
        const QString optioned = m_dir->filePath("optioned.pdf");
        manager.printCurrentList(PrintFixture::pdfPrinter(optioned).get());
        // Each PDF gets a folder of its own for its page pictures, so those of one cannot replace
        // those of the other.
        QTemporaryDir first, second;
        QCOMPARE(PrintFixture::pages(plain, first.path()), PrintFixture::pages(optioned, second.path()));
    }

    // A ten-line note prints its first 6, 4, 2 or no lines; a rich note is
    // one line of plain text.
    void sheetPrintsTheFirstLinesOfNotes_data()
    {
        QTest::addColumn<int>("noteSize");
        QTest::addColumn<int>("printed");
        QTest::newRow("large") << 0 << 6;
        QTest::newRow("normal") << 1 << 4;
        QTest::newRow("small") << 2 << 2;
        QTest::newRow("none") << 3 << 0;
    }

    void sheetPrintsTheFirstLinesOfNotes()
    {
        QFETCH(int, noteSize);
        QFETCH(int, printed);
        TaskFixture fx(TestDatabase::sqlite());
        fx.addProject("P", "Garden");
        QStringList note;
        for (int line = 1; line <= 10; ++line)
            note << QStringLiteral("noteline%1").arg(line);
        fx.addTask("A", "P", {{"name", "Alpha"}, {"comment", note.join('\n')}});
        // The rich note has two paragraphs and a script. It has to come out as the one line "rich
        // text note", without tags and without the script's text.
        fx.addTask("B", "P", {{"name", "Beta"}, {"delegatedto", "1"},
                              {"comment", "<p>rich</p><p>text <b>note</b></p><script>x()</script>"}});
        const auto model = modelOf(listOf("P"), fx.db);
        KDPrintManager manager;
        manager.setModel(model.get());
        // This request picks the task sheet (layout 1) and the note size. The scripted dialog
        // cancels the printing itself, but the options stay in the manager for the PDF made next.
        manager.printCurrentList(1, 1, noteSize, false);
        const QString path = m_dir->filePath("sheet.pdf");
        manager.printCurrentList(PrintFixture::pdfPrinter(path).get());

        const QStringList lines = printedLines(path);
        // Comparing with the beginning of the note checks the number of lines, their order and
        // that they are the first ones: small notes give just noteline1 and noteline2.
        QCOMPARE(lines.filter(QRegularExpression("^noteline\\d+$")), note.mid(0, printed));
        QCOMPARE(lines.contains("rich text note"), printed > 0);
        QCOMPARE(lines.filter("rich").size(), printed > 0 ? 1 : 0);
    }

    void sheetOptionsFollowTheListType()
    {
        KDPrintManager manager;
        // The boxes come in the order in which they were added to the dialog: list type, font
        // size, note size. Later tests take them by the same positions, so a new box put before
        // them would shift all of these lookups.
        auto *type = manager.findChildren<QComboBox *>().at(0);
        auto *font = manager.findChildren<QComboBox *>().at(1);
        auto *note = manager.findChildren<QComboBox *>().at(2);
        auto *contrast = manager.findChild<QCheckBox *>();
        const auto enabled = [&] {
            return QList<bool>{font->isEnabled(), note->isEnabled(), contrast->isEnabled()};
        };
        QCOMPARE(QList<int>({type->currentIndex(), font->currentIndex(), note->currentIndex()}), QList<int>({0, 1, 1}));
        QCOMPARE(enabled(), QList<bool>({false, false, false}));
        type->setCurrentIndex(1);
        QCOMPARE(enabled(), QList<bool>({true, true, true}));
        font->setCurrentIndex(2);
        note->setCurrentIndex(3);
        contrast->setChecked(true);
        // Going back to the checklist locks the sheet's options but must not reset them: 2, 3 and
        // the high contrast are still stored and shown below.
        type->setCurrentIndex(0);
        QCOMPARE(enabled(), QList<bool>({false, false, false}));
        QCOMPARE(QList<int>({manager.printLayout(), manager.fontSize(), manager.noteSize()}), QList<int>({0, 2, 3}));
        QVERIFY(manager.noteBlack());
        QCOMPARE(QList<int>({font->currentIndex(), note->currentIndex()}), QList<int>({2, 3}));
    }

    // Every preview starts with the checklist; the other options stay, also
    // those a direct request brought.
    void previewsKeepTheOptionsButTheListType()
    {
        TaskFixture fx(TestDatabase::sqlite());
        fx.addProject("P", "Garden");
        const auto model = modelOf(listOf("P"), fx.db);
        KDPrintManager manager;
        manager.setModel(model.get());
        manager.showPrintPreview();
        QVERIFY(manager.isVisible());
        QCOMPARE(manager.size(), QSize(656, 600));
        auto *type = manager.findChildren<QComboBox *>().at(0);
        auto *font = manager.findChildren<QComboBox *>().at(1);
        type->setCurrentIndex(1);
        // 0 differs from the font size a new manager starts with, which is 1, so the next preview
        // shows whether the choice was kept or merely set to the default.
        font->setCurrentIndex(0);
        manager.reject();
        QVERIFY(!manager.isVisible());
        manager.showPrintPreview();
        QCOMPARE(QList<int>({type->currentIndex(), font->currentIndex()}), QList<int>({0, 0}));
        QCOMPARE(manager.printLayout(), 0);
        manager.reject();

        // A direct request with the dialog hidden: the system dialog gets no parent and the
        // preview stays hidden, yet the controls take over the options given.
        manager.printCurrentList(1, 2, 0, true);
        QCOMPARE(m_printDialogs->requests.size(), 1);
        QCOMPARE(m_printDialogs->requests.first().parent, nullptr);
        QVERIFY(!manager.isVisible());
        QCOMPARE(QList<int>({type->currentIndex(), font->currentIndex()}), QList<int>({1, 2}));
        QVERIFY(manager.findChild<QCheckBox *>()->isChecked());
        manager.showPrintPreview();
        // Of the options 1, 2, 0 just the list type goes back to 0. The font size is locked again
        // because it belongs to the sheet.
        QCOMPARE(QList<int>({manager.printLayout(), manager.fontSize(), manager.noteSize()}), QList<int>({0, 2, 0}));
        QVERIFY(manager.noteBlack());
        QVERIFY(!font->isEnabled());
    }

    // Values the controls have no entry for print with the defaults.
    void directRequestOptions_data()
    {
        QTest::addColumn<QList<int>>("asked");
        QTest::addColumn<QList<int>>("stored");
        QTest::newRow("as given") << QList<int>{1, 2, 3} << QList<int>{1, 2, 3};
        // The default for the list type is 1 here, the task sheet, while the dialog itself opens
        // with 0, the checklist.
        QTest::newRow("beyond the lists") << QList<int>{5, 12, 7} << QList<int>{1, 1, 1};
        QTest::newRow("negative") << QList<int>{-1, -1, -2} << QList<int>{1, 1, 1};
    }

    void directRequestOptions()
    {
        QFETCH(QList<int>, asked);
        QFETCH(QList<int>, stored);
        KDPrintManager manager;
        manager.printCurrentList(asked.at(0), asked.at(1), asked.at(2), false);
        QCOMPARE(QList<int>({manager.printLayout(), manager.fontSize(), manager.noteSize()}), stored);
        const QList<QComboBox *> controls = manager.findChildren<QComboBox *>();
        QCOMPARE(QList<int>({controls.at(0)->currentIndex(), controls.at(1)->currentIndex(),
                             controls.at(2)->currentIndex()}),
                 stored);
    }

    void saveAsPdf_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::newRow("no suffix") << "list" << "list.pdf";
        QTest::newRow("pdf") << "list.pdf" << "list.pdf";
        // A name that already has a suffix is left as it is, and .pdf is added just where there is
        // none.
        QTest::newRow("another suffix") << "x.txt" << "x.txt";
        QTest::newRow("cancelled") << "" << "";
    }

    void saveAsPdf()
    {
        QFETCH(QString, answer);
        QFETCH(QString, written);
        PrintedProject printed(3);
        KDPrintManager &manager = printed.managerOfList();
        manager.showPrintPreview();
        UrlRecorder urls(QStringLiteral("file"));
        // An empty answer plays the user cancelling the file dialog. It must not be joined to the
        // folder, or it would name the folder itself.
        m_dialogs->fileAnswers << (answer.isEmpty() ? QString() : m_dir->filePath(answer));
        manager.saveAsPDF();

        QCOMPARE(m_dialogs->fileDialogTitles, QStringList{"Save as PDF"});
        QCOMPARE(m_dialogs->fileDialogFilters, QStringList{"PDF (*.pdf)"});
        // Lists the whole folder, so a file under another name would show up as well.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), written.isEmpty() ? QStringList() : QStringList{written});
        // A save closes the dialog, while cancelling the file dialog leaves it open with its
        // preview.
        QCOMPARE(manager.isVisible(), written.isEmpty());
        if (written.isEmpty()) {
            QVERIFY(urls.opened.isEmpty());
            return;
        }
        QCOMPARE(PrintFixture::pageCount(m_dir->filePath(written)), 1);
        QCOMPARE(urls.opened, QList<QUrl>{QUrl::fromLocalFile(m_dir->filePath(written))});
        QVERIFY(!manager.preview());
    }

    // Nothing is opened that was not written; the dialog stays.
    void unwritablePdfIsReported()
    {
        KDPrintManager manager;
        manager.showPrintPreview();
        UrlRecorder urls(QStringLiteral("file"));
        // The folder in this path is not made, so the PDF cannot be written there.
        const QString target = m_dir->filePath("missing folder/list.pdf");
        m_dialogs->fileAnswers << target;
        manager.saveAsPDF();
        QVERIFY(urls.opened.isEmpty());
        QVERIFY(manager.isVisible());
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(m_dialogs->shownMessages.size(), 1);
        const MessageDialogRequest shown = m_dialogs->shownMessages.first();
        QVERIFY(shown.informativeText.contains(target));
        QCOMPARE(QStringList({shown.confirmButton, shown.cancelButton, shown.infoButton}),
                 QStringList({"Close", "", ""}));
    }

    void printThroughTheSystemDialog()
    {
        PrintedProject printed(20);
        KDPrintManager &manager = printed.managerOfList();
        manager.showPrintPreview();
        // With a path set, the scripted print dialog accepts and the pages go to this PDF. Without
        // one it cancels, which other tests here use.
        m_printDialogs->pdfPath = m_dir->filePath("printed.pdf");
        manager.print();
        QCOMPARE(m_printDialogs->requests.size(), 1);
        // The request comes from the open dialog, so that dialog is the parent, unlike in a direct
        // request.
        QCOMPARE(m_printDialogs->requests.first().parent, &manager);
        QVERIFY(!manager.isVisible());
        QVERIFY(!manager.preview());
        QVERIFY(PrintFixture::text(m_printDialogs->pdfPath).contains(name(20)));
    }

    // The preview knows every page and draws those around the one shown.
    void previewDrawsThePagesInViewAlone()
    {
        PrintedProject printed(300);
        KDPrintManager &manager = printed.managerOfList();
        const QString path = m_dir->filePath("all.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        manager.printCurrentList(&printer);
        // A printed file serves as the measure for the preview's page count. More than ten pages
        // are needed so that the pages drawn around the first and those around the last do not
        // meet.
        const int pages = PrintFixture::pageCount(path);
        QVERIFY(pages > 10);

        manager.showPrintPreview();
        QPrintPreviewWidget *preview = manager.preview();
        QCOMPARE(preview->pageCount(), pages);
        QList<bool> inked = previewPagesInked(preview);
        QCOMPARE(inked.size(), pages);
        QCOMPARE(inked.mid(0, 3), QList<bool>({true, true, true}));
        QCOMPARE(inked.mid(pages - 3), QList<bool>({false, false, false}));

        preview->setCurrentPage(pages);
        // The pages around the new position are drawn when events are handled, so the test waits
        // for them. The first page must then be blank again.
        QTRY_VERIFY(previewPagesInked(preview).constLast());
        inked = previewPagesInked(preview);
        QCOMPARE(inked.mid(pages - 3), QList<bool>({true, true, true}));
        QCOMPARE(inked.first(), false);

        manager.findChildren<QComboBox *>().at(0)->setCurrentIndex(1);
        QVERIFY(preview->pageCount() < pages);
        inked = previewPagesInked(preview);
        // At most three pages are drawn after the change of layout. The minimum covers a sheet
        // that has fewer than three.
        QCOMPARE(inked.count(true), qMin(inked.size(), 3));
        manager.reject();
    }

    // A print run goes in steps of the long work and tells how far it got.
    void printingShowsProgress()
    {
        PrintedProject printed(40);
        KDPrintManager &manager = printed.managerOfList();
        LongWork work;
        manager.setLongWork(&work);
        QList<double> done;
        connect(&work, &LongWork::progressChanged, this, [&] { done << work.done(); });
        const QString path = m_dir->filePath("steps.pdf");
        manager.printCurrentList(PrintFixture::pdfPrinter(path, 8.0, kSixRowsHigh).get());
        QVERIFY(!done.isEmpty());
        // Progress counts tasks, not pages: it ends at 40 of 40, while the PDF has 40 / 5 = 8
        // pages.
        QCOMPARE(done.constLast(), 40.0);
        QCOMPARE(work.total(), 40.0);
        QCOMPARE(PrintFixture::pageCount(path), 40 / 5);
    }

    // Cancel while a PDF is written: no new file and an older one as it
    // was, nothing opened, the dialog gone.
    void cancelledPdfLeavesNoFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("new file") << QByteArray();
        QTest::newRow("over an older file") << QByteArray("%PDF-1.4 the list of last week");
    }
    void cancelledPdfLeavesNoFile()
    {
        QFETCH(QByteArray, before);
        const QString target = m_dir->filePath("list.pdf");
        QFile::remove(target);
        // The block closes the older file before the manager writes to the same path.
        if (!before.isEmpty()) {
            QFile older(target);
            QVERIFY(older.open(QIODevice::WriteOnly) && older.write(before) == before.size());
        }
        PrintedProject printed(200);
        LongWork work;
        KDPrintManager &manager = printed.previewWith(work);
        // Connected after the preview is made, so that its layout can finish. What gets cancelled
        // is the run that writes the PDF.
        cancelEveryRun(work);
        UrlRecorder urls(QStringLiteral("file"));
        m_dialogs->fileAnswers << target;
        manager.saveAsPDF();
        QVERIFY(urls.opened.isEmpty());
        // Hidden files are listed too, so that an unfinished file left beside the target would be
        // found.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
                 before.isEmpty() ? QStringList() : QStringList{QStringLiteral("list.pdf")});
        if (!before.isEmpty()) {
            QFile kept(target);
            QVERIFY(kept.open(QIODevice::ReadOnly));
            QCOMPARE(kept.readAll(), before);
        }
        QVERIFY(!manager.isVisible());
        QVERIFY(!manager.preview());
        QFile::remove(target);
    }

    // A PDF saved over an older file takes its place whole, keeping its
    // permissions.
    void aPdfSavedOverAnOlderFileReplacesIt()
    {
        const QString target = m_dir->filePath("older.pdf");
        QFile older(target);
        QVERIFY(older.open(QIODevice::WriteOnly) && older.write("older") == 5);
        older.close();
        // Rights that a new file would hardly get by itself, so equal ones afterwards mean that
        // they were carried over. Both the owner and the user flags are set because Qt reports
        // both for a file the user owns.
        const QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner
            | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(target, permissions));
        PrintedProject printed(3);
        KDPrintManager &manager = printed.managerOfList();
        manager.showPrintPreview();
        UrlRecorder urls(QStringLiteral("file"));
        m_dialogs->fileAnswers << target;
        manager.saveAsPDF();
        QCOMPARE(PrintFixture::pageCount(target), 1);
        QCOMPARE(QFile::permissions(target), permissions);
        // Looks for a hidden working file named after the target, which must be gone once the PDF
        // has taken its place.
        QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral(".older.pdf*")}, QDir::Files | QDir::Hidden),
                 QStringList());
        QFile::remove(target);
    }

    // A preview whose layout is cancelled does not show.
    void cancelledPreviewDoesNotShow()
    {
        PrintedProject printed(20);
        KDPrintManager &manager = printed.managerOfList();
        LongWork work;
        manager.setLongWork(&work);
        // Connected before the preview is asked for, so here it is the very first layout that is
        // cancelled.
        cancelEveryRun(work);
        manager.showPrintPreview();
        QVERIFY(!manager.isVisible());
        QVERIFY(!manager.preview());
    }

    // Cancel while a new layout is prepared stops it: the dialog stays with
    // the pages and options shown before, and a second Cancel, or Escape,
    // closes it.
    void cancelledLayoutKeepsTheDialogAsItWas_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelledLayoutKeepsTheDialogAsItWas()
    {
        QFETCH(bool, byEscape);
        PrintedProject printed(60);
        LongWork work;
        KDPrintManager &manager = printed.previewWith(work);
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        const int checklistPages = manager.preview()->pageCount();
        QVERIFY(checklistPages > 1);
        // The first layout is through by now, so the cancelling hits just the one for the new list
        // type. That run is over when setCurrentIndex returns, and the connection ends there so
        // that it cannot touch what follows.
        const QMetaObject::Connection cancelling = cancelEveryRun(work);
        auto *listType = manager.findChildren<QComboBox *>().at(0);
        listType->setCurrentIndex(1);
        disconnect(cancelling);

        QVERIFY(manager.isVisible());
        // The stored layout, the box, the locked options and the page count all have to agree on
        // the checklist again.
        QCOMPARE(manager.printLayout(), 0);
        QCOMPARE(listType->currentIndex(), 0);
        QVERIFY(!manager.findChildren<QComboBox *>().at(1)->isEnabled());
        QCOMPARE(manager.preview()->pageCount(), checklistPages);
        QVERIFY(previewPagesInked(manager.preview()).first());

        if (byEscape) {
            QTest::keyClick(&manager, Qt::Key_Escape);
        } else {
            // The dialog's own: the work's Cancel hides with the work.
            const QList<QPushButton *> buttons = manager.findChildren<QPushButton *>();
            const auto cancel = std::find_if(buttons.cbegin(), buttons.cend(), [](QPushButton *button) {
                return button->isVisible() && button->text() == QStringLiteral("Cancel");
            });
            QVERIFY(cancel != buttons.cend());
            QTest::mouseClick(*cancel, Qt::LeftButton);
        }
        QVERIFY(!manager.isVisible());
        QVERIFY(!manager.preview());
    }

    // The dialog closed while a new layout is prepared stops the layout
    // and goes once it has stopped.
    void closedWhileLaidOutGoesOnceTheLayoutStopped()
    {
        PrintedProject printed(60);
        LongWork work;
        KDPrintManager &manager = printed.previewWith(work);
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        // Starts as false, so the check at the end also fails if the timer did not fire during the
        // layout.
        bool shownWhileStopping = false;
        connect(&work, &LongWork::runningChanged, this, [&] {
            if (work.isRunning())
                QTimer::singleShot(0, &manager, [&] {
                    manager.close();
                    shownWhileStopping = manager.isVisible();
                });
        });
        manager.findChildren<QComboBox *>().at(0)->setCurrentIndex(1);

        QVERIFY(work.isCancelled());
        QVERIFY(shownWhileStopping);
        QVERIFY(!manager.isVisible());
        QVERIFY(!manager.preview());
    }

    // The keys go to the preview as the dialog opens and after an option
    // changed: End and Home go to the last and the first page, and the
    // options stay as they are.
    void endAndHomeGoToTheLastAndTheFirstPage_data()
    {
        QTest::addColumn<bool>("afterAnOption");
        QTest::newRow("as it opens") << false;
        QTest::newRow("after an option") << true;
    }

    void endAndHomeGoToTheLastAndTheFirstPage()
    {
        QFETCH(bool, afterAnOption);
        PrintedProject printed(60);
        KDPrintManager &manager = printed.managerOfList();
        manager.showPrintPreview();
        QVERIFY(QTest::qWaitForWindowExposed(&manager));
        auto *listType = manager.findChildren<QComboBox *>().at(0);
        if (afterAnOption) {
            // Gives the keys to the box first. If the change of option did not hand them back to
            // the preview, End and Home would change the list type and the check of the layout
            // below would fail.
            listType->setFocus();
            listType->setCurrentIndex(1);
        }
        const int layout = manager.printLayout();
        QPrintPreviewWidget *preview = manager.preview();
        QVERIFY(preview->pageCount() > 2);
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_End);
        QCOMPARE(preview->currentPage(), preview->pageCount());
        QTRY_VERIFY(previewPagesInked(preview).constLast());
        // Asks for the focused widget again, so the key goes wherever the focus is after the jump
        // to the last page.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QCOMPARE(preview->currentPage(), 1);
        QCOMPARE(manager.printLayout(), layout);
        manager.reject();
    }

    // Each request's printer and preview go when the next one comes.
    void previewsLeaveNothingBehind()
    {
        PrintedProject printed(3);
        KDPrintManager &manager = printed.managerOfList();
        // One round goes first, so that objects made once and then kept are part of the count the
        // later rounds are measured against.
        manager.showPrintPreview();
        manager.reject();
        // Objects given to deleteLater go when the event loop handles them. This test does not
        // return to the loop, so it sends those events itself before each count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const int objects = manager.findChildren<QObject *>().size();
        for (int preview = 0; preview < 50; ++preview) {
            manager.showPrintPreview();
            // Showing sets the list type back to 0, so odd rounds change it and lay the pages out
            // again. Every third round also makes a direct request while the preview is still
            // open.
            manager.findChildren<QComboBox *>().at(0)->setCurrentIndex(preview % 2);
            if (preview % 3 == 0)
                manager.printCurrentList(1, 0, 0, false);
            manager.reject();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(manager.findChildren<QObject *>().size(), objects);
        QCOMPARE(manager.findChildren<QPrintPreviewWidget *>().size(), 0);
    }

private:
    KDTheme m_theme;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Set anew by init for each test, and to be used between init and cleanup.
    ScriptedDialogService *m_dialogs = nullptr;
    ScriptedPrintDialogPresenter *m_printDialogs = nullptr;
};

// Makes a QApplication, which the widgets in these tests need, and runs the private slots. The moc
// file has to be included below because the class is declared in a source file and not in a
// header.
QTEST_MAIN(TestPrintManager)
#include "tst_printmanager.moc"
