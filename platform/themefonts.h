#pragma once

#include <QFont>
#include <QString>

#include <functional>

// The interface's fonts for painters below the theme singleton (pop-ups,
// print layouts). Start-up, and tests that draw, install the theme as the
// source; until then the three faces are made here (the Windows families
// resolve through the substitutions made at start-up) and the node fonts
// are the application font at the asked pixel size.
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

    // A family the font database knows is looked up by style name; one it
    // does not know keeps its family and style name for the matcher.
    static QFont font(const QString &family, const QString &styleName, int pixelSize);

    static QFont labelFontForNode(bool isSectionHeader, int level, int pixelSize);
    static QFont previewFontForNode(int pixelSize);
    static QFont semiBoldFont(int pixelSize);
    static QFont regularFont(int pixelSize);
    static QFont lightFont(int pixelSize);
};
