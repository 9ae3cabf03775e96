/*
 * Loads the picture, builds a fading mask, puts it on a flipped copy as transparency and paints
 * both onto a taller transparent canvas. The mask has the picture's size, as setAlphaChannel
 * requires.
 */
#include "platform/reflectedpixmap.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>

QPixmap createReflectedPixmap(const QString &path)
{
    const QImage image(path);
    if (image.isNull())
        return QPixmap();
    const int w = image.width();
    const int h = image.height();

    QImage mask(w, h, QImage::Format_ARGB32);
    QLinearGradient gradient(0, 0, 0, h);
    // The mask's brightness becomes the mirror's alpha: 0.8 at the top edge (204 of 255), falling
    // to 0 a quarter of the way down and staying there.
    gradient.setColorAt(0, QColor(QStringLiteral("#cccccc")));
    gradient.setColorAt(0.25, Qt::black);
    QPainter(&mask).fillRect(mask.rect(), gradient);

    QImage mirror = image.mirrored(false, true).convertToFormat(QImage::Format_ARGB32);
    mirror.setAlphaChannel(mask);

    QImage result(w, int(1.25 * h), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, image);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
    // Multiplies with the mask, so the mirror starts at about 0.8 * 0.24 = 0.19. For h = 100 the
    // canvas has 125 rows and the mirror fills rows 102 to 124.
    painter.setOpacity(0.24);
    painter.drawImage(QPoint(0, h + 2), mirror, QRect(0, 0, w, int(0.25 * h)), Qt::ThresholdDither);
    // The painter must let go of the image before it is converted.
    painter.end();
    return QPixmap::fromImage(result);
}
