#include "platform/themefonts.h"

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

QFont fromSource(const std::function<QFont(int)> &function, int pixelSize)
{
    return function ? function(pixelSize) : plainFont(pixelSize);
}

} // namespace

void ThemeFonts::setSource(const Source &installed)
{
    source() = installed;
}

QFont ThemeFonts::labelFontForNode(bool isSectionHeader, int level, int pixelSize)
{
    const auto &function = source().labelFontForNode;
    return function ? function(isSectionHeader, level, pixelSize) : plainFont(pixelSize);
}

QFont ThemeFonts::previewFontForNode(int pixelSize)
{
    return fromSource(source().previewFontForNode, pixelSize);
}

QFont ThemeFonts::semiBoldFont(int pixelSize)
{
    return fromSource(source().semiBoldFont, pixelSize);
}

QFont ThemeFonts::regularFont(int pixelSize)
{
    return fromSource(source().regularFont, pixelSize);
}

QFont ThemeFonts::lightFont(int pixelSize)
{
    return fromSource(source().lightFont, pixelSize);
}
