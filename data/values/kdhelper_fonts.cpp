#include "data/values/kdhelper.h"
#include "platform/fontfamilycache.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <cmath>

// Interface scale factor and the fonts of task rows, section headers, notes
// and calendar cells. The scale and font settings are kept from their first
// read until whoever stores them asks for a fresh read.

namespace {

const int kDefaultPixelSize = 13;
const int kMinimumPixelSize = 6;

QString &appFontFamilyStorage()
{
    static QString family = KDHelper::defaultUIFontFamily();
    return family;
}

QSettings appSettings()
{
    return QSettings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
}

int settingsInt(const char *key, int defaultValue)
{
    bool ok = false;
    const int value = appSettings().value(QLatin1String(key), defaultValue).toInt(&ok);
    return ok ? value : defaultValue;
}

QString settingsText(const char *key, const QString &defaultValue)
{
    return appSettings().value(QLatin1String(key), defaultValue).toString();
}

// The factor the scale settings choose; 0 when the screen decides.
double manualScaleFactor()
{
    if (settingsInt("appUIScaleFactorSource", 0) != 1)
        return 0;
    switch (settingsInt("appUIScaleFactor", 0)) {
    case 0:
        return 1.0;
    case 1:
        return 1.5;
    case 2:
        return 2.0;
    case 3:
        return 3.0;
    case 4:
        return 4.0;
    default:
        return 0;
    }
}

// Read from the settings file on first use, not on every call: row layouts
// ask for the factor thousands of times a build.
struct KeptScaleSetting
{
    bool known = false;
    double factor = 0;
};

KeptScaleSetting &keptScaleSetting()
{
    static KeptScaleSetting kept;
    return kept;
}

// Every task row asks for its font: the settings file is read once, not
// once a row.
struct KeptFontSettings
{
    bool known = false;
    int styleSet = 0;
    QString sectionHeaderFontName;
    int sectionHeaderFlags = 1;
    int sectionHeaderFontSize = 13;
    QString notesFontName;
    int notesFontSize = 11;
};

KeptFontSettings &keptFontSettingsStorage()
{
    static KeptFontSettings kept;
    return kept;
}

const KeptFontSettings &keptFontSettings()
{
    KeptFontSettings &kept = keptFontSettingsStorage();
    if (!kept.known) {
        kept.styleSet = settingsInt("displayTaskStyleSet5", 0);
        kept.sectionHeaderFontName = settingsText("displayTaskSectionHeaderFontName2", QStringLiteral("Open Sans"));
        kept.sectionHeaderFlags = settingsInt("displayTaskSectionHeaderFlag2", 1);
        kept.sectionHeaderFontSize = settingsInt("displayTaskSectionHeaderFontSize2", 13);
        kept.notesFontName = settingsText("displayTaskNotesFontName2", QStringLiteral("Lucida Console"));
        kept.notesFontSize = settingsInt("displayTaskNotesFontSize2", 11);
        kept.known = true;
    }
    return kept;
}

int sizeOrDefault(int pixelSize, int defaultSize)
{
    return pixelSize == -1 ? defaultSize : pixelSize;
}

// A font of the family and style name as the font database holds it. A family
// the database does not know (the Windows faces "Segoe UI", "Segoe Script",
// "Lucida Console", resolved through the font substitutions registered at
// start-up) keeps its family and style name and gets the weight of the style,
// so that matching finds the nearest face.
QFont databaseFont(const QString &family, const QString &styleName, int weight, int pixelSize)
{
    QFont font;
    bool fromDatabase = false;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (FontFamilyCache::hasFamily(family)) {
            QFontDatabase database;
            const QStringList styles = database.styles(family);
            for (const QString &style : styles) {
                if (style.compare(styleName, Qt::CaseInsensitive) == 0) {
                    font = database.font(family, style, 12);
                    fromDatabase = true;
                    break;
                }
            }
        }
    }
    if (!fromDatabase) {
        font = QFont(family);
        font.setWeight(weight);
        if (weight != QFont::Normal)
            font.setStyleName(styleName);
    }
    font.setFamily(family);
    font.setPixelSize(qMax(kMinimumPixelSize, pixelSize));
    return font;
}

QString regularStyleName()
{
    return QStringLiteral("Regular");
}

}

void KDHelper::refreshPixelScaleFactor()
{
    keptScaleSetting().known = false;
}

void KDHelper::refreshFontSettings()
{
    keptFontSettingsStorage().known = false;
}

double KDHelper::scaleFactorForDpi(double logicalDpi)
{
    if (logicalDpi > 248)
        return 3.0;
    if (logicalDpi > 148)
        return 2.0;
    if (logicalDpi > 100)
        return 1.5;
    return 1.0;
}

double KDHelper::pixelScaleFactor()
{
    KeptScaleSetting &kept = keptScaleSetting();
    if (!kept.known) {
        kept.factor = manualScaleFactor();
        kept.known = true;
    }
    if (kept.factor > 0)
        return kept.factor;
    const QScreen *screen = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
            ? QGuiApplication::primaryScreen()
            : nullptr;
    if (!screen)
        return 1.0;
    return scaleFactorForDpi(screen->logicalDotsPerInch());
}

