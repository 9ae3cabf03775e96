#pragma once

#include <QtGlobal>

class QQmlApplicationEngine;
class QQuickWindow;
class QtSingleApplication;

// A hook for the start-up tests and the start-up benchmark, active only
// when TOLLIBAR_FIRST_FRAME is set ("report", "close" or "pickers"). When
// the splash has drawn its first frame with its document (the one after
// its bare window) it prints on the standard output
//   splash-first-frame <ms since the epoch>
// and when the main window has drawn its first frame
//   startup-step <step> <ms since the epoch>, one line for each step reached
//   document-to-first-frame <ms from loading the window document>
//   first-frame <ms since the epoch> title=<title> geometry=<x>,<y>,<w>,<h>
//   first-frame-memory rss=<KiB now> peak=<KiB at most so far> anon=<KiB>
//     file=<KiB> (the part of rss that is the process's own, and mapped files)
//   first-frame-cpu process=<CPU ms of every thread> gui=<CPU ms of the GUI
//     thread>
//   finishing-step <ms the main window's last start-up step took>
// "close" then closes the window as the user would; "pickers" first times
// the first load of the template and file pickers, prints
//   first-pickers loadTemplatePicker=<ms> loadFilePicker=<ms>
// and closes. With TOLLIBAR_FIRST_FRAME_GRAB set to a file name the first
// frame is also saved there as a picture. It also prints
//   message-received <text>
// for every argument a later start hands over.
namespace FirstFrameProbe {

// Marks a moment of the start-up for the report's time line.
void stepReached(const char *name);
void documentLoadStarts();
void finishingStepTook(qint64 nsecs);
void watchSplash(QQuickWindow *splash);
void watch(QQmlApplicationEngine *engine);
void listenToMessages(QtSingleApplication *app);

}
