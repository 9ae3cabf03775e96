/*
 * Shows the print preview dialog, prints the list and saves it as PDF. A preview request makes a
 * printer, measures the page breaks in steps and then paints the pages near the current one,
 * leaving the others blank until scrolling brings them close. Output goes through printRun(),
 * which walks the rows once from the top and reports whether it printed, was cancelled or never
 * began. Both paths share the option members, the row painter made from them and one LongWork;
 * when that is busy with other work, they do theirs in one go.
 */
#include "integration/kdprintmanager.h"

#include "data/tasks/actionmodel.h"
#include "integration/print/kdprintchecklistviewdelegate.h"
#include "integration/print/kdprinttasklistviewdelegate.h"
#include "integration/print/printdialogpresenter.h"
#include "integration/print/printwalk.h"
#include "integration/print/printspool.h"
#include "integration/print/printworkrow.h"
#include "platform/dialogservice.h"
#include "platform/urlopener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Dots per inch. The preview's printer, the measuring device and the output all use it, so text
// wraps and pages break at the same places in each.
const int kResolution = 300;
// Pages painted either side of the preview's current page.
const int kPreviewMargin = 2;
// Scroll steps closer together than this paint the preview once.
const int kPreviewMovedMilliseconds = 30;

// The heap's free pages go back to the system, so a long list printed or
// previewed leaves the memory as it found it.
void giveMemoryBack()
{
#ifdef __GLIBC__
    // An argument of 0 keeps no spare room at the top of the heap. Without glibc the function does
    // nothing.
    malloc_trim(0);
#endif
}

// The first of a pair becomes the item's data, the second its text. The order counts: options are
// stored as indexes, so moving an entry changes what a stored number stands for.
void addEntries(QComboBox *box, const QList<QPair<QString, QString>> &entries)
{
    for (const auto &entry : entries)
        box->addItem(QIcon(), entry.second, entry.first);
}

// The panel's value where the control has that entry, else the default.
int optionIndex(int value, int entries, int fallback)
{
    return value >= 0 && value < entries ? value : fallback;
}

