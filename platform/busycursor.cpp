/*
 * Each object pushes one entry on Qt's override-cursor stack and pops it again, so nested objects
 * keep the wait cursor until the outermost one ends.
 */
#include "platform/busycursor.h"

#include <QCursor>
#include <QGuiApplication>

BusyCursor::BusyCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

BusyCursor::~BusyCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
