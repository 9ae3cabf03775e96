#pragma once

#include <QObject>
#include <QString>

class QQmlEngine;

// Modal dialogs shown by the main window document and small helpers for the
// documents. The message dialogs are not built yet: until the main window
// document offers them, every dialog answers 0 (cancel) at once.
class KDQMLHelper : public QObject
{
    Q_OBJECT

public:
    explicit KDQMLHelper(QObject *parent = nullptr);

    // The main window document's root object; null until it is created.
    static QObject *applicationRootObject();
    static void setApplicationRootObject(QObject *root);
    // True when the root object offers the message dialog functions.
    static bool applicationOffersMessageDialog();
    // Whether a document object has a function (or slot) of that name.
    static bool hasFunction(const QObject *object, const char *name);

    // 0 cancel, 1 confirm, 2 info.
    int execDialogForApplication(const QString &title, const QString &text, const QString &informativeText,
                                 const QString &detailedText, const QString &infoButtonLabel,
                                 const QString &cancelButtonLabel, const QString &confirmButtonLabel);
    int execSimpleDialogWithCloseButton(const QString &title, const QString &detailedText);
    void quickInfoDialog(const QString &text, const QString &informativeText, const QString &buttonLabel);

    Q_INVOKABLE QString getPathFromQMLFolder(const QString &fileName) const;
    static QString getSharedFilesFolder();

    // Adds the program folder's QML import and plug-in folders; the system's
    // own folders stay, the documents need their modules.
    static void setAppImportPath(QQmlEngine *engine);
};
