#include "app/mainwindowqmlintegrated.h"

#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "platform/dialogservice.h"
#include "platform/urlopener.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/kdqmlhelper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <cstdio>

// A task's attachments handed to the desktop: links to their scheme's
// program, stored files through a temporary file or a file the user picks;
// and copies into the shared-files folder.

namespace {
const char *const kDirectSchemes[] = {"http:", "https:", "message:", "ical:"};

bool opensDirectly(const QString &link)
{
    for (const char *scheme : kDirectSchemes) {
        if (link.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// The destination as the file system resolves it; empty for a link that
// leads nowhere.
QString canonicalDestination(const QString &folder, const QString &fileName)
{
    const QFileInfo destination(QDir(folder).filePath(fileName));
    if (destination.exists() || destination.isSymLink())
        return destination.canonicalFilePath();
    return QDir(QDir(folder).canonicalPath()).filePath(fileName);
}
}

ActionModel *MainWindowQMLIntegrated::attachmentModel() const
{
    return m_actionDockWidget ? m_actionDockWidget->model() : nullptr;
}

QStringList MainWindowQMLIntegrated::attachmentSaveFilter(const QString &link)
{
    const QString suffix = link.split(QLatin1Char('.')).last();
    const QString defaultEntry = QStringLiteral("Default (*.") + suffix + QLatin1Char(')');
    const QString filter = tr("PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)");
    return {defaultEntry + QStringLiteral(";;") + filter, defaultEntry};
}

void MainWindowQMLIntegrated::openViewerForAttachment(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::openViewerForAttachment" << uid;
    ActionModel *model = attachmentModel();
    if (!model)
        return;
    const QString link = model->getAttachmentLinkForUID(uid);
    if (opensDirectly(link)) {
        UrlOpener::open(QUrl(link, QUrl::TolerantMode));
        return;
    }
    const QString path = model->saveAttachmentToTempForUID(uid);
    if (path.isEmpty()) {
        kdDebug() << "MainWindowQMLIntegrated::openViewerForAttachment: nothing written for" << uid;
        return;
    }
    UrlOpener::open(QUrl::fromLocalFile(path));
    m_temporaryFiles << path;
}

void MainWindowQMLIntegrated::openAttachment(const QString &uid)
{
    openViewerForAttachment(uid);
}

void MainWindowQMLIntegrated::viewAttachment(const QString &uid)
{
    openViewerForAttachment(uid);
}

// No share sheet here: sharing opens the attachment.
void MainWindowQMLIntegrated::shareAttachment(const QString &uid)
{
    openViewerForAttachment(uid);
}

// The model answers true for an attachment that does not exist, so an
// unknown uid is refused before the dialog.
void MainWindowQMLIntegrated::saveAttachment(const QString &uid)
{
    kdDebug() << "MainWindowQMLIntegrated::saveAttachment" << uid;
    ActionModel *model = attachmentModel();
    if (!model || uid.isEmpty()
        || model->getValueForSQL(QStringLiteral("select count(*) from aiattachments where uid=?"), {uid}).toInt() == 0)
        return;
    const QStringList filter = attachmentSaveFilter(model->getAttachmentLinkForUID(uid));
    QString selected = filter.at(1);
    const QString path =
        DialogService::instance()->getSaveFileName(nullptr, tr("Save File"), QString(), filter.at(0), &selected);
    if (path.isEmpty())
        return;
    if (!model->saveAttachmentToPathForUID(uid, path)) {
        kdDebug() << "MainWindowQMLIntegrated::saveAttachment: not written" << path;
        return;
    }
    UrlOpener::open(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}

// Written beside the destination first and then renamed over it, so a
// failed copy keeps the old file.
bool MainWindowQMLIntegrated::copyAssetFile(const QString &sourceFilePath, const QString &destinationFilePath)
{
    kdDebug() << "MainWindowQMLIntegrated::copyAssetFile" << sourceFilePath << destinationFilePath;
    QFile source(sourceFilePath);
    if (destinationFilePath.isEmpty() || QFileInfo(destinationFilePath).isDir()
        || !source.open(QIODevice::ReadOnly))
        return false;
    QTemporaryFile copy(destinationFilePath + QStringLiteral(".XXXXXX"));
    if (!copy.open())
        return false;
    QByteArray chunk;
    while (!(chunk = source.read(1 << 20)).isEmpty()) {
        if (copy.write(chunk) != chunk.size())
            return false;
    }
    if (source.error() != QFileDevice::NoError || !copy.flush())
        return false;
    const bool owned = copy.setPermissions(QFileDevice::ReadUser | QFileDevice::WriteUser);
    if (std::rename(QFile::encodeName(copy.fileName()).constData(),
                    QFile::encodeName(destinationFilePath).constData())
        != 0)
        return false;
    copy.setAutoRemove(false);
    return owned;
}

QString MainWindowQMLIntegrated::copyFileToSharedFilesFolder(const QString &sourcePath, const QString &fileName)
{
    kdDebug() << "MainWindowQMLIntegrated::copyFileToSharedFilesFolder" << sourcePath << fileName;
    const QString folder = KDQMLHelper::getSharedFilesFolder();
    if (folder.isEmpty() || !isPlainFileName(fileName))
        return QString();
    const QString canonicalFolder = QDir(folder).canonicalPath();
    const QString destination = canonicalDestination(folder, fileName);
    if (canonicalFolder.isEmpty() || QFileInfo(destination).absolutePath() != canonicalFolder)
        return QString();
    const QString target = folder + QLatin1Char('/') + fileName;
    return copyAssetFile(sourcePath + QLatin1Char('/') + fileName, target) ? target : QString();
}
