/*
 * Groups plain values that start with the flags false, the count at 0 and a part header as the
 * next thing to read; nothing here resets them, so a new pass needs a fresh object.
 */
#pragma once

#include "integration/mail/mailattachment.h"

#include <QByteArray>
#include <QVector>

// The working values of one pass over a message's body.
struct MailBodyState
{
    enum class Reading
    {
        PartHeader,
        Body,
    };

    QByteArray boundary;
    QByteArray closeDelimiter;
    QByteArray terminator;
    QByteArray charset;
    QByteArray encoding;
    QByteArray bytes;
    QVector<QByteArray> boundaries;
    qint64 partPosition = 0;
    int unnamedAttachments = 0;
    bool attachment = false;
    bool plainTaken = false;
    bool htmlTaken = false;
    bool hasPending = false;
    MailAttachment pending;
    Reading reading = Reading::PartHeader;
};
