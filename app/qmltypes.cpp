#include "app/qmltypes.h"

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
    qmlRegisterType<DataObject>("com.kandrovell.DataObject", 1, 0, "DataObject");
}

void publishContext(QQmlEngine *engine)
{
    engine->rootContext()->setContextProperty(QStringLiteral("kdPlatformOS"), PlatformOS::name());
}

}
