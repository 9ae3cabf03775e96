// Text, links and files dropped on a task list become new tasks.

#include "tests/data/actionmodelfixture.h"

#include "integration/kdintegrationservices.h"
#include "platform/scripteddialogservice.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>

namespace {

// Drives KDHelper::processTextDropOnIndex and processURLDropOnIndex with hand-made drop events and
// checks the tasks, links, attachments and dialogs that result. A typical test builds a
// TaskFixture for the engine of its data row, fills it through addLists, loads a model over the
// fixture's database, wraps MIME data in a Drop and calls the handler. It then follows the
// returned index to the new task's uid and reads the stored fields from the database. Order
// matters: the lists must exist before the model is loaded, and a scripted dialog service is
// installed before each data row so that the messages seen belong to that row alone.
const QString P = QStringLiteral("P");
const QString J = QStringLiteral("J");
const QString K = QStringLiteral("K");

// Typed as int because the segment column of the data table is declared and fetched as int. The
// tests pass -1 beside these when the drop hits no segment of a row.
const int OnTop = ActionModel::DroppedOnNodeSegmentOnTop;
const int Above = ActionModel::DroppedOnNodeSegmentAbove;
const int Below = ActionModel::DroppedOnNodeSegmentBelow;

// P: B, C in manual order. J: joined, read-only, with task S. K: a context.
void addLists(TaskFixture &fx)
{
    fx.addProject(P, QStringLiteral("Office"));
    fx.addJoinedProject(J);
    fx.addContext(K, QStringLiteral("Phone"));
    // B is stored with sorting 0 and C with 1, so an outline of P reads "B|C" until a drop puts
    // something before, between or under them.
    int position = 0;
    for (const char *uid : {"B", "C"}) {
        fx.addTask(QString::fromLatin1(uid), P);
        // A manual position is a row of its own, tied to the task by itemuid and to the list by
        // aiprojects_uid. The empty super_uid goes with tasks that have no parent.
        fx.insert(QStringLiteral("aiitemsorting"),
                  {{QStringLiteral("uid"), QStringLiteral("order-") + QLatin1String(uid)},
                   {QStringLiteral("AITYPE"), QStringLiteral("P")},
                   {QStringLiteral("aiprojects_uid"), P},
                   {QStringLiteral("super_uid"), QString()},
                   {QStringLiteral("itemuid"), QString::fromLatin1(uid)},
                   {QStringLiteral("sorting"), position++}});
    }
    fx.addTask(QStringLiteral("S"), J);
}

// What the drop handler passes on: the MIME data and its event.
class Drop
{
public:
    // An empty text and no text are different MIME data. With withText false the text is never
    // set, as when only addresses are dragged; the default sets it even if it is an empty string.
    explicit Drop(const QString &text, const QList<QUrl> &urls = {}, bool withText = true)
    {
        if (withText)
            m_mime.setText(text);
        if (!urls.isEmpty())
            m_mime.setUrls(urls);
        // The event keeps only a pointer to m_mime, so the data must outlive it. Both actions have
        // to be offered: Qt falls back to a copy when setDropAction is given an action that is not
        // among the possible ones, and acceptedAsCopy would then prove less.
        m_event = std::make_unique<QDropEvent>(QPointF(), Qt::CopyAction | Qt::MoveAction, &m_mime, Qt::LeftButton,
                                               Qt::NoModifier);
        // Starts from the opposite of what acceptedAsCopy looks for. A handler that leaves the
        // event alone fails both halves of that check, since the event is neither accepted nor a
        // copy.
        m_event->setDropAction(Qt::MoveAction);
        m_event->ignore();
    }
    // Hands out a mutable event from a const Drop, which lets the tests declare their drops const
    // while the handler still changes the event. The Drop keeps ownership.
    QDropEvent *event() const { return m_event.get(); }
    // Accepting is not enough. If the drop were reported back as a move, the source of the drag
    // could remove its original, so the action must have been changed to a copy as well.
    bool acceptedAsCopy() const { return m_event->isAccepted() && m_event->dropAction() == Qt::CopyAction; }

private:
    // Must stay declared before m_event. Members are destroyed in reverse order, so the event goes
    // first and never points to data that is gone.
    QMimeData m_mime;
    std::unique_ptr<QDropEvent> m_event;
};

// Matches the whole name exactly, including prefixes such as "FILE: ". The tests take an empty
// result to mean that no task has this name.
QString uidNamed(const TaskFixture &fx, const QString &name)
{
    return TestDatabase::scalar(fx.db, QStringLiteral("select uid from aiitems where name=?"), {name}).toString();
}

// "kind link" of the task's attachments.
QStringList attachmentsOf(const TaskFixture &fx, const QString &uid)
{
    QStringList rows;
    QSqlQuery query(fx.db);
    // Sorted by link so that the list can be compared as a whole. Comparing whole lists also
    // catches an attachment that was stored twice or not expected.
    query.prepare(QStringLiteral("select att_type, link from aiattachments where itemuid=? order by link"));
    query.addBindValue(uid);
    query.exec();
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char(' ') + query.value(1).toString();
    return rows;
}

// Returns the full path, or a null string if the file can't be opened or is written only in part;
// callers check for that before they go on. The local QFile closes on return, so the content is on
// disk when the handler reads it. The path is good only as long as the caller's QTemporaryDir
// lives, because that removes its directory when destroyed.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return file.fileName();
}

