#pragma once

#include <QString>

// How the data layer hands a mail to the desktop's mail client without
// depending on the import and export layer, which installs the composer at
// start-up.
class MailComposer
{
public:
    virtual ~MailComposer() = default;
    // False when no mail client took it.
    virtual bool composeMail(const QString &subject, const QString &body) = 0;

    // Null until a composer is installed.
    static MailComposer *instance();
    // Takes ownership; nullptr removes the composer.
    static void setInstance(MailComposer *composer);
};
