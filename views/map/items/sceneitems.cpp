#include "views/map/items/sceneitems.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <utility>

Q_DECLARE_LOGGING_CATEGORY(lcScene)

namespace {
constexpr qint64 kFreeSliceMs = 10;
// Longer than a frame takes under load.
constexpr int kFrameWaitMs = 100;

// Freed before the item, they take the item's bindings and handlers with
// them: none runs on the parents and ids the item loses while it is taken
// apart.
QList<QQmlContext *> contextsWithin(const QObject *item)
{
    return item->findChildren<QQmlContext *>();
}
}

SceneItems::SceneItems(WindowOf windowOf, QObject *parent)
    : QObject(parent)
    , m_windowOf(std::move(windowOf))
{
    m_sliceTimer.setSingleShot(true);
    m_sliceTimer.setInterval(0);
    connect(&m_sliceTimer, &QTimer::timeout, this, &SceneItems::freeSlice);
}

SceneItems::~SceneItems()
{
    freeRetiredNow();
}

void SceneItems::setEngine(QQmlEngine *engine)
{
    if (m_engine != engine)
        m_components.clear();
    m_engine = engine;
}

// Compiled once per engine: a rebuild of thousands of nodes must not parse
// the document again for each of them.
QQmlComponent *SceneItems::componentFor(const QString &location)
{
    if (!m_engine)
        return nullptr;
    QPointer<QQmlComponent> &component = m_components[location];
    if (!component) {
        component = new QQmlComponent(m_engine, QUrl(location), QQmlComponent::PreferSynchronous, m_engine);
        if (component->isError())
            qCDebug(lcScene) << "document" << location << component->errorString();
    }
    return component;
}

QObject *SceneItems::beginInContext(QQmlComponent *component, const QVariantMap &contextProperties)
{
    if (!m_engine || !component || !component->isReady())
        return nullptr;
    auto *context = new QQmlContext(m_engine->rootContext());
    for (auto it = contextProperties.cbegin(); it != contextProperties.cend(); ++it)
        context->setContextProperty(it.key(), it.value());
    QObject *object = component->beginCreate(context);
    if (!object) {
        qCDebug(lcScene) << "document" << component->url().toString() << component->errorString();
        delete context;
        return nullptr;
    }
    context->setParent(object);
    return object;
}

QObject *SceneItems::createInContext(QQmlComponent *component, const QVariantMap &contextProperties)
{
    QObject *object = beginInContext(component, contextProperties);
    if (object)
        component->completeCreate();
    return object;
}

void SceneItems::placeInContainer(QQuickItem *item, QQuickItem *container)
{
    if (!container)
        return;
    item->setParent(container);
    item->setParentItem(container);
}

void SceneItems::retireItem(QQuickItem *item)
{
    if (!item)
        return;
    // Later too, as the item: code of the item may be running now. Posted
    // first, they are freed first.
    for (QQmlContext *context : contextsWithin(item))
        context->deleteLater();
    item->setVisible(false);
    item->setParentItem(nullptr);
    item->deleteLater();
}

// A list of thousands is freed in slices: freeing its rows at once would
// hold the next list's first view back.
void SceneItems::retireItems(QList<QQuickItem *> &items)
{
    if (items.size() > kFreedAtOnce) {
        retireInSlices(items);
    } else {
        for (QQuickItem *item : qAsConst(items))
            retireItem(item);
    }
    items.clear();
}

void SceneItems::retireInSlices(const QList<QQuickItem *> &items)
{
    for (QQuickItem *item : items) {
        if (!item)
            continue;
        // Out of the window and the object tree at once, so look-ups by name
        // no longer find it and freeing it later changes nothing the window
        // holds: a row freed from the container would ask for a frame of
        // its own. Leaving the window costs less than hiding did.
        item->setParentItem(nullptr);
        item->setParent(nullptr);
        m_retired.emplace_back(item);
    }
    if (!m_retired.empty())
        freeAfterNextFrame();
}

// The slices wait for the frame that shows what replaced the rows: a
// rebuilt list's first view is drawn before thousands of old rows are
// freed.
void SceneItems::freeAfterNextFrame()
{
    m_sliceTimer.stop();
    if (std::exchange(m_waitsForFrame, true))
        return;
    afterNextFrame([this] {
        m_waitsForFrame = false;
        if (!m_retired.empty())
            m_sliceTimer.start();
    });
}

void SceneItems::resumeSlices()
{
    if (!m_retired.empty() && !m_sliceTimer.isActive())
        m_sliceTimer.start();
}

void SceneItems::holdBackSlices(bool holdBack)
{
    if (!holdBack) {
        resumeSlices();
        return;
    }
    m_sliceTimer.stop();
}

void SceneItems::afterNextFrame(const std::function<void()> &work)
{
    QQuickWindow *window = m_windowOf ? m_windowOf() : nullptr;
    if (!window || !window->isExposed()) {
        work();
        return;
    }
    struct Wait
    {
        bool done = false;
        QMetaObject::Connection swapped;
    };
    auto wait = std::make_shared<Wait>();
    auto once = [wait, work] {
        if (std::exchange(wait->done, true))
            return;
        QObject::disconnect(wait->swapped);
        work();
    };
    // The threaded render loop swaps on its own thread.
    wait->swapped = connect(window, &QQuickWindow::frameSwapped, this, once, Qt::QueuedConnection);
    QTimer::singleShot(kFrameWaitMs, this, once);
    window->update();
}

void SceneItems::freeSlice()
{
    freeRetired(kFreeSliceMs);
    if (!m_retired.empty())
        m_sliceTimer.start();
}

void SceneItems::freeRetiredNow()
{
    m_sliceTimer.stop();
    freeRetired(-1);
}

// For budgetMs or, with -1, all of them.
void SceneItems::freeRetired(qint64 budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!m_retired.empty() && (budgetMs < 0 || clock.elapsed() < budgetMs)) {
        QQuickItem *item = m_retired.front().data();
        m_retired.pop_front();
        if (item)
            freeContextsWithin(item);
        delete item;
    }
}

void SceneItems::freeContextsWithin(const QObject *item)
{
    qDeleteAll(contextsWithin(item));
}
