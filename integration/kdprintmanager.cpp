#include "integration/kdprintmanager.h"

#include "data/tasks/actionmodel.h"
#include "integration/print/kdprintchecklistviewdelegate.h"
#include "integration/print/kdprinttasklistviewdelegate.h"
#include "integration/print/printdialogpresenter.h"
#include "integration/print/printwalk.h"
#include "integration/print/printspool.h"
#include "integration/print/printworkrow.h"
#include "platform/atomicfile.h"
#include "platform/dialogservice.h"
#include "platform/urlopener.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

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
    malloc_trim(0);
#endif
}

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
    buildDialog();
    m_workRow->follow(&m_ownWork);
    m_previewMoved.setSingleShot(true);
    m_previewMoved.setInterval(kPreviewMovedMilliseconds);
    connect(&m_previewMoved, &QTimer::timeout, this, &KDPrintManager::previewMoved);
}

KDPrintManager::~KDPrintManager() = default;

void KDPrintManager::setModel(ActionModel *model)
{
    m_model = model;
}

void KDPrintManager::setLongWork(LongWork *work)
{
    m_shownWork = work;
    m_workRow->follow(&longWork());
}

void KDPrintManager::buildDialog()
{
    auto *host = new QWidget(this);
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

    connect(m_listTypeControl, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KDPrintManager::layoutSelectionChanged);
    connect(m_fontSizeControl, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KDPrintManager::fontSizeSelectionChanged);
    connect(m_noteSizeControl, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KDPrintManager::noteSizeSelectionChanged);
    connect(m_highContrastControl, &QCheckBox::stateChanged, this, &KDPrintManager::noteColorSelectionChanged);
    connect(m_pdfButton, &QPushButton::clicked, this, &KDPrintManager::saveAsPDF);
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
    const QSignalBlocker blockType(m_listTypeControl);
    const QSignalBlocker blockFont(m_fontSizeControl);
    const QSignalBlocker blockNote(m_noteSizeControl);
    const QSignalBlocker blockContrast(m_highContrastControl);
    m_listTypeControl->setCurrentIndex(m_printLayout);
    m_fontSizeControl->setCurrentIndex(m_fontSize);
    m_noteSizeControl->setCurrentIndex(m_noteSize);
    m_highContrastControl->setChecked(m_noteBlack);
    enableSheetOptions();
}

void KDPrintManager::enableSheetOptions()
{
    const bool sheet = m_printLayout == 1;
    m_fontSizeControl->setEnabled(sheet);
    m_noteSizeControl->setEnabled(sheet);
    m_highContrastControl->setEnabled(sheet);
}

void KDPrintManager::setOptions(const Options &options)
{
    m_printLayout = options.layout;
    m_fontSize = options.fontSize;
    m_noteSize = options.noteSize;
    m_noteBlack = options.noteBlack;
}

// The control lets the keys go to the preview. Cancel stops the layout and
// leaves the dialog as it was; a second Cancel closes it.
void KDPrintManager::changeOption(QWidget *control, const std::function<void()> &apply)
{
    const Options before = options();
    apply();
    enableSheetOptions();
    control->clearFocus();
    focusPreview();
    if (!m_preview)
        return;
    if (layOutPreview()) {
        m_preview->updatePreview();
        return;
    }
    setOptions(before);
    showOptionsInControls();
    if (std::exchange(m_rejectAfterLayout, false))
        reject();
}

void KDPrintManager::layoutSelectionChanged(int newindex)
{
    Q_UNUSED(newindex)
    changeOption(m_listTypeControl, [this] { m_printLayout = m_listTypeControl->currentIndex(); });
}

void KDPrintManager::fontSizeSelectionChanged(int newindex)
{
    Q_UNUSED(newindex)
    changeOption(m_fontSizeControl, [this] { m_fontSize = m_fontSizeControl->currentIndex(); });
}

void KDPrintManager::noteSizeSelectionChanged(int newindex)
{
    Q_UNUSED(newindex)
    changeOption(m_noteSizeControl, [this] { m_noteSize = m_noteSizeControl->currentIndex(); });
}

void KDPrintManager::noteColorSelectionChanged(int newindex)
{
    Q_UNUSED(newindex)
    changeOption(m_highContrastControl, [this] { m_noteBlack = m_highContrastControl->isChecked(); });
}

