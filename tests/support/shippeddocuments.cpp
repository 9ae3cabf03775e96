#include "tests/support/shippeddocuments.h"

#include <QDirIterator>
#include <QUrl>

namespace ShippedDocuments {

QStringList urls()
{
    QStringList found;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Modules the toolkit loaded put their documents here too.
        if (path.startsWith(QLatin1String(":/qt-project.org/")))
            continue;
        found << QStringLiteral("qrc") + path;
    }
    found.sort();
    return found;
}

QStringList outsideUrls()
{
    QStringList found;
    for (const char *folder : {"bench", "tools"}) {
        QDirIterator it(QStringLiteral(TOLLIBAR_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QUrl::fromLocalFile(it.next()).toString();
    }
    found.sort();
    return found;
}

}