// Joins the rows into one string, with a child indented by two blanks: "B|  Call Bob|C" has the
// new task under B. Having its own name also matters in textOnRowsBySegment, where a fetched
// variable called outline hides the function.
QString outlineText(const ActionModel &model)
{
    return outline(model).join(QLatin1Char('|'));
}

} // namespace

// QtTest runs init and cleanup around each data row, not just around each function, so the rows
// share nothing but the services installed in initTestCase.
class TstKDHelperDrops : public QObject
{
    Q_OBJECT

private:
    // Kept beside the registered instance so that tests can read shownMessages after a drop.
    ScriptedDialogService *m_dialogs = nullptr;

private slots:
    void initTestCase() { KDIntegrationServices::install(); }
    void init()
    {
        // A new service for each row starts with no recorded messages. The test that expects
        // exactly one message depends on this.
        m_dialogs = new ScriptedDialogService;
        DialogService::setInstance(m_dialogs);
    }
    // Runs after the test function has returned, also when a check failed early, so the fixture
    // and model on its stack are already destroyed when the databases are closed.
    void cleanup() { TestDatabase::closeAll(); }

    void textOnEmptySpaceOfReviewLists_data();
    void textOnEmptySpaceOfReviewLists();
    void textOnRowsBySegment_data();
    void textOnRowsBySegment();
    // QtTest pairs a data function with its test by the suffix _data. Tests that vary by nothing
    // but the database engine get their rows from addEngineRows, which supplies the "engine"
    // column they fetch.
    void textOnSectionHeaderIsAlsoTheLink_data() { addEngineRows(); }
    void textOnSectionHeaderIsAlsoTheLink();
    void textInContextList_data() { addEngineRows(); }
    void textInContextList();
    void urlInContextListLinksOnlyTheContextShown_data();
    void urlInContextListLinksOnlyTheContextShown();
    void mailFileIntoManualProjectList_data() { addEngineRows(); }
    void mailFileIntoManualProjectList();
    void droppedLocations_data() { addEngineRows(); }
    void droppedLocations();
    void urlsWithTextAreNamedByItsFirstLine_data() { addEngineRows(); }
    void urlsWithTextAreNamedByItsFirstLine();
    void fileNamedOnlyByTextIsNotRead_data() { addEngineRows(); }
    void fileNamedOnlyByTextIsNotRead();
    void fileOnNextStepsIsAttachedOnce_data() { addEngineRows(); }
    void fileOnNextStepsIsAttachedOnce();
    void readOnlySharedProjectTakesNothing_data() { addEngineRows(); }
    void readOnlySharedProjectTakesNothing();
    void refusedAttachmentMakesNoTaskAndSaysWhy_data();
    void refusedAttachmentMakesNoTaskAndSaysWhy();
};

