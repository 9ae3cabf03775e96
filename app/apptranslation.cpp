#include "app/apptranslation.h"

#include "app/kdglobalshandler.h"
#include "app/startupglobals.h"
#include "data/db/kddebugstream.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

bool installFile(QCoreApplication &app, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(name, folder) && app.installTranslator(translator))
        return true;
    delete translator;
    return false;
}

}

namespace AppTranslation {

QString resourceFolder()
{
    return QStringLiteral(":/i18n/i18n/");
}

QString install(QCoreApplication &app, int appLanguage, const QLocale &systemLocale, const QString &folder)
{
    const QString code = activeLanguageForSetting(appLanguage, systemLocale);
    setGlobalActiveLanguage(code);
    if (code.isEmpty())
        return code;
    if (!installFile(app, QStringLiteral("kandrovell_") + code, folder))
        kdDebug() << "no translation for " << code;
    // Without the system's package the toolkit's texts stay English.
    if (!installFile(app, QStringLiteral("qtbase_") + code, QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        kdDebug() << "no toolkit translation for " << code;
    return code;
}

}
