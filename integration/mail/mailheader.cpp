/*
 * Puts the fields back to their constructed values; the date becomes 0, not kNoDate.
 */
#include "integration/mail/mailheader.h"

MailHeader::~MailHeader() = default;

void MailHeader::reset()
{
    m_messageId.clear();
    m_to.clear();
    m_cc.clear();
    m_bcc.clear();
    m_from.clear();
    m_subject.clear();
    m_date = 0;
    m_priority = 3;
}