// Each row names a review list, the task field that a drop on it must fill and the stored value.
// An empty column name marks a list that refuses drops.
void TstKDHelperDrops::textOnEmptySpaceOfReviewLists_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    using namespace SpecialLists;
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        // The three flag rows tell urgency and importance apart: 2 for urgent, 1 for important and
        // 3 for both. The plain flagged list stores 1, the same as important.
        QTest::newRow((e + " urgent and important").constData())
            << engine << InternalReviewUrgentAndImportant << QStringLiteral("flagged") << QStringLiteral("3");
        QTest::newRow((e + " urgent").constData())
            << engine << InternalReviewUrgent << QStringLiteral("flagged") << QStringLiteral("2");
        QTest::newRow((e + " important").constData())
            << engine << InternalReviewImportant << QStringLiteral("flagged") << QStringLiteral("1");
        QTest::newRow((e + " flagged").constData())
            << engine << InternalReviewFlagged << QStringLiteral("flagged") << QStringLiteral("1");
        QTest::newRow((e + " priority").constData())
            << engine << InternalReviewPriority << QStringLiteral("priority") << QStringLiteral("3");
        QTest::newRow((e + " duration").constData())
            << engine << InternalReviewDuration << QStringLiteral("duration") << QStringLiteral("45");
        // The test passes a review time of 09:30 at two hours ahead of UTC. It must be stored as
        // the same instant in UTC, hence 07:30 with the offset +0000.
        QTest::newRow((e + " next steps").constData())
            << engine << InternalReviewNextSteps << QStringLiteral("review_dt")
            << QStringLiteral("2024-05-01 07:30:00 +0000");
        // The same review time is passed for this list, but it must not be stored: the expected
        // review_dt is empty.
        QTest::newRow((e + " everything").constData())
            << engine << InternalReviewEverything << QStringLiteral("review_dt") << QString();
        QTest::newRow((e + " today takes nothing").constData())
            << engine << InternalReviewToday << QString() << QString();
    }
}

void TstKDHelperDrops::textOnEmptySpaceOfReviewLists()
{
    QFETCH(QString, engine);
    QFETCH(QString, list);
    QFETCH(QString, column);
    QFETCH(QString, value);
    TaskFixture fx(engine);
    addLists(fx);
    auto model = modelOf(listOf(list, ListKind::DashboardPanel), fx.db);
    const Drop drop(QStringLiteral("Call Bob"));
    // Uses an offset from UTC on purpose. With a UTC time, a missing conversion before storing
    // would go unnoticed.
    const QDateTime review(QDate(2024, 5, 1), QTime(9, 30), Qt::OffsetFromUTC, 2 * 3600);

    // An invalid index with segment -1 stands for the empty space below the rows. The review time
    // and the duration "45" are passed for every list, and the column of the data row decides
    // which field is looked at.
    const QModelIndex made = KDHelper::processTextDropOnIndex(drop.event(), QModelIndex(), -1, model.get(), list,
                                                              model->currentLoadflag(), review, QStringLiteral("45"));

    const QString uid = uidNamed(fx, QStringLiteral("Call Bob"));
    // The refused case. Nothing may be returned, stored or accepted, yet the action must still
    // have been changed from move to copy, so that the source keeps what was dragged.
    if (column.isEmpty()) {
        QVERIFY(!made.isValid());
        QVERIFY(uid.isEmpty());
        QVERIFY(!drop.event()->isAccepted());
        QCOMPARE(drop.event()->dropAction(), Qt::CopyAction);
        return;
    }
    QVERIFY(drop.acceptedAsCopy());
    // The returned index may be in another column of the new row, so the uid is read through its
    // sibling in UIDColumn.
    QCOMPARE(made.sibling(made.row(), ActionModel::UIDColumn).data().toString(), uid);
    // A review list is not a project that could hold the task, so the new task goes to the Inbox
    // and shows up in the list by its fields.
    QCOMPARE(fx.taskField(uid, QStringLiteral("aiprojects_uid")).toString(), SpecialLists::GlobalInbox);
    QCOMPARE(fx.taskField(uid, column).toString(), value);
}

