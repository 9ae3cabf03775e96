#pragma once

#include "data/pickers/checklistmodel.h"

// The subtask picker: every live subtask of one task, all levels deep, one
// indented list ticked where the subtask is completed.
class SubtasksModel : public CheckListModel
{
    Q_OBJECT

public:
    SubtasksModel(const QSqlDatabase &db, const QString &projectUID, const QString &taskUID,
                  QObject *parent = nullptr, const QString &searchstring = QString());

    // Creates a context, as the context picker does; no document calls it here.
    Q_INVOKABLE QString appendContext(const QString &tag, const QString &super_uid = QString());
    Q_INVOKABLE QString appendContext();
    Q_INVOKABLE void assignContextToSelectedTask(const QString &) {}

public slots:
    // Completion is not changed from this picker: the row is only repainted.
    void switchSelectionOnItem(int numIndex);

private:
    void setupModelDataFromDatabase();
    void loadLevel(const QString &parentUID, int depth) override;

    QString projectUID;
    QString selectedItemUID;
    QString searchstring;
};
