#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QQmlEngine;
class RecordingQtHandler;
class RecordingWindowHandler;

// What a document finds in its context under test beyond the program's own
// values: recording controller doubles (QtHandler, QtWindowHandler), the
// scale factor 1, and the harness itself as `qmlTestHarness`, through which a
// test shows the documents another platform name in kdPlatformOS.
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

    RecordingQtHandler *qtHandler() const { return m_qtHandler; }
    RecordingWindowHandler *windowHandler() const { return m_windowHandler; }

private:
    explicit QmlTestHarness(QQmlEngine *engine);

    QQmlEngine *m_engine;
    RecordingQtHandler *m_qtHandler;
    RecordingWindowHandler *m_windowHandler;
};
