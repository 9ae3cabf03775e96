/*
 * Supplies the documents with fonts, sizes and platform values. Fonts for a named face come
 * through themeFont(), which builds each one once and keeps it in m_fonts; the dialog, pop-over
 * and compact fonts scale a design size first and then call one of the face methods. Node labels
 * and previews take their fonts from KDHelper instead. provideThemeFonts() hands some of these
 * methods to the painting code through ThemeFonts, so that both sides draw alike.
 */
#include "app/kdtheme.h"

#include "app/kdglobalshandler.h"
#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "platform/fontfamilycache.h"
#include "platform/themefonts.h"
#include "views/map/chrome/interfacestyletables.h"

#include <QGuiApplication>
#include <QStyleHints>

// Fonts and the layout and platform values of the theme singleton.

namespace {
const int kMinimumPixelSize = 6;
// Largest attachment the documents accept, in bytes.
const int kMaxAttachmentSize = 50 * 1024 * 1024;
}

KDTheme::KDTheme(QObject *parent)
    : QObject(parent)
{
}

QObject *kdThemeSingletonProvider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    // One instance per engine, owned by that engine.
    return new KDTheme();
}

// Cuts to whole pixels: at a scale of 1.25, 15 becomes 18, from 18.75.
int KDTheme::scaled(int size)
{
    return int(KDHelper::pixelScaleFactor() * size);
}

// Made once per face and size: the documents ask for a font for nearly every
// label they make.
QFont KDTheme::themeFont(const QString &family, const QString &styleName, int pixelSize) const
{
    // The key holds the size as requested, before the minimum is applied: sizes 4 and 6 make two
    // entries with the same pixel size. The style name has to be in it, since semiBoldFont() and
    // boldFont() share a family and differ only in style.
    const QString key = family + QLatin1Char('|') + styleName + QLatin1Char('|') + QString::number(pixelSize);
    const auto made = m_fonts.constFind(key);
    if (made != m_fonts.constEnd())
        return made.value();
    const QFont font = ThemeFonts::font(family, styleName, qMax(kMinimumPixelSize, pixelSize));
    m_fonts.insert(key, font);
    return font;
}

QFont KDTheme::thinFont(int pixelSize) const
{
    return lightFont(pixelSize);
}

QFont KDTheme::lightFont(int pixelSize) const
{
    return themeFont(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), pixelSize);
}

QFont KDTheme::ultraLightFont(int pixelSize) const
{
    return lightFont(pixelSize);
}

QFont KDTheme::baseFont(int pixelSize, bool capital) const
{
    // This is a copy of the cached font. Capitals are set on the copy because they are not part of
    // the key; set in the cache, they would show up in later calls that ask for none.
    QFont font = themeFont(QStringLiteral("Segoe UI"), QStringLiteral("Normal"), pixelSize);
    if (capital)
        font.setCapitalization(QFont::AllUppercase);
    return font;
}

QFont KDTheme::regularFont(int pixelSize) const
{
    QFont font = themeFont(QStringLiteral("Segoe UI Semilight"), QStringLiteral("Light"), pixelSize);
    // Set on the copy as well, so the cached entry keeps the weight ThemeFonts gave it.
    font.setWeight(QFont::Bold);
    return font;
}

QFont KDTheme::semiBoldFont(int pixelSize) const
{
    return themeFont(QStringLiteral("Segoe UI Semibold"), QString(), pixelSize);
}

QFont KDTheme::boldFont(int pixelSize) const
{
    return themeFont(QStringLiteral("Segoe UI Semibold"), QStringLiteral("Bold"), pixelSize);
}

QFont KDTheme::commentPreviewFont(int pixelSize) const
{
    // The notes family is asked for at every call and is part of the key, so a changed family gets
    // its own entry instead of an old font.
    return themeFont(KDHelper::notesFontFamily(), QString(), pixelSize);
}

// Only the header flag and the size select the font; level has no effect here.
QFont KDTheme::labelFontForNode(bool isSectionHeader, int level, int scaledFontSize) const
{
    Q_UNUSED(level)
    return isSectionHeader ? KDHelper::sectionHeaderFontWithSize(scaledFontSize)
                           : KDHelper::singleTaskFontWithSize(scaledFontSize);
}

QFont KDTheme::previewFontForNode(int scaledFontSize) const
{
    return KDHelper::notesFontWithSize(scaledFontSize);
}