QFont KDHelper::appLightFontWithSize(int pixelSize)
{
    return databaseFont(defaultUIFontFamily(), lightFontStyleName(), QFont::Light,
                        sizeOrDefault(pixelSize, kDefaultPixelSize));
}

QFont KDHelper::regularFontWithSize(int pixelSize)
{
    return databaseFont(defaultUIFontFamily(), regularStyleName(), QFont::Normal,
                        sizeOrDefault(pixelSize, kDefaultPixelSize));
}

QFont KDHelper::scriptFontWithSize(int pixelSize)
{
    const int defaultSize = int(kDefaultPixelSize + 2 * pixelScaleFactor());
    return databaseFont(QStringLiteral("Segoe Script"), regularStyleName(), QFont::Normal,
                        sizeOrDefault(pixelSize, defaultSize));
}

QFont KDHelper::serifFontWithSize(int pixelSize)
{
    return databaseFont(QStringLiteral("Times New Roman"), regularStyleName(), QFont::Normal,
                        sizeOrDefault(pixelSize, kDefaultPixelSize));
}

QFont KDHelper::monospaceFontWithSize(int pixelSize)
{
    return databaseFont(QStringLiteral("Lucida Console"), regularStyleName(), QFont::Normal,
                        sizeOrDefault(pixelSize, kDefaultPixelSize));
}

QFont KDHelper::fallbackFontWithSize(int size)
{
    const int base = size < kMinimumPixelSize ? kDefaultPixelSize : size;
    return appLightFontWithSize(int(std::floor(base * pixelScaleFactor())));
}

QFont KDHelper::sectionHeaderFontWithSize(int size)
{
    const KeptFontSettings &settings = keptFontSettings();
    switch (settings.styleSet) {
    case 0:
        return appLightFontWithSize(14);
    case 1:
        return regularFontWithSize(14);
    case 2:
        return scriptFontWithSize(15);
    case 3:
        return monospaceFontWithSize(14);
    case 4: {
        QFont font(settings.sectionHeaderFontName);
        const int flags = settings.sectionHeaderFlags;
        font.setWeight((flags & 1) ? QFont::Bold : QFont::Normal);
        font.setItalic((flags & 2) != 0);
        int base = size;
        if (base == -1)
            base = qMax(kMinimumPixelSize, settings.sectionHeaderFontSize);
        // A pixel size must be positive; an explicit size is otherwise taken as asked.
        font.setPixelSize(qMax(1, int(std::floor(base * pixelScaleFactor()))));
        return font;
    }
    default:
        return fallbackFontWithSize(size <= 5 ? kDefaultPixelSize : size);
    }
}

QFont KDHelper::singleTaskFontWithSize(int size)
{
    switch (keptFontSettings().styleSet) {
    case 0:
        return appLightFontWithSize(size);
    case 1:
        return regularFontWithSize(size);
    case 2:
        return scriptFontWithSize(size);
    case 3:
        return monospaceFontWithSize(size);
    case 4:
        return serifFontWithSize(size);
    default: {
        QFont font(QStringLiteral("Open Sans Light"));
        font.setWeight(QFont::ExtraLight);
        // A pixel size must be positive: a size below 1 reads as the default 13.
        font.setPixelSize(size >= 1 ? size : kDefaultPixelSize);
        return font;
    }
    }
}

QString KDHelper::notesFontFamily()
{
    return keptFontSettings().notesFontName;
}

QFont KDHelper::notesFontWithSize(int size)
{
    QFont font(notesFontFamily());
    font.setWeight(QFont::Normal);
    const int pixelSize = size > 5
            ? size
            : qMax(kMinimumPixelSize, keptFontSettings().notesFontSize);
    font.setPixelSize(pixelSize);
    return font;
}

QFont KDHelper::fontForCalendarCell(bool small, int sizeClass, bool light)
{
    static const int lightSmall[3] = {11, 13, 15};
    static const int lightLarge[3] = {13, 15, 17};
    static const int regular[3] = {11, 12, 13};

    QFont font(light ? QStringLiteral("Open Sans Light") : QStringLiteral("Open Sans"));
    font.setWeight(light ? QFont::Normal : QFont::Bold);
    if (sizeClass < 0 || sizeClass > 2)
        return font;
    const int base = light ? (small ? lightSmall[sizeClass] : lightLarge[sizeClass]) : regular[sizeClass];
    font.setPixelSize(int(pixelScaleFactor() * base));
    return font;
}

QString KDHelper::appFontFamily()
{
    return appFontFamilyStorage();
}

void KDHelper::setAppFontFamily(const QString &family)
{
    appFontFamilyStorage() = family.isEmpty() ? defaultUIFontFamily() : family;
}

QString KDHelper::defaultUIFontFamily()
{
    return QStringLiteral("Segoe UI");
}

QString KDHelper::lightFontStyleName()
{
    return QStringLiteral("Light");
}
