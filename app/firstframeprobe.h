#pragma once

class QQmlApplicationEngine;
class QtSingleApplication;

// A hook for the start-up tests and the start-up benchmark, active only
// when TOLLIBAR_FIRST_FRAME is set ("report" or "close"). It prints on the
// standard output:
//   first-frame <ms since the epoch> title=<title> geometry=<x>,<y>,<w>,<h>
// when the main window has drawn its first frame ("close" then closes the
// window as the user would), and
//   message-received <text>
// for every argument a later start hands over.
namespace FirstFrameProbe {

void watch(QQmlApplicationEngine *engine);
void listenToMessages(QtSingleApplication *app);

}
