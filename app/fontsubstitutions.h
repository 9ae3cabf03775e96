#pragma once

#include <QString>
#include <QStringList>

// The documents name Windows faces; here they resolve to the metric-alike
// free fonts the program depends on (fonts-open-sans, fonts-liberation2).
namespace FontSubstitutions {

// Registers the substitutions; call once after the application object exists.
void install();

// "Segoe UI" when installed, else "Calibri", else "Arial" (exact names).
QString appFontFamilyFrom(const QStringList &installedFamilies);

// Chooses the interface family from the installed fonts and stores it as
// the program's interface font family.
void chooseAppFontFamily();

}