// Expected outlines for a list that starts as "B|C". On top of a row, or at no segment of it, puts
// the new task after that row on the same level; above puts it before.
void TstKDHelperDrops::textOnRowsBySegment_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("outline");
    for (const QString &engine : TestDatabase::engines()) {
        const QByteArray e = engine.toLatin1();
        QTest::newRow((e + " on top of the first").constData())
            << engine << QStringLiteral("B") << OnTop << QStringLiteral("B|Call Bob|C");
        QTest::newRow((e + " outside a row").constData())
            << engine << QStringLiteral("B") << -1 << QStringLiteral("B|Call Bob|C");
        QTest::newRow((e + " above the second").constData())
            << engine << QStringLiteral("C") << Above << QStringLiteral("B|Call Bob|C");
        QTest::newRow((e + " above the first").constData())
            << engine << QStringLiteral("B") << Above << QStringLiteral("Call Bob|B|C");
        // Below a row does not mean next to it: the task becomes a child of B, which the two
        // blanks before its name show.
        QTest::newRow((e + " below the first").constData())
            << engine << QStringLiteral("B") << Below << QStringLiteral("B|  Call Bob|C");
    }
}

// The outline of the reloaded list shows both the parent and the stored
// manual order.
void TstKDHelperDrops::textOnRowsBySegment()
{
    QFETCH(QString, engine);
    QFETCH(QString, target);
    QFETCH(int, segment);
    QFETCH(QString, outline);
    TaskFixture fx(engine);
    addLists(fx);
    auto model = modelOf(manuallySorted(P), fx.db);
    const Drop drop(QStringLiteral("Call Bob"));

    // Here the index is valid even in the row with segment -1, unlike a drop on empty space, so
    // the target row still decides the position.
    const QModelIndex made = KDHelper::processTextDropOnIndex(drop.event(), model->indexForUID(target), segment,
                                                              model.get(), P, model->currentLoadflag(),
                                                              QDateTime(), QString());

    QVERIFY(drop.acceptedAsCopy());
    QCOMPARE(made.data().toString(), QStringLiteral("Call Bob"));
    // Plain text is no address, so the url field stays empty. textOnSectionHeaderIsAlsoTheLink
    // covers text that is one.
    QCOMPARE(fx.taskField(made.sibling(made.row(), ActionModel::UIDColumn).data().toString(), QStringLiteral("url")).toString(),
             QString());
    // Loads a second model from the database, so the order and the parent are checked as stored,
    // not as the first model holds them in memory.
    QCOMPARE(outlineText(*modelOf(manuallySorted(P), fx.db)), outline);
}

void TstKDHelperDrops::textOnSectionHeaderIsAlsoTheLink()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addLists(fx);
    fx.addProject(QStringLiteral("Psub"), QStringLiteral("Shed"), P);
    fx.addTask(QStringLiteral("U"), QStringLiteral("Psub"));
    auto model = modelOf(listOf(P), fx.db);
    // A section header is looked up by two values, the uid that marks it as a header and the
    // project it stands for.
    const QModelIndex section = model->indexForUID(SpecialLists::InternalSectionHeader, QStringLiteral("Psub"));
    // Without this check, a header that was not found would turn the test into one for a drop on
    // empty space.
    QVERIFY(section.isValid());
    const QString text = QStringLiteral("https://example.com/agenda");
    const Drop drop(text);

    const QModelIndex made = KDHelper::processTextDropOnIndex(drop.event(), section, Below, model.get(), P,
                                                              model->currentLoadflag(), QDateTime(), QString());

    QVERIFY(drop.acceptedAsCopy());
    const QString uid = made.sibling(made.row(), ActionModel::UIDColumn).data().toString();
    // A text that is an address serves three times: as the name, unchanged and without a prefix,
    // as the url field and as a URL attachment.
    QCOMPARE(fx.taskField(uid, QStringLiteral("name")).toString(), text);
    QCOMPARE(fx.taskField(uid, QStringLiteral("url")).toString(), text);
    QCOMPARE(attachmentsOf(fx, uid), QStringList{QStringLiteral("URL ") + text});
}

