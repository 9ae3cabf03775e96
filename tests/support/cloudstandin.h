#pragma once

#include "tools/cloudstandin/cloudstandincontrol.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// The cloud stand-in process (tools/cloudstandin) for one test: started on
// 127.0.0.1 with ports the system chooses, HTTPS with the tests' own
// authority (tests/support/testcertificates.h), faults, log and store
// reached over its control path. Every wait ends after kWaitMs; the process
// ends with the object.
class CloudStandIn
{
public:
    struct Options
    {
        // Presents a certificate that nothing trusts.
        bool untrustedCertificate = false;
    };

    CloudStandIn();
    explicit CloudStandIn(const Options &options);
    ~CloudStandIn();

    CloudStandIn(const CloudStandIn &) = delete;
    CloudStandIn &operator=(const CloudStandIn &) = delete;

    bool isRunning() const { return m_httpPort != 0; }
    quint16 httpPort() const { return m_httpPort; }
    quint16 httpsPort() const { return m_httpsPort; }
    // "127.0.0.1:port", as the account's server setting holds it.
    QString server(bool tls) const;
    CloudStandInControl &control() { return m_control; }

    // Writes the account the cloud controller reads: the token to the
    // secret store, the server, the access uid and the SSL flag to the
    // settings.
    void signIn(bool tls, const QString &token = kToken, const QString &accessUID = kAccessUID) const;
    // What a started program needs to trust the stand-in.
    static void addTrustTo(QProcessEnvironment &environment);

    static const QString kToken;
    // A uid as the log-in makes them: blanks, colons, "+" and "/".
    static const QString kAccessUID;
    static const int kWaitMs = 10000;

private:
    void start(const Options &options);

    QProcess m_process;
    quint16 m_httpPort = 0;
    quint16 m_httpsPort = 0;
    CloudStandInControl m_control;
};
