/*
 * Holds the fixed tables behind the interface style settings: which look a bar's number stands
 * for, under which setting names a map style keeps its node styles, and which picture belongs to a
 * wallpaper title. The lookups are pure functions of their arguments and the constant tables.
 * Unknown input is not an error: each lookup has a fallback, such as the automatic look, the task
 * view's names or a default Wallpaper.
 */
#include "views/map/chrome/interfacestyletables.h"

#include <QHash>

namespace {
// One wallpaper as plain string literals; they become QString objects only when a lookup returns
// them.
struct WallpaperRow
{
    // Compared exactly, including case. Changing a title would cut off settings that already store
    // the old one.
    const char *title;
    const char *address;
    // True for the small seamless patterns of the Classic folder, false for the photos.
    bool repeats;
    // Written out in full because it cannot be derived from the picture's address: Dark Wood keeps
    // its thumbnail beside the picture, while the others have theirs in a thumbs folder.
    const char *thumbnail;
};

// Our own generated pictures; the titles are what the settings store.
const WallpaperRow kWallpapers[] = {
    {"Paper", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/white_paper_texture_background_seamless_pattern.jpg", true,
     "qrc:/wallicons/QMLUI/Wallpapers/Classic/thumbs/paper01_thumb.png"},
    {"Notepad", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/notebook_texture_pattern.jpg", true,
     "qrc:/wallicons/QMLUI/Wallpapers/Classic/thumbs/notepad01_thumb.png"},
    {"Vintage Steelblue", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/vintage_steelblue_xs_pattern.jpeg", true,
     "qrc:/wallicons/QMLUI/Wallpapers/Classic/thumbs/vintagesteelblue01_thumb.jpg"},
    {"Dark Wood", "qrc:/wallpapers/QMLUI/Wallpapers/Classic/wood2.jpg", true,
     "qrc:/wallpapers/QMLUI/Wallpapers/Classic/wood2_xs.png"},
    {"London", "qrc:/wallpapers/QMLUI/Wallpapers/Photos/london01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos/thumbs/london01_thumb.jpg"},
    {"Cherry Trees", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/cherryblossom01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/cherryblossom01_thumb.jpg"},
    {"Desert", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/desert01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/desert01_thumb.jpg"},
    {"Desk 1", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/desk01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/desk01_thumb.jpg"},
    {"Gold 1", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/gold01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/gold01_thumb.jpg"},
    {"Gold 2", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/gold02@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/gold02_thumb.jpg"},
    {"Hong Kong", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/hongkong01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/hongkong01_thumb.jpg"},
    {"Lavender", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/lavender01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/lavender01_thumb.jpg"},
    {"Manhattan", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/manhattan01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/manhattan01_thumb.jpg"},
    {"Mountain", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/mountain01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/mountain01_thumb.jpg"},
    {"Office", "qrc:/wallpapers2015Q3/QMLUI/Wallpapers/Photos2015/office01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/office01_thumb.jpg"},
    {"Paris", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/paris01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/paris01_thumb.jpg"},
    {"Raindrops 1", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/raindrops01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/raindrops01_thumb.jpg"},
    {"Raindrops 2", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/raindrops02@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/raindrops02_thumb.jpg"},
    {"Sea 1", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/sea01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/sea01_thumb.jpg"},
    {"Sea 2", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/sea02@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/sea02_thumb.jpg"},
    {"Seoul", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/seoul01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/seoul01_thumb.jpg"},
    {"Snow", "qrc:/wallpapers2015Q4/QMLUI/Wallpapers/Photos2015/snow01@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2015/thumbs/snow01_thumb.jpg"},
    {"Day Sky 1", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/daysky001@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2017/thumbs/daysky001_thumb.jpg"},
    {"Day Sky 2", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/daysky002@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2017/thumbs/daysky002_thumb.jpg"},
    {"Day Sky 3", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/daysky003@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2017/thumbs/daysky003_thumb.jpg"},
    {"Night Sky 1", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/nightsky001@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2017/thumbs/nightsky001_thumb.jpg"},
    {"Night Sky 2", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/nightsky002@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2017/thumbs/nightsky002_thumb.jpg"},
    {"Night Sky 3", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/nightsky003@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2017/thumbs/nightsky003_thumb.jpg"},
    {"Night Sky 4", "qrc:/wallpapers2017q3/QMLUI/Wallpapers/Photos2017/nightsky004@2x.jpg", false,
     "qrc:/wallicons/QMLUI/Wallpapers/Photos2017/thumbs/nightsky004_thumb.jpg"},
};

// "None" has no row in the table, so its thumbnail is kept apart and served by wallpaperThumbnail
// alone.
const char kNoneThumbnail[] = "qrc:/wallicons/QMLUI/Wallpapers/Classic/thumbs/basicwhite01_thumb.png";
}

// Gives the dark flag and background for a bar's setting. For 1 to 5 the automatic arguments are
// ignored: 2 gives dark glass whatever they hold.
InterfaceStyleTables::BarLook InterfaceStyleTables::barLook(int value, bool automaticDark, int automaticBackground)
{
    switch (value) {
    case 1:
        return {false, Glass};
    case 2:
        return {true, Glass};
    // Transparent exists only with the dark flag off, unlike glass and solid, which come in both
    // forms.
    case 3:
        return {false, Transparent};
    case 4:
        return {false, Solid};
    case 5:
        return {true, Solid};
    // 0 and every number outside 1 to 5 mean automatic, so the caller's values pass through
    // unchanged.
    default:
        return {automaticDark, automaticBackground};
    }
}

// The three names are the keys for border, text colour and colour marker, so each map style keeps
// its own choices. They must stay stable, or styles stored under them would no longer be found.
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
    // Every other view style shares the task view's names. These are spelled out because the
    // pattern below does not fit them: the prefix "taskView" would give
    // "taskViewViewNodeColorMarkerStyle".
    default:
        return {QStringLiteral("taskViewNodeBorderStyle"), QStringLiteral("taskViewTextColorStyle"),
                QStringLiteral("taskViewNodeColorMarkerStyle")};
    }
    // The marker key has an extra "View" that the other two lack. For the mind map the names are
    // lrDiagramNodeBorderStyle, lrDiagramTextColorStyle and lrDiagramViewNodeColorMarkerStyle.
    return {prefix + QStringLiteral("NodeBorderStyle"), prefix + QStringLiteral("TextColorStyle"),
            prefix + QStringLiteral("ViewNodeColorMarkerStyle")};
}

InterfaceStyleTables::Wallpaper InterfaceStyleTables::wallpaper(const QString &title)
{
    // A linear search that stops at the first match, so titles have to be unique for each row to
    // be reachable.
    for (const WallpaperRow &row : kWallpapers) {
        if (title == QLatin1String(row.title))
            return {QLatin1String(row.address), row.repeats, QLatin1String(row.thumbnail)};
    }
    // Reached for "None", an empty title and any title without a row; the caller gets a default
    // Wallpaper rather than an error.
    return {};
}

QString InterfaceStyleTables::wallpaperThumbnail(const QString &title)
{
    // Must come before the table lookup, which has no row of that title.
    if (title == QLatin1String("None"))
        return QLatin1String(kNoneThumbnail);
    // An unknown title yields the thumbnail of the default Wallpaper.
    return wallpaper(title).thumbnail;
}

// Titles come in table order, from "Paper" to "Night Sky 4", so moving a row also moves its entry
// here. "None" is not among them, and a caller that offers it has to add it.
QStringList InterfaceStyleTables::wallpaperTitles()
{
    QStringList titles;
    for (const WallpaperRow &row : kWallpapers)
        titles << QLatin1String(row.title);
    return titles;
}