void TstKDHelperDrops::textInContextList()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addLists(fx);
    auto model = modelOf(listOf(K, ListKind::Context), fx.db);
    const Drop drop(QStringLiteral("Call Bob"));

    const QModelIndex made = KDHelper::processTextDropOnIndex(drop.event(), QModelIndex(), -1, model.get(), K,
                                                              model->currentLoadflag(), QDateTime(), QString());

    QVERIFY(drop.acceptedAsCopy());
    const QString uid = made.sibling(made.row(), ActionModel::UIDColumn).data().toString();
    QCOMPARE(fx.taskField(uid, QStringLiteral("aiprojects_uid")).toString(), SpecialLists::GlobalInbox);
    // The link to the context is what keeps the task in the list it was dropped on, since its
    // project is the Inbox.
    QCOMPARE(model->getContextUIDListForItemUID(uid, QString()), QStringList{K});
}

void TstKDHelperDrops::urlInContextListLinksOnlyTheContextShown_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("target");
    for (const QString &engine : TestDatabase::engines()) {
        QTest::newRow(qPrintable(engine + QStringLiteral(", on the list"))) << engine << K;
        // The main window hands its drops on with the Inbox as the target.
        QTest::newRow(qPrintable(engine + QStringLiteral(", on the window"))) << engine << SpecialLists::GlobalInbox;
    }
}

void TstKDHelperDrops::urlInContextListLinksOnlyTheContextShown()
{
    QFETCH(QString, engine);
    QFETCH(QString, target);
    TaskFixture fx(engine);
    addLists(fx);
    auto model = modelOf(listOf(K, ListKind::Context), fx.db);
    const Drop drop(QString(), {QUrl(QStringLiteral("https://example.org/call"))}, false);

    // The target differs between the two rows while the model shows K in both. The same result is
    // expected, so the context has to come from the list shown and not from the target.
    const QModelIndex made = KDHelper::processURLDropOnIndex(drop.event(), QModelIndex(), -1, model.get(), target,
                                                             model->currentLoadflag(), QDateTime(), QString());

    QVERIFY(drop.acceptedAsCopy());
    const QString uid = made.sibling(made.row(), ActionModel::UIDColumn).data().toString();
    QVERIFY(!uid.isEmpty());
    QCOMPARE(fx.taskField(uid, QStringLiteral("aiprojects_uid")).toString(), SpecialLists::GlobalInbox);
    QSqlQuery links(fx.db);
    // Reads the link table directly. Comparing all its rows for the task with the single K fails
    // on a missing link, a second context and a repeated link alike.
    links.prepare(QStringLiteral("select contextuid from aiitemcontext where itemuid=? order by contextuid"));
    links.addBindValue(uid);
    QVERIFY(links.exec());
    QStringList contexts;
    while (links.next())
        contexts << links.value(0).toString();
    QCOMPARE(contexts, QStringList{K});
}

void TstKDHelperDrops::mailFileIntoManualProjectList()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addLists(fx);
    QTemporaryDir dir;
    // The subject is an encoded word: underscores stand for blanks and =C3=BC is the UTF-8 form of
    // "ü", so it must decode to "Quarterly numbers über". The plain part has a soft line break
    // inside "figures", and the mail carries both a plain and an HTML part to make the handler
    // choose.
    const QString path = writeFile(dir, QStringLiteral("numbers.eml"),
                                   "From: Ann <ann@example.com>\r\n"
                                   "Subject: =?UTF-8?Q?Quarterly_numbers_=C3=BCber?=\r\n"
                                   "Content-Type: multipart/alternative; boundary=\"XX\"\r\n"
                                   "\r\n"
                                   "--XX\r\n"
                                   "Content-Type: text/plain; charset=utf-8\r\n"
                                   "Content-Transfer-Encoding: quoted-printable\r\n"
                                   "\r\n"
                                   "Please review the fig=\r\nures.\r\n"
                                   "--XX\r\n"
                                   "Content-Type: text/html\r\n"
                                   "\r\n"
                                   "<p>Please review</p>\r\n"
                                   "--XX--\r\n");
    QVERIFY(!path.isEmpty());
    auto model = modelOf(manuallySorted(P), fx.db);
    const Drop drop(QString(), {QUrl::fromLocalFile(path)}, false);

    const QModelIndex made = KDHelper::processURLDropOnIndex(drop.event(), model->indexForUID(QStringLiteral("B")),
                                                             OnTop, model.get(), P, model->currentLoadflag(),
                                                             QDateTime(), QString());

    QVERIFY(drop.acceptedAsCopy());
    // The name comes from the decoded subject, not from the file name, and gets the prefix for
    // mails.
    const QString name = QStringLiteral("MAIL: Quarterly numbers über");
    QCOMPARE(made.data().toString(), name);
    const QString uid = made.sibling(made.row(), ActionModel::UIDColumn).data().toString();
    // The HTML part is the one a mail shows: no plain text, no note.
    QCOMPARE(fx.taskField(uid, QStringLiteral("comment")).toString(), QString());
    QCOMPARE(attachmentsOf(fx, uid), QStringList{QStringLiteral("FILE numbers.eml")});
    // A file follows the same rule as text: on top of B means after B, before C.
    QCOMPARE(outlineText(*modelOf(manuallySorted(P), fx.db)), QStringLiteral("B|") + name + QStringLiteral("|C"));
}

