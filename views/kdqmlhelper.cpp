/*
 * Shows the main window document's dialogs and blocks the caller in a nested event loop until a
 * button slot answers. Each exec function goes through waitForDialog, which claims the dialog
 * kind, writes this helper into the root's handler property, fills and shows the dialog, then runs
 * the loop. The slot the document calls ends that loop through finishDialog, and the code becomes
 * the return value. The root object, the waiting helpers and the installed hooks live in one
 * process-wide state, so the root must be set before a dialog can open. The static functions
 * prepare the engines and side windows, which has to happen before their documents load.
 */
#include "views/kdqmlhelper.h"

#include "data/db/kddebugstream.h"
#include "data/db/namelimit.h"
#include "platform/platformos.h"
#include "views/localonlynetwork.h"
#include "views/map/documentnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

using namespace MapDocuments;

namespace {
// Indexed by DialogKind, as is the table below, so the order has to stay message, input, rating.
const char *const kHandlerProperty[] = {MainWindow::kMessageDialogHandler, MainWindow::kMessageInputHandler,
                                        MainWindow::kMessageRatingInputHandler};
const char *const kDialogProperty[] = {MainWindow::kMessageDialog, MainWindow::kTextInputDialog,
                                       MainWindow::kRatingInputDialog};

// The message dialog's name of the badge; empty for none.
QString badgeName(DialogBadge badge)
{
    switch (badge) {
    case DialogBadge::Done:
        return QStringLiteral("done");
    case DialogBadge::Warning:
        return QStringLiteral("warning");
    case DialogBadge::None:
        break;
    }
    return QString();
}

// Sets each value as a property of the dialog object that the root holds for this kind. With no
// values or no such dialog it does nothing, so requests that pass no values skip the lookup.
void writeOnDialog(const QObject *root, KDQMLHelper::DialogKind kind, const QVariantHash &values)
{
    QObject *dialog = values.isEmpty() ? nullptr : root->property(kDialogProperty[kind]).value<QObject *>();
    if (!dialog)
        return;
    for (auto value = values.cbegin(); value != values.cend(); ++value)
        dialog->setProperty(qPrintable(value.key()), value.value());
}

struct SharedState
{
    // Becomes null by itself when the window is destroyed, so the functions that check the root
    // for null also cover shutdown.
    QPointer<QObject> root;
    // The helper waiting on each dialog kind: the document holds one dialog
    // of each kind, so a second request would take over the handler
    // property and leave the first caller's loop without an end.
    KDQMLHelper *waiting[3] = {nullptr, nullptr, nullptr};
    KDQMLHelper::MyDayHooks myDay;
    std::function<QObject *()> globalsHandlerFactory;
};

// Built on first use, so it does not depend on the order in which static objects are initialised.
SharedState &shared()
{
    static SharedState state;
    return state;
}

int registerHelperType()
{
    return qRegisterMetaType<KDQMLHelper *>();
}

// Calls a document function synchronously with up to ten values.
bool invokeDocument(QObject *target, const char *function, const QVariantList &arguments,
                    QVariant *result = nullptr)
{
    // Entries left unfilled have no name, and invokeMethod ends the argument list at the first of
    // those: three values call a function of three parameters. Q_ARG keeps only the address of a
    // value, so the list has to outlive the call.
    QGenericArgument args[10];
    for (int i = 0; i < arguments.size() && i < 10; ++i)
        args[i] = Q_ARG(QVariant, arguments.at(i));
    QVariant ignored;
    // A direct connection runs the function before this returns, so the result is already filled
    // in and a prepare call has finished before the show call starts.
    return QMetaObject::invokeMethod(target, function, Qt::DirectConnection,
                                     Q_RETURN_ARG(QVariant, result ? *result : ignored), args[0], args[1],
                                     args[2], args[3], args[4], args[5], args[6], args[7], args[8], args[9]);
}
}

