#pragma once

#include <QFont>
#include <QString>

// The interface's three faces at a pixel size, for code below the theme
// singleton (pop-ups, print layouts). The Windows families resolve through
// the substitutions made at start-up.
class ThemeFonts
{
public:
    ThemeFonts() = delete;

    // A family the font database knows is looked up by style name; one it
    // does not know keeps its family and style name for the matcher.
    static QFont font(const QString &family, const QString &styleName, int pixelSize);

    static QFont semiBoldFont(int pixelSize);
    static QFont regularFont(int pixelSize);
    static QFont lightFont(int pixelSize);
};
