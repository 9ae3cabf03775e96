// Names of tasks, projects, contexts and lanes are one line of at most 255
// characters on both engines: every writer of the data layer folds a name's
// line breaks and tabs to spaces and leaves out DEL, cuts a longer one,
// puts its whole text at the end of the row's note and logs the row once.

#include "tests/data/projectlistfixture.h"

#include "data/db/namelimit.h"
#include "data/tasks/taskadds.h"
#include "data/tasks/taskfieldwrites.h"

namespace {

using namespace SpecialLists;

// These are the uids of the seeded rows, shared by seed() and write(): the rename writers find
// their row by them, and the check selects by the uid that write() returns.
const QString P = QStringLiteral("P");
const QString K = QStringLiteral("K");
const QString L = QStringLiteral("L");
const QString A = QStringLiteral("A");
const QString kEarlier = QStringLiteral("Earlier");
// The check looks for "</body>" in this text to find where the name's paragraph is expected, so
// the note must keep that tag.
const QString kRichNote = QStringLiteral("<html><body><p>Earlier</p></body></html>");

// One value stands for one path by which a name reaches the database. A new value needs a case in
// targetOf() and write(), a place in isRename() or earlierNote() if it renames or carries a note,
// and rows in the data function.
enum class Writer {
    TaskAdd,
    TaskAddWithANote,
    TaskFiled,
    TaskRename,
    TaskRenameOfARichNote,
    ProjectAdd,
    ProjectRename,
    ContextAdd,
    ContextRename,
    LaneAdd,
    LaneRename
};

struct Target
{
    QString table;
    QString nameColumn;
};

// Only the table and its name column vary. The check reads uid and comment under the same names in
// all four tables.
Target targetOf(Writer writer)
{
    switch (writer) {
    case Writer::TaskAdd:
    case Writer::TaskAddWithANote:
    case Writer::TaskFiled:
    case Writer::TaskRename:
    case Writer::TaskRenameOfARichNote:
        return {QStringLiteral("aiitems"), QStringLiteral("name")};
    case Writer::ProjectAdd:
    case Writer::ProjectRename:
        return {QStringLiteral("aiprojects"), QStringLiteral("name")};
    case Writer::ContextAdd:
    case Writer::ContextRename:
        return {QStringLiteral("aicontexts"), QStringLiteral("subject")};
    case Writer::LaneAdd:
    case Writer::LaneRename:
        return {QStringLiteral("aikanbanstreams"), QStringLiteral("name")};
    }
    return {};
}

// Project P with task A, context K and lane L, each with a plain note
// (task A's is rich for the rich rows).
void seed(TaskFixture &fx, Writer writer)
{
    const QString note = QStringLiteral("comment");
    const bool rich = writer == Writer::TaskRenameOfARichNote;
    addProjectWith(fx, P, QStringLiteral("Garden"), {{note, kEarlier}});
    fx.addTask(A, P,
               {{note, rich ? kRichNote : kEarlier},
                {QStringLiteral("delegatedto"), rich ? QStringLiteral("1") : QString()}});
    fx.insert(QStringLiteral("aicontexts"),
              {{QStringLiteral("uid"), K}, {QStringLiteral("subject"), QStringLiteral("Kitchen")}, {note, kEarlier}});
    // Both association columns take the constant P, so changing that uid would change the
    // association type as well.
    fx.insert(QStringLiteral("aikanbanstreams"),
              {{QStringLiteral("uid"), L}, {QStringLiteral("name"), QStringLiteral("Doing")},
               {QStringLiteral("ASSOC_TYPE"), P}, {QStringLiteral("ASSOC_TARGET"), P}, {note, kEarlier}});
}

// The uid written, and the name the shown row holds afterwards (if one shows it).
struct Written
{
    QString uid;
    // A null string means that nothing was read back, and the check then skips the comparison.
    QString shown;
};

// Performs one write through the writer's own entry point. The seed must be in place first, since
// renames look up A, P, K or L. Each call asks for its own task model, so a repeated rename does
// not go through the model of the first one.
Written write(TaskFixture &fx, Writer writer, const QString &name)
{
    auto tasks = modelOf(listOf(P), fx.db);
    // A row that is not found gives "<missing>" instead of a null string, so the comparison fails
    // rather than being skipped.
    const auto shownName = [&](const QString &uid) {
        const QModelIndex row = tasks->indexForUID(uid);
        return row.isValid() ? row.data().toString() : QStringLiteral("<missing>");
    };
    switch (writer) {
    case Writer::TaskAdd:
    case Writer::TaskAddWithANote: {
        TaskAdds::Beside request;
        request.name = name;
        if (writer == Writer::TaskAddWithANote)
            request.note = kEarlier;
        const QString uid = TaskAdds(tasks.get()).addBeside(request).uid();
        return {uid, shownName(uid)};
    }
    case Writer::TaskFiled: {
        // As quick add files its task.
        TaskAdds::Filing filing;
        filing.project = P;
        TaskAdds::FiledTask task;
        task.name = name;
        filing.tasks = {task};
        return {TaskAdds(tasks.get()).file(filing).uid(), QString()};
    }
    case Writer::TaskRename:
    case Writer::TaskRenameOfARichNote:
        TaskFieldWrites(tasks.get()).write({tasks->indexForUID(A)}, QStringLiteral("name"), name);
        return {A, shownName(A)};
    case Writer::ProjectAdd:
        return {libraryModel(fx.db, ProjectListModel::ProjectTree)->appendProject(name), QString()};
    case Writer::ProjectRename: {
        auto library = libraryModel(fx.db, ProjectListModel::ProjectTree);
        const QModelIndex row = library->indexForUID(P);
        // The edit goes to the name column's cell of the row, whichever column indexForUID()
        // answers with.
        library->setData(row.sibling(row.row(), ProjectListModel::NameColumn), name, Qt::EditRole);
        return {P, libraryValue(*library, P, ProjectListModel::NameColumn)};
    }
    case Writer::ContextAdd:
        return {libraryModel(fx.db, ProjectListModel::ContextTree)->appendContext(name), QString()};
    case Writer::ContextRename:
        // Contexts are renamed through the task model but added through the library model, so the
        // two context writers exercise different classes.
        tasks->setContextNameForContextUID(K, name);
        return {K, QString()};
    case Writer::LaneAdd:
        return {tasks->addNewSwimLaneForProject(name, P), QString()};
    case Writer::LaneRename:
        tasks->setSwimLaneFieldForSwimLaneUID(L, QStringLiteral("name"), name);
        return {L, QString()};
    }
    return {};
}

// The answer decides three things: whether the name is written twice, whether an UPDATE or an
// INSERT is expected in the log, and whether the row already had a note. A rename left out here
// would be checked as an add.
bool isRename(Writer writer)
{
    return writer == Writer::TaskRename || writer == Writer::TaskRenameOfARichNote
        || writer == Writer::ProjectRename || writer == Writer::ContextRename || writer == Writer::LaneRename;
}

// The note the row has, or is given with the name, before the name's text.
QString earlierNote(Writer writer)
{
    // The rich case comes first because isRename() is true for it too and would answer with the
    // plain note.
    if (writer == Writer::TaskRenameOfARichNote)
        return kRichNote;
    return isRename(writer) || writer == Writer::TaskAddWithANote ? kEarlier : QString();
}

} // namespace