QLabel *rightAligned(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

KDPrintManager::KDPrintManager(QWidget *parent)
    : QDialog(parent)
{
    // Comes first, because it creates the work row used next.
    buildDialog();
    m_workRow->follow(&m_ownWork);
    // Starting a running single-shot timer begins its interval anew, so the slot runs 30 ms after
    // the last scroll step, not after the first.
    m_previewMoved.setSingleShot(true);
    m_previewMoved.setInterval(kPreviewMovedMilliseconds);
    connect(&m_previewMoved, &QTimer::timeout, this, &KDPrintManager::previewMoved);
}

// Defined here, where QPrinter is a complete type: the header only declares it, and the unique_ptr
// needs the whole type to delete it.
KDPrintManager::~KDPrintManager() = default;

void KDPrintManager::setModel(ActionModel *model)
{
    m_model = model;
}

void KDPrintManager::setLongWork(LongWork *work)
{
    // Stored before the row is told, since longWork() reads it. Passing null makes the row follow
    // the manager's own work again.
    m_shownWork = work;
    m_workRow->follow(&longWork());
}

void KDPrintManager::buildDialog()
{
    auto *host = new QWidget(this);
    // Empty until showPrintPreview() adds a preview; dropPreview() takes it out again while the
    // host keeps its place.
    m_previewHostLayout = new QVBoxLayout(host);
    m_previewHostLayout->setContentsMargins(0, 0, 0, 0);

    auto *leftColumn = new QVBoxLayout();
    leftColumn->addSpacing(20);
    leftColumn->addWidget(host);
    leftColumn->addSpacing(20);

    auto *topRow = new QHBoxLayout();
    topRow->addSpacing(22);
    topRow->addLayout(leftColumn, 100);
    topRow->addSpacing(10);
    topRow->addLayout(buildOptionColumn());
    topRow->addSpacing(20);

    m_workRow = new PrintWorkRow(tr("Cancel"), this);
    auto *main = new QVBoxLayout(this);
    main->addLayout(topRow);
    main->addWidget(m_workRow);
    main->addLayout(buildButtonRow());
    main->addSpacing(12);
    for (QBoxLayout *layout : {static_cast<QBoxLayout *>(leftColumn), static_cast<QBoxLayout *>(topRow),
                               static_cast<QBoxLayout *>(main)})
        layout->setContentsMargins(0, 0, 0, 0);

    setFixedSize(656, 600);
    setSizeGripEnabled(false);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Tollibar Print Manager"));
    setWindowIcon(QIcon(QStringLiteral(":Elements/png/Checkmark16blue.png")));
    enableSheetOptions();

    // Connected once the controls are filled, because the first item added to an empty combo box
    // changes its index and would run the slot.
    connect(m_listTypeControl, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KDPrintManager::layoutSelectionChanged);
    connect(m_fontSizeControl, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KDPrintManager::fontSizeSelectionChanged);
    connect(m_noteSizeControl, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KDPrintManager::noteSizeSelectionChanged);
    connect(m_highContrastControl, &QCheckBox::stateChanged, this, &KDPrintManager::noteColorSelectionChanged);
    connect(m_pdfButton, &QPushButton::clicked, this, &KDPrintManager::saveAsPDF);
    // The overload without an argument is picked by name, so the button's checked flag cannot
    // arrive as attachToWindow.
    connect(m_printButton, &QPushButton::clicked, this, QOverload<>::of(&KDPrintManager::print));
    connect(m_cancelButton, &QPushButton::clicked, this, &KDPrintManager::reject);
}

QLayout *KDPrintManager::buildOptionColumn()
{
    m_listTypeControl = new QComboBox(this);
    addEntries(m_listTypeControl, {{QStringLiteral("CHECKLIST"), tr("Checklist")},
                                   {QStringLiteral("TASKSHEET"), tr("Tasksheet")}});
    m_fontSizeControl = new QComboBox(this);
    addEntries(m_fontSizeControl, {{QStringLiteral("LARGE"), tr("Large")},
                                   {QStringLiteral("NORMAL"), tr("Normal")},
                                   {QStringLiteral("SMALL"), tr("Small")}});
    m_noteSizeControl = new QComboBox(this);
    addEntries(m_noteSizeControl, {{QStringLiteral("LARGE"), tr("Large")},
                                   {QStringLiteral("NORMAL"), tr("Normal")},
                                   {QStringLiteral("SMALL"), tr("Small")},
                                   {QStringLiteral("NONE"), tr("None")}});
    m_highContrastControl = new QCheckBox(tr("High Contrast"), this);
    // Reads all four controls' members, so it has to follow the creation of the last control. At
    // first that shows Checklist, Normal, Normal and no high contrast.
    showOptionsInControls();

    auto *grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(rightAligned(tr("List Type:")), 0, 0);
    grid->addWidget(m_listTypeControl, 0, 1);
    grid->addWidget(rightAligned(tr("Font Size:")), 1, 0);
    grid->addWidget(m_fontSizeControl, 1, 1);
    grid->addWidget(rightAligned(tr("Note Size:")), 2, 0);
    grid->addWidget(m_noteSizeControl, 2, 1);
    grid->addWidget(m_highContrastControl, 3, 1);

    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(20);
    column->addLayout(grid);
    column->addStretch(100);
    return column;
}

QLayout *KDPrintManager::buildButtonRow()
{
    m_pdfButton = new QPushButton(tr("Save as PDF..."), this);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_printButton = new QPushButton(tr("Print"), this);
    m_printButton->setDefault(true);
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(20);
    row->addWidget(m_pdfButton);
    row->addStretch(100);
    row->addWidget(m_cancelButton);
    row->addWidget(m_printButton);
    row->addSpacing(20);
    return row;
}

// The controls show the stored options; no slot runs meanwhile.
void KDPrintManager::showOptionsInControls()
{
    // Unblocked, each changed control would lay the whole preview out again, before the others
    // show their values.
    const QSignalBlocker blockType(m_listTypeControl);
    const QSignalBlocker blockFont(m_fontSizeControl);
    const QSignalBlocker blockNote(m_noteSizeControl);
    const QSignalBlocker blockContrast(m_highContrastControl);
    m_listTypeControl->setCurrentIndex(m_printLayout);
    m_fontSizeControl->setCurrentIndex(m_fontSize);
    m_noteSizeControl->setCurrentIndex(m_noteSize);
    m_highContrastControl->setChecked(m_noteBlack);
    // Called by hand, as the slot that would do it is blocked.
    enableSheetOptions();
}

void KDPrintManager::enableSheetOptions()
{
    // Index 1 is the tasksheet. The checklist painter is given no sizes or contrast, so these
    // controls have no effect there.
    const bool sheet = m_printLayout == 1;
    m_fontSizeControl->setEnabled(sheet);
    m_noteSizeControl->setEnabled(sheet);
    m_highContrastControl->setEnabled(sheet);
}

// The preview shows the new option at once; the control lets the keys go.
// A cancelled layout closes the print manager.
void KDPrintManager::afterOptionChange(QWidget *control)
{
    control->clearFocus();
    // With no preview there is nothing to lay out; the option is already stored and counts for the
    // next run.
    if (!m_preview)
        return;
    if (!layOutPreview()) {
        reject();
        return;
    }
    // Comes after the layout: the repaint request leads to paintPreview(), which reads the page
    // table just filled.
    m_preview->updatePreview();
}

// The slots of the four controls work alike: the member is read from the control itself, not from
// the argument, and the preview then follows. This one also switches the tasksheet's controls on
// or off.
void KDPrintManager::layoutSelectionChanged(int newindex)
{
    Q_UNUSED(newindex)
    m_printLayout = m_listTypeControl->currentIndex();
    enableSheetOptions();
    afterOptionChange(m_listTypeControl);
}

void KDPrintManager::fontSizeSelectionChanged(int newindex)
{
    Q_UNUSED(newindex)
    m_fontSize = m_fontSizeControl->currentIndex();
    afterOptionChange(m_fontSizeControl);
}

void KDPrintManager::noteSizeSelectionChanged(int newindex)
{
    Q_UNUSED(newindex)
    m_noteSize = m_noteSizeControl->currentIndex();
    afterOptionChange(m_noteSizeControl);
}

// The argument is a check state here, 2 when ticked, so isChecked() supplies the plain bool that
// the row painter takes.
void KDPrintManager::noteColorSelectionChanged(int newindex)
{
    Q_UNUSED(newindex)
    m_noteBlack = m_highContrastControl->isChecked();
    afterOptionChange(m_highContrastControl);
}

// The preview works on the printer it was made with, so it goes first.
void KDPrintManager::newPrinter()
{
    dropPreview();
    m_printer.reset(new QPrinter(QPrinter::HighResolution));
    m_printer->setResolution(kResolution);
}

// Calling it twice does no harm: the second call finds no preview and returns. The print paths
// count on that, dropping the preview once when painting begins and again at the end.
void KDPrintManager::dropPreview()
{
    if (!m_preview)
        return;
    m_previewMoved.stop();
    m_previewHostLayout->removeWidget(m_preview);
    // Deleted at once rather than later, since newPrinter() replaces the printer straight
    // afterwards.
    delete m_preview;
    m_preview = nullptr;
    m_previewPages.clear();
    // With -1 for both, previewShowsPage() is false for page 0 and up.
    m_paintedFirst = m_paintedLast = -1;
    giveMemoryBack();
}

// The pages are laid out before the dialog shows, with the progress in
// the main window; a cancelled layout shows no dialog.
void KDPrintManager::showPrintPreview()
{
    // Going on would replace the printer while the running work may still be painting on it.
    if (longWork().isRunning())
        return;
    newPrinter();
    // A preview opens as a checklist; sizes and contrast keep their last values.
    m_printLayout = 0;
    showOptionsInControls();
    m_preview = new QPrintPreviewWidget(m_printer.get(), this);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            QOverload<QPrinter *>::of(&KDPrintManager::printCurrentList));
    if (!layOutPreview()) {
        dropPreview();
        return;
    }
    // The scrolling view is an inner child of the preview widget, so it has to be searched for.
    // Both bars restart the one timer, and the connections end when the preview is deleted.
    if (auto *view = m_preview->findChild<QGraphicsView *>()) {
        for (QScrollBar *bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, &m_previewMoved, QOverload<>::of(&QTimer::start));
    }
    m_previewHostLayout->addWidget(m_preview);
    show();
    m_listTypeControl->clearFocus();
    m_fontSizeControl->clearFocus();
    m_noteSizeControl->clearFocus();
}

