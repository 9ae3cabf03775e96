#include "app/splashframes.h"

#include "app/firstframeprobe.h"

#include <QColor>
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
        view, &QQuickWindow::afterRendering, this,
        [this] {
            m_drawing = false;
            if (m_closing)
                QMetaObject::invokeMethod(this, &SplashFrames::closeNow, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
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

bool SplashFrames::closeOnceDrawn()
{
    if (!m_drawing)
        return false;
    m_closing = true;
    // The frame may have ended before the render thread could see the flag.
    if (!m_drawing)
        closeNow();
    return true;
}

void SplashFrames::closeNow()
{
    if (m_view)
        m_view->deleteLater();
}

void SplashFrames::frameDrawn()
{
    if (m_closing)
        return;
    QQuickItem *root = m_view ? m_view->rootObject() : nullptr;
    if (!root || m_drawing)
        return;
    const int synced = m_syncs;
    if (!m_contentShown) {
        // The document's first frame shows its own message, as a splash
        // shown without the start-up would; the probe counts from it.
        m_contentShown = true;
        m_documentSync = synced;
        FirstFrameProbe::watchSplash(m_view);
        root->setVisible(true);
    } else if (synced > m_documentSync && std::exchange(m_hasPending, false)) {
        root->setProperty("displayMessage", m_pending);
    } else {
        return;
    }
    for (int pass = 0; pass < kEventPasses && m_syncs == synced; ++pass)
        QCoreApplication::processEvents();
}
