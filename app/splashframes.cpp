#include "app/splashframes.h"

#include "app/firstframeprobe.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QColor>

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
    // The bare first frame is the window cleared in the panel's colour.
    if (QQuickItem *root = view->rootObject()) {
        view->setColor(root->property("baseColor").value<QColor>());
        root->setVisible(false);
    }
    // These come on the render thread; what follows a frame runs here. A
    // grab of the window renders without a swap.
    connect(
        view, &QQuickWindow::beforeSynchronizing, this,
        [this] {
            m_drawing = true;
            ++m_syncs;
        },
        Qt::DirectConnection);
    connect(
        view, &QQuickWindow::afterRendering, this, [this] { m_drawing = false; }, Qt::DirectConnection);
    connect(
        view, &QQuickWindow::frameSwapped, this,
        [this] { QMetaObject::invokeMethod(this, &SplashFrames::frameDrawn, Qt::QueuedConnection); },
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
    root->setVisible(true);
    for (int pass = 0; pass < kEventPasses && m_syncs == synced; ++pass)
        QCoreApplication::processEvents();
}
