#include "platform/fontfamilycache.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace {

QHash<QString, bool> &answers()
{
    static QHash<QString, bool> known;
    return known;
}

// Connected once per application object: a test may make a new one.
void followDatabaseChanges(QGuiApplication *application)
{
    static QGuiApplication *followed = nullptr;
    if (followed == application)
        return;
    followed = application;
    FontFamilyCache::clear();
    QObject::connect(application, &QGuiApplication::fontDatabaseChanged, application, &FontFamilyCache::clear);
}

}

bool FontFamilyCache::hasFamily(const QString &family)
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application)
        return QFontDatabase().hasFamily(family);
    followDatabaseChanges(application);
    auto found = answers().constFind(family);
    if (found != answers().constEnd())
        return found.value();
    const bool known = QFontDatabase().hasFamily(family);
    answers().insert(family, known);
    return known;
}

void FontFamilyCache::clear()
{
    answers().clear();
}
