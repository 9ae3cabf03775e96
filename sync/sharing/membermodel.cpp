/*
 * Loads the members of a project or context into rows and carries edits back to storage. Each
 * change is written through MemberWrites first, and the rows follow only when that write
 * succeeded, so the view does not run ahead of the database. The stored access type is one text,
 * kind and member type joined by a semicolon; the model splits it into two columns on loading and
 * joins it again on writing.
 */
#include "sync/sharing/membermodel.h"

#include "data/library/memberwrites.h"
#include "data/values/kdhelper.h"
#include "sync/kdprivatecloudsynccontroller.h"

namespace {

// An invited member gets this status both in storage and in the new row, so the two agree without
// a reload.
const QString kUnverified = QStringLiteral("UNVERIFIED");

}

MemberModel::MemberModel(QSqlDatabase db, const QString &selectedUid, MemberOptions options, QObject *parent)
    : CloudListModel({QStringLiteral("AccessType"), QStringLiteral("AccessUID"), QStringLiteral("UID"),
                      QStringLiteral("Name"), QStringLiteral("Email"), QStringLiteral("Status"),
                      QStringLiteral("MemberType")},
                     {{"uid", UIDColumn},
                      {"name", NameColumn},
                      {"email", EmailColumn},
                      {"accesstype", AccessTypeColumn},
                      {"accessuid", AccessUIDColumn},
                      {"status", StatusColumn},
                      {"membertype", MemberTypeColumn}},
                     NameColumn, parent)
    , m_connection(db.connectionName())
{
    // The load appends nodes without announcing them, which is fine here because no view can be
    // attached yet.
    setupModelDataFromDatabase(db, rootItem(), selectedUid, options);
}

void MemberModel::setupModelDataFromDatabase(QSqlDatabase db, TreeItem *parent, const QString &selectedUid,
                                             MemberOptions options)
{
    m_selectedUid = selectedUid;
    m_options = options;
    const QVector<MemberWrites::Member> members = MemberWrites::members(db, selectedUid, options != Project);
    for (const MemberWrites::Member &member : members) {
        // "PROJECT;2" gives the kind PROJECT and the member type 2; a text with no semicolon
        // leaves the member type empty.
        const QStringList parts = member.accessType.split(QLatin1Char(';'));
        const QString kind = parts.value(0);
        const QString memberType = parts.value(1);
        parent->appendChild(new TreeItem(QVector<QVariant>{kind, member.accessUid, member.uid, member.name,
                                                           member.email, member.status, memberType},
                                         parent));
    }
}

void MemberModel::setSyncController(KDPrivateCloudSyncController *controller)
{
    // Held weakly: once the controller is destroyed, the writes below are handed null.
    m_controller = controller;
}

QString MemberModel::appendRowAsSibling(const QModelIndex &index, const QString &sharedUid, const QString &name,
                                        const QString &email, int kind, int memberType)
{
    const QString uid = KDHelper::createUID(QString());
    // Any kind other than 0 counts as a context.
    const QString kindName = kind != Project ? QStringLiteral("CONTEXT") : QStringLiteral("PROJECT");
    const QString accessType = kindName + QLatin1Char(';') + QString::number(memberType);
    // The index only picks the parent: the new row goes last among its children, not next to the
    // index.
    const QModelIndex parentIndex = index.isValid() ? index.parent() : QModelIndex();
    TreeItem *parent = itemAt(parentIndex);
    // The uid is returned on failure too, so it does not tell the caller whether the member was
    // stored.
    if (!MemberWrites::invite(database(), {uid, accessType, sharedUid, name, email, kUnverified}, m_controller.data()))
        return uid;
    const int row = parent->childCount();
    beginInsertRows(parentIndex, row, row);
    parent->appendChild(
        new TreeItem(QVector<QVariant>{kindName, sharedUid, uid, name, email, kUnverified, memberType}, parent));
    endInsertRows();
    return uid;
}

bool MemberModel::isProjectSharedForMember(const QString &sharedUid, const QString &email) const
{
    return MemberWrites::isProjectMember(database(), sharedUid, email);
}

bool MemberModel::removeRow(const QString &memberUid)
{
    return MemberWrites::markRemoved(database(), memberUid, m_controller.data());
}

// One member per call: callers pass a count of 1.
bool MemberModel::removeRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(count)
    TreeItem *parentItem = itemAt(parent);
    TreeItem *item = parentItem->child(row);
    // Storage is marked before any view hears of the removal; a missing node or a failed write
    // leaves the rows untouched.
    if (!item || !MemberWrites::markRemoved(database(), item->data(UIDColumn).toString(), m_controller.data()))
        return false;
    beginRemoveRows(parent, row, row);
    // The node is detached from its parent first and then freed here, both inside the announced
    // removal.
    parentItem->removeChild(item);
    delete item;
    endRemoveRows();
    return true;
}

bool MemberModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    Q_UNUSED(role)
    if (!value.isValid() || !index.isValid())
        return false;
    TreeItem *item = itemAt(index);
    const QString uid = item->data(UIDColumn).toString();
    const QString text = value.toString();
    bool written = false;
    if (index.column() == NameColumn) {
        written = MemberWrites::setField(database(), uid, MemberWrites::Field::Name, text, m_controller.data());
    } else if (index.column() == EmailColumn) {
        written = MemberWrites::setField(database(), uid, MemberWrites::Field::Email, text, m_controller.data());
    } else if (index.column() == MemberTypeColumn) {
        // Storage takes the joined text while the cell keeps only its own part: setting 2 on a
        // PROJECT row writes "PROJECT;2" and the cell holds 2.
        const QString accessType = item->data(AccessTypeColumn).toString() + QLatin1Char(';') + text;
        written = MemberWrites::setField(database(), uid, MemberWrites::Field::AccessType, accessType, m_controller.data());
    }
    // Columns other than name, email and member type arrive here unwritten, so their cells keep
    // the old value.
    if (written)
        item->setData(index.column(), value);
    emit dataChanged(index, index, {});
    return true;
}