void KDPrintManager::print(bool attachToWindow)
{
    // An existing printer is kept, because an open preview still works on it.
    if (!m_printer)
        newPrinter();
    PrintDialogPresenter::instance()->open(m_printer.get(), attachToWindow ? this : nullptr,
                                           [this] { printDialogConfirmed(); });
}

void KDPrintManager::print()
{
    print(true);
}

// The dialog goes before the pages are printed, so the progress shows.
void KDPrintManager::printDialogConfirmed()
{
    const auto leave = [this] {
        dropPreview();
        hide();
    };
    if (m_printer)
        printRun(m_printer.get(), leave);
    // Needed when painting could not begin and leave never ran; after a run that began, both calls
    // change nothing.
    dropPreview();
    hide();
}

void KDPrintManager::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    if (longWork().isRunning())
        return;
    newPrinter();
    // Every value but 0 means the tasksheet, so 5 and -1 both become 1.
    m_printLayout = printLayout == 0 ? 0 : 1;
    // The limits come from the boxes: a font size of 3 lies past its three entries and becomes 1,
    // Normal, while a note size of 3 is the fourth entry, None, and stays.
    m_fontSize = optionIndex(fontSize, m_fontSizeControl->count(), 1);
    m_noteSize = optionIndex(noteSize, m_noteSizeControl->count(), 1);
    m_noteBlack = noteBlack;
    showOptionsInControls();
    print(false);
}

