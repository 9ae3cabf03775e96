#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// What an undo record undoes. The numbers are the records' own and never
// change.
enum class UndoRecordKind {
    Trash = 3,
    Completion = 5,
    // A new review date or duration.
    DateOrDuration = 7,
    Parent = 8,
    // Several tasks with new parents.
    Parents = 9,
    // A card moved to another lane of the board.
    Lane = 10,
};
Q_DECLARE_METATYPE(UndoRecordKind)

// One undoable command on one or several items: the record kind, the item,
// the column and its values before and after. Owned by the controller that
// made it; the undo stacks only point to it.
class UndoRedoObject : public QObject
{
    Q_OBJECT

public:
    UndoRedoObject(UndoRecordKind action, const QString &uid, const QString &field, const QVariant &oldValue,
                   const QVariant &newValue, QObject *parent = nullptr, const QVariant &extra = QVariant());

    UndoRecordKind action() const { return m_action; }
    QString uid() const { return m_uid; }
    QString field() const { return m_field; }
    QVariant oldValue() const { return m_oldValue; }
    QVariant newValue() const { return m_newValue; }
    QVariant extra() const { return m_extra; }

    // Moves (Parent, Parents): each moved task's project before and after the move, in
    // the order of the record's tasks; empty for other records.
    QStringList oldProjectUIDs() const { return m_oldProjectUIDs; }
    QStringList newProjectUIDs() const { return m_newProjectUIDs; }
    void setProjectUIDs(const QStringList &before, const QStringList &after)
    {
        m_oldProjectUIDs = before;
        m_newProjectUIDs = after;
    }

private:
    UndoRecordKind m_action;
    QString m_uid;
    QString m_field;
    QVariant m_oldValue;
    QVariant m_newValue;
    QVariant m_extra;
    QStringList m_oldProjectUIDs;
    QStringList m_newProjectUIDs;
};
