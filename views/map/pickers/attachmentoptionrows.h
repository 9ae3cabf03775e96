#pragma once

#include <QString>
#include <QVector>

// The rows of the option picker of one attachment, by its kind and link:
// view, save, a thumbnail row where the attachment can give a picture, a
// separator (action "-") and delete. Labels are source texts of the scene
// controller's translation context; translated says whether to translate.
class AttachmentOptionRows
{
public:
    struct Row
    {
        const char *label;
        QString action;
        bool translated;
    };

    static QVector<Row> rows(const QString &kind, const QString &link);
    // A file whose name ends in .jpg, .jpeg or .png, in any case.
    static bool isPictureLink(const QString &link);
};
