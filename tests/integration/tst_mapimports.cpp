// Mind maps become one project with its tasks nested as the topics or
// nodes are: MindManager archives and FreeMind maps, the maps Debian's
// freeplane package ships counted independently, HTML notes cleaned, and
// files that are no maps, too large or nested too deep refused whole.

#include "tests/integration/importfixture.h"

#include "data/db/kddbhelper.h"
#include "data/db/namelimit.h"
#include "integration/kdimportmanager.h"
#include "platform/scripteddialogservice.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <private/qzipwriter_p.h>

namespace {

using namespace ImportFixture;

// The argument goes in as raw markup and is not escaped, so callers must pass well-formed
// elements. More than one topic may stand in the OneTopic element; the row with a second central
// topic relies on that.
QByteArray mindManagerMap(const QByteArray &oneTopic)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ap:Map xmlns:ap=\"http://example.org/ap\">"
           "<ap:OneTopic>" + oneTopic + "</ap:OneTopic></ap:Map>";
}

// The text lands in an attribute unescaped, so it must hold no quote, ampersand or angle bracket.
// Notes, links and child topics all go in through the second argument, after the Text element:
// topic("A", subTopics(topic("B"))) puts B under A. An empty text still writes the attribute, as
// PlainText="".
QByteArray topic(const QByteArray &text, const QByteArray &inside = QByteArray())
{
    return "<ap:Topic><ap:Text PlainText=\"" + text + "\"/>" + inside + "</ap:Topic>";
}

QByteArray subTopics(const QByteArray &topics)
{
    return "<ap:SubTopics>" + topics + "</ap:SubTopics>";
}

QByteArray floatingTopics(const QByteArray &topics)
{
    return "<ap:FloatingTopics>" + topics + "</ap:FloatingTopics>";
}

// One group can carry both forms of a note: the plain preview as an attribute and the rich HTML as
// child markup. With the second argument left out the element has no child, and the tests then
// expect the preview as a plain note.
QByteArray notes(const QByteArray &preview, const QByteArray &html = QByteArray())
{
    return "<ap:NotesGroup><ap:NotesXhtmlData PreviewPlainText=\"" + preview + "\">" + html
        + "</ap:NotesXhtmlData></ap:NotesGroup>";
}

QByteArray hyperlink(const QByteArray &url)
{
    return "<ap:Hyperlink Url=\"" + url + "\"/>";
}

// The picture entry goes in first, so a reader that took the first entry instead of looking for
// the name would get the wrong bytes. The status is read after close(), so an error while
// finishing the archive also makes this return false. The entry name is a parameter so that a
// refusal row can store the map under another one.
bool writeArchive(const QString &path, const QByteArray &document, const QString &entry = QStringLiteral("Document.xml"))
{
    QZipWriter writer(path);
    writer.addFile(QStringLiteral("bin/preview.png"), QByteArray("not a picture"));
    writer.addFile(entry, document);
    writer.close();
    return writer.status() == QZipWriter::NoError;
}

// "project" first, then per task "name>parent|note|flag|link", in order;
// a rich note by its text.
QStringList importedTree(const TaskFixture &fx, const QString &project)
{
    // An unknown project uid finds no row here and none below, so the list comes back empty and
    // the comparison fails.
    QStringList tree = fx.rows(QStringLiteral("select name from aiprojects where uid = ?"), {project});
    // The left join keeps tasks that have no parent task, and coalesce turns their missing parent
    // into an empty string, as in "A>|||". Of several links on one task only the smallest is
    // listed. Ordering by id makes the sequence of insertion part of what is compared.
    QSqlQuery query = TestDatabase::run(
        fx.db,
        QStringLiteral("select t.name, coalesce(p.name, ''), coalesce(t.comment, ''), coalesce(t.delegatedto, ''), "
                       "coalesce((select min(a.link) from aiattachments a where a.itemuid = t.uid), '') from aiitems t "
                       "left join aiitems p on p.uid = t.super_uid where t.aiprojects_uid = ? order by t.id"),
        {project});
    while (query.next()) {
        // A delegatedto of "1" marks the comment as HTML. Such a note is flattened and its white
        // space collapsed, so only its words are compared; a plain note is compared exactly as
        // stored.
        const bool rich = query.value(3).toString() == QLatin1String("1");
        // Pictures left without a source read as nothing.
        const QString note = rich ? KDDBHelper::flattenHTML(query.value(2).toString(), true)
                                        .remove(QChar::ObjectReplacementCharacter)
                                        .simplified()
                                  : query.value(2).toString();
        tree << query.value(0).toString() + QLatin1Char('>') + query.value(1).toString() + QLatin1Char('|') + note
                + QLatin1Char('|') + query.value(3).toString() + QLatin1Char('|') + query.value(4).toString();
    }
    return tree;
}