// The preview's repaint request comes with the preview's printer.
void KDPrintManager::printCurrentList(QPrinter *printer)
{
    // Both conditions count: m_printer without a preview, or another printer, gets a full print
    // run.
    if (m_preview && printer == m_printer.get())
        paintPreview(printer);
    else
        printRun(printer);
}

// Made anew from the current options for each layout, repaint or run. Measuring and painting must
// use the same options, or the rows would not fit the pages worked out for them.
std::unique_ptr<KDPrintItemDelegate> KDPrintManager::makeRowPainter() const
{
    if (m_printLayout == 0)
        return std::make_unique<KDPrintChecklistViewDelegate>();
    auto sheet = std::make_unique<KDPrintTasklistViewDelegate>();
    sheet->setFontSize(m_fontSize);
    sheet->setNoteSize(m_noteSize);
    sheet->setNoteBlack(m_noteBlack);
    return sheet;
}

KDPrintManager::RunOutcome KDPrintManager::printRun(QPrinter *printer, const std::function<void()> &begun)
{
    // Set again before begin(), because the system dialog may have changed the printer since
    // newPrinter().
    printer->setResolution(kResolution);
    // Once painting has begun, the run ends with either handOver() or discard(), each after the
    // painter has ended.
    PrintSpool spool(printer);
    QPainter painter;
    if (!painter.begin(printer))
        return RunOutcome::NotBegun;
    // Skipped when begin() fails, so the caller's dialog is still there.
    if (begun)
        begun();
    // The printable area in pixels. An A4 sheet, 210 mm wide, is about 2480 pixels at 300 dpi,
    // less the margins.
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const std::unique_ptr<KDPrintItemDelegate> rowPainter = makeRowPainter();
    PrintWalk walk(m_model.data(), page.width(), page.height());
    const auto newPage = [printer] { printer->newPage(); };
    LongWork &work = longWork();
    const LongWork::Outcome ran = work.run(
        printer->outputFormat() == QPrinter::PdfFormat ? tr("Saving the list as PDF") : tr("Printing the list"),
        walk.topRowCount(), [&] {
            // One step of the work: rows are painted until sliceLeft() says stop. The walk lives
            // outside the lambda and keeps its place, so the next step goes on from there.
            while (!walk.atEnd() && work.sliceLeft())
                walk.printNext(&painter, *rowPainter, newPage);
            work.setDone(walk.topRowsStarted());
            return walk.atEnd() ? LongWork::Finished : LongWork::More;
        });
    // Other work holds the line: the pages go at once.
    if (ran == LongWork::Busy) {
        while (!walk.atEnd())
            walk.printNext(&painter, *rowPainter, newPage);
    }
    // Busy counts as printed, since the loop above has painted the rest by then. What remains
    // below is a cancelled run.
    if (ran == LongWork::Completed || ran == LongWork::Busy) {
        painter.end();
        spool.handOver();
        giveMemoryBack();
        return RunOutcome::Printed;
    }
    // Aborted while the painter is still active; ending first would finish the job like a complete
    // one.
    printer->abort();
    painter.end();
    spool.discard();
    // Removed only after the painter has ended and the file is no longer being written.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        QFile::remove(printer->outputFileName());
    giveMemoryBack();
    return RunOutcome::Cancelled;
}

