// Draws Tollibar's own wallpapers: four small tiling patterns and the
// pictures that stand for the photographs, each a gradient sky or ground
// with a few simple shapes in its own colours; and the thumbnails the
// interface style picker shows (small patterns under /wallpapers, square
// pictures under /wallicons), and the miniatures of the twelve built-in
// themes. Deterministic output.
//
// Build and run (from the project folder):
//   g++ -std=c++17 -fPIC tools/wallpapers/make_wallpapers.cpp -o /tmp/make_wallpapers \
//       $(pkg-config --cflags --libs Qt5Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make_wallpapers resources
// It writes resources/QMLUI/Wallpapers/... and resources/wallpapers.qrc.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>

namespace {
struct Picture
{
    const char *prefix;
    const char *file;
    QColor top;
    QColor bottom;
    QColor shapes;
    int kind; // 0 skyline, 1 hills, 2 dots, 3 waves, 4 stars, 5 soft blur
};

// A thumbnail of the style picker without a wallpaper of its own.
struct Thumbnail
{
    const char *file;
    Picture picture;
};

void drawPattern(QPainter &p, int size, int kind)
{
    QRandomGenerator rng(quint32(kind + 7));
    switch (kind) {
    case 0: // paper: fine grain on off-white
        p.fillRect(0, 0, size, size, QColor(0xf7, 0xf5, 0xef));
        for (int i = 0; i < size * 6; ++i) {
            const int g = 225 + int(rng.bounded(25));
            p.setPen(QColor(g, g, g - 6));
            p.drawPoint(int(rng.bounded(size)), int(rng.bounded(size)));
        }
        break;
    case 1: // notepad: ruled lines
        p.fillRect(0, 0, size, size, QColor(0xfd, 0xfc, 0xf6));
        p.setPen(QColor(0xb8, 0xcf, 0xe6));
        for (int y = 16; y < size; y += 16)
            p.drawLine(0, y, size, y);
        break;
    case 2: // steel blue with a diamond grid
        p.fillRect(0, 0, size, size, QColor(0x46, 0x6d, 0x8f));
        p.setPen(QColor(0x55, 0x7e, 0xa2));
        for (int i = -size; i < size; i += 16) {
            p.drawLine(i, 0, i + size, size);
            p.drawLine(i + size, 0, i, size);
        }
        break;
    case 4: // dark chocolate: a bar's squares with light edges
        p.fillRect(0, 0, size, size, QColor(0x3b, 0x24, 0x18));
        for (int y = 0; y < size; y += size / 4) {
            for (int x = 0; x < size; x += size / 4) {
                p.setPen(QColor(0x5a, 0x3a, 0x28));
                p.setBrush(QColor(0x45, 0x2b, 0x1d));
                p.drawRect(x + 2, y + 2, size / 4 - 5, size / 4 - 5);
            }
        }
        break;
    case 5: // plain white, the picture of no wallpaper
        p.fillRect(0, 0, size, size, Qt::white);
        break;
    default: // dark wood: vertical grain
        p.fillRect(0, 0, size, size, QColor(0x4a, 0x2f, 0x1d));
        for (int x = 0; x < size; ++x) {
            const int shade = int(rng.bounded(18));
            p.setPen(QColor(0x4a + shade, 0x2f + shade / 2, 0x1d));
            p.drawLine(x, 0, x, size);
        }
        break;
    }
}

void drawPicture(QPainter &p, const QSize &size, const Picture &pic, quint32 seed)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, pic.top);
    sky.setColorAt(1, pic.bottom);
    p.fillRect(QRect(QPoint(0, 0), size), sky);
    QRandomGenerator rng(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(pic.shapes);
    const int w = size.width();
    const int h = size.height();
    switch (pic.kind) {
    case 0:
        for (int x = 0; x < w;) {
            const int bw = 20 + int(rng.bounded(40));
            const int bh = h / 5 + int(rng.bounded(h / 2));
            p.drawRect(x, h - bh, bw - 4, bh);
            x += bw;
        }
        break;
    case 1: {
        QPainterPath hills(QPointF(0, h));
        for (int x = 0; x <= w; x += w / 6)
            hills.lineTo(x, h * 0.55 + rng.bounded(h / 4));
        hills.lineTo(w, h);
        hills.closeSubpath();
        p.drawPath(hills);
        break;
    }
    case 2:
        for (int i = 0; i < 40; ++i) {
            const int r = 4 + int(rng.bounded(18));
            p.setOpacity(0.3 + rng.bounded(0.5));
            p.drawEllipse(QPoint(int(rng.bounded(w)), int(rng.bounded(h))), r, r);
        }
        p.setOpacity(1);
        break;
    case 3:
        for (int band = 0; band < 4; ++band) {
            QPainterPath wave(QPointF(0, h));
            const double base = h * (0.55 + band * 0.1);
            for (int x = 0; x <= w; x += 8)
                wave.lineTo(x, base + 8 * std::sin((x + band * 37) / 30.0));
            wave.lineTo(w, h);
            wave.closeSubpath();
            p.setOpacity(0.35 + band * 0.15);
            p.drawPath(wave);
        }
        p.setOpacity(1);
        break;
    case 5:
        for (int i = 0; i < 6; ++i) {
            const QPointF centre(rng.bounded(w), rng.bounded(h));
            const qreal r = h / 4.0 + rng.bounded(h / 3);
            QRadialGradient glow(centre, r);
            QColor inner = pic.shapes;
            inner.setAlphaF(0.55);
            QColor outer = pic.shapes;
            outer.setAlphaF(0);
            glow.setColorAt(0, inner);
            glow.setColorAt(1, outer);
            p.setBrush(glow);
            p.drawEllipse(centre, r, r);
        }
        break;
    default:
        for (int i = 0; i < 120; ++i) {
            const int r = 1 + int(rng.bounded(2));
            p.drawEllipse(QPoint(int(rng.bounded(w)), int(rng.bounded(h * 3 / 4))), r, r);
        }
        break;
    }
}

bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    return image.save(path, path.endsWith(QLatin1String(".png")) ? "PNG" : "JPG", 82);
}

const int kThumbnailSize = 72;

// A pattern drawn square at the size, under the prefix.
bool savePattern(const QString &root, const QString &file, int size, int kind, const char *prefix,
                 QStringList &entries)
{
    QImage image(size, size, QImage::Format_RGB32);
    QPainter p(&image);
    drawPattern(p, size, kind);
    p.end();
    entries << QLatin1String(prefix) + QLatin1Char('|') + file;
    return save(image, root + QLatin1Char('/') + file);
}

// The picture drawn small and square under the style picker's prefix.
bool saveThumbnail(const QString &root, const QString &file, const Picture &pic, quint32 seed, QStringList &entries)
{
    QImage image(kThumbnailSize, kThumbnailSize, QImage::Format_RGB32);
    QPainter p(&image);
    drawPicture(p, image.size(), pic, seed);
    p.end();
    entries << QStringLiteral("wallicons|") + file;
    return save(image, root + QLatin1Char('/') + file);
}

// A built-in theme in miniature: the library pane at the left in the
// frame's look over the theme's background, and task rows as the theme's
// density draws them (single lines, compact rows, expanded cards).
void drawTheme(QPainter &p, int size, int family, int density, const Picture &sea)
{
    const QColor backgrounds[] = {{0xff, 0xff, 0xff}, {0x42, 0x7a, 0xfb}, {0x42, 0x7a, 0xfb}, {0x00, 0x00, 0x00}};
    if (family == 2)
        drawPicture(p, QSize(size, size), sea, 15);
    else
        p.fillRect(0, 0, size, size, backgrounds[family]);
    const bool dark = family >= 2;
    QColor pane = dark ? QColor(0x20, 0x20, 0x24) : QColor(0xf2, 0xf2, 0xf4);
    if (family == 1 || family == 2)
        pane.setAlpha(170); // glass
    p.setPen(Qt::NoPen);
    const qreal unit = size / 44.0;
    const QRectF paneRect(0, 0, 12 * unit, size);
    p.fillRect(paneRect, pane);
    p.setBrush(dark ? QColor(0x70, 0x70, 0x78) : QColor(0xa8, 0xa8, 0xb0));
    for (int i = 0; i < 6; ++i)
        p.drawRect(QRectF(2 * unit, (4 + 5 * i) * unit, 8 * unit, 2 * unit));

    const qreal rowHeights[] = {3, 6, 10};
    const qreal gaps[] = {1.5, 2, 2.5};
    const QColor node = dark ? QColor(0x3a, 0x3a, 0x40) : QColor(0xff, 0xff, 0xff);
    const QColor text = dark ? QColor(0xd8, 0xd8, 0xdc) : QColor(0x50, 0x50, 0x58);
    const QColor border = family == 0 ? QColor(0xc8, 0xc7, 0xcc) : node;
    qreal y = 4 * unit;
    const qreal left = 15 * unit;
    const qreal width = size - left - 3 * unit;
    const qreal rowHeight = rowHeights[density] * unit;
    while (y + rowHeight <= size - 2 * unit) {
        p.setPen(QPen(border, qMax<qreal>(1, unit / 2)));
        p.setBrush(node);
        p.drawRect(QRectF(left, y, width, rowHeight));
        p.setPen(Qt::NoPen);
        p.setBrush(text);
        const int lines = density == 2 ? 2 : 1;
        for (int line = 0; line < lines; ++line) {
            const qreal lineY = y + rowHeight * (line + 1) / (lines + 1) - unit / 2;
            p.drawRect(QRectF(left + 2 * unit, lineY, width * (line == 0 ? 0.6 : 0.4), unit));
        }
        y += rowHeight + gaps[density] * unit;
    }
}