// QTest needs the metatype for addColumn<Writer>() and QFETCH. The macro has to stand outside the
// unnamed namespace and before those uses.
Q_DECLARE_METATYPE(Writer)

class TstNameLimit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestDatabase::closeAll(); }

    void everyWriterStoresANameOnOneLineAndCutsALongOne_data();
    void everyWriterStoresANameOnOneLineAndCutsALongOne();
    void oneLineFoldsBreaksAndLeavesOutControls_data();
    void oneLineFoldsBreaksAndLeavesOutControls();
};

// For each engine, ten writers take nine names each, and the rich note adds two rows. The rich
// rename is not in the list because its expected gain is HTML rather than the bare name.
void TstNameLimit::everyWriterStoresANameOnOneLineAndCutsALongOne_data()
{
    QTest::addColumn<QString>("engine");
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("gained"); // what the note gains; empty: nothing

    const QString a255(255, QLatin1Char('a'));
    const QString a256(256, QLatin1Char('a'));
    const QString x10000(10000, QLatin1Char('x'));
    const QString a254(254, QLatin1Char('a'));
    // A character outside the Basic Multilingual Plane across the cut: two UTF-16 units, 255 and 256.
    const QString across = a254 + QString::fromUcs4(U"\U0001F600 tail");
    const QString markup = a255 + QStringLiteral(" <b>&");

    const QList<QPair<const char *, Writer>> writers = {
        {"task add", Writer::TaskAdd},          {"task add with a note", Writer::TaskAddWithANote},
        {"task filed", Writer::TaskFiled},
        {"task rename", Writer::TaskRename},    {"project add", Writer::ProjectAdd},
        {"project rename", Writer::ProjectRename}, {"context add", Writer::ContextAdd},
        {"context rename", Writer::ContextRename}, {"lane add", Writer::LaneAdd},
        {"lane rename", Writer::LaneRename}};
    for (const QString &engine : TestDatabase::engines()) {
        for (const auto &writer : writers) {
            const auto row = [&](const char *length, const QString &name, const QString &stored,
                                 const QString &gained) {
                QTest::newRow(qPrintable(QStringLiteral("%1 %2, %3").arg(engine, writer.first, length)))
                    << engine << writer.second << name << stored << gained;
            };
            // Exactly at the limit nothing is cut, so the note gains nothing.
            row("255 characters", a255, a255, QString());
            // One character over the limit stores 255, and the note gains all 256, not just the
            // one cut off.
            row("256 characters", a256, a255, a256);
            row("10,000 characters", x10000, x10000.left(255), x10000);
            // A cut after 255 units would keep half of the surrogate pair, so the whole character
            // goes and 254 units are stored.
            row("a character outside the BMP at the cut", across, a254, across);
            // Folding alone does not count as a cut: the original breaks are lost and the note
            // stays as it was.
            row("a line feed and a tab", QStringLiteral("Buy\nmilk\tnow"), QStringLiteral("Buy milk now"), QString());
            row("CR LF as one break, a lone CR", QStringLiteral("a\r\nb\rc"), QStringLiteral("a b c"), QString());
            row("next line, line and paragraph separators", QString::fromUtf8("a\u0085b\u2028c\u2029d"),
                QStringLiteral("a b c d"), QString());
            // The literal is split because b is a hex digit and would otherwise be read as part of
            // the \x7f escape.
            row("DEL left out", QStringLiteral("a\x7f" "b"), QStringLiteral("ab"), QString());
            // The note keeps the name as it came, breaks and all.
            row("a long name on two lines", QStringLiteral("x\n") + a255, QStringLiteral("x ") + a254.left(253),
                QStringLiteral("x\n") + a255);
        }
        // A rich note takes the name as a paragraph of its own, as text.
        QTest::newRow(qPrintable(engine + QStringLiteral(" task rename of a rich note, 256 characters")))
            << engine << Writer::TaskRenameOfARichNote << a256 << a255
            << QStringLiteral("<p>") + a256 + QStringLiteral("</p>");
        // The part past the cut holds <, > and &, which must arrive escaped; unescaped, they would
        // turn into markup in the note.
        QTest::newRow(qPrintable(engine + QStringLiteral(" task rename of a rich note, markup past the cut")))
            << engine << Writer::TaskRenameOfARichNote << markup << a255
            << QStringLiteral("<p>") + a255 + QStringLiteral(" &lt;b&gt;&amp;</p>");
    }
}

