#pragma once

#include <QColor>
#include <QString>

// The task area's background as last given: a colour, a gradient or an
// image, and the title of the built-in wallpaper the image came from. A
// scene reset puts it back on the new documents.
class TaskAreaBackground
{
public:
    // The numbers are the background style of the task area's document.
    enum Kind { Colour = 0, Gradient = 1, Image = 2 };

    Kind kind() const { return m_kind; }
    const QColor &colour() const { return m_colour; }
    const QColor &gradientTop() const { return m_gradientTop; }
    const QColor &gradientBottom() const { return m_gradientBottom; }
    const QString &imagePath() const { return m_imagePath; }
    bool imageRepeats() const { return m_imageRepeats; }
    const QString &wallpaperName() const { return m_wallpaperName; }

    void setColour(const QColor &colour);
    void setGradient(const QColor &top, const QColor &bottom);
    // No path stands for the colour.
    void setImage(const QString &path, bool repeats);
    void setWallpaperName(const QString &name) { m_wallpaperName = name; }

private:
    Kind m_kind = Colour;
    QColor m_colour;
    QColor m_gradientTop;
    QColor m_gradientBottom;
    QString m_imagePath;
    bool m_imageRepeats = false;
    QString m_wallpaperName;
};
