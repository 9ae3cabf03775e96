#pragma once

#include <QRect>
#include <QString>

class KDGlobalsHandler;
class KDMyDayHandler;
class KDTheme;
class KDWinSupport;
class MainWindowQMLIntegrated;
class PreferencesHandler;
class QObject;
class QQuickView;

// The program-wide objects and values of start-up, in one place. The
// objects are created on first use (the entry function asks for them in
// its order) and kept until the process ends.

// --- application-wide objects ---
KDTheme *globalKDTheme();
KDGlobalsHandler *globalKDGlobalsHandler();
KDMyDayHandler *globalMyDayHandler();
PreferencesHandler *globalPreferencesHandler();
// The main window document's root; null until the document is created.
QObject *globalRootObject();
void setGlobalRootObject(QObject *root);
// Set by the entry function; the My Day window is wired to it.
MainWindowQMLIntegrated *globalMainWindowController();
void setGlobalMainWindowController(MainWindowQMLIntegrated *controller);
// The desktop integration object that carries the calendar hooks.
KDWinSupport *globalWinSupport();
void setGlobalWinSupport(KDWinSupport *winSupport);

// --- the start-up's steps ---
// The main engine's loader thread compiles the window's documents and waits
// on the interface thread once for each module it loads: a pass of the
// event loop between the steps of the start-up lets it go on.
void letTheLoaderGoOn();

// --- texts ---
// "de", "fr" or empty for English.
QString globalActiveLanguage();
void setGlobalActiveLanguage(const QString &languageCode);
QString globalAppFontFamily();
// The application name and the first two parts of the version.
QString globalShortVersionString();
QString shortVersionString(const QString &applicationName, const QString &version);

// --- the My Day window ---
QQuickView *globalMyDayView();
void initMyDayView();
// The window's commands and connections now, the hidden window itself
// later: makeDeferredMyDayView, or the first command that needs it, makes it.
void deferMyDayView();
void makeDeferredMyDayView();
void globalShowMyDayView(const QString &preloadTaskList);
void globalHideMyDayView();
void globalToggleMyDayView(const QString &preloadTaskList);
bool globalIsMyDayViewVisible();
void globalStartLoadAnimation();
void globalEndLoadAnimation();
void _loadMyDayViewSettings();
// The handler's signals to the main window controller's slots and back.
void connectMyDayToController(KDMyDayHandler *handler, MainWindowQMLIntegrated *controller);
void initCalendarAccess();
void globalIOSCalendarRequestAccessGranted();
void globalIOSCalendarRequestAccessFailed();
// The window sits 100 x scale from the top right corner of the area.
QRect myDayWindowRect(const QRect &availableArea, double scale, int width, int height);
