#include "integration/jumplistentry.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QUuid>

JumpListEntry::JumpListEntry(QAction *action, const QSize &iconSize, const QString &folder)
    : m_action(action)
    , m_iconSize(iconSize)
    , m_id(QUuid::createUuid().toString().toUtf8())
    , m_title(action->text())
    , m_description(action->toolTip())
{
    const QImage image = action->icon().pixmap(iconSize).toImage();
    if (image.isNull() || folder.isEmpty())
        return;
    const QString path = folder + QLatin1Char('/') + QUuid::createUuid().toString() + QLatin1String(".ico");
    if (image.save(path, "ico"))
        m_iconPath = path;
}

JumpListEntry::~JumpListEntry()
{
    if (!m_iconPath.isEmpty())
        QFile::remove(m_iconPath);
}
