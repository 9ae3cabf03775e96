#include "app/qmltypes.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("kandrovell"));
    QCoreApplication::setApplicationName(QStringLiteral("TollibarMe"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.9.54.0"));

    QmlTypes::registerAll();
    QQmlApplicationEngine engine;
    QmlTypes::publishContext(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/QMLUI/mainWindows.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
