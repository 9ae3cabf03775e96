#pragma once

#include <QByteArray>
#include <QString>

// Reads what a dropped address stands for: a local file (a "file:" address
// or a path), a mail message saved as ".eml", a card saved as ".vcf", a web
// address, or plain text. The work is done at construction.
class KDImportHelper
{
public:
    explicit KDImportHelper(const QString &urlText);

    // "FILE: ", "MAIL: ", "VCF: " or "WEB: " and what follows, or the text.
    QString title() const { return m_title; }
    // A plain text body, when one could be read (a mail's text part).
    QString plainText() const { return m_plainText; }
    bool hasText() const { return !m_plainText.isEmpty(); }
    bool localFileExists() const { return m_localFileExists; }
    QString localFilePath() const { return m_localFilePath; }

private:
    void readLocalFile(const QString &path);
    bool readMail(const QString &path);
    bool readCard(const QString &path);
    static QString localPathFor(const QString &text);
    static bool isWebAddress(const QString &text);
    static QByteArray readHead(const QString &path, bool *ok);

    QString m_title;
    QString m_plainText;
    bool m_localFileExists = false;
    QString m_localFilePath;
};
