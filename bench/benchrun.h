#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The set-up of a benchmark run, the one tests/support/isolate.sh makes for
// a test: folders of the run's own, so a benchmark neither reads nor writes
// the user's.
namespace BenchRun {

// A user's folders under root (home, config, data, cache, runtime, tmp)
// with the maker's web services answering from a closed port on loopback;
// the variables that point a process at them.
QList<QPair<QByteArray, QString>> makeUserFolders(const QString &root);

// First thing in main(), before the application object: this process's
// HOME, XDG folders and TMPDIR in a temporary folder removed at exit, UTC
// and the C.UTF-8 locale unless the caller set others, the platform unless
// QT_QPA_PLATFORM names one (none: the toolkit's default), and on the
// offscreen platform the software scene graph unless QT_QUICK_BACKEND
// names another.
void isolate(const char *platform = "offscreen");

// What the run's windows are drawn with, once the application object is
// made: the platform ("none" without a GUI) and the renderer, the Qt Quick
// backend or OpenGL with the driver's renderer. Every benchmark program
// names both in its run's context, as "platform" and "renderer".
QString platformName();
QString rendererName();

}
