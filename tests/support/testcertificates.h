#pragma once

#include <QString>

// A certificate authority of the tests' own, made with openssl the first
// time a test asks, and two server certificates for 127.0.0.1: one it
// signed and one that nothing trusts. The files live until the process ends.
class TestCertificates
{
public:
    static const TestCertificates &instance();

    bool isValid() const { return m_valid; }
    QString authorityFile() const { return m_folder + QStringLiteral("/ca.pem"); }
    QString certificateFile(bool trusted) const;
    QString keyFile(bool trusted) const;
    // Adds the authority to this process's default SSL configuration.
    void trustInThisProcess() const;
    // Adds it to the NSS database under home, which the web engine reads.
    bool trustInWebEngine(const QString &home) const;

private:
    TestCertificates();
    bool make();

    QString m_folder;
    bool m_valid = false;
};
