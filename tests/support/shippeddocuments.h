#pragma once

#include <QMap>
#include <QStringList>

// The documents compiled into the program, read from the resource tree at
// run time, so a document added to a resource file is covered without a
// list to keep.
namespace ShippedDocuments {
// Every ".qml" file of the program's resources as a "qrc:" address, sorted;
// the toolkit's own resources are left out.
QStringList urls();
// The documents run from the source tree instead of the resources (the
// benchmarks' and tools' own, as the start-up benchmark's floor window) as
// "file:" addresses, sorted.
QStringList outsideUrls();
// The ".qml" files that the program's bundles (QMLUI/*.qrc in the source
// tree) name, as the "qrc:" addresses they are served under, sorted.
QStringList bundledUrls();
// The same documents as their source files in the source tree, keyed by
// the "qrc:" address each is served under.
QMap<QString, QString> bundledSources();
}
