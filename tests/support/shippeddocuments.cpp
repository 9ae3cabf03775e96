#include "tests/support/shippeddocuments.h"

#include <QDirIterator>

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

}
