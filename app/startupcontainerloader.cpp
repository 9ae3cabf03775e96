#include "app/startupcontainerloader.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubationController>

StartupContainerLoader::StartupContainerLoader(QQmlEngine *engine, QObject *window, QObject *parent)
    : QObject(parent), m_engine(engine), m_window(window)
{
    // A short wait while the types are still compiling, none between slices.
    m_slices.setInterval(1);
    connect(&m_slices, &QTimer::timeout, this, &StartupContainerLoader::incubateSlice);
}

void StartupContainerLoader::prefetchAhead(const QUrl &url)
{
    if (m_engine && !m_finished)
        m_ahead << new QQmlComponent(m_engine, url, QQmlComponent::Asynchronous, this);
}

void StartupContainerLoader::setWindow(QObject *window)
{
    m_window = window;
}

void StartupContainerLoader::prefetch(const QString &relativeUrl)
{
    QQmlContext *context = m_window ? qmlContext(m_window) : nullptr;
    if (!m_engine || !context || m_prefetch)
        return;
    m_url = context->resolvedUrl(QUrl(relativeUrl));
    // The engine keeps the compiled type; the loader then finds it there.
    m_prefetch = new QQmlComponent(m_engine, m_url, QQmlComponent::Asynchronous, this);
}

void StartupContainerLoader::hurry()
{
    // A loader that made its document at once has finished already.
    if (!m_finished && m_engine && m_engine->incubationController()) {
        m_hurrying.start();
        m_slices.start();
    }
}

void StartupContainerLoader::finish()
{
    m_finished = true;
    m_slices.stop();
    delete m_prefetch;
    for (const QPointer<QQmlComponent> &component : qAsConst(m_ahead))
        delete component;
    m_ahead.clear();
}

void StartupContainerLoader::incubateSlice()
{
    QQmlIncubationController *controller = m_engine ? m_engine->incubationController() : nullptr;
    if (!controller || !m_window || m_window->property("visible").toBool()
        || m_hurrying.hasExpired(kHurryLimitMs)) {
        m_slices.stop();
        return;
    }
    if (controller->incubatingObjectCount() > 0) {
        m_incubated = true;
        controller->incubateFor(kSliceMs);
    } else if (m_incubated) {
        // Made: whatever it loads later comes at the window's own pace.
        m_slices.stop();
    }
}
