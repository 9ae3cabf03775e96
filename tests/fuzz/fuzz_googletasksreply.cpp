// A reply of Google's token or Tasks service, whatever its status, error
// and body, to the import's handlers on a database in memory: no crash,
// and every record written has its one change-log and push-queue row. The
// first byte picks the handler: the token reply, the task lists, or the
// tasks of a list the lists reply before it named; the rest is a finished
// reply (CloudReplyFuzz). Requests the handlers send go to a closed port.
#include "data/db/kddbhelper.h"
#include "data/library/projectlistmodel.h"
#include "integration/google/googletaskstransfer.h"
#include "tests/fuzz/cloudreplyfuzz.h"
#include "tests/fuzz/importdatabase.h"

#include <QSettings>
#include <QSqlQuery>

#include <cstddef>
#include <cstdint>

namespace {

constexpr std::size_t kMaxInputBytes = 1024 * 1024;
const QByteArray kOneList = "{\"kind\":\"tasks#taskLists\",\"items\":[{\"id\":\"L\",\"title\":\"List\"}]}";

ProjectListModel *library()
{
    static ProjectListModel model(KDDBHelper::masterDatabase(), QString(), QString(), 0, 99,
                                  ProjectListModel::ProjectTree, QString(), true, false);
    return &model;
}

QNetworkReply *marked(QNetworkReply *reply, const GoogleTasksTransfer &transfer, const QString &list = QString())
{
    reply->setProperty(GoogleTasksTransfer::kRunProperty, transfer.run());
    if (!list.isEmpty())
        reply->setProperty(GoogleTasksTransfer::kListProperty, list);
    return reply;
}

qint64 importedRecords()
{
    QSqlQuery query(KDDBHelper::masterDatabase());
    return query.exec(QStringLiteral("select (select count(*) from aiprojects where uid like '% +0000/%') + "
                                     "(select count(*) from aiitems where uid like '% +0000/%')"))
            && query.next()
        ? query.value(0).toLongLong()
        : -1;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    CloudReplyFuzz::initialize("fuzz_googletasksreply");
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    for (const char *name : {"googleToken", "googleTasks", "googleAuthorize"})
        settings.setValue(QStringLiteral("services/") + QLatin1String(name), QStringLiteral("http://127.0.0.1:1"));
    settings.sync();
    library();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1 || size > kMaxInputBytes)
        return 0;
    {
        GoogleTasksTransfer transfer;
        transfer.setProjectModel(library());
        transfer.startRun();
        switch (data[0] % 3) {
        case 0:
            transfer.replyFinished(marked(CloudReplyFuzz::replyFrom(data + 1, size - 1), transfer));
            break;
        case 1:
            transfer.replyGoogleTasksFinished(marked(CloudReplyFuzz::replyFrom(data + 1, size - 1), transfer));
            break;
        default:
            transfer.replyGoogleTasksFinished(marked(
                new FinishedReply(QUrl(QStringLiteral("http://127.0.0.1:1/")), 200, kOneList), transfer));
            transfer.replyGoogleTasksFinished(
                marked(CloudReplyFuzz::replyFrom(data + 1, size - 1), transfer, QStringLiteral("L")));
            break;
        }
        CloudReplyFuzz::settle();
    }
    CloudReplyFuzz::settle();
    ImportDatabase::checkWholeOrNothing(importedRecords() > 0 ? QStringLiteral("written") : QString());
    ImportDatabase::clearImports();
    return 0;
}
