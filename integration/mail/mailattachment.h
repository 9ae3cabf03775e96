#pragma once

#include <QString>
#include <QtGlobal>

// An attachment found in a message: its name and where its part starts.
struct MailAttachment
{
    QString fileName;
    qint64 position = 0;

    bool operator==(const MailAttachment &other) const
    {
        return fileName == other.fileName && position == other.position;
    }
};
