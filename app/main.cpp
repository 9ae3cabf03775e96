#include "app/fontsubstitutions.h"
#include "app/kdglobalshandler.h"
#include "app/kdtheme.h"
#include "app/preferenceshandler.h"
#include "app/qmltypes.h"
#include "platform/keychainsecretstore.h"

#include <QApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QUrl>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("kandrovell"));
    QCoreApplication::setApplicationName(QStringLiteral("TollibarMe"));
    QCoreApplication::setApplicationVersion(QStringLiteral("4.9.54.0"));

    SecretStore::setInstance(createPlatformSecretStore());
    setGlobalActiveLanguage(activeLanguageForSetting(
        PreferencesHandler::settingValue(QStringLiteral("appLanguage"), 0).toInt(), QLocale::system()));
    FontSubstitutions::install();
    FontSubstitutions::chooseAppFontFamily();

    // The application-wide objects, in the order the rest of start-up expects.
    globalKDTheme();
    globalKDGlobalsHandler();
    globalPreferencesHandler();

    QmlTypes::registerAll();
    PreferencesHandler::applyDefaultThemeOnFirstStart();
    QQmlApplicationEngine engine;
    QmlTypes::publishContext(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/QMLUI/mainWindows.qml")));
    if (engine.rootObjects().isEmpty())
        return -1;
    return app.exec();
}
