/*
 * Returns constant theme colours, as QColor or, for the flags, as hex strings, and maps colour
 * codes to a ten-entry palette. backgroundColorForIndex does the palette lookup and the bar and
 * marker functions pass through it, while the text colour is chosen from the code alone. Nothing
 * here keeps state, so the calls need no order.
 */
#include "app/kdtheme.h"

#include "app/kdglobalshandler.h"

// Fixed colours of tables, flags, selection and the colour codes of tasks
// and projects.

namespace {

// Index 0 is the colour for no code or an unknown one, 1 to 9 belong to the codes. isColorCode
// repeats the upper bound, so a new entry is reached only when that limit rises with it.
const char *const kPalette[] = {"#f0eff5", "#ffff9c", "#ff2b36", "#af7129", "#b2ff33",
                                "#56b1ff", "#ffa2f8", "#d37fff", "#999999", "#444444"};
const int kPaletteAlpha = 216;

bool isColorCode(int code)
{
    return code >= 1 && code <= 9;
}

}

QColor KDTheme::uiShadeBackgroundForOverlayColor() const
{
    return QColor(Qt::transparent);
}

QColor KDTheme::uiShadeBackgroundForInspectorOverlayColor() const
{
    return QColor(Qt::transparent);
}

QColor KDTheme::uiLightTableBackgroundColor() const
{
    return QColor(QStringLiteral("#f0eff5"));
}

QColor KDTheme::uiLightTableHeaderBackgroundColor() const
{
    return QColor(QStringLiteral("#fefeff"));
}

QColor KDTheme::uiDarkTableBackgroundColor() const
{
    return QColor(QStringLiteral("#252525"));
}

QColor KDTheme::uiDarkTableHeaderBackgroundColor() const
{
    return QColor(QStringLiteral("#393a39"));
}

QColor KDTheme::uiDarkTableHeaderTextColor() const
{
    return QColor(Qt::white);
}

QString KDTheme::uiFlagAsImportantBackgroundColor() const
{
    return QStringLiteral("#427afb");
}

QString KDTheme::uiFlagAsUrgentBackgroundColor() const
{
    return QStringLiteral("#b32f34");
}

QString KDTheme::uiFlagAsSharedBackgroundColor() const
{
    return QStringLiteral("#77ca4d");
}

QColor KDTheme::uiSelectionColor() const
{
    return QColor(QStringLiteral("#4d9adf"));
}

QColor KDTheme::uiSettingsBackgroundTopLevelColor(bool wideLayoutMode) const
{
    Q_UNUSED(wideLayoutMode)
    return QColor(QStringLiteral("#0068d8"));
}

// The wide layout gives the second level a lighter blue; in the narrow one it has the same #0068d8
// as the top level.
QColor KDTheme::uiSettingsBackgroundSecondLevelColor(bool wideLayoutMode) const
{
    return QColor(wideLayoutMode ? QStringLiteral("#4394fd") : QStringLiteral("#0068d8"));
}

QColor KDTheme::uiFloatingActionButtonColor() const
{
    return QColor(QStringLiteral("#427afb"));
}

QColor KDTheme::uiFloatingActionButtonPressedColor() const
{
    return QColor(QStringLiteral("#2f5fd0"));
}

QColor KDTheme::uiFloatingActionButtonLightColor() const
{
    return QColor(QStringLiteral("#8eb0fd"));
}

QColor KDTheme::addAlphaToColor(const QColor &color, int alpha) const
{
    return KDGlobalsHandler::colorWithAlpha(color, alpha);
}

QColor KDTheme::backgroundColorForIndex(int code, bool enableAlpha) const
{
    // A code outside 1 to 9 falls back to entry 0, which keeps the index inside the array: code 12
    // gives #f0eff5, code 3 gives #af7129.
    const QColor color{QLatin1String(kPalette[isColorCode(code) ? code : 0])};
    return enableAlpha ? KDGlobalsHandler::colorWithAlpha(color, kPaletteAlpha) : color;
}

QColor KDTheme::barColorForIndex(int code, bool enableAlpha) const
{
    return backgroundColorForIndex(code, enableAlpha);
}

QColor KDTheme::markerColorForIndex(int code, bool enableAlpha) const
{
    // Unlike the background, a marker without a code is fully transparent, whatever enableAlpha
    // says.
    return isColorCode(code) ? backgroundColorForIndex(code, enableAlpha) : QColor(Qt::transparent);
}

bool KDTheme::lightTextOnDarkBackgroundForIndex(int code) const
{
    return !(code == 0 || code == 1 || code == 3 || code == 4);
}

QColor KDTheme::textColorForIndex(int code) const
{
    return QColor(lightTextOnDarkBackgroundForIndex(code) ? QStringLiteral("#fbfbfb") : QStringLiteral("#040404"));
}
