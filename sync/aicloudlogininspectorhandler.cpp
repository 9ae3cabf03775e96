#include "sync/aicloudlogininspectorhandler.h"

#include "data/tasks/actionmodel.h"

AICloudLoginInspectorHandler::AICloudLoginInspectorHandler(QObject *parent)
    : QObject(parent)
{
}

ActionModel *AICloudLoginInspectorHandler::model() const
{
    return m_model;
}

void AICloudLoginInspectorHandler::setModel(ActionModel *model)
{
    m_model = model;
}

void AICloudLoginInspectorHandler::setCurrentSelection(const QString &uid, int memberType)
{
    m_currentUID = uid;
    m_currentMemberType = memberType;
}
