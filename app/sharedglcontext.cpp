/*
 * Makes an OpenGL context on a worker thread and installs it as Qt's global share context. begin
 * starts the thread and finish joins it; m_context is read only after the join, so it needs no
 * lock. The installed context outlives the SharedGlContext object and is freed by a post routine
 * of the application object.
 */
#include "app/sharedglcontext.h"

#include "data/db/kddebugstream.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <private/qopenglcontext_p.h>

namespace {

QOpenGLContext *installed = nullptr;

// Last, as the web engine's own context is freed: after every window and
// page that shared with it.
void freeInstalled()
{
    if (qt_gl_global_share_context() == installed)
        qt_gl_set_global_share_context(nullptr);
    delete installed;
    installed = nullptr;
}

}

SharedGlContext::~SharedGlContext()
{
    finish();
}

void SharedGlContext::begin()
{
    if (m_maker.joinable() || m_finished)
        return;
    QThread *interfaceThread = QCoreApplication::instance()->thread();
    m_maker = std::thread([this, interfaceThread] {
        auto *context = new QOpenGLContext;
        context->setFormat(QSurfaceFormat::defaultFormat());
        if (context->create()) {
            // Where Qt's own would live: windows' contexts join its group
            // from the interface thread.
            context->shareGroup()->moveToThread(interfaceThread);
            // Only the thread an object lives in may move it away, so this happens here, before
            // the worker ends.
            context->moveToThread(interfaceThread);
            m_context = context;
        } else {
            delete context;
        }
    });
}

bool SharedGlContext::finish()
{
    if (m_finished || !m_maker.joinable())
        return qt_gl_global_share_context() != nullptr;
    m_finished = true;
    m_maker.join();
    if (!m_context) {
        kdDebug() << "SharedGlContext: the graphics driver gave no context; web pages are drawn in software";
        return false;
    }
    // A share context that is there already stays, and the new one is deleted; the result is still
    // true.
    if (!installed && !qt_gl_global_share_context()) {
        installed = m_context;
        qt_gl_set_global_share_context(installed);
        qAddPostRoutine(freeInstalled);
    } else {
        delete m_context;
    }
    m_context = nullptr;
    return true;
}
