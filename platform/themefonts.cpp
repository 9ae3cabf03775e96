/*
 * Hands out fonts through the functions of an installed source or through fallbacks made here. The
 * fallback faces go through font(), which asks the font database for a family it knows and leaves
 * the rest to Qt's matcher. Fonts made here get a pixel size of at least 1, since Qt ignores zero
 * and negative sizes.
 */
#include "platform/themefonts.h"

#include "platform/fontfamilycache.h"

#include <QFontDatabase>

namespace {

ThemeFonts::Source &source()
{
    static ThemeFonts::Source installed;
    return installed;
}

QFont plainFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

QFont semiBoldFace(int pixelSize)
{
    return ThemeFonts::font(QStringLiteral("Segoe UI Semibold"), QString(), pixelSize);
}

QFont regularFace(int pixelSize)
{
    QFont regular = ThemeFonts::font(QStringLiteral("Segoe UI Semilight"), QStringLiteral("Light"), pixelSize);
    // Set after the lookup, so the semilight family is asked for in bold.
    regular.setWeight(QFont::Bold);
    return regular;
}

QFont lightFace(int pixelSize)
{
    return ThemeFonts::font(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), pixelSize);
}

// Each function is checked on its own, so a source may fill some members and leave the others to
// the fallbacks.
QFont fromSource(const std::function<QFont(int)> &function, QFont (*fallback)(int), int pixelSize)
{
    return function ? function(pixelSize) : fallback(pixelSize);
}

} // namespace

// Replaces the whole source; a default-constructed Source brings the fallbacks back.
void ThemeFonts::setSource(const Source &installed)
{
    source() = installed;
}

QFont ThemeFonts::font(const QString &family, const QString &styleName, int pixelSize)
{
    QFont font;
    if (FontFamilyCache::hasFamily(family)) {
        // The 11 points only fill the lookup's size argument; setPixelSize() below replaces them.
        font = QFontDatabase().font(family, styleName, 11);
        font.setFamily(family);
    } else {
        font = QFont(family);
        if (!styleName.isEmpty())
            font.setStyleName(styleName);
    }
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

QFont ThemeFonts::labelFontForNode(bool isSectionHeader, int level, int pixelSize)
{
    const auto &function = source().labelFontForNode;
    return function ? function(isSectionHeader, level, pixelSize) : plainFont(pixelSize);
}

QFont ThemeFonts::previewFontForNode(int pixelSize)
{
    return fromSource(source().previewFontForNode, plainFont, pixelSize);
}

QFont ThemeFonts::semiBoldFont(int pixelSize)
{
    return fromSource(source().semiBoldFont, semiBoldFace, pixelSize);
}

QFont ThemeFonts::regularFont(int pixelSize)
{
    return fromSource(source().regularFont, regularFace, pixelSize);
}

QFont ThemeFonts::lightFont(int pixelSize)
{
    return fromSource(source().lightFont, lightFace, pixelSize);
}
