#pragma once

#include "data/pickers/checklistmodel.h"

#include <QHash>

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

    // Reads the completion of the listed subtasks again, in one statement,
    // and repaints the rows whose tick changed; rows, order and levels stay.
    void refreshCompletions();

public slots:
    // Completion is not changed from this picker: the row is only repainted.
    void switchSelectionOnItem(int numIndex);

private:
    void setupModelDataFromDatabase();
    // The subtree below the task by parent uid, one statement a level.
    void readSubtree();
    void loadLevel(const QString &parentUID, int depth) override;

    QString projectUID;
    QString selectedItemUID;
    QString searchstring;
    // Rows read and not yet appended, by the uid of their parent.
    QHash<QString, QVector<Row>> m_below;
};