// The same name written a second time changes nothing more; a task row
// shows the name as stored.
void TstNameLimit::everyWriterStoresANameOnOneLineAndCutsALongOne()
{
    QFETCH(QString, engine);
    QFETCH(Writer, writer);
    QFETCH(QString, name);
    QFETCH(QString, storedName);
    QFETCH(QString, gained);
    TaskFixture fx(engine);
    seed(fx, writer);
    // A failed seed stops the row here, so it is not mistaken for a fault of the writer.
    QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join('\n')));

    const Target target = targetOf(writer);
    const Written written = write(fx, writer, name);
    QVERIFY(!written.uid.isEmpty());
    // A long name differs from its stored form, so a writer comparing the raw text would see a
    // change again, append to the note twice and log a second UPDATE. Adds are not repeated, as
    // that would make another row.
    if (isRename(writer))
        write(fx, writer, name);

    // The name is read from the table itself, so a model that merely shows the right text does not
    // pass.
    const QString stored = TestDatabase::scalar(fx.db,
                                                QStringLiteral("select %1 from %2 where uid=?")
                                                    .arg(target.nameColumn, target.table),
                                                {written.uid})
                               .toString();
    QCOMPARE(stored, storedName);
    const QString note
        = TestDatabase::scalar(fx.db, QStringLiteral("select comment from %1 where uid=?").arg(target.table),
                               {written.uid})
              .toString();
    const QString earlier = earlierNote(writer);
    // With 256 characters the expected note is
    // <html><body><p>Earlier</p><p>aaa…</p></body></html>. For plain notes a line feed joins the
    // two texts only when both exist: "Earlier" and a long name give "Earlier", a line feed and
    // the name, while an add without a note gives the name alone.
    if (writer == Writer::TaskRenameOfARichNote)
        QCOMPARE(note, QString(earlier).insert(earlier.indexOf(QLatin1String("</body>")), gained));
    else if (gained.isEmpty() || earlier.isEmpty())
        QCOMPARE(note, earlier + gained);
    else
        QCOMPARE(note, earlier + QLatin1Char('\n') + gained);
    if (!written.shown.isNull())
        QCOMPARE(written.shown, storedName);

    const QString row = target.table + QLatin1Char('|') + written.uid;
    // A plain add of a long name still expects a single INSERT, so the note it gains must go in
    // with the row.
    QStringList logged{(isRename(writer) ? QStringLiteral("UPDATE|") : QStringLiteral("INSERT|")) + row};
    // As any add with a note: the note is written after the insert.
    if (writer == Writer::TaskAddWithANote)
        logged << QStringLiteral("UPDATE|") + row;
    // The whole log is compared in order, so a surplus entry, such as one from the repeated
    // rename, fails the row.
    QCOMPARE(fx.logRows(), logged);
}

