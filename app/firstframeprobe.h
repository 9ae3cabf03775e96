#pragma once

class QQmlApplicationEngine;
class QtSingleApplication;

// A hook for the start-up tests and the start-up benchmark, active only
// when TOLLIBAR_FIRST_FRAME is set ("report", "close" or "pickers"). It
// prints on the standard output:
//   first-frame <ms since the epoch> title=<title> geometry=<x>,<y>,<w>,<h>
// when the main window has drawn its first frame ("close" then closes the
// window as the user would; "pickers" first times the first load of the
// template and file pickers and prints
//   first-pickers loadTemplatePicker=<ms> loadFilePicker=<ms>
// before it closes). With TOLLIBAR_FIRST_FRAME_GRAB set to a file name the
// first frame is also saved there as a picture. It also prints
//   message-received <text>
// for every argument a later start hands over.
namespace FirstFrameProbe {

void watch(QQmlApplicationEngine *engine);
void listenToMessages(QtSingleApplication *app);

}