KDQMLHelper::KDQMLHelper(QObject *parent)
    : QObject(parent)
{
    // The static initialiser registers the type once, with the first helper, before waitForDialog
    // can hand a helper pointer to the document.
    static const int helperType = registerHelperType();
    Q_UNUSED(helperType)
}

KDQMLHelper::~KDQMLHelper()
{
    // Gives up a kind still claimed by this helper; otherwise the stale pointer would make
    // waitForDialog refuse that kind from then on. The loop variable is a reference so that the
    // array entry itself is cleared.
    for (KDQMLHelper *&waiting : shared().waiting) {
        if (waiting == this)
            waiting = nullptr;
    }
}

QObject *KDQMLHelper::applicationRootObject()
{
    return shared().root.data();
}

void KDQMLHelper::setApplicationRootObject(QObject *root)
{
    shared().root = root;
}

bool KDQMLHelper::applicationOffersMessageDialog()
{
    // Both functions are needed, because execDialogForApplication calls one to fill the dialog and
    // the other to show it.
    const QObject *root = applicationRootObject();
    return root && hasFunction(root, MainWindow::kPrepMessageDialog)
        && hasFunction(root, MainWindow::kShowMessageDialogWithButtons);
}

bool KDQMLHelper::hasFunction(const QObject *object, const char *name)
{
    if (!object)
        return false;
    // Compares names only, not parameters, and counts inherited methods too, since the index
    // starts at 0 and not at methodOffset.
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == name)
            return true;
    }
    return false;
}

int KDQMLHelper::execDialogForApplication(const QString &title, const QString &text,
                                          const QString &informativeText, const QString &detailedText,
                                          const QString &infoButtonLabel, const QString &cancelButtonLabel,
                                          const QString &confirmButtonLabel, DialogBadge badge)
{
    // The badge is written even for None, as an empty text, so a badge left by the previous
    // message does not stay on the dialog.
    return waitForDialog(MessageDialog, MainWindow::kPrepMessageDialog, {title, text, informativeText, detailedText},
                         MainWindow::kShowMessageDialogWithButtons,
                         {infoButtonLabel, cancelButtonLabel, confirmButtonLabel},
                         {{QLatin1String(MapDocuments::KDDialog::kBadge), badgeName(badge)}});
}

int KDQMLHelper::execInputForApplication(const QString &title, const QString &text, const QString &informativeText,
                                         const QString &detailedText, const QString &infoButtonLabel,
                                         const QString &cancelButtonLabel, const QString &confirmButtonLabel,
                                         const QString &value)
{
    return waitForDialog(InputDialog, MainWindow::kPrepInputDialog,
                         {title, text, informativeText, detailedText, value}, MainWindow::kShowInputDialogWithButtons,
                         {infoButtonLabel, cancelButtonLabel, confirmButtonLabel});
}

int KDQMLHelper::execRatingInputForApplication(const QString &title, const QString &text,
                                               const QString &informativeTextForLocalReview,
                                               const QString &informativeTextForAppStoreReview,
                                               const QString &replyText, const QString &detailedText,
                                               const QString &infoButtonLabel, const QString &cancelButtonLabel,
                                               const QString &confirmButtonLabel, const QString &reviewText,
                                               int initialRating)
{
    Q_UNUSED(infoButtonLabel)
    Q_UNUSED(cancelButtonLabel)
    Q_UNUSED(confirmButtonLabel)
    return waitForDialog(RatingDialog, MainWindow::kPrepRatingInputDialog,
                         {title, text, informativeTextForLocalReview, informativeTextForAppStoreReview, replyText,
                          detailedText, reviewText, initialRating},
                         MainWindow::kShowRatingInputDialogWithDefaultButtons, {});
}

int KDQMLHelper::execSimpleDialogWithCloseButton(const QString &title, const QString &detailedText)
{
    // The title doubles as the main text and detailedText goes into the informative place. Close
    // takes the confirm label; the other two labels stay empty.
    return execDialogForApplication(title, title, detailedText, QString(), QString(), QString(), tr("Close"),
                                    DialogBadge::Warning);
}

