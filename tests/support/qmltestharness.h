#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

class QQmlEngine;
class RecordingApplicationHandler;
class RecordingCloudLoginHandler;
class RecordingQtHandler;
class RecordingWindowHandler;
class QmlWarningGuard;
class TableTranslator;
class QTranslator;

// What a document finds in its context under test beyond the program's own
// values: recording controller doubles (QtHandler, QtWindowHandler,
// QtApplicationHandler, QtCloudLoginHandler), the scale factor 1, the scene controller's start-up
// values, and the harness itself as `qmlTestHarness`, through which a test
// shows the documents another platform name in kdPlatformOS and reads the
// documents' trace lines. `qmlPointerEvents` sends drags from other
// programs and wheel turns with a pixel delta.
class QmlTestHarness : public QObject
{
    Q_OBJECT
public:
    // Publishes a fresh harness on the engine's root context; the engine owns it.
    static QmlTestHarness *install(QQmlEngine *engine);

    Q_INVOKABLE void usePlatform(const QString &name);
    Q_INVOKABLE void resetPlatform();
    // QtHandler is null until the main window controller publishes the
    // scene controller; a test shows the documents either state.
    Q_INVOKABLE void publishQtHandler(bool published);
    // Shows the documents another value of a start-up context property; the
    // test puts the program's value back itself.
    Q_INVOKABLE void setContextProperty(const QString &name, const QVariant &value);
    // Presses and releases one key in the window holding the item, with
    // those modifiers and that text; no separate presses of the modifier
    // keys, as TestCase's keyClick sends them.
    Q_INVOKABLE void pressKey(QObject *item, int key, int modifiers, const QString &text);
    // Takes a key out of the settings store and the secret store, so its
    // default applies again.
    Q_INVOKABLE void removeSetting(const QString &key);
    // Switches the documents' trace on (as TOLLIBAR_TRACE does) and collects
    // its lines from then on; off forgets them.
    Q_INVOKABLE void traceDocuments(bool on);
    Q_INVOKABLE QStringList traceLines() const;
    // Switches the process to that time zone ("Europe/Berlin"; empty: the
    // zone the test started in); the test tells the script engine with
    // Date.timeZoneUpdated().
    Q_INVOKABLE void useTimeZone(const QString &zone);
    // The documents made from now on speak these translations (source text
    // to translated text), in every context; an empty table takes them
    // away. Made documents keep their texts: the engine's retranslation
    // would evaluate every binding of the run again.
    Q_INVOKABLE void useTranslations(const QVariantMap &texts);
    // The documents made from now on speak the program's own translation
    // of that language ("de", "fr"), as a start in it loads it; empty
    // takes it away. False when there is no such translation.
    Q_INVOKABLE bool useLanguage(const QString &code);
    // A path of that name in the test's own temporary folder.
    Q_INVOKABLE QString temporaryPath(const QString &name) const;
    // The web addresses the documents handed to the desktop, oldest first;
    // none of them reaches a browser.
    Q_INVOKABLE QStringList openedUrls() const { return m_openedUrls; }
    Q_INVOKABLE void clearOpenedUrls() { m_openedUrls.clear(); }
    // Every document of the program's resources ("qrc:" addresses).
    Q_INVOKABLE QStringList shippedDocuments() const;
    // The documents run from the source tree ("file:" addresses).
    Q_INVOKABLE QStringList outsideDocuments() const;
    // The documents the program's bundles (QMLUI/*.qrc) name, as "qrc:"
    // addresses, sorted.
    Q_INVOKABLE QStringList bundledDocuments() const;
    // The text of a document ("qrc:" or "file:" address); empty when unreadable.
    Q_INVOKABLE QString documentText(const QString &url) const;
    // The warnings the engine reported since the last call.
    Q_INVOKABLE QStringList takeWarnings();
    Q_INVOKABLE bool isItem(QObject *object) const;
    // Waits until the object emits the signal (its name, as in
    // "busyChanged"); false when it did not within the timeout. Unlike
    // TestCase's tryCompare and SignalSpy.wait, which look every 50 ms, this
    // returns as soon as the signal comes.
    Q_INVOKABLE bool waitForSignal(QObject *object, const QString &signal, int timeout);

    RecordingQtHandler *qtHandler() const { return m_qtHandler; }
    RecordingWindowHandler *windowHandler() const { return m_windowHandler; }
    RecordingApplicationHandler *applicationHandler() const { return m_applicationHandler; }

private slots:
    void openUrl(const QUrl &url);

private:
    explicit QmlTestHarness(QQmlEngine *engine);
    ~QmlTestHarness() override;

    QQmlEngine *m_engine;
    RecordingQtHandler *m_qtHandler;
    RecordingWindowHandler *m_windowHandler;
    RecordingApplicationHandler *m_applicationHandler;
    RecordingCloudLoginHandler *m_cloudLoginHandler;
    QmlWarningGuard *m_warnings;
    TableTranslator *m_translator;
    QTranslator *m_language;
    QStringList m_openedUrls;
};
