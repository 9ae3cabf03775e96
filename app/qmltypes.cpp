/*
 * Makes the program's C++ types known to QML and hands an engine its start-up values.
 * registerThemeSingleton can run early on its own; registerAll calls it again and then registers
 * the rest, and a flag in each makes later calls return at once. The flags are plain statics with
 * no lock, so both calls belong on one thread. Registration holds for the whole process, while
 * publishContext fills the root context of one engine and has to run before a document that uses
 * those names is loaded.
 */
#include "app/qmltypes.h"

#include "app/kdglobalshandler.h"
#include "app/kdtheme.h"
#include "app/mainwindowqmlintegrated.h"
#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "data/pickers/calendarbarlist.h"
#include "data/pickers/calendarbarobject.h"
#include "data/values/dataobject.h"
#include "data/values/kdhelper.h"
#include "data/values/localehelper.h"
#include "data/pickers/pickeractionobject.h"
#include "data/pickers/pickermodel.h"
#include "data/pickers/templatemodel.h"
#include "views/folders/folderentriesmodel.h"
#include "views/kdgraphicslineitem.h"
#include "views/kdmydayhandler.h"
#include "views/items/dropformats.h"
#include "views/items/kdpopoveritem.h"
#include "views/items/kdprogresspie.h"
#include "views/items/kdquickitemswipehandler.h"
#include "views/items/kdquickitemviewdrag.h"
#include "views/kdqmlhelper.h"
#include "views/kdtexteditorhandler.h"
#include "views/localonlynetwork.h"
#include "views/longnoteloader.h"
#include "platform/documenttracestate.h"
#include "platform/dwmfeatures.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace {
// Each type in a module of its own: "com.kandrovell." and the type's name.
template <typename T>
void registerCreatable(const char *name)
{
    // For "KDPopOverItem" the module is com.kandrovell.KDPopOverItem, so a document imports each
    // such type by itself at version 1.0. The array is named to keep its bytes alive through the
    // call.
    const QByteArray module = QByteArray("com.kandrovell.") + name;
    qmlRegisterType<T>(module.constData(), 1, 0, name);
}
}

namespace QmlTypes {

void registerThemeSingleton()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterSingletonType<KDTheme>("com.kandrovell.KDTheme", 1, 0, "KDTheme", kdThemeSingletonProvider);
}

void registerAll()
{
    static bool done = false;
    if (done)
        return;
    // Set before the work, so a call made while registration is running returns too.
    done = true;
    registerThemeSingleton();
    registerCreatable<KDTextEditorHandler>("KDTextEditorHandler");
    registerCreatable<LongNoteLoader>("LongNoteLoader");
    registerCreatable<LocaleHelper>("LocaleHelper");
    registerCreatable<KDGraphicsLineItem>("KDGraphicsLineItem");
    registerCreatable<KDPopOverItem>("KDPopOverItem");
    registerCreatable<KDProgressPie>("KDProgressPie");
    registerCreatable<CalendarBarList>("CalendarBarList");
    registerCreatable<CalendarBarObject>("CalendarBarObject");
    registerCreatable<KDQuickItemViewDrag>("KDQuickItemViewDrag");
    registerCreatable<KDQuickItemSwipeHandler>("KDQuickItemSwipeHandler");
    qmlRegisterType<DataObject>("com.kandrovell.DataObject", 1, 0, "DataObject");
    registerCreatable<TemplateModel>("TemplateModel");
    registerCreatable<PickerActionObject>("PickerActionObject");
    registerCreatable<PickerModel>("PickerModel");
    registerCreatable<FolderEntriesModel>("FolderEntriesModel");
    // The main window document imports the window-composition features under
    // the module name they have on Windows.
    qmlRegisterType<DwmFeatures>("QtWinExtras", 1, 0, "DwmFeatures");
    // The provider runs once per engine, when a document first uses the singleton, and that engine
    // owns and deletes the object; each call must therefore return a new one.
    qmlRegisterSingletonType<DocumentTraceState>("com.kandrovell.DocumentTrace", 1, 0, "DocumentTrace",
                                                 [](QQmlEngine *, QJSEngine *) -> QObject * {
                                                     return new DocumentTraceState;
                                                 });
    // watchDrags runs here, before a document has asked for the singleton, and again for each
    // engine that makes one, so it has to stand repeated calls.
    DropFormats::watchDrags();
    qmlRegisterSingletonType<DropFormats>("com.kandrovell.DropFormats", 1, 0, "DropFormats",
                                          [](QQmlEngine *, QJSEngine *) -> QObject * {
                                              DropFormats::watchDrags();
                                              return new DropFormats;
                                          });
}

void publishContext(QQmlEngine *engine)
{
    QQmlContext *context = engine->rootContext();
    KDQMLHelper::publishDocumentValues(engine);
    LocalOnlyNetwork::install(engine);
    // QML doesn't take ownership of objects set as context properties, so these handlers have to
    // outlive the engine's use of them.
    context->setContextProperty(QStringLiteral("QtPreferencesHandler"), globalPreferencesHandler());
    context->setContextProperty(QStringLiteral("kdGlobalsHandler"), globalKDGlobalsHandler());
    // The same object under a second name: both names reach one handler.
    context->setContextProperty(QStringLiteral("__kdGlobalsHandler"), globalKDGlobalsHandler());
    context->setContextProperty(QStringLiteral("QtMyDayHandler"), globalMyDayHandler());
    // The main window document opens hidden at the start-up rectangle.
    const QRect rect = MainWindowQMLIntegrated::getStartupWindowRect();
    // From here on plain values are copied: a later change of the window or the scale leaves these
    // properties as they are until they are set again.
    context->setContextProperty(QStringLiteral("__showOnStartup"), MainWindowQMLIntegrated::windowShowFrameOnStartup());
    context->setContextProperty(QStringLiteral("__showAsVibrancy"), MainWindowQMLIntegrated::windowEnableVibrancy());
    context->setContextProperty(QStringLiteral("__windowTopInset"), MainWindowQMLIntegrated::windowTopInset());
    context->setContextProperty(QStringLiteral("__x"), rect.x());
    context->setContextProperty(QStringLiteral("__y"), rect.y());
    context->setContextProperty(QStringLiteral("__width"), rect.width());
    context->setContextProperty(QStringLiteral("__height"), rect.height());
    context->setContextProperty(QStringLiteral("qtPixelScaleFactor"), KDHelper::pixelScaleFactor());
}

}
