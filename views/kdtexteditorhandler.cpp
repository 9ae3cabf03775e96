#include "views/kdtexteditorhandler.h"

KDTextEditorHandler::KDTextEditorHandler(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("KDTextEditorHandler"));
}