// The folder of a picture's file, its name and the thumbnail's name.
QString thumbnailFile(const char *picture)
{
    const QString file = QLatin1String(picture);
    return QStringLiteral("QMLUI/Wallpapers/") + file.section(QLatin1Char('/'), 0, 0) + QStringLiteral("/thumbs/")
           + file.section(QLatin1Char('/'), 1) + QStringLiteral("_thumb.jpg");
}
}

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
    QStringList entries;

    const char *patterns[] = {"white_paper_texture_background_seamless_pattern.jpg", "notebook_texture_pattern.jpg",
                              "vintage_steelblue_xs_pattern.jpeg", "wood2.jpg"};
    for (int i = 0; i < 4; ++i) {
        if (!savePattern(root, QStringLiteral("QMLUI/Wallpapers/Classic/") + QLatin1String(patterns[i]), 128, i,
                         "wallpapers", entries))
            return 1;
    }
    const char *smallPatterns[] = {"white_paper_texture_background_seamless_pattern_xs.png",
                                   "notebook_texture_pattern_xs.png", "vintage_steelblue_xs.png", "wood2_xs.png"};
    for (int i = 0; i < 4; ++i) {
        if (!savePattern(root, QStringLiteral("QMLUI/Wallpapers/Classic/") + QLatin1String(smallPatterns[i]),
                         kThumbnailSize, i, "wallpapers", entries))
            return 1;
    }

    const Picture pictures[] = {
        {"wallpapers", "Photos/london01", {0x9e, 0xb3, 0xc8}, {0xdd, 0xe3, 0xe8}, {0x55, 0x5f, 0x6a}, 0},
        {"wallpapers2015Q4", "Photos2015/cherryblossom01", {0xfb, 0xe3, 0xec}, {0xf4, 0xc2, 0xd3}, {0xe8, 0x8f, 0xb0}, 2},
        {"wallpapers2015Q3", "Photos2015/desert01", {0xf6, 0xd9, 0x9b}, {0xd9, 0x95, 0x4f}, {0xb8, 0x6e, 0x35}, 1},
        {"wallpapers2015Q3", "Photos2015/desk01", {0xd8, 0xc3, 0xa5}, {0x9c, 0x7a, 0x57}, {0xee, 0xe6, 0xda}, 2},
        {"wallpapers2015Q3", "Photos2015/gold01", {0xf3, 0xdc, 0x8a}, {0xb8, 0x8a, 0x2e}, {0xff, 0xf1, 0xb8}, 2},
        {"wallpapers2015Q3", "Photos2015/gold02", {0xc9, 0x9a, 0x3a}, {0x6e, 0x4e, 0x15}, {0xf0, 0xcf, 0x70}, 3},
        {"wallpapers2015Q3", "Photos2015/hongkong01", {0x1d, 0x2a, 0x4a}, {0x5a, 0x4a, 0x7a}, {0x10, 0x14, 0x22}, 0},
        {"wallpapers2015Q3", "Photos2015/lavender01", {0xc9, 0xc2, 0xe8}, {0x8d, 0x7b, 0xc4}, {0x6a, 0x55, 0xa8}, 1},
        {"wallpapers2015Q3", "Photos2015/manhattan01", {0xf2, 0xb2, 0x7a}, {0x7a, 0x6a, 0x8e}, {0x2e, 0x2a, 0x3a}, 0},
        {"wallpapers2015Q3", "Photos2015/mountain01", {0x8e, 0xb8, 0xe0}, {0xe6, 0xee, 0xf5}, {0x5d, 0x6d, 0x80}, 1},
        {"wallpapers2015Q3", "Photos2015/office01", {0xee, 0xee, 0xea}, {0xc9, 0xc9, 0xc2}, {0xa0, 0xa4, 0xa8}, 0},
        {"wallpapers2015Q4", "Photos2015/paris01", {0xb7, 0xc9, 0xe2}, {0xf0, 0xd8, 0xc8}, {0x6e, 0x6a, 0x78}, 0},
        {"wallpapers2015Q4", "Photos2015/raindrops01", {0x6f, 0x8a, 0x9e}, {0x3b, 0x50, 0x62}, {0xc8, 0xd8, 0xe4}, 2},
        {"wallpapers2015Q4", "Photos2015/raindrops02", {0x3f, 0x5e, 0x5a}, {0x1c, 0x30, 0x2e}, {0xa8, 0xd0, 0xc8}, 2},
        {"wallpapers2015Q4", "Photos2015/sea01", {0x9c, 0xd3, 0xf0}, {0x1f, 0x6f, 0xa8}, {0x12, 0x4e, 0x80}, 3},
        {"wallpapers2015Q4", "Photos2015/sea02", {0xf5, 0xc8, 0x96}, {0x2a, 0x5a, 0x86}, {0x1a, 0x3e, 0x62}, 3},
        {"wallpapers2015Q4", "Photos2015/seoul01", {0x3a, 0x3f, 0x6a}, {0xc0, 0x7a, 0x7a}, {0x1e, 0x20, 0x30}, 0},
        {"wallpapers2015Q4", "Photos2015/snow01", {0xdd, 0xe8, 0xf2}, {0xff, 0xff, 0xff}, {0xc8, 0xd4, 0xe0}, 1},
        {"wallpapers2017q3", "Photos2017/daysky001", {0x4a, 0x90, 0xd9}, {0xbf, 0xdc, 0xf5}, {0xff, 0xff, 0xff}, 2},
        {"wallpapers2017q3", "Photos2017/daysky002", {0x6a, 0xa8, 0xe8}, {0xe2, 0xef, 0xfa}, {0xf8, 0xf8, 0xff}, 2},
        {"wallpapers2017q3", "Photos2017/daysky003", {0x2f, 0x7a, 0xc8}, {0xa8, 0xd0, 0xf0}, {0xee, 0xf4, 0xff}, 2},
        {"wallpapers2017q3", "Photos2017/nightsky001", {0x05, 0x08, 0x1c}, {0x1c, 0x24, 0x50}, {0xff, 0xff, 0xf0}, 4},
        {"wallpapers2017q3", "Photos2017/nightsky002", {0x0a, 0x05, 0x20}, {0x3a, 0x1e, 0x5a}, {0xf0, 0xf0, 0xff}, 4},
        {"wallpapers2017q3", "Photos2017/nightsky003", {0x00, 0x10, 0x18}, {0x10, 0x3a, 0x4a}, {0xe0, 0xff, 0xf0}, 4},
        {"wallpapers2017q3", "Photos2017/nightsky004", {0x10, 0x10, 0x10}, {0x2a, 0x2a, 0x40}, {0xff, 0xf0, 0xe0}, 4},
    };
    quint32 seed = 1;
    for (const Picture &pic : pictures) {
        QImage image(480, 300, QImage::Format_RGB32);
        QPainter p(&image);
        drawPicture(p, image.size(), pic, seed++);
        p.end();
        const QString file = QStringLiteral("QMLUI/Wallpapers/") + QLatin1String(pic.file) + QStringLiteral("@2x.jpg");
        if (!save(image, root + QLatin1Char('/') + file))
            return 1;
        entries << QLatin1String(pic.prefix) + QLatin1Char('|') + file;
    }

    if (!savePattern(root, QStringLiteral("QMLUI/Wallpapers/Classic/thumbs/darkchocolate01_thumb.png"), kThumbnailSize,
                     4, "wallicons", entries))
        return 1;
    // The classic wallpapers' thumbnails in the wallpaper grid: none, steel
    // blue, paper and notepad.
    const struct {
        const char *file;
        int kind;
    } classicThumbnails[] = {{"basicwhite01_thumb.png", 5}, {"vintagesteelblue01_thumb.jpg", 2},
                             {"paper01_thumb.png", 0}, {"notepad01_thumb.png", 1}};
    for (const auto &classic : classicThumbnails) {
        if (!savePattern(root, QStringLiteral("QMLUI/Wallpapers/Classic/thumbs/") + QLatin1String(classic.file),
                         kThumbnailSize, classic.kind, "wallicons", entries))
            return 1;
    }
    // The wallpapers' own thumbnails, in their colours and shapes.
    seed = 1;
    for (const Picture &pic : pictures) {
        if (!saveThumbnail(root, thumbnailFile(pic.file), pic, seed++, entries))
            return 1;
    }
    const Thumbnail thumbnails[] = {
        {"Photos/boat01", {"", "", {0xa8, 0xd4, 0xee}, {0x2a, 0x6a, 0x9a}, {0xf4, 0xf0, 0xe6}, 3}},
        {"Photos/forest01", {"", "", {0x9c, 0xc4, 0x8a}, {0x2c, 0x4a, 0x22}, {0x1c, 0x36, 0x18}, 1}},
        {"Photos/paisley01", {"", "", {0x7a, 0x2a, 0x4a}, {0x4a, 0x14, 0x30}, {0xe8, 0xa8, 0x4a}, 2}},
        {"Photos/rock01", {"", "", {0xb8, 0xb2, 0xa8}, {0x6a, 0x62, 0x58}, {0x4a, 0x44, 0x3c}, 1}},
        {"Photos/rock02", {"", "", {0x8a, 0x7a, 0x6a}, {0x3a, 0x30, 0x28}, {0xc8, 0xb8, 0xa0}, 2}},
        {"Photos/sphere01", {"", "", {0x1a, 0x2a, 0x4a}, {0x0a, 0x10, 0x20}, {0x6a, 0xb8, 0xf0}, 5}},
        {"Photos2015/desk02", {"", "", {0xe8, 0xe2, 0xd8}, {0xb0, 0xa0, 0x88}, {0x6a, 0x5a, 0x48}, 0}},
        {"c3/blur01", {"", "", {0x3a, 0x5a, 0x9a}, {0x9a, 0x5a, 0xa8}, {0xf0, 0xc0, 0xe8}, 5}},
        {"c3/blur02", {"", "", {0x2a, 0x8a, 0x7a}, {0x1a, 0x3a, 0x5a}, {0xa8, 0xf0, 0xd0}, 5}},
        {"c3/blur03", {"", "", {0xf0, 0xa0, 0x5a}, {0xc0, 0x3a, 0x5a}, {0xff, 0xe8, 0xa0}, 5}},
        {"c3/blur04", {"", "", {0x5a, 0x5a, 0x6a}, {0x1a, 0x1a, 0x2a}, {0xa0, 0xb0, 0xf0}, 5}},
        {"c3/blur05", {"", "", {0xd0, 0xe8, 0xf8}, {0x8a, 0xb0, 0xd8}, {0xff, 0xff, 0xff}, 5}},
    };
    seed = 100;
    for (const Thumbnail &thumbnail : thumbnails) {
        if (!saveThumbnail(root, thumbnailFile(thumbnail.file), thumbnail.picture, seed++, entries))
            return 1;
    }

    // The built-in themes, a colour family across and a density down.
    const char *families[] = {"light", "color", "image", "dark"};
    const char *densities[] = {"single", "compact", "expanded"};
    for (int density = 0; density < 3; ++density) {
        for (int family = 0; family < 4; ++family) {
            for (int scale = 1; scale <= 2; ++scale) {
                const int size = 44 * scale;
                QImage image(size, size, QImage::Format_RGB32);
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                drawTheme(p, size, family, density, pictures[14]);
                p.end();
                const QString file = QStringLiteral("QMLUI/Wallpapers/Themes2017/thumbs/") + QLatin1String(families[family])
                                     + QLatin1Char('_') + QLatin1String(densities[density]) + QStringLiteral("_thumb44px")
                                     + (scale == 2 ? QStringLiteral("@2x") : QString()) + QStringLiteral(".png");
                if (!save(image, root + QLatin1Char('/') + file))
                    return 1;
                entries << QStringLiteral("wallicons|") + file;
            }
        }
    }

    QFile qrc(root + QStringLiteral("/wallpapers.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<!-- Generated by tools/wallpapers/make_wallpapers.cpp; do not edit. -->\n"
        << "<RCC version=\"1.0\">\n";
    QString open;
    for (const QString &entry : entries) {
        const QString prefix = entry.section(QLatin1Char('|'), 0, 0);
        if (prefix != open) {
            if (!open.isEmpty())
                out << "  </qresource>\n";
            out << "  <qresource prefix=\"/" << prefix << "\">\n";
            open = prefix;
        }
        out << "    <file>" << entry.section(QLatin1Char('|'), 1) << "</file>\n";
    }
    out << "  </qresource>\n</RCC>\n";
    return 0;
}