void TstKDHelperDrops::droppedLocations()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addLists(fx);
    QTemporaryDir dir;
    // A percent sign that belongs to the file's name stays one.
    const QString path = writeFile(dir, QStringLiteral("report%20final 100%.txt"), "figures");
    QVERIFY(!path.isEmpty());
    auto model = modelOf(listOf(P), fx.db);
    const Drop drop(QString(),
                    {QUrl::fromLocalFile(path), QUrl(QStringLiteral("https://example.com/x%2520y%22z%22"))}, false);

    // The returned index is not used because two addresses make two tasks; each is looked up by
    // its name instead.
    KDHelper::processURLDropOnIndex(drop.event(), QModelIndex(), -1, model.get(), P, model->currentLoadflag(),
                                    QDateTime(), QStringLiteral("30"));

    QVERIFY(drop.acceptedAsCopy());
    const QString file = uidNamed(fx, QStringLiteral("FILE: ") + path);
    QVERIFY(!file.isEmpty());
    // The stored address has to survive being parsed again. The "%20" in the file name is stored
    // with its percent sign escaped as "%2520", which toLocalFile turns back into "%20"; stored
    // unescaped, it would come back as a blank and name another file.
    QCOMPARE(QUrl(fx.taskField(file, QStringLiteral("url")).toString()).toLocalFile(), path);
    QCOMPARE(attachmentsOf(fx, file), QStringList{QStringLiteral("FILE report%20final 100%.txt")});
    // A duration given with the drop is stored in an ordinary project list too, not only in the
    // duration review list.
    QCOMPARE(fx.taskField(file, QStringLiteral("duration")).toString(), QStringLiteral("30"));
    // Without a text of its own each address names its task. A link's
    // escapes are decoded in turn, so an escaped "%" before "20" ends as a
    // blank.
    const QString web = uidNamed(fx, QStringLiteral("WEB: https://example.com/x%2520y%22z%22"));
    QVERIFY(!web.isEmpty());
    QCOMPARE(fx.taskField(web, QStringLiteral("url")).toString(), QStringLiteral("https://example.com/x y\"z\""));
}

void TstKDHelperDrops::urlsWithTextAreNamedByItsFirstLine()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addLists(fx);
    auto model = modelOf(listOf(P), fx.db);
    // Two web addresses and one message link, so one drop has to make three tasks that share a
    // text.
    const QList<QUrl> urls{QUrl(QStringLiteral("https://a.example/1")), QUrl(QStringLiteral("https://b.example/2")),
                           QUrl(QStringLiteral("message:%3Cid@host%3E"))};
    const Drop drop(QStringLiteral("Meeting notes\n- second line"), urls);

    const QModelIndex last = KDHelper::processURLDropOnIndex(drop.event(), QModelIndex(), -1, model.get(), P,
                                                             model->currentLoadflag(), QDateTime(), QString());

    QVERIFY(drop.acceptedAsCopy());
    // With several addresses the returned index is that of the last one. Its "MAIL: " prefix comes
    // from the message address, not from the text.
    QCOMPARE(last.data().toString(), QStringLiteral("MAIL: Meeting notes"));
    QSqlQuery query(fx.db);
    // Leaves out B and C, which addLists put into P. Sorting by url gives a fixed order: the two
    // https addresses, then the message one. The expected rows also show that web links get no
    // "WEB: " prefix when the drop has a text, and that the message link is stored decoded, with
    // "<" and ">".
    QVERIFY(query.exec(QStringLiteral("select name, url from aiitems where aiprojects_uid='P' "
                                      "and uid not in ('B', 'C') order by url")));
    QStringList made;
    while (query.next())
        made << query.value(0).toString() + QStringLiteral(" @ ") + query.value(1).toString();
    QCOMPARE(made, (QStringList{"Meeting notes @ https://a.example/1", "Meeting notes @ https://b.example/2",
                                "MAIL: Meeting notes @ message:<id@host>"}));
}

