#pragma once

#include "integration/mail/contentkind.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The main header fields of a mail message.
class MailHeader
{
public:
    // A date that did not read.
    static constexpr quint32 kNoDate = 0xffffffffu;

    MailHeader() = default;
    MailHeader(const MailHeader &) = default;
    MailHeader &operator=(const MailHeader &) = default;
    virtual ~MailHeader();

    // Without its angle brackets.
    virtual QString messageId() const { return m_messageId; }
    virtual QStringList to() const { return m_to; }
    virtual QStringList cc() const { return m_cc; }
    virtual QStringList bcc() const { return m_bcc; }
    virtual QString from() const { return m_from; }
    virtual QString subject() const { return m_subject; }
    // Seconds since 1970 of the date read as local time.
    virtual quint32 date() const { return m_date; }
    virtual int priority() const { return m_priority; }
    // Every field empty, the priority 3; the content kind stays.
    virtual void reset();

    ContentKind contentKind() const { return m_contentKind; }

protected:
    QString m_messageId;
    QStringList m_to;
    QStringList m_cc;
    QStringList m_bcc;
    QString m_from;
    QString m_subject;
    quint32 m_date = 0;
    int m_priority = 3;
    ContentKind m_contentKind = ContentKind::Text;
};