void KDQMLHelper::quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel,
                                  DialogBadge badge)
{
    execDialogForApplication(text, text, informativeText, QString(), QString(), QString(), buttonLabel, badge);
}

int KDQMLHelper::waitForDialog(DialogKind kind, const char *prepFunction, const QVariantList &prepArguments,
                               const char *showFunction, const QVariantList &showArguments,
                               const QVariantHash &dialogValues)
{
    QObject *root = applicationRootObject();
    // One helper can wait for one dialog at a time, of whatever kind. The 0 returned here and
    // below equals the cancel code, so callers cannot tell a refused request from a cancelled one.
    if (!root || m_runningLoop)
        return 0;
    // A reference into the static array, so it is still valid after the nested loop has run other
    // code.
    KDQMLHelper *&waiting = shared().waiting[kind];
    if (waiting) {
        kdDebug() << "KDQMLHelper: a dialog of this kind is already open, request refused:"
                  << prepArguments.value(0).toString();
        return 0;
    }
    waiting = this;
    // The handler has to be in place before the dialog shows, as the document finds the helper to
    // answer through this property.
    root->setProperty(kHandlerProperty[kind], QVariant::fromValue(this));
    invokeDocument(root, prepFunction, prepArguments);
    writeOnDialog(root, kind, dialogValues);
    invokeDocument(root, showFunction, showArguments);

    // Starts as cancel, so a loop ended by something other than finishDialog, such as the
    // application quitting, does not return the code of this helper's previous dialog.
    m_lastResult = 0;
    QEventLoop loop;
    // Points to a loop on this stack frame, so it must be null again before the function returns.
    // While set, it also marks the helper as waiting.
    m_runningLoop = &loop;
    // A window taken down while its dialog waits answers nothing more.
    const QMetaObject::Connection rootGone
        = connect(root, &QObject::destroyed, this, [this, kind] { finishDialog(kind, 0); });
    // Blocks this caller while events are still delivered, so other code, including requests from
    // other helpers, can run before the next line.
    loop.exec();
    // Without this, the window's later destruction would call finishDialog for a dialog that is
    // long over, perhaps while the helper waits on another.
    disconnect(rootGone);
    m_runningLoop = nullptr;
    // finishDialog has normally cleared the entry already, and another helper may have claimed the
    // kind since; only this helper's own claim is removed.
    if (waiting == this)
        waiting = nullptr;
    return m_lastResult;
}

void KDQMLHelper::finishDialog(DialogKind kind, int code)
{
    // When the root is being destroyed, its QPointer is already null by the time destroyed is
    // emitted, so the property is left alone and only the loop is ended.
    if (QObject *root = applicationRootObject())
        root->setProperty(kHandlerProperty[kind], 0);
    // A click that arrives when nothing waits changes no result: a confirm following a cancel
    // leaves lastResult at 0.
    if (!m_runningLoop)
        return;
    m_lastResult = code;
    m_runningLoop->exit(code);
    // exit only asks the loop to return once control is back in it. Clearing the pointer now stops
    // a second click in between from replacing the code.
    m_runningLoop = nullptr;
    if (shared().waiting[kind] == this)
        shared().waiting[kind] = nullptr;
}

// The slots differ only in kind and code. Here execDialogForApplication returns 2.
void KDQMLHelper::dialogInfoButtonClicked()
{
    finishDialog(MessageDialog, 2);
}

void KDQMLHelper::dialogCancelButtonClicked()
{
    finishDialog(MessageDialog, 0);
}

void KDQMLHelper::dialogConfirmButtonClicked()
{
    finishDialog(MessageDialog, 1);
}

void KDQMLHelper::inputInfoButtonClicked()
{
    // The kind selects which handler property and waiting entry are cleared; the loop that ends is
    // this helper's own whatever the kind. Each slot must therefore name the dialog it belongs to.
    finishDialog(InputDialog, 2);
}

void KDQMLHelper::inputCancelButtonClicked()
{
    finishDialog(InputDialog, 0);
}

