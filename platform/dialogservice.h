#pragma once

#include <QString>

class QWidget;

// The badge of a message dialog: none for a question or a notice, the
// check mark for a finished job, the "!" for an error or a warning.
enum class DialogBadge { None, Done, Warning };

// What a modal message dialog shows; empty button texts hide the button.
struct MessageDialogRequest
{
    QString windowTitle;
    QString text;
    QString informativeText;
    QString detailedText;
    QString infoButton;    // result 2
    QString cancelButton;  // result 0
    QString confirmButton; // result 1
    // result 3; shown by the start-up's own dialog window alone
    QString retryButton;
    // Not null: the start-up's dialog window shows a masked password field,
    // gives what was typed there back here, and Retry is its default button.
    QString *password = nullptr;
    DialogBadge badge = DialogBadge::None;
};

// What the text-input dialog gives back: the button code and the text.
struct InputDialogAnswer
{
    int code = 0;
    QString text;
};

// What the rating dialog shows; it has its own buttons, so the three
// labels are handed over and not shown.
struct RatingDialogRequest
{
    QString windowTitle;
    QString text;
    QString localReviewText;
    QString storeReviewText;
    QString replyText;
    QString detailedText;
    QString infoButton;
    QString cancelButton;
    QString confirmButton;
    QString reviewText;
    int initialRating = 0;
};

// 0 cancel, 1 send, 2 the store button; what the user gave.
struct RatingDialogAnswer
{
    int code = 0;
    QString rating;
    QString review;
    QString reply;
    bool rateOnStore = false;
};

// The one way lower layers ask the user something. The interface installs
// the real presenter; tests install scripted answers so nothing blocks.
class DialogService
{
public:
    enum Result { Cancel = 0, Confirm = 1, Info = 2, Retry = 3 };

    virtual ~DialogService() = default;

    // 0 cancel, 1 confirm, 2 info, 3 retry.
    virtual int execMessageDialog(const MessageDialogRequest &request) = 0;
    // The same seven texts with an input field preset to value.
    virtual InputDialogAnswer execInputDialog(const MessageDialogRequest &request, const QString &value) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString getOpenFileName(QWidget *parent, const QString &title, const QString &dir,
                                    const QString &filter) = 0;
    // selectedFilter, when given, preselects that entry of the filter and
    // receives the entry the user chose.
    virtual QString getSaveFileName(QWidget *parent, const QString &title, const QString &dir,
                                    const QString &filter, QString *selectedFilter = nullptr) = 0;

    // The chosen folder, or an empty text when the user cancelled.
    virtual QString getExistingDirectory(QWidget *parent, const QString &title, const QString &dir) = 0;
    virtual RatingDialogAnswer execRatingDialog(const RatingDialogRequest &request) = 0;
    // Closes every open picker of the main window, so a question that
    // follows is not shown under one; nothing where there is none.
    virtual void hideAllPickers() {}

    static DialogService *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(DialogService *service);
};
