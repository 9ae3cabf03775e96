#pragma once

#include <thread>

class QOpenGLContext;

// The OpenGL context every window's context shares with, which the web
// engine draws its pages into. Qt makes it in the application object's
// constructor when asked to, and that first context loads and sets up the
// graphics driver: some 45 ms in which the start-up waits. Made on a thread
// of its own instead, it is ready while the splash is made.
class SharedGlContext
{
public:
    SharedGlContext() = default;
    SharedGlContext(const SharedGlContext &) = delete;
    SharedGlContext &operator=(const SharedGlContext &) = delete;
    ~SharedGlContext();

    // After the application object: starts making the context.
    void begin();
    // Before the first window whose context must share with it is shown:
    // waits for the context and makes it the one all later contexts share
    // with. False when the driver gave none: the web engine then draws its
    // pages in software, as when Qt's own attempt fails.
    bool finish();

private:
    std::thread m_maker;
    QOpenGLContext *m_context = nullptr;
    bool m_finished = false;
};
