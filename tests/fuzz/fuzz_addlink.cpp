// What another program or a second start hands the running one: a message
// on the instances' local socket, and the address it carries, read as the
// list controller reads it into a task of the Inbox on a database in
// memory. The first byte picks the way in: the rest as the bytes a second
// start writes to the socket, the rest framed as a second start frames
// its argument, the rest as the address itself, or the rest as a uid in
// the scheme's other addresses.
//
// No crash, and:
// - a message arrives only from a whole frame of at most 1 MiB, as the
//   text it framed, and is acknowledged; anything else is not taken;
// - only an address of the scheme is acted on, and only its add forms
//   with a name make a task: one, in the Inbox, its name on one line and
//   as long as a name may be, written with its change-log and push-queue
//   rows; anything else is ignored and writes nothing;
// - a uid the program made comes back whole from a link that names it.
#include "data/db/namelimit.h"
#include "data/db/sqldialect.h"
#include "data/tasks/actionmodel.h"
#include "data/tasks/listmodelrequest.h"
#include "data/tasks/taskadds.h"
#include "platform/qtlocalpeer.h"
#include "tests/data/recordingdispatcher.h"
#include "tests/fuzz/importdatabase.h"
#include "views/dock/addlinkform.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>
#include <QtEndian>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const quint32 kMostMessageBytes = 1024 * 1024;
// What a local socket takes to hand bytes over, at the most.
const int kDeliveryMs = 5000;

QTemporaryDir &folder()
{
    static QTemporaryDir made;
    return made;
}

void check(bool holds, const char *what, const QString &given = QString())
{
    if (holds)
        return;
    std::fprintf(stderr, "%s: %s\n", what, given.toUtf8().constData());
    std::abort();
}

QString firstText(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    return query.exec(sql) && query.next() ? query.value(0).toString() : QString();
}

// The message the peer takes from the bytes, if any; whether the sender
// was told it was taken. A peer of its own for each input, so that
// nothing of one input reaches the next.
struct Handed
{
    bool received = false;
    QString message;
    bool acknowledged = false;
};

Handed handOver(const QByteArray &bytes, bool whole)
{
    static int made = 0;
    QtLocalPeer peer(folder().filePath(QStringLiteral("peer-%1").arg(++made)));
    check(!peer.isClient(), "the peer does not listen");
    Handed handed;
    QObject::connect(&peer, &QtLocalPeer::messageReceived, &peer, [&handed](const QString &message) {
        check(!handed.received, "two messages from one connection");
        handed.received = true;
        handed.message = message;
    });
    QLocalSocket sender;
    sender.connectToServer(peer.socketPath());
    check(sender.waitForConnected(kDeliveryMs), "no connection");
    sender.write(bytes);
    sender.flush();
    // Both ends run on this thread: only passes of the event loop move the
    // bytes on. A whole frame is answered; anything else is answered by
    // nothing, or by the end of the connection, once all of it is there.
    const QDeadlineTimer deadline(kDeliveryMs);
    int quiet = 0;
    while (!deadline.hasExpired() && sender.state() == QLocalSocket::ConnectedState && sender.bytesAvailable() < 3) {
        QCoreApplication::processEvents();
        sender.flush();
        if (sender.bytesToWrite() > 0 || whole)
            quiet = 0;
        else if (++quiet > 100)
            break;
    }
    handed.acknowledged = sender.read(3) == "ack";
    sender.abort();
    QCoreApplication::processEvents();
    return handed;
}

// The frame a second start writes: a 32-bit length, then the UTF-8 bytes.
QByteArray framed(const QByteArray &text)
{
    QByteArray frame;
    QDataStream stream(&frame, QIODevice::WriteOnly);
    stream.writeBytes(text.constData(), uint(text.size()));
    return frame;
}

// What the framed bytes hand over, when they hold a whole frame.
bool frameOf(const QByteArray &bytes, QString *message)
{
    if (bytes.size() < 4)
        return false;
    const quint32 size = qFromBigEndian<quint32>(bytes.constData());
    if (size > kMostMessageBytes || quint32(bytes.size() - 4) < size)
        return false;
    *message = QString::fromUtf8(bytes.mid(4, int(size)));
    return true;
}

void checkHandOver(const QByteArray &bytes)
{
    QString expected;
    const bool whole = frameOf(bytes, &expected);
    const Handed handed = handOver(bytes, whole);
    check(handed.received == whole, whole ? "a whole frame not taken" : "a message from no whole frame");
    check(handed.acknowledged == whole, "acknowledged otherwise than taken");
    check(!whole || handed.message == expected, "the message is not the framed text", handed.message);
}

