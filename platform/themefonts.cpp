#include "platform/themefonts.h"

#include "platform/fontfamilycache.h"

#include <QFontDatabase>

QFont ThemeFonts::font(const QString &family, const QString &styleName, int pixelSize)
{
    QFont font;
    if (FontFamilyCache::hasFamily(family)) {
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

QFont ThemeFonts::semiBoldFont(int pixelSize)
{
    return font(QStringLiteral("Segoe UI Semibold"), QString(), pixelSize);
}

QFont ThemeFonts::regularFont(int pixelSize)
{
    QFont regular = font(QStringLiteral("Segoe UI Semilight"), QStringLiteral("Light"), pixelSize);
    regular.setWeight(QFont::Bold);
    return regular;
}

QFont ThemeFonts::lightFont(int pixelSize)
{
    return font(QStringLiteral("Segoe UI Light"), QStringLiteral("Light"), pixelSize);
}
