// The two print row painters: heights, what they draw where, and what the
// task sheet's options change. Rows are painted into images of printer
// pixels; rows that ask the model (project, contexts, attachments) come from
// a task list on both engines.

#include "app/kdtheme.h"
#include "integration/print/kdprintchecklistviewdelegate.h"
#include "integration/print/kdprinttasklistviewdelegate.h"
#include "tests/integration/printfixture.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

namespace {

const int kWidth = 2400;
const QColor kTick(0x4D, 0x9A, 0xDF);
const QColor kNoPriority(QStringLiteral("#dedede"));

// One row of the task model's columns; the others stay empty.
QStandardItemModel *rowModel(const QMap<int, QString> &cells, QObject *parent)
{
    auto *model = new QStandardItemModel(1, ActionModel::ReviewDateColumn + 1, parent);
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell)
        model->setData(model->index(0, cell.key()), cell.value(), Qt::EditRole);
    return model;
}

QImage paintRow(const KDPrintItemDelegate &painterFor, const QModelIndex &index, int height)
{
    QImage image(kWidth, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, kWidth, height);
    painterFor.paint(&painter, option, index);
    return image;
}

int heightOf(const KDPrintItemDelegate &painterFor, const QModelIndex &index)
{
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, kWidth, 0);
    return painterFor.printSizeHint(&painter, option, index).height();
}

QString lines(int count)
{
    QStringList text;
    for (int line = 1; line <= count; ++line)
        text << QStringLiteral("line %1").arg(line);
    return text.join(QLatin1Char('\n'));
}

} // namespace

using PrintFixture::countNear;
using PrintFixture::inked;

class TestPrintLayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { KDTheme::provideThemeFonts(&m_theme); }

    void checklistRowsAreOneHeight()
    {
        KDPrintChecklistViewDelegate checklist;
        QStandardItemModel *task = rowModel({{ActionModel::NameColumn, "Task"}}, this);
        QStandardItemModel *header =
            rowModel({{ActionModel::NameColumn, "Header"}, {ActionModel::TypeColumn, "I"}}, this);
        QCOMPARE(heightOf(checklist, task->index(0, 0)), 168);
        QCOMPARE(heightOf(checklist, header->index(0, 0)), 168);
        KDPrintItemDelegate base;
        QStyleOptionViewItem option;
        QCOMPARE(base.printSizeHint(nullptr, option, task->index(0, 0)), QSize(20, 20));
    }

    // Card from x 28, y 12, 2352 x 144; circle at (48, 44), 80 across.
    void checklistCardCircleAndCheckMark_data()
    {
        QTest::addColumn<QString>("completed");
        QTest::newRow("open") << QString();
        QTest::newRow("done") << QStringLiteral("2030-01-01 10:00:00 +0000");
    }

    void checklistCardCircleAndCheckMark()
    {
        QFETCH(QString, completed);
        KDPrintChecklistViewDelegate checklist;
        QStandardItemModel *model = rowModel(
            {{ActionModel::NameColumn, "Task"}, {ActionModel::CompletedDateColumn, completed}}, this);
        const QImage row = paintRow(checklist, model->index(0, 0), 168);

        QVERIFY(inked(row, QRect(27, 80, 3, 8)));       // the card's left edge
        QVERIFY(!inked(row, QRect(0, 0, 26, 168)));     // nothing left of it
        QVERIFY(inked(row, QRect(2378, 80, 4, 8)));     // its right edge
        QVERIFY(!inked(row, QRect(2384, 0, 16, 168)));  // nothing right of it
        QVERIFY(inked(row, QRect(27, 10, 2354, 4)));    // its top
        QVERIFY(!inked(row, QRect(40, 0, 2300, 10)));
        QVERIFY(inked(row, QRect(46, 82, 4, 4)));       // the circle's left edge
        const int ticked = countNear(row, QRect(48, 40, 100, 88), kTick);
        QCOMPARE(ticked > 50, !completed.isEmpty());
    }

    // Squares of 16 at x 148 and 168, y 108, 88, 68, 48 from the bottom.
    void priorityFillsSquaresFromTheBottom_data()
    {
        QTest::addColumn<int>("priority");
        QTest::addColumn<QString>("color");
        QTest::newRow("0") << 0 << "#dedede";
        QTest::newRow("1") << 1 << "#3EAA09";
        QTest::newRow("2") << 2 << "#3EAA09";
        QTest::newRow("3") << 3 << "#f2ce4f";
        QTest::newRow("5") << 5 << "#e7951d";
        QTest::newRow("7") << 7 << "#b32f34";
        QTest::newRow("8") << 8 << "#b32f34";
    }

    void priorityFillsSquaresFromTheBottom()
    {
        QFETCH(int, priority);
        QFETCH(QString, color);
        KDPrintChecklistViewDelegate checklist;
        QStandardItemModel *model = rowModel(
            {{ActionModel::NameColumn, "Task"}, {ActionModel::PriorityColumn, QString::number(priority)}}, this);
        const QImage row = paintRow(checklist, model->index(0, 0), 168);
        for (int square = 0; square < 8; ++square) {
            const QPoint centre(148 + square / 4 * 20 + 8, 108 - square % 4 * 20 + 8);
            const QColor wanted = square < priority ? QColor(color) : kNoPriority;
            QVERIFY2(PrintFixture::near(row.pixelColor(centre), wanted, 8),
                     qPrintable(QStringLiteral("square %1: %2").arg(square).arg(row.pixelColor(centre).name())));
        }
        QVERIFY(!inked(row, QRect(186, 50, 8, 70)));  // nothing beside the right column
    }

    // Circles 44 across from x 200 on the meta line (y 92), 60 apart.
    void importantComesBeforeUrgent_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("none") << 0 << "" << "";
        QTest::newRow("important") << 1 << "#427afb" << "";
        QTest::newRow("urgent") << 2 << "#b32f34" << "";
        QTest::newRow("both") << 3 << "#427afb" << "#b32f34";
    }

    void importantComesBeforeUrgent()
    {
        QFETCH(int, flags);
        QFETCH(QString, first);
        QFETCH(QString, second);
        KDPrintChecklistViewDelegate checklist;
        QStandardItemModel *model = rowModel(
            {{ActionModel::NameColumn, "Task"}, {ActionModel::FlaggedColumn, QString::number(flags)}}, this);
        const QImage row = paintRow(checklist, model->index(0, 0), 168);
        for (const QString &flag : {QStringLiteral("#427afb"), QStringLiteral("#b32f34")}) {
            QCOMPARE(countNear(row, QRect(200, 92, 44, 44), QColor(flag), 10) > 400, first == flag);
            QCOMPARE(countNear(row, QRect(260, 92, 44, 44), QColor(flag), 10) > 400, second == flag);
        }
    }

    void headerIsACentredCaptionOnly()
    {
        KDPrintChecklistViewDelegate checklist;
        KDPrintTasklistViewDelegate sheet;
        QStandardItemModel *model = rowModel({{ActionModel::NameColumn, "Section"},
                                              {ActionModel::TypeColumn, "I"},
                                              {ActionModel::PriorityColumn, "8"},
                                              {ActionModel::CompletedDateColumn, "2030-01-01 10:00:00 +0000"}},
                                             this);
        for (const KDPrintItemDelegate *painterFor :
             {static_cast<KDPrintItemDelegate *>(&checklist), static_cast<KDPrintItemDelegate *>(&sheet)}) {
            const QImage row = paintRow(*painterFor, model->index(0, 0), 168);
            QVERIFY(!inked(row, QRect(0, 0, 1000, 168)));          // no card, circle or squares
            QVERIFY(inked(row, QRect(1000, 12, 400, 144)));        // the caption in the middle
            QVERIFY(!inked(row, QRect(1400, 0, 1000, 168)));
        }
    }

    void sheetBaseHeightsByFontSize_data()
    {
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("height");
        QTest::newRow("large") << 0 << 144;
        QTest::newRow("normal") << 1 << 126;
        QTest::newRow("small") << 2 << 114;
    }

    void sheetBaseHeightsByFontSize()
    {
        QFETCH(int, fontSize);
        QFETCH(int, height);
        KDPrintTasklistViewDelegate sheet;
        sheet.setFontSize(fontSize);
        QStandardItemModel *plain = rowModel({{ActionModel::NameColumn, "Task"}}, this);
        QStandardItemModel *blank = rowModel({{ActionModel::NameColumn, "Task"}, {ActionModel::CommentColumn, "  \n "}}, this);
        QStandardItemModel *noted = rowModel({{ActionModel::NameColumn, "Task"}, {ActionModel::CommentColumn, lines(3)}}, this);
        QCOMPARE(heightOf(sheet, plain->index(0, 0)), height);
        QCOMPARE(heightOf(sheet, blank->index(0, 0)), height);
        QVERIFY(heightOf(sheet, noted->index(0, 0)) > height);
        sheet.setNoteSize(3);
        QCOMPARE(heightOf(sheet, noted->index(0, 0)), height);
    }

    // A one-line note adds two lines (the note and a spare one); a long
    // note adds its printed lines and the spare one.
    void noteLinesByNoteSize_data()
    {
        QTest::addColumn<int>("noteSize");
        QTest::addColumn<int>("printedLines");
        QTest::newRow("large") << 0 << 6;
        QTest::newRow("normal") << 1 << 4;
        QTest::newRow("small") << 2 << 2;
        QTest::newRow("none") << 3 << 0;
    }

    void noteLinesByNoteSize()
    {
        QFETCH(int, noteSize);
        QFETCH(int, printedLines);
        KDPrintTasklistViewDelegate sheet;
        QStandardItemModel *one = rowModel({{ActionModel::NameColumn, "Task"}, {ActionModel::CommentColumn, lines(1)}}, this);
        QStandardItemModel *ten = rowModel({{ActionModel::NameColumn, "Task"}, {ActionModel::CommentColumn, lines(10)}}, this);
        const int lineHeight = (heightOf(sheet, one->index(0, 0)) - 126) / 2;
        QVERIFY(lineHeight > 20);
        sheet.setNoteSize(noteSize);
        const int added = heightOf(sheet, ten->index(0, 0)) - 126;
        if (printedLines == 0)
            QCOMPARE(added, 0);
        else
            QVERIFY2(qAbs(added - (printedLines + 1) * lineHeight) <= printedLines + 1,
                     qPrintable(QStringLiteral("%1 for %2 lines of %3").arg(added).arg(printedLines).arg(lineHeight)));
    }

    void richNoteIsMeasuredAsOnePlainLine()
    {
        KDPrintTasklistViewDelegate sheet;
        QStandardItemModel *rich = rowModel({{ActionModel::NameColumn, "Task"},
                                             {ActionModel::DelegatedToColumn, "1"},
                                             {ActionModel::CommentColumn, "<p>first</p><p>second</p><p>third</p>"}},
                                            this);
        QStandardItemModel *plain = rowModel({{ActionModel::NameColumn, "Task"}, {ActionModel::CommentColumn, "first"}}, this);
        QCOMPARE(heightOf(sheet, rich->index(0, 0)), heightOf(sheet, plain->index(0, 0)));
    }

    // Notes start at text left + 2s = 153 and middle + 17s = 114.
    void highContrastChangesOnlyTheNotes()
    {
        QStandardItemModel *model = rowModel({{ActionModel::NameColumn, "Task"},
                                              {ActionModel::PriorityColumn, "3"},
                                              {ActionModel::FlaggedColumn, "3"},
                                              {ActionModel::CommentColumn, lines(4)}},
                                             this);
        KDPrintTasklistViewDelegate sheet;
        const int height = heightOf(sheet, model->index(0, 0));
        const QImage grey = paintRow(sheet, model->index(0, 0), height);
        sheet.setNoteBlack(true);
        const QImage black = paintRow(sheet, model->index(0, 0), height);
        const QRect note(153, 114, kWidth - 228, height - 114);
        int changed = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (grey.pixel(x, y) != black.pixel(x, y)) {
                    QVERIFY2(note.contains(x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                    ++changed;
                }
        QVERIFY(changed > 100);
    }

    // The model's own answers: the project box, a context's box with its
    // role column, the attachment mark at the title's end.
    void metaLineAndAttachmentFromTheModel_data() { addEngineRows(); }

    void metaLineAndAttachmentFromTheModel()
    {
        QFETCH(QString, engine);
        TaskFixture fx(engine);
        fx.addProject("P", "Garden");
        fx.addContext("C", "Alice");
        fx.addTask("T", "P", {{"name", QString(200, QLatin1Char('W'))}});
        fx.insert("aiitemcontext", {{"uid", "T@C"}, {"itemuid", "T"}, {"contextuid", "C"},
                                    {"deleted_flag", 0}, {"type", "R"}});
        fx.insert("aiattachments", {{"uid", "A"}, {"itemuid", "T"}, {"link", "file:///tmp/x"}, {"att_type", "URL"}});
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));
        const auto model = modelOf(listOf("P"), fx.db);
        QCOMPARE(uidsOf(*model), QStringList{"T"});
        KDPrintChecklistViewDelegate checklist;
        const QImage row = paintRow(checklist, model->index(0, 0), 168);

        // meta top 88, boxes 52 high from x 200
        QVERIFY(countNear(row, QRect(200, 88, 40, 52), kNoPriority, 6) > 1000);
        const int projectEnd = [&] {
            int x = 200;
            while (x < kWidth && !PrintFixture::near(row.pixelColor(x, 114), Qt::white, 2))
                ++x;
            return x;
        }();
        QVERIFY(projectEnd > 260 && projectEnd < 1200);
        QVERIFY(countNear(row, QRect(projectEnd + 16, 88, 40, 52), QColor(237, 242, 251), 6) > 500);

        // The mark from 196 + 2180 - 56 + 4 = 2324, 56 across at y 56; the
        // elided title runs from 204 up to 2320 at most.
        QVERIFY(countNear(row, QRect(2324, 56, 56, 56), Qt::black, 100) > 20);
        QVERIFY(countNear(row, QRect(2000, 20, 320, 56), QColor(0, 18, 44), 30) > 50);
        QVERIFY(!inked(row, QRect(2321, 16, 3, 60)));
    }

private:
    KDTheme m_theme;
};

QTEST_MAIN(TestPrintLayouts)
#include "tst_printlayouts.moc"
