#pragma once

#include <QDateTime>
#include <QModelIndex>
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
    void editSelectedItemRequested();
    void updateItemDisplay(const QModelIndex &index);
    void delSelectedItemRequested();
    void setReviewDateForSelectionRequested(const QDateTime &nextReviewDate);
    void setDurationForSelectionRequested(const QString &durationString);
    void setProgressForSelectionRequested(int progress);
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
