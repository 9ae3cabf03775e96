// The HTML report of the list shown: the file it writes, the values it puts
// into a template, the add links, the notes cleaned of anything that runs
// or loads, and the messages when no report can be made.

#include "platform/scripteddialogservice.h"
#include "tests/support/urlrecorder.h"
#include "tests/views/dock/addingfixture.h"
#include "integration/kdexportmanager.h"
#include "views/dock/addlinkform.h"
#include "views/dock/reporttemplate.h"
#include "platform/viewclock.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// The moment at which init() freezes the clock, given in UTC so that it is the same instant on
// every machine.
const QDateTime kNow(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

// The time part of an expected report name. It is in local time, as in the file names: 10:00 UTC
// gives "2026-03-01_10-00-00" on a machine set to UTC and "2026-03-01_11-00-00" one hour east of
// it.
QString stamp()
{
    return kNow.toLocalTime().toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
}

// One line per task or section; what lies between the section's end and the
// item's start is dropped.
QString reportTemplate(const QString &item)
{
    // The line break after the item lies inside the repeated part, so every task ends its own
    // line, while the header line and "</html>" stand alone. bodyLines() relies on this shape.
    // "never written" must not turn up in a report.
    return QStringLiteral("<h1>##TITLE##</h1>\n##SECTIONTITLE-START##[##SECTIONTITLE##]\n##SECTIONTITLE-END##"
                          "never written##REPEAT-START##") + item + QStringLiteral("\n##REPEAT-END##</html>");
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives a visible marker instead of empty bytes, so a comparison
    // tells it apart from an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The report's lines between its header and footer.
QStringList bodyLines(const QString &report)
{
    // Expects a report with at least two lines; an empty string would leave no last line to
    // remove. Section lines such as "[Shed]" stay in the result.
    QStringList lines = report.split('\n');
    lines.removeFirst();
    lines.removeLast();
    return lines;
}

// The address of a link as a browser reads it from the page.
QUrl linkTarget(const QString &href)
{
    QString address = href;
    address.replace(QLatin1String("&amp;"), QLatin1String("&"));
    // Strict mode makes a malformed link an invalid address instead of repairing it, so a wrongly
    // encoded link shows up in the test.
    return QUrl::fromEncoded(address.toLatin1(), QUrl::StrictMode);
}

} // namespace

class TestListReport : public QObject
{
    Q_OBJECT

private:
    // Replaced by init() for every test and row; valid only until cleanup().
    ScriptedDialogService *dialogs = nullptr;

    // The report takes both ##TITLE## and its file name from this property. The tests set it after
    // choose(), so that their own title is the one in place when the report is made.
    static void setTitle(StagedListTest &t, const QString &title)
    {
        t.scene().itemWithName(QStringLiteral("mapExtTopBar"))->setProperty("projectTitle", title);
    }

    // The report of the list P9 for an item template.
    static QString reportOf(StagedListTest &t, const QString &item)
    {
        // The project P9 and its tasks must have been added before this call. The title is fixed
        // to "Trip", whatever name the project is stored under, so ##TITLE## and ##ACTIONPROJECT##
        // can differ.
        t.choose("P9");
        setTitle(t, "Trip");
        return t.list->composeHTMLFromTemplate(reportTemplate(item));
    }

private slots:
    void init()
    {
        clearSettings();
        dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);
        // Report names carry the time down to the second; with the clock frozen, stamp() can
        // predict them.
        ViewClock::freezeAt(kNow);
    }

    void cleanup()
    {
        DialogService::setInstance(nullptr);
        // Runs after failed tests too, so the frozen time does not outlast the test that needed
        // it.
        ViewClock::release();
    }

    void templateIsFilledInOnePass()
    {
        const QHash<QString, QString> values{{"A", "##B##"}, {"B", "b"}, {"C", "#"}};
        // The value of A is itself "##B##" and must stay as text, while the B of the template
        // becomes "b".
        QCOMPARE(ReportTemplate::fill("x##A##y##B##z", values), QStringLiteral("x##B##ybz"));
        // Q has no value, so "##Q" is copied as it stands and the "##" after it is free to open
        // "##B##".
        QCOMPARE(ReportTemplate::fill("##Q##B##", values), QStringLiteral("##Qb"));
        // Two placeholders side by side share no marks: C gives "#", B gives "b", and the lone
        // "##" at the end has no partner and stays.
        QCOMPARE(ReportTemplate::fill("##C####B## ##", values), QStringLiteral("#b ##"));
        QCOMPARE(ReportTemplate::fill("no marks", values), QStringLiteral("no marks"));
    }

    void fileNameByteOrderMarkAndFolderMadeWhenMissing()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        QTemporaryDir dir;
        t.choose("P1");
        setTitle(t, "Garden");
        UrlRecorder opened(QStringLiteral("file"));
        // Neither "reports" nor "2026" exists yet, so the export has to create two levels.
        const QString folder = dir.filePath("reports/2026");

        t.list->exportWithTemplateRequested(reportTemplate("<li>##ACTIONTITLE##</li>"), folder);

        const QString path = folder + "/" + stamp() + "_export_Garden.html";
        const QByteArray bytes = fileBytes(path);
        // The three leading bytes are the UTF-8 byte order mark. The template ends at "</html>",
        // so the last line break is added when the file is written. P1 has no subprojects here, so
        // no section line appears.
        QCOMPARE(bytes, QByteArray("\xEF\xBB\xBF<h1>Garden</h1>\n<li>T1</li>\n<li>T2</li>\n</html>\n"));
        // The finished report is opened once, as a local file address.
        QCOMPARE(opened.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QVERIFY(dialogs->shownMessages.isEmpty());
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        // Both new folders are checked, as the upper one could otherwise keep wider rights. Qt
        // also reports the current user's rights as separate User flags, which are masked out
        // before the comparison with the owner's.
        for (const QString &made : {dir.filePath("reports"), folder})
            QCOMPARE(QFileInfo(made).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), ownerOnly);
    }

    void titleGivesASafeFileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        // "../x" has to lose its path meaning and becomes "__x", while the single dot in "v1.2"
        // stays.
        QTest::newRow("parent folder") << "../x" << "__x.html";
        QTest::newRow("version number") << "v1.2" << "v1.2.html";
        QTest::newRow("separators") << "a/b\\c" << "a_b_c.html";
        QTest::newRow("control character") << "a\tb" << "a_b.html";
        // An ending already present is not added twice; an empty title still gives a file, named
        // "_export_.html" after the time.
        QTest::newRow("already html") << "Notes.html" << "Notes.html";
        QTest::newRow("empty") << "" << ".html";
    }

    void titleGivesASafeFileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        QTemporaryDir dir;
        // The folder is made beforehand, so the last check can demand that it is the only entry
        // beside which nothing else was written.
        QVERIFY(QDir(dir.path()).mkdir("reports"));
        t.choose("P1");
        setTitle(t, title);
        UrlRecorder opened(QStringLiteral("file"));

        t.list->exportWithTemplateRequested(reportTemplate("##ACTIONTITLE##"), dir.filePath("reports"));

        // Comparing the whole listing shows both the exact name and that only one file was made.
        QCOMPARE(QDir(dir.filePath("reports")).entryList(QDir::Files), QStringList{stamp() + "_export_" + name});
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"reports"});
    }

    void itemValuesAreEscapedAndEmptyOnesAreSpaces()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        const QString start = QStringLiteral("2026-03-01 10:00:00 +0000");
        const QString created = QStringLiteral("2026-01-02 03:04:05 +0000");
        t.tasks.addProject("P9", "Trip <&>");
        // The duration is in minutes: 1500 is 1440 + 60, shown as "1d 01:00h". The name, location
        // and project name bring the characters that must be escaped: "&", quotes, an apostrophe
        // and angle brackets.
        t.tasks.addTask("A1", "P9", {{"name", "Bags & \"tags\""}, {"start_dt", start}, {"duration", "1500"},
                                     {"priority", 3}, {"task_type", 2}, {"flagged", 1}, {"location", "Home's"},
                                     {"progresspercent", 40}, {"repeat", "d01"}, {"created_dt", created}});
        // With only a name set, this task shows what each placeholder gives for a missing value.
        t.tasks.addTask("A2", "P9", {{"name", "Bare"}});
        const QString report = reportOf(t, "##ACTIONTITLE##|##ACTIONREVIEWDTS##|##ACTIONSTARTDTS##|##ACTIONENDDTS##|"
                                           "##ACTIONREPEAT##|##ACTIONDURATION##|##ACTIONCREATEDDTS##|"
                                           "##ACTIONCOMPLETEDDTS##|##ACTIONPROGRESSPERCENT##|##ACTIONLOCATION##|"
                                           "##ACTIONFLAGTAG##|##ACTIONPRIORITY##|##ACTIONAIDTAG##|"
                                           "##ACTIONPROJECT##|##ACTIONRACIPILLS##");
        const auto local = [](const QString &stored) { return KDHelper::sqlDateToLocalDateTimeString(stored); };
        // Empty values become "&nbsp;", with three exceptions in the second line: progress gives
        // 0, the priority "Normal" and the type "Action".
        QCOMPARE(bodyLines(report),
                 (QStringList{"Bags &amp; &quot;tags&quot;|&nbsp;|" + local(start) + "|&nbsp;|Every day|1d 01:00h|"
                                  + local(created) + "|&nbsp;|40|Home&apos;s|Flagged|High|Decision|Trip &lt;&amp;&gt;|&nbsp;",
                              "Bare|&nbsp;|&nbsp;|&nbsp;|&nbsp;|&nbsp;|&nbsp;|&nbsp;|0|&nbsp;|&nbsp;|Normal|Action|"
                              "Trip &lt;&amp;&gt;|&nbsp;"}));
    }

    void valuesAreNeverReadAsPlaceholders()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addProject("P9", "Trip");
        // Stored text may look like a placeholder. It has to come out as typed, which holds as
        // long as the template is filled in one pass and inserted values are not scanned again.
        t.tasks.addTask("A1", "P9", {{"name", "##ACTIONPROJECT## and ##ACTIONTITLE##"}, {"location", "##TITLE##"}});
        QCOMPARE(bodyLines(reportOf(t, "##ACTIONTITLE##/##ACTIONLOCATION##/##ACTIONPROJECT##")),
                 QStringList{"##ACTIONPROJECT## and ##ACTIONTITLE##/##TITLE##/Trip"});
    }

    void addLinks_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("note");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<QString>("href");
        // The links are given as they stand in the page, so the "&" between fields is written
        // "&amp;" while an "&" inside a value is %26. "type" appears only together with a note. A
        // line break in a note is %0A alone, not the CR LF of mail addresses.
        QTest::newRow("spaces") << "Buy milk now" << "" << false << "tollibar:///add?name=Buy%20milk%20now";
        QTest::newRow("ampersand") << "A&B" << "" << false << "tollibar:///add?name=A%26B";
        QTest::newRow("non-ASCII letters") << "Größe" << "" << false << "tollibar:///add?name=Gr%C3%B6%C3%9Fe";
        QTest::newRow("plain note") << "T" << "a b\nc" << false
                                    << "tollibar:///add?name=T&amp;note=a%20b%0Ac&amp;type=TEXT";
        QTest::newRow("HTML note") << "T" << "<p>x</p>" << true
                                   << "tollibar:///add?name=T&amp;note=%3Cp%3Ex%3C%2Fp%3E&amp;type=HTML";
        // Without a title there is no link, even if a note exists, and the value is truly empty
        // rather than "&nbsp;".
        QTest::newRow("no title") << "" << "note" << false << "";
    }

    void addLinks()
    {
        QFETCH(QString, title);
        QFETCH(QString, note);
        QFETCH(bool, rich);
        QFETCH(QString, href);
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addProject("P9", "Trip");
        // delegatedto decides whether the comment is read as HTML ("1") or as plain text ("0"),
        // and the link's type has to follow it.
        t.tasks.addTask("A1", "P9", {{"name", title}, {"comment", note}, {"delegatedto", rich ? "1" : "0"}});
        const QStringList lines = bodyLines(reportOf(t, "##ADDITEMHREF##"));
        QCOMPARE(lines, QStringList{href});
        // An empty link has nothing to read back.
        if (title.isEmpty())
            return;
        // What the URL scheme's add form reads back from the link.
        const AddLinkForm form = AddLinkForm::parse(linkTarget(href));
        QCOMPARE(form.kind, AddLinkForm::AddForm);
        QCOMPARE(form.name, title);
        QCOMPARE(form.note, note);
        QCOMPARE(form.noteIsHTML, rich);
    }

    void notesRichAsStoredPlainEscaped()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addProject("P9", "Trip");
        t.tasks.addTask("A1", "P9", {{"name", "a"}, {"comment", "1 < 2\nnext"}});
        t.tasks.addTask("A2", "P9", {{"name", "b"}, {"delegatedto", "1"},
                                     {"comment", "<p style=\"color:#ff0000;\">Red <b>bold</b></p>"}});
        t.tasks.addTask("A3", "P9", {{"name", "c"}});
        // A plain note is escaped and its line breaks become "<br/>"; a rich note keeps its tags
        // and colours; a missing note becomes "&nbsp;".
        QCOMPARE(bodyLines(reportOf(t, "##ACTIONCOMMENT##")),
                 (QStringList{"1 &lt; 2<br/>next", "<p style=\"color:#ff0000;\">Red <b>bold</b></p>", "&nbsp;"}));
        t.choose("P9");
        // With true as the second argument, notes are reduced to text: tags go and a line break
        // becomes a space, but "<" is still escaped because the result is HTML either way.
        QCOMPARE(bodyLines(t.list->composeHTMLFromTemplate(reportTemplate("##ACTIONCOMMENT##"), true)),
                 (QStringList{"1 &lt; 2 next", "Red bold", "&nbsp;"}));
    }

    void hostileNotesLoseEverythingThatRunsOrLoads_data()
    {
        // Every note also holds the harmless word "ok", which must survive, so dropping the whole
        // note is no way to pass.
        QTest::addColumn<QString>("note");
        QTest::newRow("script") << "<p>ok</p><script>alert(1)</script>";
        QTest::newRow("event attribute") << "<img src=\"https://x.example/a.png\" onerror=\"alert(1)\">ok";
        // The leading space and the character reference for "a" hide the scheme from a plain text
        // search; a browser would still read it as "javascript:".
        QTest::newRow("javascript link") << "<a href=\" jav&#x61;script:alert(1)\">ok</a>";
        QTest::newRow("iframe") << "<iframe src=\"https://x.example/\"></iframe>ok";
        QTest::newRow("style loading a URL") << "<style>@import url(https://x.example/s.css);</style>"
                                                "<p style=\"background:url(https://x.example/t)\">ok</p>";
        QTest::newRow("link to a style sheet") << "<link rel=\"stylesheet\" href=\"https://x.example/s.css\">ok";
        QTest::newRow("object and embed") << "ok<object data=\"x.swf\"></object><embed src=\"x.swf\">";
        QTest::newRow("form") << "<form action=\"https://x.example/\"><input name=\"a\"></form>ok";
        QTest::newRow("meta refresh") << "<html><head><meta http-equiv=\"refresh\" content=\"0;url=https://x.example/\">"
                                         "</head><body onload=\"alert(1)\">ok</body></html>";
        QTest::newRow("svg") << "<svg><script>alert(1)</script></svg>ok";
        QTest::newRow("data address") << "<a href=\"data:text/html,alert(1)\">ok</a>";
        // The script stands after the closing tags, so looking at the body alone would not be
        // enough.
        QTest::newRow("closing the body early") << "ok</body></html><script>alert(1)</script>";
        QTest::newRow("comment") << "ok<!--<script>alert(1)</script>-->";
    }

    void hostileNotesLoseEverythingThatRunsOrLoads()
    {
        QFETCH(QString, note);
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addProject("P9", "Trip");
        t.tasks.addTask("A1", "P9", {{"name", "a"}, {"delegatedto", "1"}, {"comment", note}});
        const QString report = reportOf(t, "##ACTIONCOMMENT##");
        // The pattern searches the whole report, which works because the test template contains
        // none of these words. The lookahead tolerates the address of a.png, so for the image row
        // only the event attribute and its script count.
        static const QRegularExpression survivors(
            QStringLiteral("alert|script|onerror|onload|iframe|url\\(|@import|<link|<object|<embed|<form|<input|"
                           "http-equiv|<svg|data:|x\\.example/(?!a\\.png)"),
            QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(!survivors.match(report).hasMatch(), qPrintable(report));
        QVERIFY2(report.contains("ok"), qPrintable(report));
    }

    // Our own templates, filled for notes that try to run or load
    // something, keep none of it; they hold no script or remote address
    // themselves.
    void builtInTemplatesKeepHostileNotesOut_data()
    {
        QTest::addColumn<QString>("path");
        // Three languages with four templates each give 12 rows. The paths start with ":/", so the
        // templates are read from the program's resources and not from disk.
        for (const char *language : {"de", "en", "fr"})
            for (const char *name : {"ActionListHTMLMail2", "ActionListFull", "ActionTableRACI", "ActionTableFull"})
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(language, name)))
                    << QStringLiteral(":/QMLUI/Templates/%1/Export/%2.html").arg(language, name);
    }

    void builtInTemplatesKeepHostileNotesOut()
    {
        QFETCH(QString, path);
        const QString html = QString::fromUtf8(fileBytes(path));
        // Inside a tag: escaped text may show the same words harmlessly.
        static const QRegularExpression outside(
            QStringLiteral("<script|<[^>]*\\b(on[a-z]+\\s*=|src\\s*=|href\\s*=\\s*\"?\\s*javascript:)|https?:|url\\("),
            QRegularExpression::CaseInsensitiveOption);
        // The bare template is checked first, so a match found in the report further down can only
        // come from the tasks.
        QVERIFY2(!outside.match(html).hasMatch(), qPrintable(outside.match(html).captured(0)));
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addProject("P9", "Trip");
        t.tasks.addTask("A1", "P9", {{"name", "a"}, {"delegatedto", "1"},
                                     {"comment", "<p>ok</p><script>alert(1)</script>"
                                                 "<img src=\"https://x.example/a.png\" onerror=\"alert(2)\">"
                                                 "<a href=\"javascript:alert(3)\">link</a>"}});
        // This task has no rich note, so its markup is plain text: it must appear escaped, and
        // "&lt;script&gt;" does not match the pattern above.
        t.tasks.addTask("A2", "P9", {{"name", "<script>alert(4)</script>"}, {"comment", "<img src=x onerror=y>"}});
        t.choose("P9");
        setTitle(t, "Trip");
        const QString report = t.list->composeHTMLFromTemplate(html);
        // Not every template need show notes. The kept paragraph must appear exactly when the
        // template has the placeholder for it, which also catches a note that was dropped whole.
        QCOMPARE(report.contains("<p>ok</p>"), html.contains("##ACTIONCOMMENT##"));
        const QRegularExpressionMatch found = outside.match(report);
        // Prints some 200 characters on either side of the match. capturedStart() is -1 without a
        // match, and qMax() keeps the start from going below zero.
        QVERIFY2(!found.hasMatch(), qPrintable(report.mid(qMax(0, found.capturedStart() - 200), 400)));
        // Stricter than the test of single notes: here even the address of the image has to be
        // gone.
        QVERIFY2(!report.contains("x.example"), qPrintable(report));
    }

    void noteOfTheEditorReadsBackTheSame()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        // Builds the note as a QTextDocument writes it, a full page with head and inline styles,
        // so the cleaning is tried on the markup Qt itself produces.
        QTextDocument written;
        written.setHtml("<p>Plain <b>bold</b> <span style=\"color:#aa0000;\">red</span> "
                        "<a href=\"https://example.org/a?b=1&amp;c=2\">link</a> Größe</p>"
                        "<ul><li>one</li><li>two</li></ul>"
                        "<table border=\"1\"><tr><td>x</td><td><i>y</i></td></tr></table>"
                        "<p style=\"margin-left:20px;\">indented &lt;tag&gt;</p>");
        const QString html = written.toHtml();
        t.tasks.addProject("P9", "Trip");
        t.tasks.addTask("A1", "P9", {{"name", "a"}, {"delegatedto", "1"}, {"comment", html}});
        // The made-up tag marks where the note begins and ends in the report; 6 is the length of
        // "<note>".
        const QString report = reportOf(t, "<note>##ACTIONCOMMENT##</note>");
        const int start = report.indexOf("<note>") + 6;
        // Read back as the stored note itself reads back.
        QTextDocument read;
        read.setHtml(report.mid(start, report.lastIndexOf("</note>") - start));
        QTextDocument stored;
        stored.setHtml(html);
        // Splitting at ">" lets a failure name the first piece that differs instead of printing
        // two long pages.
        QCOMPARE(read.toHtml().split('>'), stored.toHtml().split('>'));
        // Compared with the document first written, so text lost already on the way into storage
        // would show as well.
        QCOMPARE(read.toPlainText(), written.toPlainText());
    }

    void contextPillsByRole()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addProject("P9", "Trip");
        t.tasks.addContext("C2", "Anna <A>");
        t.tasks.addContext("C3", "Office");
        t.tasks.addTask("A1", "P9", {{"name", "a"}});
        t.tasks.addTask("A2", "P9", {{"name", "b"}});
        // Linked without a role, while the two rows inserted below carry "R" and "A" as their
        // type.
        t.tasks.linkContext("A1", "C1");
        t.tasks.insert("aiitemcontext", {{"uid", "L2"}, {"itemuid", "A1"}, {"contextuid", "C2"},
                                         {"type", "R"}, {"deleted_flag", 0}});
        t.tasks.insert("aiitemcontext", {{"uid", "L3"}, {"itemuid", "A1"}, {"contextuid", "C3"},
                                         {"type", "A"}, {"deleted_flag", 0}});
        // The expected markup is spelled out in full, so a change to the pill's style in the
        // program has to be made here too.
        const QString pill = "<span style=\"padding-left:6px; padding-right:6px; border: none; "
                             "-webkit-border-radius: 6px; -moz-border-radius: 6px; border-radius: 6px; "
                             "background-color:#d8dde6; color: black;\">";
        const QString role = "<span style=\"color:#7c9be4;\">";
        // Phone was linked first but comes last: pills with a role go before those without. They
        // are separated by one space, the context's name is escaped, and a task without contexts
        // gives "&nbsp;".
        QCOMPARE(bodyLines(reportOf(t, "##ACTIONRACIPILLS##")),
                 (QStringList{pill + role + "R </span>Anna &lt;A&gt;</span> " + pill + role + "A </span>Office</span> "
                                  + pill + "Phone</span>",
                              "&nbsp;"}));
    }

    void sectionTemplatePerGroupAndStopBeforeRecentlyCompleted()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        t.tasks.addProject("P3", "Shed", "P1");
        t.tasks.addTask("T4", "P3");
        t.tasks.addTask("T6", "P3", {{"super_uid", "T4"}});
        // Completed today, so it falls under "Recently Completed". The report ends before that
        // section, whereas the mail outline of a list includes it.
        t.tasks.addTask("T5", "P1", {{"completed_dt", localDay(0)}});
        t.choose("P1");
        setTitle(t, "Garden");
        const QString report = t.list->composeHTMLFromTemplate(reportTemplate("<li>##ACTIONTITLE##</li>"));
        // The list's own tasks come first without a section line, then "[Shed]" opens the
        // subproject. The subtask T6 is written like any other item, with no sign of its depth.
        QCOMPARE(report, QStringLiteral("<h1>Garden</h1>\n<li>T1</li>\n<li>T2</li>\n[Shed]\n<li>T4</li>\n"
                                        "<li>T6</li>\n</html>"));
    }

    void templatesWithoutTheirMarkersAreRefused_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("reason");
        // The markers are expected in the order section start, section end, item start, item end.
        // The message names the first one that is missing or stands before its turn, so an empty
        // template is told about the section start.
        QTest::newRow("no item end") << "##SECTIONTITLE-START####SECTIONTITLE-END####REPEAT-START##x"
                                     << "The template has no marker ##REPEAT-END##.";
        QTest::newRow("items before sections")
            << "##REPEAT-START##x##REPEAT-END####SECTIONTITLE-START####SECTIONTITLE-END##"
            << "The marker ##REPEAT-START## comes too early in the template.";
        QTest::newRow("empty") << "" << "The template has no marker ##SECTIONTITLE-START##.";
    }

    void templatesWithoutTheirMarkersAreRefused()
    {
        QFETCH(QString, html);
        QFETCH(QString, reason);
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        QTemporaryDir dir;
        t.choose("P1");
        UrlRecorder opened(QStringLiteral("file"));
        t.list->exportWithTemplateRequested(html, dir.path());
        // The folder exists and can be written to, so an empty listing shows that the template was
        // refused before a file was created.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        QVERIFY(opened.opened.isEmpty());
        QCOMPARE(dialogs->shownMessages.size(), 1);
        QCOMPARE(dialogs->shownMessages.first().text, QStringLiteral("Report not created"));
        QVERIFY(dialogs->shownMessages.first().badge == DialogBadge::Warning);
        QCOMPARE(dialogs->shownMessages.first().informativeText, reason);
        // Called directly, the same template gives an empty string, which is how a refusal looks
        // to a caller of composeHTMLFromTemplate().
        QCOMPARE(t.list->composeHTMLFromTemplate(html), QString());
    }

    void unwritableFolderSaysWhy()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        QTemporaryDir dir;
        // A regular file where a parent folder would be needed makes creating the folder fail
        // whatever rights the test runs with; removing write permission would not stop an
        // administrator account.
        QFile file(dir.filePath("plain-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        t.choose("P1");
        UrlRecorder opened(QStringLiteral("file"));
        t.list->exportWithTemplateRequested(reportTemplate("x"), dir.filePath("plain-file/reports"));
        QVERIFY(opened.opened.isEmpty());
        QCOMPARE(dialogs->shownMessages.size(), 1);
        // The message has to name the folder, so the user can see which path failed.
        QVERIFY(dialogs->shownMessages.first().informativeText.contains("plain-file/reports"));
    }

    void reportManagerHandsItsTemplateOn()
    {
        StagedListTest t;
        QVERIFY2(t.loadError.isEmpty(), qPrintable(t.loadError));
        QTemporaryDir dir;
        t.choose("P1");
        setTitle(t, "Garden");
        UrlRecorder opened(QStringLiteral("file"));
        t.list->exportWithManager();
        QList<KDExportManager *> managers;
        // exportWithManager() hands back no pointer here, so the window is looked up among the
        // application's top-level widgets.
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *manager = qobject_cast<KDExportManager *>(widget))
                managers << manager;
        }
        // Exactly one window may be open, so a manager left over from elsewhere would fail the
        // test too.
        QCOMPARE(managers.size(), 1);
        QVERIFY(managers.first()->isVisible());
        // Emitting the signal stands for the user's choice in the window. A single opened file
        // then proves that the signal is connected to the list's export, and connected only once.
        emit managers.first()->exportWithTemplateRequested(reportTemplate("##ACTIONTITLE##"), dir.path());
        QCOMPARE(opened.opened.size(), 1);
        // Closed at the end so that the window does not stay open on the screen after the test.
        managers.first()->close();
    }
};

// The tests search for widgets, so they need the QApplication this macro creates in a build with
// Qt Widgets. The moc output is included below because the class is defined in this .cpp.
QTEST_MAIN(TestListReport)
#include "tst_listreport.moc"
