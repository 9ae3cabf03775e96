/*
 * Adapts the data layer's drop and mail seams to this layer, moving values between its types and a
 * helper made afresh for each call.
 */
#include "integration/kdintegrationservices.h"

#include "integration/kdimporthelper.h"
#include "integration/kdsendmessage.h"

DropImport KDIntegrationServices::importDroppedText(const QString &text) const
{
    // The helper parses the text; each answer is then read into the result.
    const KDImportHelper helper(text);
    DropImport result;
    result.name = helper.parsedSubject();
    result.text = helper.parsedBody();
    result.localFileExists = helper.localFileExists();
    result.localFilePath = helper.localFile();
    return result;
}

bool KDIntegrationServices::composeMail(const QString &subject, const QString &body)
{
    KDSendMessage message;
    message.setSubject(subject);
    message.setText(body);
    return message.submit();
}

void KDIntegrationServices::install()
{
    DropImporter::setInstance(new KDIntegrationServices);
    MailComposer::setInstance(new KDIntegrationServices);
}
