#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QVariantMap>

#include <deque>
#include <functional>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// Makes the scene's items and lets them go: one compiled component per
// document location and engine, each item in a context of its own, and
// items of long lists freed in slices once the window has drawn what
// replaced them.
class SceneItems : public QObject
{
    Q_OBJECT
public:
    // The window whose frames the slices wait for, read at each wait.
    using WindowOf = std::function<QQuickWindow *()>;

    explicit SceneItems(WindowOf windowOf, QObject *parent = nullptr);
    ~SceneItems() override;

    // Another engine compiles its own components.
    void setEngine(QQmlEngine *engine);
    QQmlComponent *componentFor(const QString &location);
    // Made in a context of its own but not completed: values written
    // before completeCreate() are in place when the bindings first run.
    QObject *beginInContext(QQmlComponent *component, const QVariantMap &contextProperties);
    // The object lives in a context of its own, released with the object.
    QObject *createInContext(QQmlComponent *component, const QVariantMap &contextProperties);
    // An item of type T of the document at location, in a context of its
    // own; null, and nothing kept, where the document makes none.
    template <typename T>
    T *makeItem(const QString &location, const QVariantMap &contextProperties = {})
    {
        QObject *object = createInContext(componentFor(location), contextProperties);
        T *item = qobject_cast<T *>(object);
        if (!item)
            delete object;
        return item;
    }
    static void placeInContainer(QQuickItem *item, QQuickItem *container);

    // Out of the scene at once, freed once no handler of its runs.
    void retireItem(QQuickItem *item);
    // Empties the list: more than kFreedAtOnce items go in slices.
    void retireItems(QList<QQuickItem *> &items);
    // Out of the window and the object tree at once, freed a few at a time
    // after the next frame.
    void retireInSlices(const QList<QQuickItem *> &items);
    void freeRetiredNow();
    void holdBackSlices(bool holdBack);
    // At once where no shown window holds the scene; else once the window
    // has drawn its next frame, or after a wait if no frame comes.
    void afterNextFrame(const std::function<void()> &work);
    int leftToFree() const { return int(m_retired.size()); }

    // The contexts made for an item and the chips inside it, freed now.
    static void freeContextsWithin(const QObject *item);

    static constexpr int kFreedAtOnce = 300;

private:
    void freeAfterNextFrame();
    void resumeSlices();
    void freeSlice();
    void freeRetired(qint64 budgetMs);

    WindowOf m_windowOf;
    QPointer<QQmlEngine> m_engine;
    QHash<QString, QPointer<QQmlComponent>> m_components;
    // One allocation per few hundred items rather than one an item.
    std::deque<QPointer<QQuickItem>> m_retired;
    QTimer m_sliceTimer;
    bool m_waitsForFrame = false;
};
