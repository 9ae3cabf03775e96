#pragma once

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

// Fonts, fixed colours, the wide-layout width and the feature switches the
// documents read as the singleton KDTheme. The user's chosen theme colours
// are not here: the theme presets write them into the settings.
class KDTheme : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int uiFeatureRenderStyle READ uiFeatureRenderStyle NOTIFY uiFeatureRenderStyleChanged)

public:
    explicit KDTheme(QObject *parent = nullptr);

    // --- fonts; a pixel size below 6 becomes 6 ---
    Q_INVOKABLE QFont thinFont(int pixelSize) const;
    Q_INVOKABLE QFont lightFont(int pixelSize) const;
    Q_INVOKABLE QFont ultraLightFont(int pixelSize) const;
    Q_INVOKABLE QFont baseFont(int pixelSize, bool capital = false) const;
    Q_INVOKABLE QFont regularFont(int pixelSize) const;
    Q_INVOKABLE QFont semiBoldFont(int pixelSize) const;
    Q_INVOKABLE QFont boldFont(int pixelSize) const;
    Q_INVOKABLE QFont commentPreviewFont(int pixelSize) const;
    Q_INVOKABLE QFont labelFontForNode(bool isSectionHeader, int level, int scaledFontSize = -1) const;
    Q_INVOKABLE QFont previewFontForNode(int scaledFontSize) const;
    // Lets the painters below this layer (ThemeFonts) draw in the theme's
    // fonts; the theme must outlive their use.
    static void provideThemeFonts(const KDTheme *theme);
    Q_INVOKABLE QFont compactHeaderFontForView() const;
    Q_INVOKABLE QFont compactSectionHeaderFontForList(int adjustSize = 0) const;
    Q_INVOKABLE QFont headerFontForPopOver() const;
    Q_INVOKABLE QFont headerFontForDialog() const;
    Q_INVOKABLE QFont sectionHeaderFontForDialog() const;
    Q_INVOKABLE QFont tabFontForDialog() const;
    Q_INVOKABLE QFont buttonFontForDialog() const;
    Q_INVOKABLE QFont selectionListFontForDialog() const;
    Q_INVOKABLE QFont labelFontForDialog() const;
    Q_INVOKABLE QFont singleLineLabelFontForDialog() const;
    Q_INVOKABLE QFont infoLabelFontForDialog() const;
    Q_INVOKABLE QFont gridLabelFontForDialog() const;
    Q_INVOKABLE QFont chartLabelFontForDialog() const;
    Q_INVOKABLE QString qmlBaseFont() const;
    Q_INVOKABLE QString qmlLightFont() const;
    Q_INVOKABLE QString qmlSemiBoldFont() const;
    // The installed family a font of the family is drawn in, for a canvas,
    // which asks the font database at every font it is given.
    Q_INVOKABLE QString drawnFontFamily(const QString &family) const;
    // The thumbnail of a built-in wallpaper title, for the wallpaper grids.
    Q_INVOKABLE QString wallpaperThumbnail(const QString &title) const;

    // --- colours (kdtheme_colors.cpp) ---
    Q_INVOKABLE QColor uiShadeBackgroundForOverlayColor() const;
    Q_INVOKABLE QColor uiShadeBackgroundForInspectorOverlayColor() const;
    Q_INVOKABLE QColor uiLightTableBackgroundColor() const;
    Q_INVOKABLE QColor uiLightTableHeaderBackgroundColor() const;
    Q_INVOKABLE QColor uiDarkTableBackgroundColor() const;
    Q_INVOKABLE QColor uiDarkTableHeaderBackgroundColor() const;
    Q_INVOKABLE QColor uiDarkTableHeaderTextColor() const;
    Q_INVOKABLE QString uiFlagAsImportantBackgroundColor() const;
    Q_INVOKABLE QString uiFlagAsUrgentBackgroundColor() const;
    Q_INVOKABLE QString uiFlagAsSharedBackgroundColor() const;
    Q_INVOKABLE QColor uiSelectionColor() const;
    Q_INVOKABLE QColor uiSettingsBackgroundTopLevelColor(bool wideLayoutMode) const;
    Q_INVOKABLE QColor uiSettingsBackgroundSecondLevelColor(bool wideLayoutMode) const;
    Q_INVOKABLE QColor uiFloatingActionButtonColor() const;
    Q_INVOKABLE QColor uiFloatingActionButtonPressedColor() const;
    Q_INVOKABLE QColor uiFloatingActionButtonLightColor() const;
    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const;
    Q_INVOKABLE QColor backgroundColorForIndex(int code, bool enableAlpha = false) const;
    Q_INVOKABLE QColor barColorForIndex(int code, bool enableAlpha = false) const;
    Q_INVOKABLE QColor markerColorForIndex(int code, bool enableAlpha = false) const;
    Q_INVOKABLE bool lightTextOnDarkBackgroundForIndex(int code) const;
    Q_INVOKABLE QColor textColorForIndex(int code) const;

    // --- layout, platform and other values ---
    Q_INVOKABLE int wideLayoutThreshold() const;
    Q_INVOKABLE QString imageHidpiTag(double scaleFactor) const;
    Q_INVOKABLE int mouseDoubleClickInterval() const;
    int uiFeatureRenderStyle() const { return 0; }
    Q_INVOKABLE bool uiExternalLinksAllowed() const { return true; }
    Q_INVOKABLE bool uiFeatureMouseHoverSupported() const { return true; }
    Q_INVOKABLE bool runsOnTinyScreen() const { return false; }
    Q_INVOKABLE bool uiFeatureMobileDrag() const { return false; }
    Q_INVOKABLE bool uiFeatureTouchOptimized() const { return false; }
    Q_INVOKABLE QString systemLanguageString() const;
    Q_INVOKABLE QString activeLanguage() const { return QString(); }
    Q_INVOKABLE QString getNextAccessibleCount();
    Q_INVOKABLE int maxAttachmentSizeAllowed() const;
    // Native status bars do not exist on this platform.
    Q_INVOKABLE void loadNativeStatusBarColorForContentView(bool topBarIsDarkOnLightBackground);
    Q_INVOKABLE void loadNativeStatusBarColorForSettingsView();
    Q_INVOKABLE void loadNativeStatusBarColorForMyDayView();

signals:
    void uiFeatureRenderStyleChanged();
    void lightFontChanged();

private:
    QFont themeFont(const QString &family, const QString &styleName, int pixelSize) const;
    static int scaled(int size);

    // Each font made once: a list asks for a handful of fonts in every row.
    mutable QHash<QString, QFont> m_fonts;
    int m_accessibleCount = 0;
};

// Documents get their own instance per engine; the program's own code uses
// globalKDTheme() (app/startupglobals.h).
QObject *kdThemeSingletonProvider(QQmlEngine *engine, QJSEngine *scriptEngine);
