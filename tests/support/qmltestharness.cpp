/*
 * Gives QML tests the context the program's documents expect, and calls to change it and to look
 * at the results. install() publishes recording handlers, default values and the harness itself on
 * the engine's root context, and the tests then call the harness from QML. The trace collection,
 * the time zone and the translators act on the whole process, so a change made by one test reaches
 * the next unless it is undone. Opened links, trace lines and QML warnings are gathered along the
 * way for a test to check.
 */
#include "tests/support/qmltestharness.h"

#include "integration/google/googlesigninsettings.h"
#include "platform/documenttrace.h"
#include "platform/platformos.h"
#include "platform/secretstore.h"
#include "tests/support/pointereventsender.h"
#include "tests/support/qmlwarningguard.h"
#include "tests/support/recordinghandlers.h"
#include "tests/support/shippeddocuments.h"
#include "tests/support/tabletranslator.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <ctime>

namespace {
// The trace state sits in statics because a Qt message handler is a plain function that gets no
// object. All harnesses of the process share it.
QStringList &collectedTrace()
{
    static QStringList lines;
    return lines;
}

QtMessageHandler &earlierHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

bool &collecting()
{
    static bool on = false;
    return on;
}

void collectTrace(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Trace lines are taken out of the normal output. Any other message goes on to the handler
    // that was installed before, so whoever listened there still gets it.
    if (context.category && qstrcmp(context.category, DocumentTrace::category) == 0) {
        collectedTrace() << message;
        return;
    }
    if (earlierHandler())
        earlierHandler()(type, context, message);
}
}

QmlTestHarness::QmlTestHarness(QQmlEngine *engine)
    : QObject(engine)
    , m_engine(engine)
    , m_qtHandler(new RecordingQtHandler(this))
    , m_windowHandler(new RecordingWindowHandler(this))
    , m_applicationHandler(new RecordingApplicationHandler(this))
    , m_cloudLoginHandler(new RecordingCloudLoginHandler(this))
    , m_warnings(new QmlWarningGuard(this))
    , m_translator(new TableTranslator(this))
    , m_language(new QTranslator(this))
{
    m_warnings->watch(engine);
    // Web links opened through QDesktopServices end up in openUrl() instead of a browser. The
    // method is looked up by its name, so renaming it means changing these strings too.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
}

