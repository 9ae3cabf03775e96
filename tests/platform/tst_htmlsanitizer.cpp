// The note cleaner: what the note editor writes stays as it is, what could
// run or load something in a browser goes, and a note reaches the editor,
// its edits, save and reload with tables nested no deeper than the editor
// lays out in reasonable time.

#include "platform/htmlsanitizer.h"
#include "platform/inerttextdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

namespace {

// The deepest nesting of tables in the document, laid out or not.
int nestedTables(const QTextFrame *frame)
{
    int deepest = 0;
    for (const QTextFrame *child : frame->childFrames())
        deepest = qMax(deepest, nestedTables(child) + (qobject_cast<const QTextTable *>(child) ? 1 : 0));
    return deepest;
}

// Tables `depth` deep around "a", in the ways the editor and libxml2 read
// alike or not: closed by tags the editor sees and libxml2 does not
// (comments), held in a style element that libxml2 keeps as text and the
// editor leaves at the next row, or named by entities that only the editor
// decodes.
QString nestedTablesNote(int depth, const QString &hiding)
{
    const QString open = QStringLiteral("<table><tr><td>");
    const QString close = QStringLiteral("</td></tr></table>");
    if (hiding == QLatin1String("behind comments"))
        return QStringLiteral("<table><tr><td><!-- </table> -->").repeated(depth) + "a" + close.repeated(depth);
    if (hiding == QLatin1String("in a style element"))
        return "<table><tr><td><style>p { }<tr><td>" + open.repeated(depth - 1) + "a" + close.repeated(depth - 1)
               + "</style></td></tr></table>";
    if (hiding == QLatin1String("named by entities"))
        return QStringLiteral("<t&#97;ble><tr><td>").repeated(depth) + "a";
    return open.repeated(depth) + "a" + close.repeated(depth);
}

}

