/*
 * Builds the option rows in display order, with at most one thumbnail row, which depends on the
 * kind and, for files, on the ending of the link.
 */
#include "views/map/pickers/attachmentoptionrows.h"

#include <QtGlobal>

QVector<AttachmentOptionRows::Row> AttachmentOptionRows::rows(const QString &kind, const QString &link)
{
    // QT_TRANSLATE_NOOP only marks the text for extraction; the label stays the source text, and
    // translating it is left to the reader of the row.
    QVector<Row> made{{QT_TRANSLATE_NOOP("AIActionMapWidget", "View"), QStringLiteral("VIEW"), true},
                      {QT_TRANSLATE_NOOP("AIActionMapWidget", "Save Attachment"), QStringLiteral("SAVE"), true}};
    const QString thumbnail = QStringLiteral("THUMBNAIL");
    if (kind == QLatin1String("URL"))
        made.append({QT_TRANSLATE_NOOP("AIActionMapWidget", "Set as Thumbnail (WWW)"), thumbnail, true});
    else if (kind == QLatin1String("PictureMemo"))
        made.append({QT_TRANSLATE_NOOP("AIActionMapWidget", "Set as Thumbnail (PIC)"), thumbnail, true});
    else if (kind == QLatin1String("FILE") && isPictureLink(link))
        made.append({QT_TRANSLATE_NOOP("AIActionMapWidget", "Set as Thumbnail (FILE)"), thumbnail, true});
    made.append({"", QStringLiteral("-"), false});
    made.append({"Delete Attachment", QStringLiteral("DELETE"), false});
    return made;
}

bool AttachmentOptionRows::isPictureLink(const QString &link)
{
    const QString upper = link.toUpper();
    // Only the very end counts: "Photo.JpG" passes, "photo.png?size=2" doesn't.
    return upper.endsWith(QLatin1String(".JPG")) || upper.endsWith(QLatin1String(".JPEG"))
           || upper.endsWith(QLatin1String(".PNG"));
}
