#pragma once

#include <QObject>
#include <QString>

class QFile;

// Reads what a dropped address stands for, at construction: a title for
// the new task, a plain text for its note (only a mail message file gives
// one) and the local file behind the address. A card is labelled, never
// read; a web address is labelled, never fetched.
class KDImportHelper : public QObject
{
public:
    // A larger file is not read: it counts as one that does not open.
    static const qint64 kMaxReadBytes = 16 * 1024 * 1024;

    explicit KDImportHelper(const QString &url, QObject *parent = nullptr);

    QString parsedSubject() const { return _parsedSubject; }
    QString parsedBody() const { return _parsedBody; }
    QString localFile() const { return _localFile; }
    bool hasText() const { return !_parsedBody.isEmpty(); }
    bool localFileExists() const;

    void parseURL(const QString &urlstring);
    void parseEMLFile(QFile *file);
    void parseVCFFile(QFile *file);

private:
    void readExistingFile(const QString &path);
    static bool hasSuffix(const QString &path, const char *suffix);

    QString _urlString;
    QString _localFile;
    QString _parsedSubject;
    QString _parsedBody;
};
