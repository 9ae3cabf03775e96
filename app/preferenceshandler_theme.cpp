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

void writeInt(const char *key, int value)
{
    PreferencesHandler::storeSetting(QLatin1String(key), value);
}

void writeText(const char *key, const char *value)
{
    PreferencesHandler::storeSetting(QLatin1String(key), QString::fromUtf8(value));
}

void writePreset(const ThemeFamily &family, const ThemeDensity &density)
{
    writeInt("displayLibraryUIWindowsStyleV5Selection", family.uiStyle);
    writeInt("itemInspectorUIStyle", family.uiStyle);
    writeInt("dateTimeSelectorUIStyle", family.uiStyle);
    writeInt("topBarUIStyle", family.uiStyle);
    writeInt("taskViewDefaultStyleForInbox", 0);
    writeInt("taskViewDefaultStyleForProjects", 0);
    writeInt("taskViewNodeStyle", density.nodeStyle);
    writeInt("taskViewNodeBorderStyle", family.borderStyle);
    writeInt("taskViewTextColorStyle", 1);
    writeInt("taskViewNodeColorMarkerStyle", family.markerStyle);
    writeInt("lrDiagramViewNodeStyle", density.nodeStyle);
    writeInt("lrDiagramNodeBorderStyle", family.borderStyle);
    writeInt("lrDiagramTextColorStyle", 1);
    writeInt("lrDiagramViewNodeColorMarkerStyle", family.markerStyle);
    writeInt("wbsViewNodeStyle", density.nodeStyle);
    writeInt("wbsNodeBorderStyle", family.borderStyle);
    writeInt("wbsTextColorStyle", 1);
    writeInt("wbsViewNodeColorMarkerStyle", family.markerStyle);
    writeText("displayUIBackgroundImageIntegrated5Selection", family.backgroundImage);
    writeText("displayUIBackgroundColorCode5Selection", family.backgroundColor);
}

// Names compare exactly, case included.
bool writePresetNamed(const QString &theme)
{
    for (const ThemeFamily &family : kFamilies) {
        for (const ThemeDensity &density : kDensities) {
            if (theme == QLatin1String(family.name) + QLatin1String(density.name)) {
                writePreset(family, density);
                return true;
            }
        }
    }
    return false;
}

// The kanban view has one look whatever preset is chosen.
void writeKanbanKeys()
{
    writeInt("kanbanViewNodeStyle", 2);
    writeInt("kanbanNodeBorderStyle", 0);
    writeInt("kanbanTextColorStyle", 1);
    writeInt("kanbanViewNodeColorMarkerStyle", 0);
}

}

void PreferencesHandler::applyTheme(const QString &theme, bool applyNow)
{
    kdDebug() << "applyTheme " << theme << " " << int(applyNow);
    writePresetNamed(theme);
    writeKanbanKeys();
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