// Measured on a PDF printer of the preview's page and resolution, which
// gives the preview's metrics without drawing a page.
bool KDPrintManager::layOutPreview()
{
    // Page numbers painted for the old layout mean nothing in the new one.
    m_paintedFirst = m_paintedLast = -1;
    const QRect page = m_printer->pageLayout().paintRectPixels(kResolution);
    m_previewPages.start(m_model.data(), page.width(), page.height());
    // Declared before the device and the painter, so it is destroyed, and its file removed, after
    // both.
    QTemporaryFile measureFile;
    QPrinter measureDevice(QPrinter::HighResolution);
    measureDevice.setOutputFormat(QPrinter::PdfFormat);
    measureDevice.setPageLayout(m_printer->pageLayout());
    measureDevice.setResolution(kResolution);
    QPainter measure;
    // False is kept for a cancelled layout, on which callers give up the preview. Failing to open
    // the measuring file or painter returns true with no page laid out.
    if (!measureFile.open())
        return true;
    measureDevice.setOutputFileName(measureFile.fileName());
    if (!measure.begin(&measureDevice))
        return true;
    const std::unique_ptr<KDPrintItemDelegate> rowPainter = makeRowPainter();
    LongWork &work = longWork();
    const auto layOutSome = [&](bool inSlices) {
        // In slices, a call stops when sliceLeft() says so and the next goes on from there;
        // otherwise the condition stays true and one call lays out everything.
        m_previewPages.layOutSome(&measure, *rowPainter, [&] { return !inSlices || work.sliceLeft(); });
        work.setDone(m_previewPages.topRowsStarted());
        return m_previewPages.isComplete() ? LongWork::Finished : LongWork::More;
    };
    LongWork::Outcome ran =
        work.run(tr("Preparing the print preview"), m_previewPages.topRowCount(), [&] { return layOutSome(true); });
    if (ran == LongWork::Busy) {
        layOutSome(false);
        ran = LongWork::Completed;
    }
    measure.end();
    // A partly filled table would show a list cut short.
    if (ran != LongWork::Completed)
        m_previewPages.clear();
    return ran == LongWork::Completed;
}