// A page may put any path into the text of what it lets the user drag.
void TstKDHelperDrops::fileNamedOnlyByTextIsNotRead()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addLists(fx);
    QTemporaryDir dir;
    // A mail file with a subject and a body makes any reading of it visible, because its content
    // would show up in the name or the note.
    const QString path = writeFile(dir, QStringLiteral("private.eml"), "Subject: Secret\r\n\r\nkey material\r\n");
    auto model = modelOf(listOf(SpecialLists::InternalReviewNextSteps, ListKind::DashboardPanel), fx.db);
    const Drop drop(path, {QUrl(QStringLiteral("https://example.com/page"))});

    const QModelIndex made = KDHelper::processURLDropOnIndex(drop.event(), QModelIndex(), -1, model.get(),
                                                             SpecialLists::InternalReviewNextSteps,
                                                             model->currentLoadflag(), QDateTime(), QString());

    const QString uid = made.sibling(made.row(), ActionModel::UIDColumn).data().toString();
    // The text is used as it stands: the path is the name, without a "MAIL: " or "FILE: " prefix.
    // The one attachment is the address from the URL list.
    QCOMPARE(fx.taskField(uid, QStringLiteral("name")).toString(), path);
    QCOMPARE(fx.taskField(uid, QStringLiteral("comment")).toString(), QString());
    QCOMPARE(attachmentsOf(fx, uid), QStringList{QStringLiteral("URL https://example.com/page")});
}

void TstKDHelperDrops::fileOnNextStepsIsAttachedOnce()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addLists(fx);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("notes.txt"), "notes");
    auto model = modelOf(listOf(SpecialLists::InternalReviewNextSteps, ListKind::DashboardPanel), fx.db);
    const Drop drop(QString(), {QUrl::fromLocalFile(path)}, false);
    // Already in UTC, so the stored time has the same clock reading, unlike the 09:30 in
    // textOnEmptySpaceOfReviewLists.
    const QDateTime review(QDate(2024, 5, 1), QTime(7, 30), Qt::UTC);

    const QModelIndex made = KDHelper::processURLDropOnIndex(drop.event(), QModelIndex(), -1, model.get(),
                                                             SpecialLists::InternalReviewNextSteps,
                                                             model->currentLoadflag(), review, QString());

    const QString uid = made.sibling(made.row(), ActionModel::UIDColumn).data().toString();
    QCOMPARE(fx.taskField(uid, QStringLiteral("name")).toString(), QStringLiteral("FILE: ") + path);
    QCOMPARE(fx.taskField(uid, QStringLiteral("review_dt")).toString(), QStringLiteral("2024-05-01 07:30:00 +0000"));
    // The list must hold exactly one entry; a second copy of the file would add another "FILE
    // notes.txt" and fail the comparison.
    QCOMPARE(attachmentsOf(fx, uid), QStringList{QStringLiteral("FILE notes.txt")});
}

