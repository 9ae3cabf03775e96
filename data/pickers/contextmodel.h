#pragma once

#include "data/pickers/checklistmodel.h"

#include <QSet>

// The context picker: every live context in tree order, ticked where the
// owner (a task, a project, or the quick-add placeholder) holds a live link
// to it under the picker's role letter.
class ContextModel : public CheckListModel
{
    Q_OBJECT

public:
    enum SelectionMode { TaskSelection = 0, ProjectSelection = 1, ParentSelection = 2 };

    ContextModel(const QSqlDatabase &db, const QString &selectedItemUID, const QString &contextType,
                 QObject *parent = nullptr, int selectionMode = TaskSelection,
                 const QString &searchstring = QString());

    static QString quickAddPlaceholder() { return QStringLiteral("QUICK ADD TEMP"); }

    Q_INVOKABLE QString appendContext(const QString &tag, const QString &super_uid = QString());
    Q_INVOKABLE QString appendContext();
    Q_INVOKABLE void assignContextToSelectedTask(const QString &contextuid);
    // A list of a project the user may only read shows its ticks and
    // changes nothing: no link, and no context made to be linked.
    void setLinksReadOnly(bool readOnly) { linksReadOnly = readOnly; }
    void removeQuickAddTemps();
    // The same on db, without loading a model's rows first.
    static void removeQuickAddTemps(const QSqlDatabase &db);

public slots:
    void switchSelectionOnItem(int numIndex);

private:
    void setupModelDataFromDatabase();
    void loadLevel(const QString &parentUID, int depth) override;
    bool isPlaceholder() const { return selectedItemUID == quickAddPlaceholder(); }
    QString linkTable() const;
    QString ownerColumn() const;
    // Inserts a link of the owner to the context; empty text on failure.
    QString insertLink(const QString &contextUID, bool logged);

    QString selectedItemUID;
    QString contextType;
    QString searchstring;
    int selectionMode;
    bool linksReadOnly = false;
    // The live contexts that are the parent of a live context.
    QSet<QString> parentUIDs;
};
