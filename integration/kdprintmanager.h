#pragma once

#include "integration/longwork.h"
#include "integration/print/printpagetable.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <memory>

class ActionModel;
class KDPrintItemDelegate;
class QCheckBox;
class QKeyEvent;
class QComboBox;
class QPrinter;
class QPrintPreviewWidget;
class PrintWorkRow;
class QPushButton;
class QVBoxLayout;

// The print dialog: a live preview of the current list on the left, the
// options on the right; prints to a printer or saves a PDF. A direct
// request with its options chosen opens only the system print dialog.
// Pages hold the rows alone: no header, footer or page number.
// Printing lays out and paints one page after the other in steps of the
// window's long work, with progress and Cancel; the preview lays the list
// out in steps and paints only the pages in view.
class KDPrintManager : public QDialog
{
    Q_OBJECT

public:
    explicit KDPrintManager(QWidget *parent = nullptr);
    ~KDPrintManager() override;

    // The model of the next request; the caller keeps it.
    void setModel(ActionModel *model);
    // The main window's long work, which shows progress with Cancel;
    // without one the manager steps through work of its own. The dialog
    // shows the work too while it lies over the window.
    void setLongWork(LongWork *work);
    void showPrintPreview();

    int printLayout() const { return m_printLayout; }
    int fontSize() const { return m_fontSize; }
    int noteSize() const { return m_noteSize; }
    bool noteBlack() const { return m_noteBlack; }
    QPrintPreviewWidget *preview() const { return m_preview; }

public slots:
    void layoutSelectionChanged(int newindex);
    void fontSizeSelectionChanged(int newindex);
    void noteSizeSelectionChanged(int newindex);
    void noteColorSelectionChanged(int newindex);
    void saveAsPDF();
    void print(bool attachToWindow);
    void print();
    void printDialogConfirmed();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);
    void printCurrentList(QPrinter *printer);
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Options
    {
        int layout;
        int fontSize;
        int noteSize;
        bool noteBlack;
    };

    void buildDialog();
    QLayout *buildOptionColumn();
    QLayout *buildButtonRow();
    void newPrinter();
    void dropPreview();
    // Applies an option: the preview shows it once its pages are laid out;
    // a cancelled layout keeps the pages and options shown before.
    void changeOption(QWidget *control, const std::function<void()> &apply);
    Options options() const { return {m_printLayout, m_fontSize, m_noteSize, m_noteBlack}; }
    void setOptions(const Options &options);
    void enableSheetOptions();
    void showOptionsInControls();
    enum class RunOutcome { NotBegun, Printed, Cancelled };
    // One print run in steps; begun runs once painting has begun, before
    // the first step. A cancelled run leaves no PDF file behind.
    RunOutcome printRun(QPrinter *printer, const std::function<void()> &begun = {});
    LongWork &longWork() { return m_shownWork ? *m_shownWork : m_ownWork; }
    // Lays the list out for the preview in steps; false when cancelled,
    // the pages laid out before kept.
    bool layOutPreview();
    // The preview's repaint request: the pages in view, the others blank.
    void paintPreview(QPrinter *printer);
    // The preview moved: paints again when pages in view are blank.
    void previewMoved();
    bool previewShowsPage(int page) const;
    void focusPreview();
    std::unique_ptr<KDPrintItemDelegate> makeRowPainter() const;
    void showUnwrittenPDF(const QString &fileName, QString reason = QString());

    QPointer<ActionModel> m_model;
    QPointer<LongWork> m_shownWork;
    LongWork m_ownWork;
    PrintPageTable m_previewPages;
    // The pages (0 the first) the preview painted last.
    int m_paintedFirst = -1;
    int m_paintedLast = -1;
    QTimer m_previewMoved;
    std::unique_ptr<QPrinter> m_printer;
    QVBoxLayout *m_previewHostLayout = nullptr;
    QPrintPreviewWidget *m_preview = nullptr;
    QComboBox *m_listTypeControl = nullptr;
    QComboBox *m_fontSizeControl = nullptr;
    QComboBox *m_noteSizeControl = nullptr;
    QCheckBox *m_highContrastControl = nullptr;
    QPushButton *m_printButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_pdfButton = nullptr;
    PrintWorkRow *m_workRow = nullptr;
    // While the preview's pages are laid out, and whether the dialog was
    // closed meanwhile.
    bool m_layingOut = false;
    bool m_rejectAfterLayout = false;
    int m_printLayout = 0;
    int m_fontSize = 1;
    int m_noteSize = 1;
    bool m_noteBlack = false;
};