void KDTheme::provideThemeFonts(const KDTheme *theme)
{
    ThemeFonts::Source source;
    source.labelFontForNode = [theme](bool isSectionHeader, int level, int pixelSize) {
        return theme->labelFontForNode(isSectionHeader, level, pixelSize);
    };
    source.previewFontForNode = [theme](int pixelSize) { return theme->previewFontForNode(pixelSize); };
    source.semiBoldFont = [theme](int pixelSize) { return theme->semiBoldFont(pixelSize); };
    source.regularFont = [theme](int pixelSize) { return theme->regularFont(pixelSize); };
    source.lightFont = [theme](int pixelSize) { return theme->lightFont(pixelSize); };
    ThemeFonts::setSource(source);
}

QFont KDTheme::compactHeaderFontForView() const
{
    return lightFont(scaled(15));
}

// The adjustment is added before scaling: at a scale of 2, an adjustment of 1 gives 24 pixels, not
// 23.
QFont KDTheme::compactSectionHeaderFontForList(int adjustSize) const
{
    return lightFont(scaled(11 + adjustSize));
}

QFont KDTheme::headerFontForPopOver() const
{
    return regularFont(scaled(13));
}

QFont KDTheme::headerFontForDialog() const
{
    return semiBoldFont(scaled(15));
}

QFont KDTheme::sectionHeaderFontForDialog() const
{
    return headerFontForDialog();
}

// Buttons, selection lists and labels in dialogs return this font too, so a change here reaches
// all of them.
QFont KDTheme::tabFontForDialog() const
{
    return lightFont(scaled(13));
}

QFont KDTheme::buttonFontForDialog() const
{
    return tabFontForDialog();
}

QFont KDTheme::selectionListFontForDialog() const
{
    return tabFontForDialog();
}

QFont KDTheme::labelFontForDialog() const
{
    return tabFontForDialog();
}

QFont KDTheme::singleLineLabelFontForDialog() const
{
    return lightFont(scaled(15));
}

QFont KDTheme::infoLabelFontForDialog() const
{
    return singleLineLabelFontForDialog();
}

QString KDTheme::wallpaperThumbnail(const QString &title) const
{
    return InterfaceStyleTables::wallpaperThumbnail(title);
}

QFont KDTheme::gridLabelFontForDialog() const
{
    return lightFont(scaled(10));
}

QFont KDTheme::chartLabelFontForDialog() const
{
    return gridLabelFontForDialog();
}

QString KDTheme::qmlBaseFont() const
{
    return QStringLiteral(".Helvetica Neue DeskInterface");
}

QString KDTheme::qmlLightFont() const
{
    return QStringLiteral("Helvetica Neue");
}

QString KDTheme::qmlSemiBoldFont() const
{
    return QStringLiteral("Helvetica Neue Medium");
}

QString KDTheme::drawnFontFamily(const QString &family) const
{
    return FontFamilyCache::drawnFamily(family);
}

int KDTheme::wideLayoutThreshold() const
{
    return scaled(460);
}

QString KDTheme::imageHidpiTag(double scaleFactor) const
{
    // A factor of 1.1 already takes the tag, and larger ones share it: 1.0 gives no suffix, 1.25
    // and 3 both give "@2x".
    return scaleFactor < 1.1 ? QString() : QStringLiteral("@2x");
}

int KDTheme::mouseDoubleClickInterval() const
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

QString KDTheme::systemLanguageString() const
{
    return KDGlobalsHandler::systemLanguageName();
}

QString KDTheme::getNextAccessibleCount()
{
    // Returns the value before counting up: "0" first, then "1". The count belongs to the
    // instance, so the theme of another engine hands out the same numbers again.
    return QString::number(m_accessibleCount++);
}

int KDTheme::maxAttachmentSizeAllowed() const
{
    return kMaxAttachmentSize;
}

void KDTheme::loadNativeStatusBarColorForContentView(bool topBarIsDarkOnLightBackground)
{
    kdDebug() << "loadNativeStatusBarColorForContentView " << int(topBarIsDarkOnLightBackground);
}

void KDTheme::loadNativeStatusBarColorForSettingsView()
{
    kdDebug() << "loadNativeStatusBarColorForSettingsView";
}

void KDTheme::loadNativeStatusBarColorForMyDayView()
{
    kdDebug() << "loadNativeStatusBarColorForMyDayView";
}