class TestHtmlSanitizer : public QObject
{
    Q_OBJECT

private slots:
    void formattingStays_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("paragraph with style") << "<p style=\"margin-top:0px; color:#aa0000;\">x</p>";
        QTest::newRow("spans and breaks") << "a<br>b <span style=\"font-weight:600;\">c</span>";
        QTest::newRow("lists") << "<ul><li>one</li></ul><ol start=\"3\"><li>two</li></ol>";
        QTest::newRow("table") << "<table border=\"1\" cellpadding=\"2\"><tr><td colspan=\"2\">x</td></tr></table>";
        QTest::newRow("web and mail links") << "<a href=\"https://a.example/?q=1&amp;r=2\">w</a>"
                                               "<a href=\"mailto:a@b.example\">m</a><a href=\"#top\">t</a>";
        QTest::newRow("escaped text") << "1 &lt; 2 &amp; 3";
        QTest::newRow("letters beyond ASCII") << "Größe 😀";
    }

    void formattingStays()
    {
        QFETCH(QString, html);
        QCOMPARE(HtmlSanitizer::sanitize(html), html);
    }

    void dangerGoes_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("clean");
        QTest::newRow("script") << "a<script>alert(1)</script>b" << "ab";
        QTest::newRow("event attribute") << "<p onclick=\"x()\" style=\"color:red\">a</p>"
                                         << "<p style=\"color:red\">a</p>";
        QTest::newRow("script address") << "<a href=\"java\tscript:x()\">a</a>" << "<a>a</a>";
        QTest::newRow("relative address") << "<img src=\"a.png\" alt=\"a\">" << "<img alt=\"a\">";
        QTest::newRow("style loading") << "<span style=\"background:u\\rl(x)\">a</span>" << "<span>a</span>";
        QTest::newRow("style sheet import") << "<style>@import 'x.css';</style>a" << "a";
        QTest::newRow("unknown element keeps its text") << "<blink><b>a</b></blink>" << "<b>a</b>";
        QTest::newRow("frames and forms") << "<iframe></iframe><form><button>b</button></form>a" << "a";
        QTest::newRow("comment") << "a<!-- x -->" << "a";
        // libxml2 keeps a style element's text as it stands; the note editor
        // would read the tags in it.
        QTest::newRow("style holding markup") << "<style>p { }</style><style><b>x</b></style>a"
                                              << "<style>p { }</style>a";
        // Each level of tables inside tables about doubles a document's layout time.
        const QString open = QStringLiteral("<table><tr><td>");
        const QString close = QStringLiteral("</td></tr></table>");
        QTest::newRow("tables nested too deep")
            << open.repeated(10) + "a</td><td>b" + close.repeated(10)
            << open.repeated(8) + "ab" + close.repeated(8);
    }

    void dangerGoes()
    {
        QFETCH(QString, html);
        QFETCH(QString, clean);
        QCOMPARE(HtmlSanitizer::sanitize(html), clean);
    }

    // A stored note is laid out as it is unless its tables nest too deep.
    void storedNotesAreBoundedForLayout_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("shown");
        const QString open = QStringLiteral("<table><tr><td>");
        const QString close = QStringLiteral("</td></tr></table>");
        // Kept as stored, even what cleaning would take away.
        QTest::newRow("plain note") << "<p onclick=\"x()\">a</p><!-- x -->" << "<p onclick=\"x()\">a</p><!-- x -->";
        QTest::newRow("tables eight deep") << open.repeated(8) + "a" + close.repeated(8)
                                           << open.repeated(8) + "a" + close.repeated(8);
        QTest::newRow("tables side by side") << (open + "a" + close).repeated(20) << (open + "a" + close).repeated(20);
        QTest::newRow("tables twenty deep, any case")
            << QString(open.repeated(20) + "a" + close.repeated(20)).toUpper().replace("A", "a")
            << open.repeated(8) + "a" + close.repeated(8);
        QTest::newRow("unclosed tables") << open.repeated(12) + "a" << open.repeated(8) + "a" + close.repeated(8);
    }

    void storedNotesAreBoundedForLayout()
    {
        QFETCH(QString, html);
        QFETCH(QString, shown);
        QCOMPARE(HtmlSanitizer::boundedForLayout(html), shown);
    }

    // A note on the editor's way, in whatever markup its tables nest: loaded
    // as a stored note, one ribbon edit over the whole of it, saved as the
    // editor writes it and loaded again. At every step the tables nest as
    // deep as they did up to the bound and no deeper, before anything is
    // laid out; a note within the bound and its saved form load unchanged.
    void theNotePathKeepsTablesWithinTheBound_data()
    {
        QTest::addColumn<QString>("note");
        QTest::addColumn<int>("depth");
        for (const char *hiding : {"plain", "behind comments", "in a style element", "named by entities"}) {
            for (int depth : {4, 16, 18, 64}) {
                QTest::addRow("%s, %d deep", hiding, depth)
                    << nestedTablesNote(depth, QLatin1String(hiding)) << depth;
            }
        }
    }

    void theNotePathKeepsTablesWithinTheBound()
    {
        QFETCH(QString, note);
        QFETCH(int, depth);
        const int bound = 8;
        const QString shown = HtmlSanitizer::boundedForLayout(note);
        InertTextDocument editor;
        editor.setHtml(shown);
        const int loaded = nestedTables(editor.rootFrame());
        QVERIFY2(loaded <= bound, qPrintable(QString::number(loaded)));
        if (depth <= bound) {
            QCOMPARE(shown, note);
            QCOMPARE(loaded, depth);
        }
        editor.setTextWidth(420);
        editor.documentLayout()->documentSize();

        QTextCursor all(&editor);
        all.select(QTextCursor::Document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        all.mergeCharFormat(bold);
        QCOMPARE(nestedTables(editor.rootFrame()), loaded);

        const QString saved = editor.toHtml();
        const QString reloaded = HtmlSanitizer::boundedForLayout(saved);
        QCOMPARE(reloaded, saved);
        InertTextDocument reopened;
        reopened.setHtml(reloaded);
        QCOMPARE(nestedTables(reopened.rootFrame()), loaded);
    }

    // A picture source other than one inside the note would load something
    // when the note is shown: a tracking pixel, a file of the machine.
    void picturesLoadNothing_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("clean");
        QTest::newRow("tracking pixel") << "<img src=\"https://t.example/p.gif?u=1\" width=\"1\" height=\"1\">"
                                        << "<img width=\"1\" height=\"1\">";
        QTest::newRow("plain web") << "<img src=\"http://t.example/p.gif\" alt=\"p\">" << "<img alt=\"p\">";
        QTest::newRow("letter case and blanks") << "<img src=\" HTTPS://t.example/p.gif\">" << "<img>";
        QTest::newRow("file of the machine") << "<img src=\"file:///home/ann/secret.png\">" << "<img>";
        QTest::newRow("no scheme") << "<img src=\"//t.example/p.gif\">" << "<img>";
        QTest::newRow("in a link") << "<a href=\"https://a.example/\"><img src=\"https://t.example/p.gif\">a</a>"
                                   << "<a href=\"https://a.example/\"><img>a</a>";
        QTest::newRow("other data") << "<img src=\"data:text/html,x\">" << "<img>";
        QTest::newRow("picture inside the note") << "<img src=\"data:image/png;base64,iVBORw0KGgo=\">"
                                                 << "<img src=\"data:image/png;base64,iVBORw0KGgo=\">";
    }

    void picturesLoadNothing()
    {
        QFETCH(QString, html);
        QFETCH(QString, clean);
        QCOMPARE(HtmlSanitizer::sanitize(html), clean);
    }

    void wholeDocumentStaysWhole()
    {
        const QString clean = HtmlSanitizer::sanitize(
            "<!DOCTYPE html><html><head><title>t</title><style>p { color: red; }</style>"
            "<script>x()</script></head><body style=\"font-size:9pt;\" onload=\"x()\"><p>a</p></body></html>");
        QCOMPARE(clean, QStringLiteral("<html><head><title>t</title><style>p { color: red; }</style></head>"
                                       "<body style=\"font-size:9pt;\"><p>a</p></body></html>"));
    }
};

QTEST_MAIN(TestHtmlSanitizer)
#include "tst_htmlsanitizer.moc"