// The preview works on the printer it was made with, so it goes first.
void KDPrintManager::newPrinter()
{
    dropPreview();
    m_printer.reset(new QPrinter(QPrinter::HighResolution));
    m_printer->setResolution(kResolution);
}

void KDPrintManager::dropPreview()
{
    if (!m_preview)
        return;
    m_previewMoved.stop();
    m_previewHostLayout->removeWidget(m_preview);
    delete m_preview;
    m_preview = nullptr;
    m_previewPages.clear();
    m_paintedFirst = m_paintedLast = -1;
    giveMemoryBack();
}

// The pages are laid out before the dialog shows, with the progress in
// the main window; a cancelled layout shows no dialog.
void KDPrintManager::showPrintPreview()
{
    if (longWork().isRunning())
        return;
    newPrinter();
    m_printLayout = 0;
    showOptionsInControls();
    m_preview = new QPrintPreviewWidget(m_printer.get(), this);
    connect(m_preview, &QPrintPreviewWidget::paintRequested, this,
            QOverload<QPrinter *>::of(&KDPrintManager::printCurrentList));
    m_rejectAfterLayout = false;
    if (!layOutPreview()) {
        dropPreview();
        return;
    }
    if (auto *view = m_preview->findChild<QGraphicsView *>()) {
        for (QScrollBar *bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, &m_previewMoved, QOverload<>::of(&QTimer::start));
    }
    m_previewHostLayout->addWidget(m_preview);
    show();
    focusPreview();
}

// The keys go to the preview, where End and Home go to the last and the
// first page, rather than to a list of options that would take them.
void KDPrintManager::focusPreview()
{
    if (auto *view = m_preview ? m_preview->findChild<QGraphicsView *>() : nullptr)
        view->setFocus(Qt::OtherFocusReason);
}

void KDPrintManager::print(bool attachToWindow)
{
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
    dropPreview();
    hide();
}

void KDPrintManager::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    if (longWork().isRunning())
        return;
    newPrinter();
    m_printLayout = printLayout == 0 ? 0 : 1;
    m_fontSize = optionIndex(fontSize, m_fontSizeControl->count(), 1);
    m_noteSize = optionIndex(noteSize, m_noteSizeControl->count(), 1);
    m_noteBlack = noteBlack;
    showOptionsInControls();
    print(false);
}

// The preview's repaint request comes with the preview's printer.
void KDPrintManager::printCurrentList(QPrinter *printer)
{
    if (m_preview && printer == m_printer.get())
        paintPreview(printer);
    else
        printRun(printer);
}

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
    printer->setResolution(kResolution);
    PrintSpool spool(printer);
    QPainter painter;
    if (!painter.begin(printer))
        return RunOutcome::NotBegun;
    if (begun)
        begun();
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    const std::unique_ptr<KDPrintItemDelegate> rowPainter = makeRowPainter();
    PrintWalk walk(m_model.data(), page.width(), page.height());
    const auto newPage = [printer] { printer->newPage(); };
    LongWork &work = longWork();
    const LongWork::Outcome ran = work.run(
        printer->outputFormat() == QPrinter::PdfFormat ? tr("Saving the list as PDF") : tr("Printing the list"),
        walk.topRowCount(), [&] {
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
    if (ran == LongWork::Completed || ran == LongWork::Busy) {
        painter.end();
        spool.handOver();
        giveMemoryBack();
        return RunOutcome::Printed;
    }
    printer->abort();
    painter.end();
    spool.discard();
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty())
        QFile::remove(printer->outputFileName());
    giveMemoryBack();
    return RunOutcome::Cancelled;
}