void KDPrintManager::paintPreview(QPrinter *printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const int pages = m_previewPages.pageCount();
    // currentPage() counts from 1, the table from 0. With 10 pages and page 5 showing, current is
    // 4 and pages 2 to 6 are painted; on page 1 the range is 0 to 2. An empty table gives a last
    // page of -1, and the loop does not run.
    const int current = qBound(0, m_preview->currentPage() - 1, qMax(0, pages - 1));
    m_paintedFirst = qMax(0, current - kPreviewMargin);
    m_paintedLast = qMin(pages - 1, current + kPreviewMargin);
    const std::unique_ptr<KDPrintItemDelegate> rowPainter = makeRowPainter();
    // Pages out of view still get their newPage(), so the preview keeps its full page count and
    // each page its number; only the drawing is saved.
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            printer->newPage();
        if (page >= m_paintedFirst && page <= m_paintedLast)
            m_previewPages.paintPage(&painter, *rowPainter, page);
    }
    painter.end();
}

bool KDPrintManager::previewShowsPage(int page) const
{
    return page >= m_paintedFirst && page <= m_paintedLast;
}

// The current page and its neighbours are in view.
void KDPrintManager::previewMoved()
{
    if (!m_preview || !m_previewPages.isComplete())
        return;
    // Checks one neighbour on each side although two are painted, so a small move costs no
    // repaint. With 2 to 6 painted, index 5 needs 4 and 6 and nothing happens; index 6 needs 7,
    // and the repaint covers 4 to 8. At either end of the list the neighbour is the end page
    // itself.
    const int current = m_preview->currentPage() - 1;
    const int last = m_previewPages.pageCount() - 1;
    if (!previewShowsPage(qMax(0, current - 1)) || !previewShowsPage(qMin(last, current + 1)))
        m_preview->updatePreview();
}

void KDPrintManager::saveAsPDF()
{
    QString fileName = DialogService::instance()->getSaveFileName(
        this, tr("Save as PDF"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        tr("PDF (*.pdf)"));
    // The file dialog was cancelled; the print dialog stays open.
    if (fileName.isEmpty())
        return;
    // "list" becomes "list.pdf", but "list.v2" already has a suffix and stays as it is.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    // A printer of its own leaves m_printer and the preview untouched if the run cannot begin.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setResolution(kResolution);
    const RunOutcome ran = printRun(&printer, [this] {
        dropPreview();
        hide();
    });
    if (ran == RunOutcome::NotBegun) {
        showUnwrittenPDF(fileName);
        return;
    }
    dropPreview();
    hide();
    // A cancelled run has removed its file, so there is nothing to open.
    if (ran == RunOutcome::Printed)
        UrlOpener::open(QUrl::fromLocalFile(fileName));
}

// QPainter gives no reason of its own; the file system's answer for the
// same file names it.
void KDPrintManager::showUnwrittenPDF(const QString &fileName)
{
    QFile probe(fileName);
    QString reason = tr("The file cannot be written.");
    // Append mode leaves the contents of an existing file alone. If the file does open, the
    // general reason stays.
    if (!probe.open(QIODevice::Append))
        reason = probe.errorString();
    MessageDialogRequest request;
    request.windowTitle = tr("Save as PDF");
    request.text = tr("The PDF file was not saved");
    // Both values go in with one call, so a "%2" within the file name is not taken for a place
    // marker.
    request.informativeText = tr("\"%1\": %2").arg(fileName, reason);
    request.confirmButton = tr("Close");
    request.badge = DialogBadge::Warning;
    DialogService::instance()->execMessageDialog(request);
}

void KDPrintManager::reject()
{
    // The printer and the options stay; only the preview and its page table go.
    dropPreview();
    QDialog::reject();
}
