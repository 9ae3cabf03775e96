/*
 * Remembers two answers per font family: whether it is installed and which family is drawn for it.
 * Both tables are static, shared by all callers, and emptied together when the font database
 * changes or another application object appears.
 */
#include "platform/fontfamilycache.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>

namespace {

QHash<QString, bool> &answers()
{
    static QHash<QString, bool> known;
    return known;
}

QHash<QString, QString> &drawnFamilies()
{
    static QHash<QString, QString> drawn;
    return drawn;
}

// Connected once per application object: a test may make a new one.
void followDatabaseChanges(QGuiApplication *application)
{
    static QGuiApplication *followed = nullptr;
    if (followed == application)
        return;
    followed = application;
    // Answers gathered under an earlier application object may not hold for this one.
    FontFamilyCache::clear();
    // With the application as context, the connection ends when that object is destroyed.
    QObject::connect(application, &QGuiApplication::fontDatabaseChanged, application, &FontFamilyCache::clear);
}

}

bool FontFamilyCache::hasFamily(const QString &family)
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    // Without a GUI application there is no change signal to follow, so nothing is cached.
    if (!application)
        return QFontDatabase().hasFamily(family);
    followDatabaseChanges(application);
    auto found = answers().constFind(family);
    if (found != answers().constEnd())
        return found.value();
    // A "no" is stored as well as a "yes", so missing families are looked up once too.
    const bool known = QFontDatabase().hasFamily(family);
    answers().insert(family, known);
    return known;
}

QString FontFamilyCache::drawnFamily(const QString &family)
{
    // This call also sets up the change connection that later empties drawnFamilies().
    if (hasFamily(family))
        return family;
    auto found = drawnFamilies().constFind(family);
    if (found != drawnFamilies().constEnd())
        return found.value();
    const QString drawn = QFontInfo(QFont(family)).family();
    drawnFamilies().insert(family, drawn);
    return drawn;
}

void FontFamilyCache::clear()
{
    answers().clear();
    drawnFamilies().clear();
}
