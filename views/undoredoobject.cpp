/*
 * Stores one command's values as given; both project lists start empty until setProjectUIDs fills
 * them, and nothing here performs the undo.
 */
#include "views/undoredoobject.h"

UndoRedoObject::UndoRedoObject(UndoRecordKind action, const QString &uid, const QString &field,
                               const QVariant &oldValue, const QVariant &newValue, QObject *parent,
                               const QVariant &extra)
    : QObject(parent)
    , m_action(action)
    , m_uid(uid)
    , m_field(field)
    , m_oldValue(oldValue)
    , m_newValue(newValue)
    , m_extra(extra)
{
}
