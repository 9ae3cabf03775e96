#include "app/splashframes.h"

#include "app/firstframeprobe.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>

namespace {
// The window asks for its frame from a timer of its own; a few passes of
// the event loop let it start that frame before the start-up goes on.
const int kEventPasses = 4;
}

SplashFrames::SplashFrames(QQuickView *view)
    : QObject(view)
    , m_view(view)
{
    setObjectName(QStringLiteral("splashFrames"));
    if (QQuickItem *root = view->rootObject())
        root->setProperty("contentShown", false);
    // Both come on the render thread; what follows a frame runs here.
    connect(
        view, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            m_drawing = true;
            ++m_syncs;
        },
        Qt::DirectConnection);
    connect(
        view, &QQuickWindow::frameSwapped, this,
        [this] {
            m_drawing = false;
            QMetaObject::invokeMethod(this, &SplashFrames::frameDrawn, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

SplashFrames *SplashFrames::of(QQuickView *view)
{
    return view ? view->findChild<SplashFrames *>(QStringLiteral("splashFrames"), Qt::FindDirectChildrenOnly)
                : nullptr;
}

void SplashFrames::showMessage(const QString &text)
{
    m_pending = text;
    m_hasPending = true;
    if (m_contentShown && !m_drawing)
        frameDrawn();
}

void SplashFrames::frameDrawn()
{
    QQuickItem *root = m_view ? m_view->rootObject() : nullptr;
    if (!m_contentShown) {
        // The frame after the bare panel is the splash's first as the user sees it.
        m_contentShown = true;
        if (root)
            FirstFrameProbe::watchSplash(m_view);
    } else if (m_drawing || !m_hasPending) {
        return;
    }
    if (!root)
        return;
    const int synced = m_syncs;
    if (std::exchange(m_hasPending, false))
        root->setProperty("displayMessage", m_pending);
    root->setProperty("contentShown", true);
    for (int pass = 0; pass < kEventPasses && m_syncs == synced; ++pass)
        QCoreApplication::processEvents();
}