QmlTestHarness::~QmlTestHarness()
{
    // The handlers are registered for the whole process and must not outlive the object they call.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void QmlTestHarness::openUrl(const QUrl &url)
{
    m_openedUrls << url.toString();
}

QmlTestHarness *QmlTestHarness::install(QQmlEngine *engine)
{
    // The engine becomes the parent and deletes the harness, so the caller does not own the
    // pointer it gets.
    auto *harness = new QmlTestHarness(engine);
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("QtHandler"), harness->m_qtHandler);
    context->setContextProperty(QStringLiteral("QtWindowHandler"), harness->m_windowHandler);
    context->setContextProperty(QStringLiteral("QtApplicationHandler"), harness->m_applicationHandler);
    context->setContextProperty(QStringLiteral("QtCloudLoginHandler"), harness->m_cloudLoginHandler);
    // What the scene controller publishes when it sets the scene up.
    context->setContextProperty(QStringLiteral("qtEnableInlineSidebars"), true);
    context->setContextProperty(QStringLiteral("qtProjectDockVisible"), true);
    context->setContextProperty(QStringLiteral("qtBuildForAppStore"), false);
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), 1.0);
    // The library trees, none until a test publishes its own, as before the
    // scene controller publishes them.
    for (const char *library : {"focusSelectionModel", "projectSelectionModel", "contextSelectionModel"})
        context->setContextProperty(QLatin1String(library), QVariant::fromValue<QObject *>(nullptr));
    // What the scene controller gives each node's own context.
    context->setContextProperty(QStringLiteral("qtInputDisplayDateSetting"), 0);
    // What the alert window gives its document before its first alert.
    context->setContextProperty(QStringLiteral("qtAlertTitle"), QStringLiteral("Alert"));
    context->setContextProperty(QStringLiteral("qtAlertMessage"), QString());
    // What the quick-add window gives its document.
    context->setContextProperty(QStringLiteral("qtInputTitle"), QStringLiteral("Quick Add Window"));
    context->setContextProperty(QStringLiteral("qtWindowGotFocus"), QStringLiteral("0"));
    // The stand-alone pop-overs' host values: no pointer, the background's own side.
    context->setContextProperty(QStringLiteral("qtPickerShowHandle"), false);
    context->setContextProperty(QStringLiteral("qtPickerDirection"), 3);
    context->setContextProperty(QStringLiteral("qtScopeModel"), QStringList());
    for (const char *date : {"qtSqlDTS1", "qtSqlDTS2", "qtSqlDTS3"})
        context->setContextProperty(QLatin1String(date), QString());
    // The Google sign-in view's: no account, no message, the settings
    // with the secret store.
    context->setContextProperty(QStringLiteral("qtBaseEmail"), QString());
    context->setContextProperty(QStringLiteral("qtBaseLoginMessage"), QString());
    context->setContextProperty(QStringLiteral("settingsManager"), new GoogleSignInSettings(harness));
    // The cloud activity pop-over's list: none until a test gives one.
    context->setContextProperty(QStringLiteral("invitationModel"), QVariant::fromValue<QObject *>(nullptr));
    context->setContextProperty(QStringLiteral("qtItemType"), QStringLiteral("T"));
    context->setContextProperty(QStringLiteral("qtItemUID"), QString());
    context->setContextProperty(QStringLiteral("qtItemTitle"), QString());
    context->setContextProperty(QStringLiteral("qmlTestHarness"), harness);
    context->setContextProperty(QStringLiteral("qmlPointerEvents"), new PointerEventSender(harness));
    return harness;
}

void QmlTestHarness::usePlatform(const QString &name)
{
    m_engine->rootContext()->setContextProperty(QStringLiteral("kdPlatformOS"), name);
}

void QmlTestHarness::resetPlatform()
{
    usePlatform(PlatformOS::name());
}

void QmlTestHarness::publishQtHandler(bool published)
{
    // With null the name still exists in the context, so a document that reads QtHandler gets null
    // rather than a reference error.
    m_engine->rootContext()->setContextProperty(QStringLiteral("QtHandler"),
                                                published ? static_cast<QObject *>(m_qtHandler) : nullptr);
}

void QmlTestHarness::setContextProperty(const QString &name, const QVariant &value)
{
    m_engine->rootContext()->setContextProperty(name, value);
}

void QmlTestHarness::pressKey(QObject *item, int key, int modifiers, const QString &text)
{
    // The item only serves to find its window. The key then goes to the item that has the active
    // focus there, which may be a different one.
    auto *quickItem = qobject_cast<QQuickItem *>(item);
    QQuickWindow *window = quickItem ? quickItem->window() : nullptr;
    if (!window)
        return;
    const auto mods = Qt::KeyboardModifiers(modifiers);
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QGuiApplication::sendEvent(window, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QGuiApplication::sendEvent(window, &release);
}

void QmlTestHarness::removeSetting(const QString &key)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.remove(key);
    // Written out at once, so that other readers of the settings file find the key gone.
    settings.sync();
    // A secret key keeps its value in the secret store.
    if (!SecretStore::instance()->read(key).isNull())
        SecretStore::instance()->remove(key);
}

