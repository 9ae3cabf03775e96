#pragma once

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"

#include <QDialog>
#include <QPointer>

class QLabel;

// The Google Tasks import window. The caller hands it the library's
// project tree and the current task model before showing it.
// Not built yet: the sign-in and the transfer; it signs in nowhere and its
// window and the trace say so.
class KDGoogleTasksImportManager : public QDialog
{
    Q_OBJECT

public:
    explicit KDGoogleTasksImportManager(QWidget *parent = nullptr);

    void setProjectModel(ProjectListModel *model) { m_projectModel = model; }
    void setActionModel(ActionModel *model) { m_actionModel = model; }
    ProjectListModel *projectModel() const { return m_projectModel; }
    ActionModel *actionModel() const { return m_actionModel; }
    int loginsStarted() const { return m_loginsStarted; }
    // What the window tells the user.
    QString notice() const;

public slots:
    void startLogin();

signals:
    void reloadAfterImport();

private:
    QPointer<ProjectListModel> m_projectModel;
    QPointer<ActionModel> m_actionModel;
    QLabel *m_notice;
    int m_loginsStarted = 0;
};
