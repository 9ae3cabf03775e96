// A rich-text note cut into pieces and copied piece by piece into an empty
// document gives the document the whole note would give: lists, tables,
// nested lists, the page's colour and title all come through, whatever
// falls at a cut.

#include "views/notepieces.h"

#include <QTextDocument>
#include <QtTest>

namespace {
// Each round replaces every "%1" in part with the round's number, so a part that uses the marker
// twice, such as a heading and its link, gets the same number in both.
QString repeated(const QString &part, int times)
{
    QString html;
    for (int i = 0; i < times; ++i)
        html += part.arg(i);
    return html;
}

// Rebuilds whole from its pieces and returns the copy's HTML. n cuts bound n - 1 pieces, so
// *pieces needs at least two cuts to count one; the "empty" row asks for that too.
QString pieceByPiece(const QTextDocument &whole, int size, int *pieces)
{
    const QVector<int> cuts = NotePieces::cuts(whole, size);
    *pieces = cuts.size() - 1;
    QTextDocument copy;
    NotePieces::copyFrame(whole, &copy);
    // Neighbouring cuts share a position: 0, 500, 900 gives the pieces 0 to 500 and 500 to 900,
    // with nothing dropped or copied twice between them. They must go in rising order, as each is
    // added to the copy's end.
    for (int i = 0; i + 1 < cuts.size(); ++i)
        NotePieces::append(whole, cuts.at(i), cuts.at(i + 1), &copy);
    return copy.toHtml();
}
}

class TestNotePieces : public QObject
{
    Q_OBJECT

private slots:
    void piecesGiveTheWholeNote_data()
    {
        // The size is the least number of characters a piece should reach. The lower bound on
        // pieces keeps a row honest: a note left in one piece could match without testing a single
        // cut.
        QTest::addColumn<QString>("html");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("atLeastPieces");
        QTest::newRow("paragraphs") << repeated("<p>Paragraph %1 with <b>bold</b> and <i>italic</i>.</p>", 400)
                                    << 500 << 20;
        QTest::newRow("one piece each paragraph") << repeated("<p align=\"right\">Line %1</p>", 50) << 1 << 50;
        QTest::newRow("notes of whole pages")
            << repeated("<html><body><p><b>Agenda</b> %1</p><ul><li>one</li><li>two</li></ul></body></html>", 200)
            << 300 << 10;
        // One round is about 27 characters with its paragraph ends, so two rounds pass the size of
        // 50, and 200 rounds give the 100 pieces asked for.
        QTest::newRow("nested lists") << repeated("<ol><li>one %1</li><li>two<ul><li>in</li></ul></li><li>three</li>"
                                                  "</ol><p>between</p>",
                                                  200)
                                      << 50 << 100;
        QTest::newRow("tables") << repeated("<table border=\"1\"><tr><td>a %1</td><td>b</td></tr></table><p>after</p>",
                                            200)
                                << 50 << 40;
        QTest::newRow("page colour, title, heading first")
            << "<html><head><title>Title</title></head><body bgcolor=\"#ffeecc\" style=\"font-size:13pt\">"
                   + repeated("<h2 align=\"center\">Head %1</h2><pre>code\n  line</pre><p style=\"margin-left:30px\">"
                              "<a href=\"http://example.invalid/%1\">link</a> <img src=\"p.png\" width=\"10\"></p>",
                              200)
                   + "</body></html>"
            << 100 << 50;
        QTest::newRow("lists and tables now and then")
            << "<html><body>"
                   + repeated("<p>Paragraph %1 of the note.</p><p>Another.</p><p>More.</p><p>Yet more.</p>"
                              "<ul><li>one</li><li>two</li></ul><table><tr><td>cell</td></tr></table>",
                              100)
                   + "</body></html>"
            << 200 << 20;
        QTest::newRow("a list first") << "<ul><li>a</li><li>b</li></ul>" + repeated("<p>p %1</p>", 100) << 20 << 20;
        // Only one piece is asked for here, so the row also holds when a list that spans the note
        // is never cut.
        QTest::newRow("one list throughout") << "<ul>" + repeated("<li>item %1</li>", 300) + "</ul>" << 20 << 1;
        QTest::newRow("empty") << QString() << 20 << 1;
    }

    void piecesGiveTheWholeNote()
    {
        QFETCH(QString, html);
        QFETCH(int, size);
        QFETCH(int, atLeastPieces);
        QTextDocument whole;
        whole.setHtml(html);
        int pieces = 0;
        // Both sides are written by toHtml(), so the comparison is between two documents and not
        // with the HTML the row was typed in.
        QCOMPARE(pieceByPiece(whole, size, &pieces), whole.toHtml());
        QVERIFY2(pieces >= atLeastPieces, qPrintable(QString::number(pieces)));
    }

    // Each piece but the last reaches the size asked for.
    void piecesAreAtLeastTheSize()
    {
        QTextDocument whole;
        whole.setHtml(repeated("<p>Paragraph %1 of a long note.</p>", 1000));
        const QVector<int> cuts = NotePieces::cuts(whole, 4096);
        QCOMPARE(cuts.first(), 0);
        // characterCount() includes the paragraph end that even an empty QTextDocument has, so the
        // last position a cut can take is one less.
        QCOMPARE(cuts.last(), whole.characterCount() - 1);
        // The bound of i + 2 leaves out the last piece, which holds whatever remains. With cuts 0,
        // 4100, 8200, 9000 the first two pieces are checked and the 800 characters at the end are
        // not.
        for (int i = 0; i + 2 < cuts.size(); ++i)
            QVERIFY(cuts.at(i + 1) - cuts.at(i) >= 4096);
        QVERIFY(cuts.size() > 4);
    }
};

QTEST_MAIN(TestNotePieces)
#include "tst_notepieces.moc"
