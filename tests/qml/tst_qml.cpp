#include "app/fontsubstitutions.h"
#include "app/qmltypes.h"
#include "data/pickers/calendarbarlist.h"
#include "data/values/kdhelper.h"
#include "platform/fixturecalendargateway.h"
#include "platform/documenttrace.h"
#include "platform/scripteddialogservice.h"
#include "tests/qml/fixturefiles.h"
#include "tests/qml/gestureseams.h"
#include "tests/qml/standinservice.h"
#include "tests/support/qmltestharness.h"
#include "tests/support/qmlwarningguard.h"
#include "views/aicommentinspectorhandler.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQuickTest>
#include <private/qabstractanimation_p.h>

// The filter bar's entry sets as the scene controller makes them, for the
// tests to publish: create(0) the date entries of now, create(1) the
// duration entries. The maker keeps them, so a published set outlives
// the script's references.
class FilterBarSets : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    Q_INVOKABLE QObject *create(int mode) { return new CalendarBarList(mode, this); }
};

// The user's calendar service as a test sets it: use() installs a fixture
// gateway with those calendars ({title, identifier, color}), clear() the
// default one that has none. The ticked identifiers are read from the
// settings file and written there.
class CalendarFixture : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~CalendarFixture() override { CalendarGateway::setInstance(nullptr); }
    Q_INVOKABLE void use(const QVariantList &calendars)
    {
        auto *gateway = new FixtureCalendarGateway;
        for (const QVariant &entry : calendars) {
            const QVariantMap calendar = entry.toMap();
            gateway->addCalendar({QString(), calendar.value(QStringLiteral("title")).toString(),
                                  calendar.value(QStringLiteral("identifier")).toString(),
                                  QColor(calendar.value(QStringLiteral("color")).toString())});
        }
        CalendarGateway::setInstance(gateway);
    }
    Q_INVOKABLE void clear() { CalendarGateway::setInstance(nullptr); }
    Q_INVOKABLE QStringList ticked() const { return KDHelper::readEnabledCalendarIdentifiers(); }
    Q_INVOKABLE void tick(const QStringList &identifiers) { KDHelper::writeEnabledCalendarIdentifiers(identifiers); }
};

// What a click on a note's link reaches: the message dialogs are
// answered from a script (cancel unless told), and the addresses handed to
// the desktop for files, mail and scripts are recorded instead of opened
// (web pages: qmlTestHarness.openedUrls()). The file dialogs answer from
// the same script (cancel unless told); published as qmlDialogs too.
class NoteLinkSeams : public QObject
{
    Q_OBJECT
public:
    explicit NoteLinkSeams(QObject *parent)
        : QObject(parent)
    {
        DialogService::setInstance(m_dialogs);
        for (const char *scheme : kSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "openUrl");
    }
    ~NoteLinkSeams() override
    {
        for (const char *scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    Q_INVOKABLE void confirmNextMessage() { m_dialogs->messageAnswers.enqueue(DialogService::Confirm); }
    Q_INVOKABLE int shownMessages() const { return m_dialogs->shownMessages.size(); }
    Q_INVOKABLE QString lastMessageTitle() const
    {
        return m_dialogs->shownMessages.isEmpty() ? QString() : m_dialogs->shownMessages.last().windowTitle;
    }
    Q_INVOKABLE void answerNextFile(const QString &path) { m_dialogs->fileAnswers.enqueue(path); }
    Q_INVOKABLE QStringList fileDialogTitles() const { return m_dialogs->fileDialogTitles; }
    Q_INVOKABLE QStringList opened() const { return m_opened; }
    Q_INVOKABLE void clear()
    {
        m_opened.clear();
        m_dialogs->shownMessages.clear();
        m_dialogs->messageAnswers.clear();
        m_dialogs->fileAnswers.clear();
        m_dialogs->fileDialogTitles.clear();
    }

public slots:
    void openUrl(const QUrl &url) { m_opened << url.toString(); }

private:
    static constexpr const char *kSchemes[] = {"file", "mailto", "javascript"};
    ScriptedDialogService *m_dialogs = new ScriptedDialogService;
    QStringList m_opened;
};

// How the note windows put a note into the note document: through the
// formatting handler's loadComment, which bounds the note for layout and
// makes the document the handler's target.
class NoteLoader : public QObject
{
    Q_OBJECT
public:
    NoteLoader(AICommentInspectorHandler *handler, QObject *parent)
        : QObject(parent)
        , m_handler(handler)
    {
    }
    Q_INVOKABLE void load(QObject *document, const QString &note, const QString &uid, int itemType)
    {
        m_handler->setRootObject(document);
        m_handler->loadComment(note, uid, itemType);
    }

private:
    AICommentInspectorHandler *m_handler;
};

// Registers the program's own types before each document loads, publishes
// the recording doubles of the controllers, the gesture seams, fixture files
// and a stand-in web server, and turns any QML warning into a failed run.
class QmlTestSetup : public QObject
{
    Q_OBJECT
public:
    // Made before the application: the page view's web engine refuses to
    // run as root with its sandbox on, as test machines do.
    QmlTestSetup() { qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); }

public slots:
    void applicationAvailable()
    {
        QmlTypes::registerAll();
        // Text widths as the program has them, for the documents whose fit
        // depends on them; the others keep the fonts they were written for.
        if (!qEnvironmentVariableIsEmpty("TOLLIBAR_QML_PROGRAM_FONTS")) {
            FontSubstitutions::install();
            FontSubstitutions::chooseAppFontFamily();
        }
        // The documents' debug lines would fill Qt Test's message budget and
        // hide the lines that matter; TOLLIBAR_QML_DEBUG=1 shows them.
        if (qEnvironmentVariableIsEmpty("TOLLIBAR_QML_DEBUG"))
            DocumentTrace::applyRules(QStringLiteral("qml.debug=false\njs.debug=false"));
        // A document whose test opens its pages many times waits out each
        // transition; TOLLIBAR_QML_ANIMATION_SPEED=n runs the animation clock
        // n times as fast. Every animation still runs to its end and the
        // tests still wait for it; timers keep their real intervals.
        const int speed = qEnvironmentVariableIntValue("TOLLIBAR_QML_ANIMATION_SPEED");
        if (speed > 1) {
            QUnifiedTimer::instance()->setSlowModeEnabled(true);
            QUnifiedTimer::instance()->setSlowdownFactor(1.0 / speed);
        }
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlTypes::publishContext(engine);
        QmlTestHarness::install(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("qmlFilterBarSets"), new FilterBarSets(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("qmlGestureSeams"), new GestureSeams(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("qmlFixtureFiles"), new FixtureFiles(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("qmlStandInService"), new StandInService(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("qmlCalendars"), new CalendarFixture(engine));
        // The note editors' formatting handler, as every window that hosts one publishes it.
        auto *commentHandler = new AICommentInspectorHandler(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("QtCommentHandler"), commentHandler);
        engine->rootContext()->setContextProperty(QStringLiteral("qmlNoteLoader"),
                                                  new NoteLoader(commentHandler, engine));
        auto *noteLinks = new NoteLinkSeams(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("qmlNoteLinks"), noteLinks);
        engine->rootContext()->setContextProperty(QStringLiteral("qmlDialogs"), noteLinks);
        m_guard.watch(engine);
    }

    void cleanupTestCase() { m_guard.failRunIfWarned(); }

private:
    QmlWarningGuard m_guard;
};

QUICK_TEST_MAIN_WITH_SETUP(tollibar_qml, QmlTestSetup)

#include "tst_qml.moc"
