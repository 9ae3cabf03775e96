/*
 * Runs the openssl and certutil command-line tools to make a throwaway certificate authority and
 * two server certificates, and to install the authority where clients look for it. The first call
 * of instance() does the making in the constructor, and make() leaves its files under fixed names
 * in one temporary folder, which the path getters repeat. The outcome is kept in m_valid, so a
 * caller checks isValid() before using a path: the getters return one whether or not the file was
 * made.
 */
#include "tests/support/testcertificates.h"

#include "platform/extracertificates.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Limit for one wait, not for a whole call: a tool that hangs gets 10 s to finish and up to 10 s
// more to end after the kill, 20 s at the most.
const int kToolWaitMs = 10000;

bool runTool(const QString &tool, const QString &folder, const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(tool, arguments);
    // Also false when the tool could not be started, for instance because it is not installed.
    if (!process.waitForFinished(kToolWaitMs)) {
        process.kill();
        process.waitForFinished(kToolWaitMs);
        return false;
    }
    // The exit code means something only after a normal exit, so a crash is tested first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s %s: %s", qPrintable(tool), qPrintable(arguments.join(QLatin1Char(' '))),
                 process.readAll().constData());
        return false;
    }
    return true;
}

bool openssl(const QString &folder, const QStringList &arguments)
{
    return runTool(QStringLiteral("openssl"), folder, arguments);
}

// Elliptic-curve keys: made and used in a fraction of an RSA key's time.
QStringList newKey()
{
    // With -nodes the key is written unencrypted, so openssl does not stop to ask for a
    // passphrase.
    return {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
            QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
}

// The name gives both output files: "ca" yields ca.key and ca.pem in the tool's working folder.
QStringList selfSigned(const QString &name, const QString &subject, const QStringList &extensions)
{
    QStringList arguments = QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey();
    arguments << QStringLiteral("-days") << QStringLiteral("2") << QStringLiteral("-subj") << subject
              << QStringLiteral("-keyout") << name + QStringLiteral(".key") << QStringLiteral("-out")
              << name + QStringLiteral(".pem");
    for (const QString &extension : extensions)
        arguments << QStringLiteral("-addext") << extension;
    return arguments;
}

}

const TestCertificates &TestCertificates::instance()
{
    static const TestCertificates certificates;
    return certificates;
}

TestCertificates::TestCertificates()
{
    // Static, so the folder outlasts this constructor and is removed at process exit.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tollibar-ca.XXXXXX"));
    m_folder = folder.path();
    m_valid = folder.isValid() && make();
}

bool TestCertificates::make()
{
    const QString serverName = QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost");
    QFile extensions(m_folder + QStringLiteral("/server.ext"));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    // Signing a request does not take over extensions by default, so the server's names are handed
    // to the x509 step in this file.
    extensions.write(serverName.toLatin1() + "\nbasicConstraints=CA:FALSE\n");
    extensions.close();
    // The order matters: signing reads ca.pem, ca.key and server.csr from the two steps before it,
    // and the first failure stops the chain. The untrusted certificate carries the same names as
    // the signed one, so a client that refuses it does so for its issuer, not for a wrong host.
    return openssl(m_folder, selfSigned(QStringLiteral("ca"), QStringLiteral("/CN=Tollibar test authority"),
                                        {QStringLiteral("basicConstraints=critical,CA:TRUE"),
                                         QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")}))
           && openssl(m_folder, QStringList{QStringLiteral("req")} + newKey()
                                    + QStringList{QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                                                  QStringLiteral("-keyout"), QStringLiteral("server.key"),
                                                  QStringLiteral("-out"), QStringLiteral("server.csr")})
           && openssl(m_folder, {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                                 QStringLiteral("server.csr"), QStringLiteral("-CA"), QStringLiteral("ca.pem"),
                                 QStringLiteral("-CAkey"), QStringLiteral("ca.key"), QStringLiteral("-CAcreateserial"),
                                 QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                                 QStringLiteral("server.ext"), QStringLiteral("-out"), QStringLiteral("server.pem")})
           && openssl(m_folder, selfSigned(QStringLiteral("untrusted"), QStringLiteral("/CN=127.0.0.1"), {serverName}));
}

// Pass the same flag to keyFile(), since each certificate works only with its own key.
QString TestCertificates::certificateFile(bool trusted) const
{
    return m_folder + (trusted ? QStringLiteral("/server.pem") : QStringLiteral("/untrusted.pem"));
}

QString TestCertificates::keyFile(bool trusted) const
{
    return m_folder + (trusted ? QStringLiteral("/server.key") : QStringLiteral("/untrusted.key"));
}

void TestCertificates::trustInThisProcess() const
{
    ExtraCertificates::add(authorityFile());
}

bool TestCertificates::trustInWebEngine(const QString &home) const
{
    const QString folder = home + QStringLiteral("/.pki/nssdb");
    const QString database = QStringLiteral("sql:") + folder;
    // The folder must exist before certutil runs in it. A database already there, known by its
    // cert9.db, is kept and just gets the authority added; "C,," trusts it to issue server
    // certificates.
    return QDir().mkpath(folder)
        && (QFile::exists(folder + QStringLiteral("/cert9.db"))
            || runTool(QStringLiteral("certutil"), folder,
                       {QStringLiteral("-N"), QStringLiteral("-d"), database, QStringLiteral("--empty-password")}))
        && runTool(QStringLiteral("certutil"), folder,
                   {QStringLiteral("-A"), QStringLiteral("-d"), database, QStringLiteral("-n"),
                    QStringLiteral("Tollibar test authority"), QStringLiteral("-t"), QStringLiteral("C,,"),
                    QStringLiteral("-i"), authorityFile()});
}
