/*
 * Works out row heights from the platform name, the scale and the preview setting, so that a band
 * can plan rows before their items exist. The constructor does the font and platform work once;
 * the two height methods then only add up stored numbers. Fractions are carried as doubles and cut
 * to whole pixels at set points, so moving a cast can change a height by a pixel.
 */
#include "views/map/band/rowheight.h"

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

// The diagram node's preview font is scaled on one platform only.
int diagramPreviewFontSize(const QString &platform, double scale)
{
    if (platform == QLatin1String("windows"))
        return int(scale * 10);
    if (platform == QLatin1String("winrt"))
        return 9;
    return isTouchPlatform(platform) ? 12 : 11;
}
}

RowHeight::RowHeight(int previewLines, const QString &platform, double scale)
    : m_previewLines(previewLines)
    , m_scale(scale)
{
    const bool touch = isTouchPlatform(platform);
    // A negative previewLines takes the lower title line: at scale 1 a touch platform gets 42
    // instead of 48, the others 38 instead of 44.
    const double base = (previewLines < 0 ? (touch ? 42 : 38) : (touch ? 48 : 44)) * scale;
    m_titleHeight = base;
    m_adjust = platformHeightAdjust(platform, scale);
    // The document's font size is a whole number of pixels.
    const int fontSize = int(previewFontFactor(platform) * scale);
    const int pixelSize = KDHelper::notesFontWithSize(fontSize).pixelSize();
    // Meaningful only for previewLines above 0, the one case in which showsNotes lets it be added.
    m_noteHeight = pixelSize * 1.2 * previewLines + 8 * scale;
    m_diagramNotePixels = KDHelper::notesFontWithSize(diagramPreviewFontSize(platform, scale)).pixelSize();
}

int RowHeight::of(bool hasNotePreview) const
{
    // Summed in the document's order, to the same last bit.
    double height = m_titleHeight;
    if (showsNotes() && hasNotePreview)
        height += m_noteHeight;
    // On windows at scale 1 with previewLines -1 this is int(38 + 5) = 43.
    return int(height + m_adjust);
}

int RowHeight::ofDiagramNode(bool task) const
{
    const double s = m_scale;
    // The title and the pill are whole-pixel properties of the document.
    const int title = int(28 * s);
    const double pills = int(14 * s) + 6 * s;
    if (m_previewLines < 0)
        return title;
    // At scale 1 a task comes to 28 + 14 + 6 = 48 here, another node to 28 + 23 = 51.
    if (m_previewLines == 0)
        return int(title + (task ? pills : 23 * s));
    const double note = m_diagramNotePixels * 1.2 * m_previewLines;
    return int(title + (task ? pills : 0) + 1 + note + (task ? 39 * s : 23 * s));
}
