/*
 * Extends the process-wide default SSL configuration with further authorities, from a given file
 * or one named by the environment.
 */
#include "platform/extracertificates.h"

#include "platform/standinbuild.h"

#include <QSslCertificate>
#include <QSslConfiguration>

bool ExtraCertificates::add(const QString &pemFile)
{
    const QList<QSslCertificate> certificates = QSslCertificate::fromPath(pemFile, QSsl::Pem);
    if (certificates.isEmpty())
        return false;
    // Works on a copy, so the change counts only once it is set back; connections already made
    // keep their old configuration.
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(configuration);
    return true;
}

void ExtraCertificates::addFromEnvironment()
{
    // The shipped program trusts no authority a variable names.
    if (!StandInBuild::isOn())
        return;
    const QString file = qEnvironmentVariable(environmentVariable());
    // The result is dropped: a file without certificates leaves the defaults as they were, without
    // a message.
    if (!file.isEmpty())
        add(file);
}
