#include "data/values/productidentity.h"

#include "data/db/kddbhelper.h"

QString productLabel()
{
    const QString major = QString::fromLatin1(kApplicationVersion).section(QLatin1Char('.'), 0, 0);
    return QStringLiteral("Tollibar:Me ") + major;
}

QString productFullVersionString()
{
    return KDDBHelper::baseName() + QLatin1Char(' ') + QLatin1String(kApplicationVersion);
}

QString productAccentColor()
{
    return QStringLiteral("#3e84d4");
}
