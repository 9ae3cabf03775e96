// Drag data from another program dropped on the Inbox of a database in
// memory: the selection a drop names, and the tasks its links or text
// make, on the list's empty space or on a task row. The first byte picks
// the place (bit 0: on the row) and the row's segment (bits 1 and 2); the
// rest is the data, NUL-separated pairs of a format and its bytes, a
// format of one byte (from 1) standing for one of the formats programs drag.
//
// No crash, and:
// - a drop names a selection only with "kd-uidcount", and its uids are
//   the data of its own "kd-uid-" formats, no more of them than it has;
// - the tasks a drop makes are those it counts, in the Inbox, each with
//   its insert logged and handed to the cloud once, their names on one
//   line; their links are their own attachments; nothing else is written;
// - a drop of neither links nor text is ignored: it makes nothing.
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "data/values/kdhelper.h"
#include "tests/data/recordingdispatcher.h"
#include "tests/fuzz/importdatabase.h"
#include "views/items/dropformats.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const char *const kFormats[] = {"text/plain",
                                "text/plain;charset=utf-8",
                                "text/uri-list",
                                "text/html",
                                "kd-uidcount",
                                "kd-uid-0",
                                "kd-uid-1",
                                "kd-uid-10",
                                "application/x-kandrovell-url-name-list",
                                "application/x-kandrovell-public-url-name",
                                "vantorelle/aiitems_id",
                                "x-special/gnome-copied-files"};
const int kFormatCount = int(sizeof kFormats / sizeof *kFormats);
const QString kInbox = QStringLiteral("GLOBAL INBOX");
// A task of the Inbox to drop on; its uid is no import's.
const QString kRow = QStringLiteral("ROW");

void check(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

qint64 number(const QString &sql)
{
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    return query.exec(sql) && query.next() ? query.value(0).toLongLong() : -1;
}

std::unique_ptr<QMimeData> dragData(const QByteArray &bytes)
{
    auto mime = std::make_unique<QMimeData>();
    const QList<QByteArray> parts = bytes.split('\0');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QByteArray &format = parts.at(i);
        const int known = format.size() == 1 ? uchar(format.at(0)) : 0;
        mime->setData(known >= 1 && known <= kFormatCount ? QString::fromLatin1(kFormats[known - 1])
                                                           : QString::fromUtf8(format),
                      parts.at(i + 1));
    }
    return mime;
}

void checkSelection(const QMimeData &mime)
{
    const QStringList uids = DropFormats::selectionUIDs(&mime);
    if (!DropFormats::carriesSelection(&mime)) {
        check(uids.isEmpty(), "a selection without its count");
        return;
    }
    QStringList carried;
    for (const QString &format : mime.formats()) {
        if (format.startsWith(QLatin1String("kd-uid-")))
            carried << QString::fromUtf8(mime.data(format));
    }
    check(uids.size() <= carried.size(), "more uids than the drop carries");
    for (const QString &uid : uids)
        check(carried.contains(uid), "a uid the drop does not carry");
}

// The drop as the list controller takes one from another program: its
// links, or else its text.
int drop(const QMimeData &mime, bool onRow, int segment)
{
    ListModelRequest list;
    list.list = kInbox;
    list.authenticationLevel = 99;
    const std::unique_ptr<ActionModel> inbox(list.build(QSqlDatabase::database(QStringLiteral("MASTER"))));
    RecordingDispatcher cloud;
    inbox->setPrivateCloudSyncController(&cloud);
    const QModelIndex row = onRow ? inbox->indexForUID(kRow) : QModelIndex();
    check(!onRow || row.isValid(), "the row to drop on is not shown");
    QDropEvent event(QPointF(), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &mime, Qt::LeftButton,
                     Qt::NoModifier);
    int made = 0;
    if (mime.hasUrls()) {
        KDHelper::processURLDropOnIndex(&event, row, segment, inbox.get(), kInbox, ListKind::Project, QDateTime(),
                                        QString(), &made);
    } else if (mime.hasText()) {
        const qint64 before = number(QStringLiteral("select count(*) from aiitems"));
        KDHelper::processTextDropOnIndex(&event, row, segment, inbox.get(), kInbox, ListKind::Project, QDateTime(),
                                         QString());
        made = int(number(QStringLiteral("select count(*) from aiitems")) - before);
    }
    const qint64 logged = number(QStringLiteral("select count(*) from aisynclog"));
    check(cloud.requests.size() == logged && number(QStringLiteral("select count(*) from aisyncdispatch")) == logged,
          "a change not queued for the cloud, or not told");
    const qint64 tasks = number(QStringLiteral("select count(*) from aiitems where uid like '% +0000/%'"));
    return made == tasks ? made : -1;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    ImportDatabase::setUp("fuzz_drops", true);
    QSqlQuery query(QSqlDatabase::database(QStringLiteral("MASTER")));
    query.prepare(QStringLiteral("insert into aiitems (uid, aiprojects_uid, name, priority, flagged, created_dt) "
                                 "values (?, ?, 'A row', 1, 0, '2026-01-01 00:00:00 +0000')"));
    query.addBindValue(kRow);
    query.addBindValue(kInbox);
    return query.exec() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::unique_ptr<QMimeData> mime = dragData(QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)));
    checkSelection(*mime);
    const int made = drop(*mime, data[0] & 1, (data[0] >> 1) % 3);
    check(made >= 0, "the drop counts other tasks than it made");
    check(made == 0 || mime->hasUrls() || mime->hasText(), "a drop of neither links nor text made a task");
    const QString mine = QStringLiteral(" from %1 where uid like '% +0000/%'");
    check(number(QStringLiteral("select count(*)") + mine.arg(QStringLiteral("aiitems"))
                 + QStringLiteral(" and aiprojects_uid <> 'GLOBAL INBOX'"))
              == 0,
          "a task outside the Inbox");
    check(number(QStringLiteral("select count(*)") + mine.arg(QStringLiteral("aiattachments"))
                 + QStringLiteral(" and itemuid not in (select uid") + mine.arg(QStringLiteral("aiitems")) + ')')
              == 0,
          "a link of no new task");
    check(number(QStringLiteral("select count(*)") + mine.arg(QStringLiteral("aiprojects"))) == 0
              && number(QStringLiteral("select count(*)") + mine.arg(QStringLiteral("aicontexts"))) == 0,
          "a drop made a list");
    check(ImportDatabase::namesNotOnOneLine() == 0, "a name on more than one line");
    // Each new record's insert logged once, and only new records' changes.
    for (const char *table : {"aiitems", "aiattachments"}) {
        const QString name = QLatin1String(table);
        check(number(QStringLiteral("select count(*) from %1 t where uid like '% +0000/%' and (select count(*) from "
                                    "aisynclog l where l.uid = t.uid and l.tablename = '%1' and l.changetype = "
                                    "'INSERT') <> 1")
                         .arg(name))
                  == 0,
              "a record whose insert is not logged once");
    }
    check(number(QStringLiteral("select count(*) from aisynclog where uid not like '% +0000/%'")) == 0,
          "a change of another record");
    check((made > 0) == (ImportDatabase::importedRecords() > 0), "records without a task");
    ImportDatabase::takeShownMessages();
    ImportDatabase::clearImports();
    return 0;
}
