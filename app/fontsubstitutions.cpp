#include "app/fontsubstitutions.h"

#include "data/values/kdhelper.h"

#include <QFont>
#include <QFontDatabase>

namespace FontSubstitutions {

void install()
{
    // Each Segoe UI face maps to the Open Sans face of the nearest weight;
    // the plain family follows as a fallback where the face is not
    // registered as a family of its own. Semilight (350) lies between Light
    // and Regular; Regular keeps small text readable.
    const QString openSans = QStringLiteral("Open Sans");
    QFont::insertSubstitutions(QStringLiteral("Segoe UI"), {openSans});
    QFont::insertSubstitutions(QStringLiteral("Segoe UI Light"), {QStringLiteral("Open Sans Light"), openSans});
    QFont::insertSubstitutions(QStringLiteral("Segoe UI Semilight"), {openSans});
    QFont::insertSubstitutions(QStringLiteral("Segoe UI Semibold"),
                               {QStringLiteral("Open Sans Semibold"), openSans});
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Calibri"), {QStringLiteral("Liberation Sans")});
    // The theme's Mac face, which the stand-alone pop-overs and My Day name.
    QFont::insertSubstitutions(QStringLiteral("Helvetica Neue"), {QStringLiteral("Liberation Sans")});
}

QString appFontFamilyFrom(const QStringList &installedFamilies)
{
    for (const char *family : {"Segoe UI", "Calibri"}) {
        if (installedFamilies.contains(QLatin1String(family), Qt::CaseSensitive))
            return QLatin1String(family);
    }
    return QStringLiteral("Arial");
}

void chooseAppFontFamily()
{
    KDHelper::setAppFontFamily(appFontFamilyFrom(QFontDatabase().families()));
}

}