void TstNameLimit::oneLineFoldsBreaksAndLeavesOutControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    QTest::newRow("one line already") << "Buy milk" << "Buy milk";
    QTest::newRow("empty") << "" << "";
    // Runs are not collapsed: two line feeds give two spaces, and so do two tabs.
    QTest::newRow("each break a space") << "a\n\nb\t\tc" << "a  b  c";
    QTest::newRow("CR LF one space") << "a\r\n\r\nb" << "a  b";
    // Only CR followed by LF is a pair; in the reverse order each gives its own space.
    QTest::newRow("LF CR two") << "a\n\rb" << "a  b";
    QTest::newRow("breaks at the ends stay spaces") << "\na\r" << " a ";
    // These characters vanish without leaving a space, unlike tab, LF and CR, which are control
    // characters too but fold.
    QTest::newRow("C0 controls and DEL") << QStringLiteral("a\x01\x1f\x7f") + QChar(0) + "b" << "ab";
    // U+0084 stays although its neighbour U+0085 is folded as a break, and the no-break space is
    // not turned into a plain one.
    const QString others = QString::fromUtf8("caf\u00e9 \u00a0\u0084\u200b");
    QTest::newRow("other characters stay") << others << others;
}

void TstNameLimit::oneLineFoldsBreaksAndLeavesOutControls()
{
    QFETCH(QString, name);
    QFETCH(QString, line);
    QCOMPARE(NameLimit::oneLine(name), line);
    // These names are all far below the limit, so cut() has only the folding to do and must agree
    // with oneLine().
    QCOMPARE(NameLimit::cut(name), line);
    // Names with breaks or controls in them fit as well, so a true answer does not mean that the
    // name is already one line.
    QVERIFY(NameLimit::fits(name));
}

QTEST_MAIN(TstNameLimit)
#include "tst_namelimit.moc"
