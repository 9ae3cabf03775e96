#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

// Composes a mail and opens it in the desktop's default mail client as a
// "mailto:" address (RFC 6068).
class KDSendMessage : public QObject
{
    Q_OBJECT
public:
    explicit KDSendMessage(QObject *parent = nullptr);

    // Ignored when the address is already a recipient, in any case.
    void addRecipient(const QString &address);
    void setSubject(const QString &subject);
    void setText(const QString &text);

    // A program takes one argument of at most 128 KiB, its end included;
    // a longer address cannot reach the mail client.
    static const int kMostAddressBytes = 128 * 1024;
    // What a text takes in the address.
    static int encodedSize(const QString &text);

    // The address submit() opens.
    QUrl mailtoUrl() const;
    bool fitsLauncher() const;
    // False when the address does not fit a launcher or the desktop took
    // no mail client.
    bool submit();

private:
    QStringList m_recipients;
    QString m_subject;
    QString m_text;
};
