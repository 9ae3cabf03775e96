#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;

// Speeds up the start-up's asynchronous load of the main container into the
// hidden main window. The window's and the container's types are compiled on
// the engine's loader thread while the splash shows its steps and the
// controllers are made, and while the window is hidden the container is made
// in longer slices than a shown window allows, with a pass of the event loop
// between slices.
class StartupContainerLoader : public QObject
{
    Q_OBJECT

public:
    // Slices of this length: no frame of the hidden window waits on them.
    static const int kSliceMs = 16;
    // A document whose types never load leaves the pace to the window.
    static const int kHurryLimitMs = 10000;

    StartupContainerLoader(QQmlEngine *engine, QObject *window, QObject *parent = nullptr);

    // Starts compiling the document at url before any window of it exists.
    void prefetchAhead(const QUrl &url);
    void setWindow(QObject *window);
    // Starts compiling the document that window's own context names as
    // relativeUrl, as its loader will ask for it.
    void prefetch(const QString &relativeUrl);
    // Makes the objects being made in slices until they are made, until
    // finish() or until the window shows.
    void hurry();
    void finish();

    bool isHurrying() const { return m_slices.isActive(); }
    QUrl prefetchedUrl() const { return m_url; }

private:
    void incubateSlice();

    QPointer<QQmlEngine> m_engine;
    QPointer<QObject> m_window;
    QPointer<QQmlComponent> m_prefetch;
    QList<QPointer<QQmlComponent>> m_ahead;
    QTimer m_slices;
    QElapsedTimer m_hurrying;
    QUrl m_url;
    bool m_incubated = false;
    bool m_finished = false;
};
