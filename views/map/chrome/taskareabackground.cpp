/*
 * Each setter switches the kind and writes its own fields alone, so values given for the other
 * kinds stay stored.
 */
#include "views/map/chrome/taskareabackground.h"

void TaskAreaBackground::setColour(const QColor &colour)
{
    m_kind = Colour;
    m_colour = colour;
}

void TaskAreaBackground::setGradient(const QColor &top, const QColor &bottom)
{
    m_kind = Gradient;
    m_gradientTop = top;
    m_gradientBottom = bottom;
}

void TaskAreaBackground::setImage(const QString &path, bool repeats)
{
    // With an empty path, the colour set last applies again.
    m_kind = path.isEmpty() ? Colour : Image;
    m_imagePath = path;
    m_imageRepeats = repeats;
}
