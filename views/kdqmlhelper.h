#pragma once

#include "platform/dialogservice.h"
#include "platform/reflectedpixmap.h"

#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <functional>

class QEventLoop;
class QQmlEngine;
class QQuickView;
class QWidget;

// Asks the user through the dialogs of the main window document and waits
// for the answer in a nested event loop, as an ordinary modal dialog would.
// The document calls one of the nine button slots back on the helper it
// finds in the dialog's handler property. Callers use one helper per
// dialog. Also carries small static helpers the controllers share.
class KDQMLHelper : public QObject
{
    Q_OBJECT

public:
    // The three dialogs of the main window document.
    enum DialogKind { MessageDialog = 0, InputDialog = 1, RatingDialog = 2 };

    // The My Day window lives in the application layer; start-up installs
    // how to reach it.
    struct MyDayHooks
    {
        std::function<void(const QString &)> show;
        std::function<void()> hide;
        std::function<void(const QString &)> toggle;
        std::function<bool()> isVisible;
        // Rebuilds the window's task list.
        std::function<void()> update;
    };

    explicit KDQMLHelper(QObject *parent = nullptr);
    ~KDQMLHelper() override;

    // The main window document's root object; null until it is created.
    static QObject *applicationRootObject();
    static void setApplicationRootObject(QObject *root);
    // True when the root object offers the message dialog functions.
    static bool applicationOffersMessageDialog();
    // Whether a document object has a function (or slot) of that name.
    static bool hasFunction(const QObject *object, const char *name);

    // Button codes: 0 cancel (also: not shown), 1 confirm, 2 info.
    int execDialogForApplication(const QString &title, const QString &text, const QString &informativeText,
                                 const QString &detailedText, const QString &infoButtonLabel,
                                 const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                 DialogBadge badge = DialogBadge::None);
    int execInputForApplication(const QString &title, const QString &text, const QString &informativeText,
                                const QString &detailedText, const QString &infoButtonLabel,
                                const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                const QString &value);
    // The dialog shows its own buttons: the three labels are not passed on.
    int execRatingInputForApplication(const QString &title, const QString &text,
                                      const QString &informativeTextForLocalReview,
                                      const QString &informativeTextForAppStoreReview, const QString &replyText,
                                      const QString &detailedText, const QString &infoButtonLabel,
                                      const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                      const QString &reviewText, int initialRating);
    // An error told with a Close button alone.
    int execSimpleDialogWithCloseButton(const QString &title, const QString &detailedText);
    void quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel,
                         DialogBadge badge = DialogBadge::None);

    bool isWaiting() const { return m_runningLoop != nullptr; }
    int lastResult() const { return m_lastResult; }

    // What the user entered; empty (false) while the dialog is still open.
    QString inputGetLastValue() const;
    QString ratingInputGetLastRatingValue() const;
    QString ratingInputGetLastReviewValue() const;
    QString ratingInputGetLastReplyValue() const;
    bool ratingInputGetLastRateOnAppStoreValue() const;

    static QString getPathFromQMLFolder(const QString &filename, bool includeURLDescriptor = true);
    // Loads a document of the documents' folder into a side window; a
    // missing or broken document leaves the window empty and is only
    // traced. True when the document loaded.
    static bool loadViewSource(QQuickView *view, const QString &filename);
    // Prepares a side window's view for its document: the root follows the
    // view's size, the program's import paths, and the window itself as
    // QtHandler and QtWindowHandler beside its note-formatting and globals
    // handlers; contextModel starts as an empty text.
    static void prepareSideWindow(QQuickView *view, QObject *commentHandler, QObject *globalsHandler);
    // "<home>/shared-files", made when missing; empty when it cannot be made.
    static QString getSharedFilesFolder();
    // Adds the program folder's QML import and plug-in folders; the system's
    // own folders stay, the documents need their modules.
    static void setAppImportPath(QQmlEngine *engine);
    // What every engine of the program gets before its document loads: the
    // import paths above and the values below.
    static void prepareEngine(QQmlEngine *engine);
    // The platform name the documents branch on (kdPlatformOS) and the most
    // characters a name editor takes (kdMostNameCharacters, the data
    // layer's limit).
    static void publishDocumentValues(QQmlEngine *engine);
    // Closes every open picker of the main window; false when nothing was asked.
    static bool hideAllPicker();
    // A widget window not shown yet placed centred on the main window, as
    // the window's own dialogs open; the window system would place it by
    // the screen. Left where it is without a main window.
    static void centreOnApplicationWindow(QWidget *window);

    static void setMyDayHooks(const MyDayHooks &hooks);
    // The documents' kdGlobalsHandler belongs to the application layer;
    // start-up installs how a side window makes one of its own. Null (and
    // the caller's to delete otherwise) without a factory.
    static void setGlobalsHandlerFactory(const std::function<QObject *()> &factory);
    static QObject *createGlobalsHandler();
    static void showMyDayView();
    static void hideMyDayView();
    static void toggleMyDayView();
    static bool isMyDayViewVisible();
    static void updateMyDayModel();
    // The settings window is never reported as visible.
    static bool settingsViewIsVisible() { return false; }

public slots:
    void dialogInfoButtonClicked();
    void dialogCancelButtonClicked();
    void dialogConfirmButtonClicked();
    void inputInfoButtonClicked();
    void inputCancelButtonClicked();
    void inputConfirmButtonClicked();
    void ratingInputInfoButtonClicked();
    void ratingInputCancelButtonClicked();
    void ratingInputConfirmButtonClicked();

private:
    // dialogValues are written onto the dialog between filling and showing it.
    int waitForDialog(DialogKind kind, const char *prepFunction, const QVariantList &prepArguments,
                      const char *showFunction, const QVariantList &showArguments,
                      const QVariantHash &dialogValues = {});
    void finishDialog(DialogKind kind, int code);
    QVariant readBack(const char *function) const;

    QEventLoop *m_runningLoop = nullptr;
    int m_lastResult = 0;
};

Q_DECLARE_METATYPE(KDQMLHelper *)
