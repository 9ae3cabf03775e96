#pragma once

#include "data/tasks/listkind.h"

#include <QPointer>
#include <QString>

class ActionModel;

// What the top bar last read of the shown list: its name, sharing and
// marks. The list controller reads them before it hands a new model over;
// that model's next build and its root take them without reading again.
class TopBarReads
{
public:
    bool valid = false;
    QString uid;
    ListKind kind = ListKind::Project;
    QString title;
    QString access;
    QString category;
    QString flagged;

    bool isFor(const QString &list, ListKind shownKind) const { return valid && uid == list && kind == shownKind; }
    // The next build of model may take them as they are.
    void keepFor(const ActionModel *model);
    // Whether a build (forBuild) of model for that list takes them as they
    // are; taken once, a later build reads again.
    bool takeKept(bool forBuild, const QString &list, ListKind shownKind, const ActionModel *model);

private:
    QPointer<const ActionModel> m_keptFor;
};