void QmlTestHarness::traceDocuments(bool on)
{
    if (on)
        qputenv("TOLLIBAR_TRACE", "1");
    else
        qunsetenv("TOLLIBAR_TRACE");
    // Cleared on switching off as well as on, so a test has to read traceLines() before it ends
    // the trace.
    collectedTrace().clear();
    // The handler is swapped only when the state changes. Installing it a second time would store
    // collectTrace() as its own earlier handler, and the next message outside the trace category
    // would make it call itself without end.
    if (on && !collecting())
        earlierHandler() = qInstallMessageHandler(collectTrace);
    else if (!on && collecting())
        qInstallMessageHandler(earlierHandler());
    collecting() = on;
    DocumentTrace::applyRules();
}

QStringList QmlTestHarness::traceLines() const
{
    return collectedTrace();
}

void QmlTestHarness::useTimeZone(const QString &zone)
{
    // Filled on the first call, before TZ is overwritten, so a zone set by a test is never taken
    // for the one at the start.
    static const QByteArray startZone = qgetenv("TZ");
    qputenv("TZ", zone.isEmpty() ? startZone : zone.toUtf8());
    // Makes the C library read TZ again; until then its local times may still follow the previous
    // zone.
    tzset();
}

void QmlTestHarness::useTranslations(const QVariantMap &texts)
{
    // Taken out before its texts change, so the same translator is never installed twice. An empty
    // map leaves it out.
    QCoreApplication::removeTranslator(m_translator);
    m_translator->setTexts(texts);
    if (!texts.isEmpty())
        QCoreApplication::installTranslator(m_translator);
}

bool QmlTestHarness::useLanguage(const QString &code)
{
    // The previous language is removed before the new one is tried, so after a false return
    // neither of them is installed.
    QCoreApplication::removeTranslator(m_language);
    if (code.isEmpty())
        return true;
    // QTranslator also tries shorter names, cut at an underscore or a dot: for the code de_AT it
    // can fall back to kandrovell_de.
    if (!m_language->load(QStringLiteral("kandrovell_") + code, QStringLiteral(":/i18n/i18n/")))
        return false;
    return QCoreApplication::installTranslator(m_language);
}

QString QmlTestHarness::temporaryPath(const QString &name) const
{
    return QDir::temp().filePath(name);
}

QStringList QmlTestHarness::shippedDocuments() const
{
    return ShippedDocuments::urls();
}

QStringList QmlTestHarness::outsideDocuments() const
{
    return ShippedDocuments::outsideUrls();
}

QStringList QmlTestHarness::bundledDocuments() const
{
    return ShippedDocuments::bundledUrls();
}

QString QmlTestHarness::documentText(const QString &url) const
{
    // QFile cannot open a qrc URL, so qrc:/a/B.qml is turned into the resource path :/a/B.qml. A
    // file that does not open gives an empty text.
    QFile file(QQmlFile::urlToLocalFileOrQrc(QUrl(url)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QStringList QmlTestHarness::takeWarnings()
{
    // Copied before the guard is cleared, so each warning is handed out once and the next call
    // returns only newer ones.
    const QStringList warnings = m_warnings->warnings();
    m_warnings->clear();
    return warnings;
}

bool QmlTestHarness::isItem(QObject *object) const
{
    // A null object gives false, as qobject_cast passes null through.
    return qobject_cast<QQuickItem *>(object) != nullptr;
}

bool QmlTestHarness::waitForSignal(QObject *object, const QString &signal, int timeout)
{
    if (!object)
        return false;
    const QMetaObject *meta = object->metaObject();
    // The methods include inherited ones, with those of the base classes first, so among signals
    // of the same name the one declared highest up is used.
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && QString::fromLatin1(method.name()) == signal) {
            // Listening starts here, so a signal sent before this call does not count. The wait
            // runs the event loop until the signal comes or the timeout in milliseconds is over.
            QSignalSpy spy(object, method);
            return spy.wait(timeout);
        }
    }
    // A misspelt name fails at once with this message instead of looking like a signal that never
    // came.
    qWarning("QmlTestHarness::waitForSignal: no signal %s", qPrintable(signal));
    return false;
}
