#include "views/map/rowheight.h"

#include "data/values/kdhelper.h"

#include <QFont>

namespace {
bool isTouchPlatform(const QString &platform)
{
    return platform == QLatin1String("android") || platform == QLatin1String("ios");
}

double platformHeightAdjust(const QString &platform, double scale)
{
    if (platform == QLatin1String("windows"))
        return 5 * scale;
    return platform == QLatin1String("winrt") ? 4 * scale : 0;
}

int previewFontFactor(const QString &platform)
{
    if (platform == QLatin1String("winrt"))
        return 9;
    if (platform == QLatin1String("windows"))
        return 10;
    if (platform == QLatin1String("ios") || platform == QLatin1String("android"))
        return 12;
    return 11;
}
}

RowHeight::RowHeight(int previewLines, const QString &platform, double scale)
    : m_previewLines(previewLines)
{
    const bool touch = isTouchPlatform(platform);
    const double base = (previewLines < 0 ? (touch ? 42 : 38) : (touch ? 48 : 44)) * scale;
    m_titleHeight = base;
    m_adjust = platformHeightAdjust(platform, scale);
    // The document's font size is a whole number of pixels.
    const int fontSize = int(previewFontFactor(platform) * scale);
    const int pixelSize = KDHelper::notesFontWithSize(fontSize).pixelSize();
    m_noteHeight = pixelSize * 1.2 * previewLines + 8 * scale;
}

int RowHeight::of(bool hasNotePreview) const
{
    // Summed in the document's order, to the same last bit.
    double height = m_titleHeight;
    if (showsNotes() && hasNotePreview)
        height += m_noteHeight;
    return int(height + m_adjust);
}

CardHeight::CardHeight(double scale)
    : m_scale(scale)
{
}

int CardHeight::of(bool hasThumbnail) const
{
    // The title's block of two fixed lines with its margin, the info
    // strip, the pill band and the card's inner margin.
    const double card = 2 * 19 + 8 + 24 + 24 + 8;
    const double picture = 198;
    return int((card + (hasThumbnail ? picture : 0)) * m_scale);
}
