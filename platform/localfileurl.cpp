#include "platform/localfileurl.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

QString LocalFileUrl::localPath(const QString &pathOrUrl)
{
    if (pathOrUrl.startsWith(QLatin1Char('/')))
        return pathOrUrl;
    if (!pathOrUrl.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QString();
    const QUrl url(pathOrUrl);
    // A host ("file://server/x") names another machine's file.
    if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty())
        return QString();
    const QString path = url.toLocalFile();
    return path.startsWith(QLatin1Char('/')) ? path : QString();
}

QString LocalFileUrl::canonicalPath(const QString &pathOrUrl)
{
    const QString path = localPath(pathOrUrl);
    // A NUL ends the name the system is given: the rest would be dropped.
    if (path.isEmpty() || path.contains(QChar(0)))
        return QString();
    // A link that leads round in a loop comes back as it is.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return QFileInfo::exists(canonical) ? canonical : QString();
}

QString LocalFileUrl::canonicalUrl(const QString &pathOrUrl)
{
    const QString path = canonicalPath(pathOrUrl);
    return path.isEmpty() ? QString() : urlOf(path);
}

QString LocalFileUrl::urlOf(const QString &path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

QString LocalFileUrl::folderListUrl(const QString &pathOrUrl)
{
    const QString path = canonicalPath(pathOrUrl);
    return path.isEmpty() ? QString() : urlOf(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
}
