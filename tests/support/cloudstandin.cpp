#include "tests/support/cloudstandin.h"

#include "platform/extracertificates.h"
#include "platform/secretstore.h"
#include "tests/support/testcertificates.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSettings>

const QString CloudStandIn::kToken = QStringLiteral("t0k3n_Test.-~");
const QString CloudStandIn::kAccessUID = QStringLiteral("2024-03-01 09:00:00 123 +0000/DESKTOP/test host");

CloudStandIn::CloudStandIn()
    : CloudStandIn(Options())
{
}

CloudStandIn::CloudStandIn(const Options &options)
{
    start(options);
}

CloudStandIn::~CloudStandIn()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // A stand-in kept for a whole program may outlive the application, and
    // with it the sockets its control path needs: then it is only killed.
    if (QCoreApplication::instance())
        m_control.quit();
    if (!QCoreApplication::instance() || !m_process.waitForFinished(kWaitMs)) {
        m_process.kill();
        m_process.waitForFinished(kWaitMs);
    }
}

void CloudStandIn::start(const Options &options)
{
    const TestCertificates &certificates = TestCertificates::instance();
    if (!certificates.isValid()) {
        qWarning("CloudStandIn: the test certificates were not made");
        return;
    }
    certificates.trustInThisProcess();
    // Errors go straight to the test's own error output, which leaves standard output with nothing
    // but what the port line is read from.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral(TOLLIBAR_CLOUDSTANDIN),
                    {QStringLiteral("--cert"), certificates.certificateFile(!options.untrustedCertificate),
                     QStringLiteral("--key"), certificates.keyFile(!options.untrustedCertificate),
                     QStringLiteral("--token"), kToken});
    // One deadline covers all reads, so a line arriving in pieces cannot stretch the wait beyond
    // kWaitMs. The loop also ends early if the process exits, as waitForReadyRead() then returns
    // false.
    const QDeadlineTimer deadline(kWaitMs);
    QByteArray line;
    while (!line.contains('\n') && !deadline.hasExpired()
           && m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
        line += m_process.readAllStandardOutput();
    // "cloudstandin http 4001 https 4002 control 4003" yields 4001, 4002 and 4003; an empty or
    // cut-off line fails to match and counts as a failed start.
    const QRegularExpressionMatch ports =
        QRegularExpression(QStringLiteral("^cloudstandin http (\\d+) https (\\d+) control (\\d+)"))
            .match(QString::fromLatin1(line));
    if (!ports.hasMatch()) {
        qWarning("CloudStandIn: the stand-in did not start: %s", line.constData());
        m_process.kill();
        m_process.waitForFinished(kWaitMs);
        return;
    }
    m_httpPort = quint16(ports.captured(1).toUInt());
    m_httpsPort = quint16(ports.captured(2).toUInt());
    m_control.setPort(quint16(ports.captured(3).toUInt()));
}

QString CloudStandIn::server(bool tls) const
{
    return QStringLiteral("127.0.0.1:%1").arg(tls ? m_httpsPort : m_httpPort);
}

void CloudStandIn::signIn(bool tls, const QString &token, const QString &accessUID) const
{
    SecretStore::instance()->write(QStringLiteral("prefPrivateCloudToken"), token);
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    settings.setValue(QStringLiteral("prefPrivateCloudServer"), server(tls));
    settings.setValue(QStringLiteral("prefPrivateCloudAccessUID"), accessUID);
    settings.setValue(QStringLiteral("prefPrivateCloudUseSSL"), tls ? 1 : 0);
    // Written out at once, so that a program started next finds the account in the settings.
    settings.sync();
}

void CloudStandIn::addTrustTo(QProcessEnvironment &environment)
{
    environment.insert(QString::fromLatin1(ExtraCertificates::environmentVariable()),
                       TestCertificates::instance().authorityFile());
}
