#pragma once

#include "views/map/viewstyle.h"

#include <QString>
#include <QStringList>

// The tables behind the looks the settings choose: the bar styles, the
// node style keys of each view style and the built-in wallpapers.
class InterfaceStyleTables
{
public:
    InterfaceStyleTables() = delete;

    // Background kinds of a bar.
    enum BarBackground { Glass = 0, Solid = 1, Transparent = 2 };

    struct BarLook
    {
        bool dark = false;
        int backgroundKind = Glass;
    };
    // A bar setting's value: 1 to 5 name a look, every other value takes
    // the bar's automatic values.
    static BarLook barLook(int value, bool automaticDark, int automaticBackground);

    struct NodeStyleKeys
    {
        QString border;
        QString textColor;
        QString colorMarker;
    };
    // The settings of the node look of a view style; the panel, list,
    // Eisenhower and Gantt styles share the task view's.
    static NodeStyleKeys nodeStyleKeys(ViewStyle mapStyle);

    struct Wallpaper
    {
        QString address;
        bool repeats = false;
        QString thumbnail;
    };
    // The resource address of a wallpaper title the settings store; an
    // empty address for "None" and every unknown title.
    static Wallpaper wallpaper(const QString &title);
    // The small picture a wallpaper grid shows for a title, "None" (a plain
    // white card) included; empty for an unknown title.
    static QString wallpaperThumbnail(const QString &title);
    static QStringList wallpaperTitles();
};
