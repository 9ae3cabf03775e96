#include "app/preferenceshandler.h"

#include "data/db/kddebugstream.h"

// Theme presets: a colour family and a density, written as one whole
// appearance into the settings the views read.

namespace {

struct ThemeFamily
{
    const char *name;
    int uiStyle;       // 1 colour, 2 picture, 4 light, 5 dark
    int borderStyle;
    int markerStyle;
    const char *backgroundImage;
    const char *backgroundColor;
};

const ThemeFamily kFamilies[] = {
    {"Light", 4, 1, 1, "", "#ffffff"},
    {"Color", 1, 0, 0, "", "#427afb"},
    {"Image", 2, 2, 1, "Sea 1", "#427afb"},
    {"Dark", 5, 2, 1, "", "#000000"},
};

struct ThemeDensity
{
    const char *name;
    int nodeStyle;
};

// Expanded is 2: node style 1 is not a density.
const ThemeDensity kDensities[] = {{"Single", -1}, {"Compact", 0}, {"Expanded", 2}};

const int kDefaultThemeVersion = 5;

// A preset's values, stored with one write of the settings file: each
// write waits for the disk.
using Values = QVariantMap;

void writeInt(Values &values, const char *key, int value)
{
    values.insert(QLatin1String(key), value);
}

void writeText(Values &values, const char *key, const char *value)
{
    values.insert(QLatin1String(key), QString::fromUtf8(value));
}

// The keys of one view's node look: the task list, the diagram, the WBS.
struct ViewLookKeys
{
    const char *node;
    const char *border;
    const char *textColor;
    const char *marker;
};

const ViewLookKeys kViewLooks[] = {
    {"taskViewNodeStyle", "taskViewNodeBorderStyle", "taskViewTextColorStyle", "taskViewNodeColorMarkerStyle"},
    {"lrDiagramViewNodeStyle", "lrDiagramNodeBorderStyle", "lrDiagramTextColorStyle",
     "lrDiagramViewNodeColorMarkerStyle"},
    {"wbsViewNodeStyle", "wbsNodeBorderStyle", "wbsTextColorStyle", "wbsViewNodeColorMarkerStyle"},
};

void writePreset(Values &values, const ThemeFamily &family, const ThemeDensity &density)
{
    writeInt(values, "displayLibraryUIWindowsStyleV5Selection", family.uiStyle);
    writeInt(values, "itemInspectorUIStyle", family.uiStyle);
    writeInt(values, "dateTimeSelectorUIStyle", family.uiStyle);
    writeInt(values, "topBarUIStyle", family.uiStyle);
    writeInt(values, "taskViewDefaultStyleForInbox", 0);
    writeInt(values, "taskViewDefaultStyleForProjects", 0);
    for (const ViewLookKeys &view : kViewLooks) {
        writeInt(values, view.node, density.nodeStyle);
        writeInt(values, view.border, family.borderStyle);
        writeInt(values, view.textColor, 1);
        writeInt(values, view.marker, family.markerStyle);
    }
    writeText(values, "displayUIBackgroundImageIntegrated5Selection", family.backgroundImage);
    writeText(values, "displayUIBackgroundColorCode5Selection", family.backgroundColor);
}

// Names compare exactly, case included.
bool writePresetNamed(Values &values, const QString &theme)
{
    for (const ThemeFamily &family : kFamilies) {
        for (const ThemeDensity &density : kDensities) {
            if (theme == QLatin1String(family.name) + QLatin1String(density.name)) {
                writePreset(values, family, density);
                return true;
            }
        }
    }
    return false;
}

// The kanban view has one look whatever preset is chosen.
void writeKanbanKeys(Values &values)
{
    writeInt(values, "kanbanViewNodeStyle", 2);
    writeInt(values, "kanbanNodeBorderStyle", 0);
    writeInt(values, "kanbanTextColorStyle", 1);
    writeInt(values, "kanbanViewNodeColorMarkerStyle", 0);
}

}

void PreferencesHandler::applyTheme(const QString &theme, bool applyNow)
{
    kdDebug() << "applyTheme " << theme << " " << int(applyNow);
    Values values;
    writePresetNamed(values, theme);
    writeKanbanKeys(values);
    storeSettings(values);
    if (!applyNow)
        return;
    emit displaySettingsChanged();
    emit taskListSettingsChanged();
    emit inspectorSettingsChanged();
}

QString PreferencesHandler::defaultThemeForEdition() const
{
    return QStringLiteral("LightSingle");
}

bool PreferencesHandler::applyDefaultThemeOnFirstStart()
{
    const QString key = QStringLiteral("defaultThemeAppliedForVersion");
    if (containsSetting(key))
        return false;
    PreferencesHandler handler;
    handler.applyTheme(handler.defaultThemeForEdition(), true);
    storeSetting(key, kDefaultThemeVersion);
    return true;
}
