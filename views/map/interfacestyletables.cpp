/*
 * Translates interface settings into what the interface needs: a number into a bar look, a map
 * style into settings keys, and a title into a wallpaper. The functions keep no state, and
 * unlisted input falls to a default. Look-up and title list read the same wallpaper table, so a
 * row added there appears in both.
 */
#include "views/map/interfacestyletables.h"

#include <QHash>

namespace {
// Plain pointers to literals let the table be constant data, with no strings to construct at
// program start; wallpaper() and wallpaperTitles() make the QStrings when called.
struct WallpaperRow
{
    const char *title;
    const char *address;
    // Handed on with the address; true for the four Classic pictures, false for the photos.
    bool repeats;
};

// Our own generated pictures; the titles are what the settings store.
const WallpaperRow kWallpapers[] = {
    {"Paper", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/white_paper_texture_background_seamless_pattern.jpg", true},
    {"Notepad", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/notebook_texture_pattern.jpg", true},
    {"Vintage Steelblue", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/vintage_steelblue_xs_pattern.jpeg", true},
    {"Dark Wood", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/wood2.jpg", true},
    {"London", "qrc:/wallpapers/QMLUI/Wallpapers/Photos/london01@2x.jpg", false},
    {"Cherry Trees", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/cherryblossom01@2x.jpg", false},
    {"Desert", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/desert01@2x.jpg", false},
    {"Desk 1", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/desk01@2x.jpg", false},
    {"Gold 1", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/gold01@2x.jpg", false},
    {"Gold 2", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/gold02@2x.jpg", false},
    {"Hong Kong", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/hongkong01@2x.jpg", false},
    {"Lavender", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/lavender01@2x.jpg", false},
    {"Manhattan", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/manhattan01@2x.jpg", false},
    {"Mountain", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/mountain01@2x.jpg", false},
    {"Office", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/office01@2x.jpg", false},
    {"Paris", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/paris01@2x.jpg", false},
    {"Raindrops 1", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/raindrops01@2x.jpg", false},
    {"Raindrops 2", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/raindrops02@2x.jpg", false},
    {"Sea 1", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/sea01@2x.jpg", false},
    {"Sea 2", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/sea02@2x.jpg", false},
    {"Seoul", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/seoul01@2x.jpg", false},
    {"Snow", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/snow01@2x.jpg", false},
    {"Day Sky 1", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/daysky001@2x.jpg", false},
    {"Day Sky 2", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/daysky002@2x.jpg", false},
    {"Day Sky 3", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/daysky003@2x.jpg", false},
    {"Night Sky 1", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/nightsky001@2x.jpg", false},
    {"Night Sky 2", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/nightsky002@2x.jpg", false},
    {"Night Sky 3", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/nightsky003@2x.jpg", false},
    {"Night Sky 4", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/nightsky004@2x.jpg", false},
};
}

// Values 1 to 5 fix both parts of the look and ignore the automatic arguments: 2 gives dark glass,
// 4 solid without dark. Any other value, 0 and negatives included, passes both automatic arguments
// through unchanged.
InterfaceStyleTables::BarLook InterfaceStyleTables::barLook(int value, bool automaticDark, int automaticBackground)
{
    switch (value) {
    case 1:
        return {false, Glass};
    case 2:
        return {true, Glass};
    case 3:
        return {false, Transparent};
    case 4:
        return {false, Solid};
    case 5:
        return {true, Solid};
    default:
        return {automaticDark, automaticBackground};
    }
}

InterfaceStyleTables::NodeStyleKeys InterfaceStyleTables::nodeStyleKeys(ViewStyle mapStyle)
{
    QString prefix;
    switch (mapStyle) {
    case ViewStyle::MindMap:
        prefix = QStringLiteral("lrDiagram");
        break;
    case ViewStyle::WBS:
        prefix = QStringLiteral("wbs");
        break;
    case ViewStyle::Kanban:
        prefix = QStringLiteral("kanban");
        break;
    default:
        // Written out in full because the third key does not follow the prefix pattern: taskView
        // as a prefix would give taskViewViewNodeColorMarkerStyle.
        return {QStringLiteral("taskViewNodeBorderStyle"), QStringLiteral("taskViewTextColorStyle"),
                QStringLiteral("taskViewNodeColorMarkerStyle")};
    }
    // Kanban gives kanbanNodeBorderStyle, kanbanTextColorStyle and kanbanViewNodeColorMarkerStyle;
    // only the last has View after the prefix.
    return {prefix + QStringLiteral("NodeBorderStyle"), prefix + QStringLiteral("TextColorStyle"),
            prefix + QStringLiteral("ViewNodeColorMarkerStyle")};
}

// Searches the table from the top for an exact, case-sensitive match. A title renamed in the table
// is therefore no longer found under the name a setting has stored, and the result is a default
// Wallpaper, as for any unknown title.
InterfaceStyleTables::Wallpaper InterfaceStyleTables::wallpaper(const QString &title)
{
    for (const WallpaperRow &row : kWallpapers) {
        if (title == QLatin1String(row.title))
            return {QLatin1String(row.address), row.repeats};
    }
    return {};
}

// Builds a new list on each call, in table order; every title in it is one that wallpaper() finds.
QStringList InterfaceStyleTables::wallpaperTitles()
{
    QStringList titles;
    for (const WallpaperRow &row : kWallpapers)
        titles << QLatin1String(row.title);
    return titles;
}