// A task of the Inbox from the address, as the list controller makes it.
void checkAddress(const QString &text)
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("MASTER"));
    const bool scheme = AddLinkForm::isSchemeAddress(text);
    check(scheme == (text.size() > 11 && text.startsWith(QLatin1String("tollibar://"))), "the scheme misread", text);
    const AddLinkForm form = scheme ? AddLinkForm::parse(QUrl(text, QUrl::TolerantMode)) : AddLinkForm();
    check(!scheme || form.kind != AddLinkForm::OtherLink, "an address of the scheme taken for another", text);
    if (form.kind == AddLinkForm::AddForm) {
        // The address as it reads, its host in any case: "tollibar:///add?…" or "tollibar://add/?…".
        const QUrl read(text, QUrl::TolerantMode);
        const bool first = read.host().isEmpty() && read.path() == QLatin1String("/add");
        const bool second = read.host() == QLatin1String("add") && read.path() == QLatin1String("/");
        check((first || second) && read.hasQuery(), "an add form of another address", text);
    }
    QString uid;
    TaskAdds::Beside request = form.task();
    if (form.makesATask()) {
        ListModelRequest list;
        list.list = QStringLiteral("GLOBAL INBOX");
        list.authenticationLevel = 99;
        const std::unique_ptr<ActionModel> inbox(list.build(db));
        // As the list controller's model, which hands its writes to the cloud.
        RecordingDispatcher cloud;
        inbox->setPrivateCloudSyncController(&cloud);
        request.project = QStringLiteral("GLOBAL INBOX");
        request.shown = false;
        uid = TaskAdds(inbox.get()).addBeside(request).uid();
        check(!uid.isEmpty(), "an add form's task not written", text);
        check(cloud.requests.value(0) == QStringLiteral("INSERT|aiitems|") + uid, "the cloud not told of the task", text);
    }
    // The one task, or nothing; every change-log and push-queue row of it.
    check(ImportDatabase::importedRecords() == (uid.isEmpty() ? 0 : 1), "records beside the task", text);
    const QString logged = QStringLiteral("select count(*) from %1 where not (tablename = 'aiitems' and uid = '%2')");
    const QString inserted = QStringLiteral("select count(*) from %1 where %2 = 'INSERT' and uid = '%3'");
    for (const auto &log : {std::make_pair("aisynclog", "changetype"), std::make_pair("aisyncdispatch", "action")}) {
        check(firstText(db, logged.arg(QLatin1String(log.first), uid)) == QLatin1String("0"), "another row logged", text);
        check(firstText(db, inserted.arg(QLatin1String(log.first), QLatin1String(log.second), uid))
                  == QLatin1String(uid.isEmpty() ? "0" : "1"),
              "the task's insert not logged once", text);
    }
    check(ImportDatabase::namesNotOnOneLine() == 0, "a name on more than one line", text);
    if (!uid.isEmpty()) {
        const QString row = QStringLiteral("select %1 from aiitems where uid = '%2'");
        check(firstText(db, row.arg(QStringLiteral("aiprojects_uid"), uid)) == QLatin1String("GLOBAL INBOX"),
              "the task is not in the Inbox", text);
        check(firstText(db, row.arg(QStringLiteral("name"), uid)) == NameLimit::cut(form.name),
              "the task is not named as the form names it", text);
        if (NameLimit::fits(form.name))
            check(firstText(db, row.arg(QStringLiteral("comment"), uid)) == SqlDialect::storedText(request.note),
                  "the note is not the form's", text);
    }
    ImportDatabase::clearImports();
}

// Uids as the program makes them: a time, a suffix, a host name.
QString uidOf(const QByteArray &bytes)
{
    QString uid = QStringLiteral("2026-01-02 03:04:05 678 +0000/");
    for (const char c : bytes) {
        if (QChar::isLetterOrNumber(uchar(c)) || QByteArray("/:+-._ ").contains(c))
            uid += QLatin1Char(c);
    }
    return uid;
}

void checkUid(const QByteArray &bytes)
{
    const QString uid = uidOf(bytes);
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(uid));
    check(AddLinkForm::uidOf(QUrl(QStringLiteral("tollibar:///complete?uid=") + encoded)) == uid,
          "a uid does not come back whole", uid);
    check(AddLinkForm::uidOf(QUrl(QStringLiteral("tollibar:///openproject?uid=") + QString(uid).replace(
              QLatin1Char('+'), QLatin1String("%2B"))))
              == uid,
          "a uid with its plus escaped does not come back whole", uid);
    check(AddLinkForm::uidOf(QUrl(QStringLiteral("tollibar:///complete?id=") + encoded)).isEmpty(),
          "a uid from another key", uid);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    ImportDatabase::setUp("fuzz_addlink", true);
    return folder().isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), int(size - 1));
    switch (data[0] % 4) {
    case 0:
        checkHandOver(rest);
        break;
    case 1: {
        const QByteArray frame = framed(rest);
        checkHandOver(frame);
        QString message;
        if (frameOf(frame, &message))
            checkAddress(message);
        break;
    }
    case 2:
        checkAddress(QString::fromUtf8(rest));
        break;
    default:
        checkUid(rest);
        break;
    }
    ImportDatabase::takeShownMessages();
    return 0;
}