// Returns the markup as it stands in the table, where importedTree would flatten it. Without a
// task of that name the result is a null string.
QString storedNote(const TaskFixture &fx, const QString &name)
{
    return fx.rows(QStringLiteral("select comment from aiitems where name = ?"), {name}).value(0);
}

// Every level has the same tags, so repeating the opening and then the closing ones balances:
// "<a>", "</a>" and 2 give "<a><a></a></a>".
QByteArray nested(const QByteArray &open, const QByteArray &close, int levels)
{
    return open.repeated(levels) + close.repeated(levels);
}

// Needs the xmllint program on the search path. If it does not start, or its expression finds
// nothing, the answer is an empty string and no error is raised here.
QString xpath(const QString &file, const QString &expression)
{
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, file});
    xmllint.waitForFinished(60000);
    return QString::fromUtf8(xmllint.readAllStandardOutput());
}

// The line feed after the number is trimmed before the conversion. Output that is no number counts
// as 0, so a failed xmllint run looks like an empty match.
int counted(const QString &file, const QString &expression)
{
    return xpath(file, QStringLiteral("count(%1)").arg(expression)).trimmed().toInt();
}

// The nodes the walk reaches: those with only nodes and the map above them.
const QString kWalked = QStringLiteral("//node[not(ancestor::*[not(self::node) and not(self::map)])]");

} // namespace

// A slot ending in _data supplies the rows, and the slot with the same name then runs once for
// each, with init and cleanup around every run. The bodies follow one pattern: write the input
// into dir, import it with a new KDImportManager, and compare the tables with what the row
// expects.
class TestMapImports : public QObject
{
    Q_OBJECT

private:
    // Shared by all rows, so a file from an earlier row is still there when the next one starts; a
    // test that needs a file to be absent has to remove it first.
    QTemporaryDir dir;
    // Set again by init before each row. Use it only inside a test body, since cleanup takes the
    // service away without resetting this pointer.
    ScriptedDialogService *dialogs = nullptr;

    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    // A new service for each row starts with no recorded messages, which is why the refusal tests
    // can demand exactly one.
    void init() { DialogService::setInstance(dialogs = new ScriptedDialogService); }
    void cleanup()
    {
        // By now the test body has returned and its local TaskFixture is gone, so the databases
        // are closed after their last user.
        DialogService::setInstance(nullptr);
        TestDatabase::closeAll();
    }