void KDQMLHelper::inputConfirmButtonClicked()
{
    finishDialog(InputDialog, 1);
}

void KDQMLHelper::ratingInputInfoButtonClicked()
{
    finishDialog(RatingDialog, 2);
}

void KDQMLHelper::ratingInputCancelButtonClicked()
{
    finishDialog(RatingDialog, 0);
}

void KDQMLHelper::ratingInputConfirmButtonClicked()
{
    finishDialog(RatingDialog, 1);
}

// Asks the document on every call, as the helper keeps no copy of the entry. The invalid variant
// returned without a root or during a wait turns into an empty text or false in the callers.
QVariant KDQMLHelper::readBack(const char *function) const
{
    QObject *root = applicationRootObject();
    if (!root || m_runningLoop)
        return QVariant();
    QVariant value;
    invokeDocument(root, function, {}, &value);
    return value;
}

QString KDQMLHelper::inputGetLastValue() const
{
    return readBack(MainWindow::kInputGetLastValue).toString();
}

QString KDQMLHelper::ratingInputGetLastRatingValue() const
{
    return readBack(MainWindow::kRatingInputGetLastRatingValue).toString();
}

QString KDQMLHelper::ratingInputGetLastReviewValue() const
{
    return readBack(MainWindow::kRatingInputGetLastReviewValue).toString();
}

QString KDQMLHelper::ratingInputGetLastReplyValue() const
{
    return readBack(MainWindow::kRatingInputGetLastReplyValue).toString();
}

bool KDQMLHelper::ratingInputGetLastRateOnAppStoreValue() const
{
    return readBack(MainWindow::kRatingInputGetLastRateOnAppStoreValue).toBool();
}

// Every caller asks for the resource address; the flag changes nothing.
QString KDQMLHelper::getPathFromQMLFolder(const QString &filename, bool includeURLDescriptor)
{
    Q_UNUSED(includeURLDescriptor)
    return QStringLiteral("qrc:/QMLUI/") + filename;
}

bool KDQMLHelper::loadViewSource(QQuickView *view, const QString &filename)
{
    const QUrl source(getPathFromQMLFolder(filename, true));
    // QFile wants the resource form of the address: qrc:/QMLUI/A.qml has the path /QMLUI/A.qml,
    // which becomes :/QMLUI/A.qml.
    if (!QFile::exists(QLatin1Char(':') + source.path())) {
        kdDebug() << "KDQMLHelper::loadViewSource: no document" << source.toString();
        return false;
    }
    view->setSource(source);
    // Resource documents load synchronously, so syntax and import errors are known here.
    if (!view->errors().isEmpty()) {
        kdDebug() << "KDQMLHelper::loadViewSource:" << view->errors().first().toString();
        return false;
    }
    return true;
}

void KDQMLHelper::prepareSideWindow(QQuickView *view, QObject *commentHandler, QObject *globalsHandler)
{
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    // Must run before the view's source is set, because imports and context names are resolved
    // while the document loads.
    prepareEngine(view->engine());
    QQmlContext *context = view->rootContext();
    // The context does not take ownership of the objects it is given, so both handlers have to
    // outlive the document that uses them.
    context->setContextProperty(QStringLiteral("kdGlobalsHandler"), globalsHandler);
    context->setContextProperty(QStringLiteral("QtHandler"), view);
    context->setContextProperty(QStringLiteral("QtWindowHandler"), view);
    context->setContextProperty(QStringLiteral("QtCommentHandler"), commentHandler);
    context->setContextProperty(QStringLiteral("contextModel"), QString());
}

QString KDQMLHelper::getSharedFilesFolder()
{
    const QString folder = QStandardPaths::standardLocations(QStandardPaths::HomeLocation).value(0)
        + QStringLiteral("/shared-files");
    // mkpath also creates missing parent folders.
    if (QDir(folder).exists() || QDir().mkpath(folder))
        return folder;
    return QString();
}

