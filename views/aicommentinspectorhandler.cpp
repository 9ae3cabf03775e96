#include "views/aicommentinspectorhandler.h"

AICommentInspectorHandler::AICommentInspectorHandler(QObject *parent)
    : QObject(parent)
{
}
