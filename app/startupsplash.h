#pragma once

#include <QUrl>

class MainWindowQMLIntegrated;
class QQuickView;

// The splash that shows the start-up progress in a view of its own, before
// the main window exists.
namespace StartupSplash {

QUrl documentUrl();

// Creates, sizes (517 x 210 at scale 1, centred on its screen), fills and
// shows the splash view. A document that does not load leaves an empty
// view; the start-up goes on without it.
QQuickView *show(MainWindowQMLIntegrated *controller, double scale, const QUrl &document = documentUrl());

// Writes one progress message; the splash paints it at once, or as soon as
// the frame it is drawing is on the screen.
void showProgress(QQuickView *splash, const char *text);

// Deletes the splash now, or once the frame it is drawing is on the screen.
void close(QQuickView *splash);

}