// Measured on a PDF printer of the preview's page and resolution, which
// gives the preview's metrics without drawing a page. The new pages take
// the place of the old ones once complete.
bool KDPrintManager::layOutPreview()
{
    const QRect page = m_printer->pageLayout().paintRectPixels(kResolution);
    PrintPageTable pages;
    pages.start(m_model.data(), page.width(), page.height());
    QTemporaryFile measureFile;
    QPrinter measureDevice(QPrinter::HighResolution);
    measureDevice.setOutputFormat(QPrinter::PdfFormat);
    measureDevice.setPageLayout(m_printer->pageLayout());
    measureDevice.setResolution(kResolution);
    QPainter measure;
    if (measureFile.open())
        measureDevice.setOutputFileName(measureFile.fileName());
    // Nothing to measure on: the pages stay empty, as the layout begun.
    if (measureDevice.outputFileName().isEmpty() || !measure.begin(&measureDevice)) {
        m_previewPages = std::move(pages);
        m_paintedFirst = m_paintedLast = -1;
        return true;
    }
    const std::unique_ptr<KDPrintItemDelegate> rowPainter = makeRowPainter();
    LongWork &work = longWork();
    const auto layOutSome = [&](bool inSlices) {
        pages.layOutSome(&measure, *rowPainter, [&] { return !inSlices || work.sliceLeft(); });
        work.setDone(pages.topRowsStarted());
        return pages.isComplete() ? LongWork::Finished : LongWork::More;
    };
    m_layingOut = true;
    LongWork::Outcome ran =
        work.run(tr("Preparing the print preview"), pages.topRowCount(), [&] { return layOutSome(true); });
    m_layingOut = false;
    if (ran == LongWork::Busy) {
        layOutSome(false);
        ran = LongWork::Completed;
    }
    measure.end();
    if (ran != LongWork::Completed)
        return false;
    m_previewPages = std::move(pages);
    m_paintedFirst = m_paintedLast = -1;
    return true;
}

void KDPrintManager::paintPreview(QPrinter *printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return;
    const int pages = m_previewPages.pageCount();
    const int current = qBound(0, m_preview->currentPage() - 1, qMax(0, pages - 1));
    m_paintedFirst = qMax(0, current - kPreviewMargin);
    m_paintedLast = qMin(pages - 1, current + kPreviewMargin);
    const std::unique_ptr<KDPrintItemDelegate> rowPainter = makeRowPainter();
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
    if (!m_preview || !m_previewPages.isComplete() || m_layingOut)
        return;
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
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    // Written beside the chosen name and put in its place once whole: a
    // Cancel, a quit or a crash keeps the file that was there, or leaves none.
    const QString beside = AtomicFile::nameBeside(fileName);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(beside.isEmpty() ? fileName : beside);
    printer.setResolution(kResolution);
    const RunOutcome ran = printRun(&printer, [this] {
        dropPreview();
        hide();
    });
    QString reason;
    if (ran == RunOutcome::NotBegun
        || (ran == RunOutcome::Printed && !beside.isEmpty() && !AtomicFile::replace(fileName, beside, &reason))) {
        if (!beside.isEmpty())
            QFile::remove(beside);
        showUnwrittenPDF(fileName, reason);
        return;
    }
    dropPreview();
    hide();
    if (ran == RunOutcome::Printed)
        UrlOpener::open(QUrl::fromLocalFile(fileName));
}

// QPainter gives no reason of its own; the file system's answer for the
// same file names it.
void KDPrintManager::showUnwrittenPDF(const QString &fileName, QString reason)
{
    if (reason.isEmpty()) {
        QFile probe(fileName);
        reason = tr("The file cannot be written.");
        if (!probe.open(QIODevice::Append))
            reason = probe.errorString();
    }
    MessageDialogRequest request;
    request.windowTitle = tr("Save as PDF");
    request.text = tr("The PDF file was not saved");
    request.informativeText = tr("\"%1\": %2").arg(fileName, reason);
    request.confirmButton = tr("Close");
    request.badge = DialogBadge::Warning;
    DialogService::instance()->execMessageDialog(request);
}

// Closed while a new layout is prepared: the layout stops first, and the
// dialog goes once it has.
void KDPrintManager::reject()
{
    if (m_layingOut) {
        m_rejectAfterLayout = true;
        longWork().cancel();
        return;
    }
    dropPreview();
    QDialog::reject();
}

// End and Home go to the last and the first page, as in any viewer.
void KDPrintManager::keyPressEvent(QKeyEvent *event)
{
    const bool end = event->key() == Qt::Key_End;
    if (!m_preview || !(end || event->key() == Qt::Key_Home)) {
        QDialog::keyPressEvent(event);
        return;
    }
    m_preview->setCurrentPage(end ? m_preview->pageCount() : 1);
    event->accept();
}
