#pragma once

#include <QFont>

#include <functional>

// The theme's fonts for painters below the interface layer (the print
// layouts). Start-up, and tests that draw, fill it from the theme; until
// then each font is the application font at the asked pixel size.
class ThemeFonts
{
public:
    struct Source
    {
        std::function<QFont(bool isSectionHeader, int level, int pixelSize)> labelFontForNode;
        std::function<QFont(int pixelSize)> previewFontForNode;
        std::function<QFont(int pixelSize)> semiBoldFont;
        std::function<QFont(int pixelSize)> regularFont;
        std::function<QFont(int pixelSize)> lightFont;
    };

    ThemeFonts() = delete;

    static void setSource(const Source &source);

    static QFont labelFontForNode(bool isSectionHeader, int level, int pixelSize);
    static QFont previewFontForNode(int pixelSize);
    static QFont semiBoldFont(int pixelSize);
    static QFont regularFont(int pixelSize);
    static QFont lightFont(int pixelSize);
};