void KDQMLHelper::setAppImportPath(QQmlEngine *engine)
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    // Each added path goes to the front of the engine's list, so the last one here is searched
    // first. The empty entry adds the program folder itself.
    for (const char *folder : {"", "/QtQuick/", "/QtQuick.2/"})
        engine->addImportPath(appFolder + QLatin1String(folder));
    for (const char *folder :
         {"/.", "/plugins", "/QtWinExtras/", "/QtGraphicalEffects/", "/QtGraphicalEffects/private/",
          "/QtQuick/Controls.2/", "/QtQuick/Templates.2/", "/QtQuick/Window.2/", "/QtQuick/Dialogs/",
          "/Qt/labs/folderlistmodel/", "/Qt/labs/calendar/", "/QtQuick/Layouts/", "/QtQuick/Controls/",
          "/QtQuick/Controls/Styles/Flat/", "/QtQuick/Extras/", "/QtQuick.2/"})
        engine->addPluginPath(appFolder + QLatin1String(folder));
}

void KDQMLHelper::prepareEngine(QQmlEngine *engine)
{
    setAppImportPath(engine);
    publishDocumentValues(engine);
    LocalOnlyNetwork::install(engine);
}

void KDQMLHelper::publishDocumentValues(QQmlEngine *engine)
{
    // Set on the engine's root context, so all documents of that engine see them. They are plain
    // values, fixed at the time of this call.
    engine->rootContext()->setContextProperty(QStringLiteral("kdPlatformOS"), PlatformOS::name());
    engine->rootContext()->setContextProperty(QStringLiteral("kdMostNameCharacters"), NameLimit::kMostCharacters);
}

bool KDQMLHelper::hideAllPicker()
{
    QObject *root = applicationRootObject();
    // Searches the whole object tree by object name, and the match must be a QQuickItem.
    QObject *container = root ? root->findChild<QQuickItem *>(MapDocuments::MapExtContainer::kObject) : nullptr;
    if (!container)
        return false;
    // True means the function was found and called, not that a picker had been open.
    return QMetaObject::invokeMethod(container, MapDocuments::MapExtContainer::kHideAllPicker);
}

// The window's own area is centred, as the dialogs of the document centre
// theirs; a frame the window manager adds goes around it.
void KDQMLHelper::centreOnApplicationWindow(QWidget *window)
{
    // The cast also fails for a root that is not a window, and then the widget is not moved.
    const auto *host = qobject_cast<QWindow *>(applicationRootObject());
    if (!window || !host)
        return;
    QRect area(QPoint(0, 0), window->size());
    // A 400 by 300 widget over a 1000 by 800 window at (100, 100) has the centre (599, 499) and
    // lands at (400, 350). Nothing keeps a widget larger than the window on the screen.
    area.moveCenter(host->geometry().center());
    window->setGeometry(area);
}

void KDQMLHelper::setMyDayHooks(const MyDayHooks &hooks)
{
    // Replaces the whole set, so a hook left empty in the new one is gone.
    shared().myDay = hooks;
}

void KDQMLHelper::setGlobalsHandlerFactory(const std::function<QObject *()> &factory)
{
    shared().globalsHandlerFactory = factory;
}

QObject *KDQMLHelper::createGlobalsHandler()
{
    return shared().globalsHandlerFactory ? shared().globalsHandlerFactory() : nullptr;
}

void KDQMLHelper::showMyDayView()
{
    // Calling an empty std::function throws, so each My Day call checks its hook first and does
    // nothing before start-up has installed it.
    if (shared().myDay.show)
        shared().myDay.show(QString());
}

void KDQMLHelper::hideMyDayView()
{
    if (shared().myDay.hide)
        shared().myDay.hide();
}

void KDQMLHelper::toggleMyDayView()
{
    if (shared().myDay.toggle)
        shared().myDay.toggle(QString());
}

bool KDQMLHelper::isMyDayViewVisible()
{
    return shared().myDay.isVisible && shared().myDay.isVisible();
}

void KDQMLHelper::updateMyDayModel()
{
    if (shared().myDay.update)
        shared().myDay.update();
}
