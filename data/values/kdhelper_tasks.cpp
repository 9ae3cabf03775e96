// The manual order key of a list, the read-only state of joined shared
// projects, the parent-loop guard of moves and mailing a task.

#include "data/values/kdhelper.h"

#include "data/tasks/actionmodel.h"
#include "data/db/kddebugstream.h"
#include "data/values/mailcomposer.h"
#include "data/tasks/speciallists.h"
#include "data/db/sqltransaction.h"
#include "platform/dialogservice.h"
#include "platform/serviceaddresses.h"

#include <QCoreApplication>
#include <QSet>

namespace {

const int kManualSortOrder = 5;
const QString kDayFormat = QStringLiteral("yyyyMMdd");
const QString kMakerAddress = QStringLiteral("https://www.kandrovell.example/");

QString tr(const char *text)
{
    return QCoreApplication::translate("KDHelper", text);
}

QString positiveNumber(int value)
{
    return value > 0 ? QString::number(value) : QString();
}

void showReadOnlyWarning()
{
    MessageDialogRequest request;
    request.windowTitle = tr("Read Only Access");
    request.text = tr("Read Only Access");
    request.informativeText = tr("This is a Shared Project. The Project Owner has allowed you to read, but not "
                                 "update tasks directly. For task updates contact the Project Owner.");
    request.confirmButton = tr("Close");
    DialogService::instance()->execMessageDialog(request);
}

} // namespace

KDHelper::ManualOrderKey KDHelper::manualOrderKey(const ActionModel *model, const QString &projectUID)
{
    ManualOrderKey key;
    const QString list = model->currentProjectUID();
    if (list.startsWith(QLatin1String("INTERNAL"))) {
        key.aitype = QStringLiteral("I");
        key.listUID = list;
        if (list == SpecialLists::InternalReviewNextSteps) {
            if (model->fromDateTime().isValid())
                key.from = model->fromDateTime().toString(kDayFormat);
            if (model->tillDateTime().isValid())
                key.till = model->tillDateTime().toString(kDayFormat);
        } else if (list == SpecialLists::InternalReviewDuration) {
            key.from = positiveNumber(model->durationMin());
            key.till = positiveNumber(model->durationMax());
        }
        return key;
    }
    key.listUID = projectUID;
    switch (model->currentLoadflag()) {
    case ListKind::Project:
        key.aitype = QStringLiteral("P");
        break;
    case ListKind::Context:
        key.aitype = QStringLiteral("C");
        key.listUID = list;
        break;
    case ListKind::DashboardPanel:
        key.aitype = QStringLiteral("I");
        break;
    case ListKind::SharedProject:
        key.aitype = QStringLiteral("S");
        break;
    default:
        break;
    }
    return key;
}

void KDHelper::storeManualOrder(ActionModel *model, const ManualOrderKey &key, const QString &parent,
                                const QStringList &uids, const QString &reference, int position)
{
    model->replaceManualSortOrderForTasksIn(key.aitype, key.listUID, key.from, key.till, parent, uids, reference,
                                            position);
}

int KDHelper::manualOrderPositionForSegment(int dropInSegment)
{
    switch (dropInSegment) {
    case ActionModel::DroppedOnNodeSegmentAbove:
        return 0;
    case ActionModel::DroppedOnNodeSegmentBelow:
        return 2;
    default:
        // On top, and any point outside the row: right after the target,
        // where the task goes as the target's sibling.
        return 1;
    }
}

bool KDHelper::isManuallySorted(const ActionModel *model)
{
    return model && model->itemSortOrder() == kManualSortOrder;
}

bool KDHelper::isProjectReadOnly(ActionModel *model, bool displayWarningDialog, const QString &uid)
{
    if (!model || !isReadOnlyPublishFlag(model->getProjectJoinedPublishFlagForProjectUID(uid)))
        return false;
    if (displayWarningDialog)
        showReadOnlyWarning();
    return true;
}

bool KDHelper::isTaskReadOnly(ActionModel *model, const QString &taskUID)
{
    return model && isProjectReadOnly(model, false, model->getProjectUIDForUID(taskUID));
}

bool KDHelper::isTaskOrAncestorOf(const ActionModel *model, const QString &candidate, const QString &taskUID)
{
    QSet<QString> visited;
    for (QString uid = taskUID; !uid.isEmpty() && !visited.contains(uid); uid = model->getSuperUIDForUID(uid)) {
        if (uid == candidate)
            return true;
        visited.insert(uid);
    }
    return false;
}

bool KDHelper::isTaskUID(const QString &uid)
{
    return !uid.isEmpty() && !uid.startsWith(QLatin1String("INTERNAL")) && uid != QLatin1String("REPEAT????")
        && uid != SpecialLists::NoProjectUID;
}

QString KDHelper::makerWebAddress()
{
    return kMakerAddress;
}

QString KDHelper::supportPageAddress()
{
    return ServiceAddresses::text(QStringLiteral("support"));
}

void KDHelper::sendItemByEmail(const QModelIndex &item)
{
    if (!item.isValid())
        return;
    const QString subject = item.sibling(item.row(), ActionModel::NameColumn).data(Qt::EditRole).toString();
    const QString note = item.sibling(item.row(), ActionModel::CommentColumn).data(Qt::EditRole).toString();
    const QString body = note + QStringLiteral("\n\n\nTask generated by Kandrovell\nGet it from ") + kMakerAddress;
    MailComposer *composer = MailComposer::instance();
    if (!composer) {
        kdDebug() << "KDHelper::sendItemByEmail: no mail composer installed";
        return;
    }
    composer->composeMail(subject, body);
}
