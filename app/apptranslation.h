#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// The interface language, chosen once at start-up: our own texts from the
// compiled-in translations, the toolkit's own (dialog buttons, standard
// menus) from the system's Qt translations. A translation that does not
// load leaves its texts English.
namespace AppTranslation {

// The folder of the compiled-in translations.
QString resourceFolder();

// Installs the translators of appLanguage (0 follows systemLocale, 2 is
// German, 3 French, anything else English) into app, sets the active
// language and the default locale to it, and returns its code: "de", "fr"
// or empty.
QString install(QCoreApplication &app, int appLanguage, const QLocale &systemLocale,
                const QString &folder = resourceFolder());

}
