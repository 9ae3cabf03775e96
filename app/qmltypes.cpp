#include "app/qmltypes.h"

#include "app/kdglobalshandler.h"
#include "app/kdtheme.h"
#include "app/preferenceshandler.h"
#include "data/dataobject.h"
#include "platform/platformos.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace QmlTypes {

void registerAll()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterSingletonType<KDTheme>("com.kandrovell.KDTheme", 1, 0, "KDTheme", kdThemeSingletonProvider);
    qmlRegisterType<DataObject>("com.kandrovell.DataObject", 1, 0, "DataObject");
}

void publishContext(QQmlEngine *engine)
{
    QQmlContext *context = engine->rootContext();
    context->setContextProperty(QStringLiteral("kdPlatformOS"), PlatformOS::name());
    context->setContextProperty(QStringLiteral("QtPreferencesHandler"), globalPreferencesHandler());
    context->setContextProperty(QStringLiteral("kdGlobalsHandler"), globalKDGlobalsHandler());
    context->setContextProperty(QStringLiteral("__kdGlobalsHandler"), globalKDGlobalsHandler());
}

}
