/*
 * Sorts an address into a title, a note text and a local path. parseURL clears the results of the
 * previous call, then tries a file address, a web address and an absolute path in that order; text
 * that fits none of them stays the title unchanged. Files that exist go on to readExistingFile,
 * which picks the reader by suffix.
 */
#include "integration/kdimporthelper.h"

#include "integration/mail/emailmessage.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

KDImportHelper::KDImportHelper(const QString &url, QObject *parent)
    : QObject(parent)
{
    parseURL(url);
}

bool KDImportHelper::localFileExists() const
{
    return !_localFile.isEmpty() && QFileInfo(_localFile).isFile();
}

bool KDImportHelper::hasSuffix(const QString &path, const char *suffix)
{
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

void KDImportHelper::parseURL(const QString &urlstring)
{
    _urlString = urlstring;
    _localFile.clear();
    _parsedBody.clear();
    _parsedSubject = urlstring;
    if (urlstring.size() > 8 && urlstring.startsWith(QLatin1String("file://"), Qt::CaseInsensitive)) {
        // Decoded once by QUrl: "%20" is a blank, and the path stays absolute.
        _localFile = QUrl(urlstring).toLocalFile();
        if (localFileExists())
            readExistingFile(_localFile);
        else if (hasSuffix(_localFile, ".eml"))
            _parsedSubject = QStringLiteral("MAIL: ") + QFileInfo(_localFile).fileName();
        else if (hasSuffix(_localFile, ".vcf"))
            _parsedSubject = QStringLiteral("VCF: ") + QFileInfo(_localFile).fileName();
        else
            _parsedSubject = QStringLiteral("FILE: ") + urlstring + QStringLiteral(" [") + _localFile
                             + QLatin1Char(']');
        return;
    }
    if (urlstring.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || urlstring.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)) {
        _parsedSubject = QStringLiteral("WEB: ") + urlstring;
        return;
    }
    // A plain path names a file only when absolute: a relative one would
    // be read against whatever folder the program runs in.
    const QFileInfo info(urlstring);
    // Text of several lines is never taken for a path, even when it starts with a slash.
    if (!urlstring.contains(QLatin1Char('\n')) && info.isAbsolute() && info.isFile()) {
        _localFile = urlstring;
        readExistingFile(_localFile);
    }
}

void KDImportHelper::readExistingFile(const QString &path)
{
    // Stands for every suffix but .eml, whose reader replaces it. An existing /a/b.vcf is thus
    // titled "FILE: /a/b.vcf", a missing one "VCF: b.vcf".
    _parsedSubject = QStringLiteral("FILE: ") + path;
    QFile file(path);
    if (hasSuffix(path, ".eml"))
        parseEMLFile(&file);
    else if (hasSuffix(path, ".vcf"))
        parseVCFFile(&file);
}

void KDImportHelper::parseEMLFile(QFile *file)
{
    _parsedSubject = QStringLiteral("MAIL: ");
    _parsedBody.clear();
    // A file of exactly the limit is still read; a larger one keeps the bare "MAIL: " as its
    // title.
    if (!file || file->size() > kMaxReadBytes)
        return;
    EmailMessage message;
    message.open(file->fileName());
    _parsedSubject += message.subject();
    if (message.bodyContentType() == "text/plain")
        _parsedBody = message.bodyText();
}

// Nothing is read from a card: the title stays the file's.
void KDImportHelper::parseVCFFile(QFile *)
{
}