    void mindManagerMaps_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QStringList>("tree");
        const QByteArray rich = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>rich</p></body></html>";
        // The topic with HTML inside its notes gives its body text and the flag 1. The one with
        // only a preview gives that preview and an empty flag.
        QTest::newRow("both note forms")
            << mindManagerMap(topic("Centre", subTopics(topic("Rich", notes("preview", rich)) + topic("Plain", notes("only preview")))))
            << QStringList{"Centre", "Rich>|rich|1|", "Plain>|only preview||"};
        // Only an html element without a prefix makes a rich note. With a prefixed one the preview
        // is stored instead, as plain text.
        QTest::newRow("a prefixed html is no rich note")
            << mindManagerMap(topic("Centre", subTopics(topic("X", notes("preview", "<xhtml:html>r</xhtml:html>")))))
            << QStringList{"Centre", "X>|preview||"};
        // Floating topics of the central topic become tasks at the top level, in document order,
        // so Float stands before Sub. The floating topic Inner, inside Float, is expected to be
        // missing, while Float's ordinary subtopic Under is kept.
        QTest::newRow("floating topics")
            << mindManagerMap(topic("Centre", floatingTopics(topic("Float", subTopics(topic("Under")) + floatingTopics(topic("Inner"))))
                                                  + subTopics(topic("Sub"))))
            << QStringList{"Centre", "Float>|||", "Under>Float|||", "Sub>|||"};
        // The central topic becomes the project, and neither its link nor its note may turn up on
        // a task. Linked keeps its own link, which shows that links are read at all.
        QTest::newRow("the central topic's link and note stay out")
            << mindManagerMap(topic("Centre", hyperlink("https://example.org/c") + notes("central")
                                                  + subTopics(topic("Linked", hyperlink("https://example.org/t")))))
            << QStringList{"Centre", "Linked>|||https://example.org/t"};
        // An empty central text must not leave the project nameless; a fixed name takes its place.
        QTest::newRow("a central topic without text")
            << mindManagerMap(topic("", subTopics(topic("A")))) << QStringList{"MindManager Import", "A>|||"};
        // Only the first topic becomes the project. The second joins the same project as a
        // top-level task and keeps its own subtopic below it: "Deeper>Second".
        QTest::newRow("a second central topic is a task")
            << mindManagerMap(topic("Centre") + topic("Second", subTopics(topic("Deeper"))))
            << QStringList{"Centre", "Second>|||", "Deeper>Second|||"};
    }

    void mindManagerMaps()
    {
        QFETCH(QByteArray, document);
        QFETCH(QStringList, tree);
        TaskFixture fx(TestDatabase::sqlite());
        const QString file = path(QStringLiteral("map.mmap"));
        QVERIFY(writeArchive(file, document));
        // Must be taken before the import, because unloggedRecords gets it afterwards as the state
        // to compare with. Its list has to be empty.
        const QSet<QString> before = recordUids(fx);
        const QString project = KDImportManager().processMindManagerMapFile(file);
        QVERIFY(!project.isEmpty());
        QCOMPARE(importedTree(fx, project), tree);
        QCOMPARE(unloggedRecords(fx, before), QStringList());
    }

    void mindManagerRefusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("not a ZIP") << 0;
        QTest::newRow("no Document.xml") << 1;
        QTest::newRow("Document.xml beyond the bound") << 2;
        QTest::newRow("another prefix") << 3;
        QTest::newRow("no central topic") << 4;
        QTest::newRow("not XML") << 5;
        QTest::newRow("100,000 levels") << 6;
    }

    void mindManagerRefusals()
    {
        QFETCH(int, kind);
        TaskFixture fx(TestDatabase::sqlite());
        const QString file = path(QStringLiteral("map.mmap"));
        // Valid in itself, so the rows that reuse it are refused only for what their case changes:
        // the container, the entry name, the size or the prefix.
        const QByteArray map = mindManagerMap(topic("Centre", subTopics(topic("A"))));
        switch (kind) {
        case 0:
            // The XML is written straight to disk, so the file has the right extension and content
            // but is no archive.
            QVERIFY(writeFile(file, map));
            break;
        case 1:
            // Differs from the expected entry only in the case of its first letter, so the lookup
            // has to be case-sensitive.
            QVERIFY(writeArchive(file, map, QStringLiteral("document.xml")));
            break;
        case 2:
            // A comment after the root element is legal XML, so size is the only ground for
            // refusal. The blanks alone fill the bound, and the map and comment marks push the
            // document past it. They compress well, so the archive itself stays small.
            QVERIFY(writeArchive(file, map + "<!--" + QByteArray(KDImportManager::kMostMapDocumentBytes, ' ') + "-->"));
            break;
        case 3:
            QVERIFY(writeArchive(file, QByteArray(map).replace("ap:", "mm:")));
            break;
        case 4:
            QVERIFY(writeArchive(file, "<ap:Map><ap:Other/></ap:Map>"));
            break;
        case 5:
            QVERIFY(writeArchive(file, "<ap:Map><ap:OneTopic>"));
            break;
        case 6:
            // Each level opens a Topic and a SubTopics element, so 100,000 levels stand 200,000
            // elements deep. The import has to give up with a message and not exhaust the stack.
            QVERIFY(writeArchive(file, mindManagerMap(nested("<ap:Topic><ap:SubTopics>", "</ap:SubTopics></ap:Topic>", 100000))));
            break;
        }
        // Taken before the call so that the comparison afterwards shows a refusal left nothing
        // behind, not even a project without tasks.
        const QStringList before = tableDump(fx);
        // A refused import returns an empty uid. QCOMPARE treats null and empty strings as equal,
        // so either form passes.
        QCOMPARE(KDImportManager().processMindManagerMapFile(file), QString());
        QCOMPARE(tableDump(fx), before);
        QCOMPARE(dialogs->shownMessages.size(), 1);
        QCOMPARE(dialogs->shownMessages.constFirst().informativeText, QStringLiteral("This map could not be read."));
    }

    void freeMindMaps_data()
    {
        QTest::addColumn<QByteArray>("map");
        QTest::addColumn<QStringList>("tree");
        // Unlike MindManager maps, a FreeMind root without any title gives a project with an empty
        // name and no substitute.
        QTest::newRow("a root without text")
            << QByteArray("<map><node><node TEXT=\"A\"/></node></map>") << QStringList{"", "A>|||"};
        // As with MindManager's central topic, what hangs on the root beside its name is dropped,
        // while the link of task A is kept.
        QTest::newRow("the root's link and rich content stay out")
            << QByteArray("<map><node TEXT=\"R\" LINK=\"https://example.org/r\"><richcontent TYPE=\"NOTE\"><html>"
                          "<body>root</body></html></richcontent><node TEXT=\"A\" LINK=\"https://example.org/a\"/>"
                          "</node></map>")
            << QStringList{"R", "A>|||https://example.org/a"};
        // T already has a name in TEXT, so its formatted title counts as rich content like the
        // note does. Both compete for the one comment field and the later one is stored.
        QTest::newRow("the last rich content wins")
            << QByteArray("<map><node TEXT=\"R\"><node TEXT=\"T\"><richcontent TYPE=\"NODE\"><html><body>title</body></html>"
                          "</richcontent><richcontent TYPE=\"NOTE\"><html><body>note</body></html></richcontent>"
                          "</node></node></map>")
            << QStringList{"R", "T>|note|1|"};
        // Without TEXT the formatted title becomes the name, with its tags and the script's
        // content gone and its white space collapsed. It no longer competes for the note, and the
        // child refers to its parent by that name.
        QTest::newRow("a formatted title names a node without text")
            << QByteArray("<map><node TEXT=\"R\"><node><richcontent TYPE=\"NODE\"><html><body><p>Bold <b>title</b>"
                          "</p><script>alert(1)</script></body></html></richcontent><richcontent TYPE=\"NOTE\"><html>"
                          "<body>note</body></html></richcontent><node TEXT=\"child\"/></node></node></map>")
            << QStringList{"R", "Bold title>|note|1|", "child>Bold title|||"};
        QTest::newRow("a formatted title names the project")
            << QByteArray("<map><node><richcontent TYPE=\"NODE\"><html><body>Plan</body></html></richcontent>"
                          "<node TEXT=\"A\"/></node></map>")
            << QStringList{"Plan", "A>|||"};
        const QString longTitle = QString(300, QLatin1Char('x'));
        // The 300 characters exceed what a name may hold. The name is cut and the full title goes
        // into the comment as plain text, so the flag stays empty.
        QTest::newRow("a long formatted title is cut as every name")
            << QByteArray("<map><node TEXT=\"R\"><node><richcontent TYPE=\"NODE\"><html><body>")
                   + longTitle.toUtf8() + "</body></html></richcontent></node></node></map>"
            << QStringList{"R", NameLimit::cut(longTitle) + ">|" + longTitle + "||"};
        // A node inside a hook is not reached, so "hidden" is missing, but a node after an icon or
        // attribute is. A second node directly under map becomes a top-level task of the same
        // project.
        QTest::newRow("other elements are passed over")
            << QByteArray("<map><node TEXT=\"R\"><icon BUILTIN=\"bee\"/><hook><node TEXT=\"hidden\"/></hook>"
                          "<node TEXT=\"A\"><attribute NAME=\"x\"/><node TEXT=\"B\"/></node></node>"
                          "<node TEXT=\"second\"/></map>")
            << QStringList{"R", "A>|||", "B>A|||", "second>|||"};
        QTest::newRow("HTML from outside is cleaned")
            << QByteArray("<map><node TEXT=\"R\"><node TEXT=\"A\"><richcontent TYPE=\"NOTE\"><html><body><p>kept</p>"
                          "<script>alert(1)</script><img src=\"a.png\" onerror=\"alert(2)\"/>"
                          "<img src=\"https://example.org/t.png\"/></body></html></richcontent></node></node></map>")
            << QStringList{"R", "A>|kept|1|"};
    }

    void freeMindMaps()
    {
        QFETCH(QByteArray, map);
        QFETCH(QStringList, tree);
        TaskFixture fx(TestDatabase::sqlite());
        const QString file = path(QStringLiteral("map.mm"));
        QVERIFY(writeFile(file, map));
        const QString project = KDImportManager().processMindMapFile(file);
        QVERIFY(!project.isEmpty());
        QCOMPARE(importedTree(fx, project), tree);
        // Looks at the stored markup, since the flattened text compared above would hide a
        // leftover attribute or image source. In rows where A has no note, or no A exists, the
        // string is empty and the loop passes.
        const QString note = storedNote(fx, QStringLiteral("A"));
        for (const char *gone : {"<script", "alert", "onerror", "example.org"})
            QVERIFY2(!note.contains(QLatin1String(gone)), qPrintable(note));
    }

    void freeMindRefusals_data()
    {
        // The file's own error for a file that does not open.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QString unread = QStringLiteral("This map could not be read.");
        // "(none)" is a marker and not content: the test then writes no file. The null reason
        // means that the wording is left open and only has to be non-empty.
        QTest::newRow("no file") << QByteArray("(none)") << QString();
        QTest::newRow("empty") << QByteArray() << unread;
        QTest::newRow("not XML") << QByteArray("<map><node TEXT=\"a\">") << unread;
        QTest::newRow("another document") << QByteArray("<mindmap><node TEXT=\"a\"/></mindmap>") << unread;
        QTest::newRow("no node") << QByteArray("<map/>") << unread;
        // The map is well-formed and its entity harmless; the document type declaration alone is
        // enough for refusal.
        QTest::newRow("a document type") << QByteArray("<!DOCTYPE map [<!ENTITY a \"aaaa\">]><map><node TEXT=\"&a;\"/></map>") << unread;
        QTest::newRow("100,000 levels") << QByteArray("<map>") + nested("<node TEXT=\"n\">", "</node>", 100000) + "</map>"
                                        << unread;
    }

    void freeMindRefusals()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        TaskFixture fx(TestDatabase::sqlite());
        const QString file = path(QStringLiteral("refused.mm"));
        // The directory outlives each row, so without this the row that wants no file could find
        // one from an earlier run of the test.
        QFile::remove(file);
        if (bytes != "(none)")
            QVERIFY(writeFile(file, bytes));
        const QStringList before = tableDump(fx);
        QCOMPARE(KDImportManager().processMindMapFile(file), QString());
        QCOMPARE(tableDump(fx), before);
        QCOMPARE(dialogs->shownMessages.size(), 1);
        const MessageDialogRequest shown = dialogs->shownMessages.constFirst();
        // Compared as one list so that a failure shows which of the two texts differs.
        QCOMPARE((QStringList{shown.text, shown.confirmButton}), (QStringList{"Error", "Close"}));
        QVERIFY(shown.badge == DialogBadge::Warning);
        QVERIFY(!shown.informativeText.isEmpty());
        if (!reason.isNull())
            QCOMPARE(shown.informativeText, reason);
    }

    // Each file would import were it not too large: blanks after the
    // content are allowed in all three.
    void filesAboveTheBoundAreRefusedUnread_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("CSV") << int(KDImportManager::CSVFile) << csv12({action("1", "A")});
        QTest::newRow("OmniFocus CSV")
            << int(KDImportManager::OmniFocusCSVFile)
            << QByteArray("Task ID,Type,Task,Project,Context,Start Date,Due Date,Completion Date,Duration,Flagged,"
                          "Notes\n1,Action,A,,,,,,,,\n");
        QTest::newRow("FreeMind map") << int(KDImportManager::MindMapFile) << QByteArray("<map><node TEXT=\"P\"><node TEXT=\"A\"/></node></map>\n");
    }

    void filesAboveTheBoundAreRefusedUnread()
    {
        QFETCH(int, format);
        QFETCH(QByteArray, content);
        TaskFixture fx(TestDatabase::sqlite());
        const QString file = path(QStringLiteral("large.file"));
        {
            // The inner block closes the file before the import reads it, so everything buffered
            // is on disk. Blanks go in by the mebibyte until the size passes the bound, which
            // overshoots it by at most one block.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            const QByteArray blanks(1024 * 1024, ' ');
            QVERIFY(out.write(content) == content.size());
            while (out.size() <= KDImportManager::kMostFileBytes)
                QVERIFY(out.write(blanks) == blanks.size());
        }
        const QStringList before = tableDump(fx);
        KDImportManager manager;
        const QString root = format == KDImportManager::CSVFile         ? manager.processCSVFile(file)
                             : format == KDImportManager::MindMapFile ? manager.processMindMapFile(file)
                                                                      : manager.processOmniFocusCSVFile(file);
        // Removed before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the large file in the directory until the test object goes.
        QFile::remove(file);
        QCOMPARE(root, QString());
        QCOMPARE(tableDump(fx), before);
    }

    // Each map the freeplane package ships, against xmllint's count of
    // what the walk reaches.
    void freeplaneMaps_data()
    {
        QTest::addColumn<QString>("map");
        const QString folder = QStringLiteral(TOLLIBAR_BUILD_DIR "/freeplane-maps");
        QProcess fetch;
        // The script gets the target folder as its argument and has five minutes. A timeout or a
        // non-zero exit code skips the test and does not fail it, so machines without network
        // access still pass.
        fetch.start(QStringLiteral(TOLLIBAR_SOURCE_DIR "/tests/integration/fetch_freeplane_maps.sh"), {folder});
        if (!fetch.waitForFinished(300000) || fetch.exitCode() != 0)
            QSKIP("freeplane's maps could not be fetched (no package registry): the shipped maps are not tried");
        QDirIterator maps(folder, {QStringLiteral("*.mm")}, QDir::Files);
        while (maps.hasNext()) {
            const QString map = maps.next();
            QTest::newRow(qPrintable(QFileInfo(map).fileName())) << map;
        }
    }

    void freeplaneMaps()
    {
        QFETCH(QString, map);
        TaskFixture fx(TestDatabase::sqlite());
        const QString project = KDImportManager().processMindMapFile(map);
        QVERIFY(!project.isEmpty());
        // The parentheses make [1] pick the first node of the whole result, the one that becomes
        // the project.
        const QString root = QStringLiteral("(/map/node)[1]");
        // The TEXT, or else the formatted title on one line (no-break
        // spaces are blanks there); xmllint ends its answer with a line feed.
        const QString name =
            counted(map, root + QStringLiteral("[@TEXT]")) > 0
                ? xpath(map, QStringLiteral("string(%1/@TEXT)").arg(root)).chopped(1)
                : xpath(map, QStringLiteral("string(%1/richcontent[@TYPE='NODE'])").arg(root))
                      .replace(QChar(0xA0), QLatin1Char(' '))
                      .simplified();
        // The walked nodes include the root, which becomes the project and no task: 5 nodes
        // reached mean 4 tasks.
        const int tasks = counted(map, kWalked) - 1;
        // The root's link is not imported, so it is taken off again; the second count is 0 or 1.
        const int links = counted(map, kWalked + QStringLiteral("[@LINK]")) - counted(map, root + QStringLiteral("[@LINK]"));
        // Rich content other than a title that names its node.
        const QString noted = QStringLiteral("[richcontent[*][not(@TYPE='NODE') or ../@TEXT]]");
        // Counts nodes and not richcontent elements, so a node with two of them counts once, just
        // as only one is stored. The root's own is subtracted because it does not reach a task.
        const int richNotes = counted(map, kWalked + noted) - counted(map, root + noted);
        QCOMPARE(fx.rows(QStringLiteral("select name from aiprojects where uid = ?"), {project}),
                 QStringList{NameLimit::cut(name)});
        // A name that was cut must survive in full in the project's comment. A name that fits
        // makes no demand on the comment.
        if (!NameLimit::fits(name))
            QCOMPARE(fx.rows(QStringLiteral("select comment from aiprojects where uid = ?"), {project}), QStringList{name});
        // Binds the project uid to the single placeholder of the query, so each text passed in
        // must have exactly one.
        const auto countOf = [&fx, &project](const char *sql) {
            return fx.rows(QLatin1String(sql), {project}).value(0).toInt();
        };
        QCOMPARE(countOf("select count(*) from aiitems where aiprojects_uid = ?"), tasks);
        // Joined through the tasks, so attachments of other records are not counted. This counts
        // rows, so a second attachment on one task would show, which importedTree hides.
        QCOMPARE(countOf("select count(*) from aiattachments a join aiitems t on t.uid = a.itemuid "
                         "where t.aiprojects_uid = ?"),
                 links);
        QCOMPARE(countOf("select count(*) from aiitems where delegatedto = '1' and aiprojects_uid = ?"), richNotes);
    }
};

QTEST_MAIN(TestMapImports)
#include "tst_mapimports.moc"