void TstKDHelperDrops::readOnlySharedProjectTakesNothing()
{
    QFETCH(QString, engine);
    TaskFixture fx(engine);
    addLists(fx);
    auto model = modelOf(listOf(J, ListKind::SharedProject), fx.db);
    // Taken before either drop, as the state that must still be found at the end.
    const QStringList before = uidsOf(*model);
    const Drop text(QStringLiteral("Call Bob"));
    const Drop link(QString(), {QUrl(QStringLiteral("https://example.com"))}, false);

    // The two refusals take different routes: the text goes to empty space, the link onto the
    // existing task S.
    QVERIFY(!KDHelper::processTextDropOnIndex(text.event(), QModelIndex(), -1, model.get(), J,
                                              model->currentLoadflag(), QDateTime(), QString())
                 .isValid());
    QVERIFY(!KDHelper::processURLDropOnIndex(link.event(), model->indexForUID(QStringLiteral("S")), OnTop,
                                             model.get(), J, model->currentLoadflag(), QDateTime(), QString())
                 .isValid());

    QVERIFY(!text.event()->isAccepted());
    QVERIFY(!link.event()->isAccepted());
    // Compares with a freshly loaded model, which would show a task that was stored although the
    // handler returned no index.
    QCOMPARE(uidsOf(*modelOf(listOf(J, ListKind::SharedProject), fx.db)), before);
    QVERIFY(uidNamed(fx, QStringLiteral("Call Bob")).isEmpty());
    QVERIFY(!m_dialogs->shownMessages.isEmpty());
    // Two drops were refused, so the number of messages is left open and the first one is checked
    // by its title.
    QCOMPARE(m_dialogs->shownMessages.first().windowTitle, QStringLiteral("Read Only Access"));
}

void TstKDHelperDrops::refusedAttachmentMakesNoTaskAndSaysWhy_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<QString>("target");
    for (const QString &engine : TestDatabase::engines()) {
        // The engine column is filled by engineRow, so only the target is added here. An empty
        // target means that no row is hit.
        engineRow(engine, "on a row") << QStringLiteral("B");
        engineRow(engine, "on empty space") << QString();
    }
}

void TstKDHelperDrops::refusedAttachmentMakesNoTaskAndSaysWhy()
{
    QFETCH(QString, engine);
    QFETCH(QString, target);
    TaskFixture fx(engine);
    addLists(fx);
    QTemporaryDir dir;
    QFile big(dir.filePath(QStringLiteral("big.bin")));
    // One byte over the limit: 15 * 1024 * 1024 is 15728640, and the file gets 15728641. Resizing
    // sets the length without writing that much data.
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(15 * 1024 * 1024 + 1));
    big.close();
    auto model = modelOf(listOf(P), fx.db);
    const QStringList before = uidsOf(*model);
    const Drop drop(QString(), {QUrl::fromLocalFile(big.fileName())}, false);
    // Starts at -1 so that the 0 checked below can only have been written by the handler.
    int made = -1;

    // The last argument is optional and receives the number of tasks made; the other tests leave
    // it out.
    const QModelIndex row = KDHelper::processURLDropOnIndex(drop.event(), model->indexForUID(target), OnTop,
                                                            model.get(), P, model->currentLoadflag(), QDateTime(),
                                                            QString(), &made);

    QVERIFY(!row.isValid());
    QCOMPARE(made, 0);
    QVERIFY(!drop.event()->isAccepted());
    // Looks at the same model that took the drop, so a row added before the attachment was refused
    // must be gone from it again. The next check asks the database.
    QCOMPARE(uidsOf(*model), before);
    QVERIFY(uidNamed(fx, QStringLiteral("FILE: ") + big.fileName()).isEmpty());
    QCOMPARE(m_dialogs->shownMessages.size(), 1);
    const MessageDialogRequest shown = m_dialogs->shownMessages.first();
    QCOMPARE(shown.windowTitle, QStringLiteral("Error Processing Drop"));
    // The main window's dialog shows the text and the informative text alone.
    QCOMPARE(shown.informativeText, QStringLiteral("File size for attachment exceeds file size limit of 15 MB"));
    QVERIFY(shown.badge == DialogBadge::Warning);
    // The reason is reported through the dialog alone; no error text may be left behind in the
    // model.
    QCOMPARE(model->lastErrorText(), QString());
}

// Supplies main with an application object and runs the slots of the class. The moc output has to
// be included below because a class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TstKDHelperDrops)
#include "tst_kdhelper_drops.moc"
