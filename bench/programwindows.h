#pragma once

// Windows made as the program makes its own: every window asks for an alpha
// buffer, an asked-for frame starts on the next pass of the event loop and
// text edges are shaded in grey.
// A window without the alpha buffer draws cheaper frames than a user's.
// Before the application object exists.

#include "app/startup.h"

#include <QQuickWindow>

inline void prepareWindowsAsTheProgramDoes()
{
    Startup::startFramesWithoutWait();
    Startup::shadeTextEdgesInGrey();
    QQuickWindow::setDefaultAlphaBuffer(true);
}
