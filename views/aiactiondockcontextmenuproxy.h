#pragma once

#include <QObject>
#include <QString>

// The context menu of the task list. Not built yet: it shows no menu, so
// none of its requests is ever made.
class AIActionDockContextMenuProxy : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void showTaskInspectorRequested();
    void showCommentInspectorRequested(const QString &uid);
    void addAttachmentToSelection();
    void saveAttachmentsForSelectionRequested();
    void newItemAsAction();
    void newItemAsInformation();
    void newItemAsDecision();
    void goToProjectRequested(const QString &uid);
    void convertItemToProjectRequested(const QString &uid);
};
