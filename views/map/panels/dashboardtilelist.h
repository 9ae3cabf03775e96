#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The order of the dashboard's tiles: the default list, adding at a place,
// removing and moving one place up or down with wrap-around (the first
// moved up becomes the last, the last moved down the first). Each change
// answers whether the list changed.
class DashboardTileList
{
public:
    struct InspectorBox
    {
        QString uid;
        const char *property;
    };

    static QStringList defaultTiles();
    // The tiles the dashboard inspector offers, each with its check property.
    static const QVector<InspectorBox> &inspectorBoxes();
    // The boxes the inspector ticks while no list is stored.
    static QStringList unstoredInspectorTicks();

    // Inserted at index when 0 <= index < size, appended otherwise.
    static bool add(QStringList &tiles, const QString &uid, int index);
    static bool remove(QStringList &tiles, const QString &uid);
    // A uid not on the list changes nothing.
    static bool moveUp(QStringList &tiles, const QString &uid);
    static bool moveDown(QStringList &tiles, const QString &uid);
};
