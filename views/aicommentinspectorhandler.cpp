#include "views/aicommentinspectorhandler.h"

#include <QVariant>

AICommentInspectorHandler::AICommentInspectorHandler(QObject *parent)
    : QObject(parent)
{
}

void AICommentInspectorHandler::loadComment(const QString &comment, const QString &itemUID, int itemType)
{
    if (!m_editor)
        return;
    m_editor->setProperty("itemUID", itemUID);
    m_editor->setProperty("itemType", itemType);
    QMetaObject::invokeMethod(m_editor, "setComment", Q_ARG(QVariant, comment));
}
