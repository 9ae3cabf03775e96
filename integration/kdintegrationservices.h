#pragma once

#include "data/values/dropimporter.h"
#include "data/values/mailcomposer.h"

// What the data layer's drop and mail helpers use of this layer: the import
// helper for dropped addresses and the mail composer. Stateless.
class KDIntegrationServices : public DropImporter, public MailComposer
{
public:
    DropImport importDroppedText(const QString &text) const override;
    bool composeMail(const QString &subject, const QString &body) override;

    // Gives each seam of the data layer its own instance; call once at
    // start-up (tests call it as well).
    static void install();
};
