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

// Dates and numbers in the interface language: the system's own locale
// where its language is that one (its country kept), else the language's.
void useLocaleOf(const QString &code, const QLocale &systemLocale)
{
    const QLocale interface = code.isEmpty() ? QLocale(QLocale::English) : QLocale(code);
    const QLocale::Language system =
        systemLocale.language() == QLocale::C ? QLocale::English : systemLocale.language();
    QLocale::setDefault(system == interface.language() ? systemLocale : interface);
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
    useLocaleOf(code, systemLocale);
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
