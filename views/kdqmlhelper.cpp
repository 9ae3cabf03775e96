#include "views/kdqmlhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlEngine>

namespace {
QPointer<QObject> &rootStorage()
{
    static QPointer<QObject> root;
    return root;
}
}

KDQMLHelper::KDQMLHelper(QObject *parent)
    : QObject(parent)
{
}

QObject *KDQMLHelper::applicationRootObject()
{
    return rootStorage().data();
}

void KDQMLHelper::setApplicationRootObject(QObject *root)
{
    rootStorage() = root;
}

bool KDQMLHelper::applicationOffersMessageDialog()
{
    const QObject *root = applicationRootObject();
    return root && hasFunction(root, "prepMessageDialog") && hasFunction(root, "showMessageDialogWithButtons");
}

bool KDQMLHelper::hasFunction(const QObject *object, const char *name)
{
    if (!object)
        return false;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        if (meta->method(i).name() == name)
            return true;
    }
    return false;
}

int KDQMLHelper::execDialogForApplication(const QString &title, const QString &text,
                                          const QString &informativeText, const QString &detailedText,
                                          const QString &infoButtonLabel, const QString &cancelButtonLabel,
                                          const QString &confirmButtonLabel)
{
    Q_UNUSED(title)
    Q_UNUSED(text)
    Q_UNUSED(informativeText)
    Q_UNUSED(detailedText)
    Q_UNUSED(infoButtonLabel)
    Q_UNUSED(cancelButtonLabel)
    Q_UNUSED(confirmButtonLabel)
    return 0;
}

int KDQMLHelper::execSimpleDialogWithCloseButton(const QString &title, const QString &detailedText)
{
    return execDialogForApplication(title, title, QString(), detailedText, QString(), QString(), tr("Close"));
}

void KDQMLHelper::quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel)
{
    execDialogForApplication(text, text, informativeText, QString(), QString(), QString(), buttonLabel);
}

QString KDQMLHelper::getPathFromQMLFolder(const QString &fileName) const
{
    return QStringLiteral("qrc:/QMLUI/") + fileName;
}

QString KDQMLHelper::getSharedFilesFolder()
{
    const QString folder = QDir::homePath() + QStringLiteral("/shared-files");
    QDir().mkpath(folder);
    return folder;
}

void KDQMLHelper::setAppImportPath(QQmlEngine *engine)
{
    const QString appFolder = QCoreApplication::applicationDirPath();
    for (const char *folder : {"/QtQuick/", "/QtQuick.2/"})
        engine->addImportPath(appFolder + QLatin1String(folder));
    for (const char *folder : {"/plugins", "/QtWinExtras/", "/QtGraphicalEffects/"})
        engine->addPluginPath(appFolder + QLatin1String(folder));
}
