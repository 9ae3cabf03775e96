#pragma once

// Task lists to print, printers that write PDF files of a chosen page size,
// and what poppler's tools read back from those files.

#include "tests/data/actionmodelfixture.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

namespace PrintFixture {

// A 300 dpi PDF printer without margins, so page pixels are paint pixels.
inline std::unique_ptr<QPrinter> pdfPrinter(const QString &path, qreal widthInch = 8.0, qreal heightInch = 10.0)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setResolution(300);
    printer->setPageLayout(QPageLayout(QPageSize(QSizeF(widthInch, heightInch), QPageSize::Inch),
                                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return printer;
}

inline QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// -1 when the file is no PDF.
inline int pageCount(const QString &path)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {path}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

inline QString text(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// Every page at 300 dpi, in order.
inline QList<QImage> pages(const QString &path, const QString &folder)
{
    const QString prefix = QDir(folder).filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"), path, prefix});
    QList<QImage> images;
    QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("page*.png")}, QDir::Files, QDir::Name))
        images << QImage(dir.filePath(name)).convertToFormat(QImage::Format_RGB32);
    return images;
}

// Close to the colour: the renderers smooth edges.
inline bool near(const QColor &seen, const QColor &wanted, int tolerance = 40)
{
    return qAbs(seen.red() - wanted.red()) <= tolerance && qAbs(seen.green() - wanted.green()) <= tolerance
           && qAbs(seen.blue() - wanted.blue()) <= tolerance;
}

inline int countNear(const QImage &image, const QRect &area, const QColor &color, int tolerance = 30)
{
    int found = 0;
    for (int y = qMax(0, area.top()); y <= qMin(image.height() - 1, area.bottom()); ++y)
        for (int x = qMax(0, area.left()); x <= qMin(image.width() - 1, area.right()); ++x)
            found += near(image.pixelColor(x, y), color, tolerance) ? 1 : 0;
    return found;
}

// Anything darker than the paper in the area.
inline bool inked(const QImage &image, const QRect &area)
{
    for (int y = qMax(0, area.top()); y <= qMin(image.height() - 1, area.bottom()); ++y)
        for (int x = qMax(0, area.left()); x <= qMin(image.width() - 1, area.right()); ++x)
            if (qGray(image.pixel(x, y)) < 235)
                return true;
    return false;
}

} // namespace PrintFixture
