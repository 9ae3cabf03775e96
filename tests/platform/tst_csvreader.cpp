// The CSV reader on the texts the imports meet: quoting, line ends, a
// byte-order mark, a last line without its end, and files it must not read.

#include "platform/csvreader.h"
#include "platform/csvwriter.h"

#include <QTemporaryDir>
#include <QtTest>

// The rows column of readsRows is stored by meta type, which this makes known for the list of
// rows. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<QStringList>)

class TestCsvReader : public QObject
{
    Q_OBJECT

private slots:
    void readsRows_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QStringList>>("rows");
        using Rows = QList<QStringList>;
        // The last line feed ends the second row and does not open an empty third one.
        QTest::newRow("plain") << QByteArray("a,b\nc,d\n") << Rows{{"a", "b"}, {"c", "d"}};
        QTest::newRow("CR LF as LF") << QByteArray("a,b\r\nc,d\r\n") << Rows{{"a", "b"}, {"c", "d"}};
        QTest::newRow("last line without its end") << QByteArray("a,b\nc,note") << Rows{{"a", "b"}, {"c", "note"}};
        QTest::newRow("empty fields") << QByteArray(",,\n") << Rows{{"", "", ""}};
        QTest::newRow("blank line is a row of one empty field") << QByteArray("a\n\nb\n") << Rows{{"a"}, {""}, {"b"}};
        QTest::newRow("quoted comma, line feed and CR LF")
            << QByteArray("\"x,y\",\"1\n2\",\"3\r\n4\"\n") << Rows{{"x,y", "1\n2", "3\r\n4"}};
        // Inside quotes two quotes stand for one. The second field is four quotes: the outer two
        // enclose it and the inner pair gives a single quote.
        QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\",\"\"\"\"\n") << Rows{{"say \"hi\"", "\""}};
        QTest::newRow("empty quoted field") << QByteArray("\"\",a\n") << Rows{{"", "a"}};
        // A quote opens a quoted field only as the field's first character; later on it is plain
        // text.
        QTest::newRow("quote inside an unquoted field") << QByteArray("a\"b,c\n") << Rows{{"a\"b", "c"}};
        // Commas and line feeds after the open quote belong to the field, down to the last line
        // feed.
        QTest::newRow("unclosed quote runs to the end")
            << QByteArray("a,\"open\nstill,open\n") << Rows{{"a", "open\nstill,open\n"}};
        QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBFTask ID,Type\n") << Rows{{"Task ID", "Type"}};
        // The literal is split before the e, since e is a hex digit and would otherwise be read as
        // part of the escape \x9F.
        QTest::newRow("UTF-8") << QByteArray("Stra\xC3\x9F" "e,\xE2\x82\xAC\n") << Rows{{QString::fromUtf8("Straße"), QString::fromUtf8("€")}};
        QTest::newRow("lone CR is a character") << QByteArray("a\rb,c\n") << Rows{{"a\rb", "c"}};
        QTest::newRow("nothing") << QByteArray() << Rows();
    }

    void readsRows()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QStringList>, rows);
        QCOMPARE(CsvReader::parse(bytes), rows);
    }

    // Where the quote opens that the text ends inside, on its line; -1
    // and no line for a text whose quotes all close.
    void tellsAnOpenQuote_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("openQuote");
        QTest::addColumn<int>("line");
        QTest::newRow("closed") << "a,\"b\nc\"\n" << -1 << 0;
        QTest::newRow("quote inside a field") << "a,b\"c\n" << -1 << 0;
        QTest::newRow("cut in the last row") << "a,b\r\nc,\"no" << 7 << 2;
        QTest::newRow("open in the first row") << "\"a\nb,c\nd" << 0 << 1;
        QTest::newRow("lone CR ends a line") << "a\rb\n\rc,\"d" << 7 << 4;
        // The two last quotes are one quote character, so the field opened at 2 is never closed.
        QTest::newRow("doubled quote at the end") << "a,\"b\"\"" << 2 << 1;
    }

    void tellsAnOpenQuote()
    {
        QFETCH(QString, text);
        QFETCH(int, openQuote);
        QFETCH(int, line);
        // Row by row, as the import reads, and in one go.
        for (int mostRows : {1, 1000}) {
            // Each call appends to rows and returns where the next one starts, so the loop ends
            // once the whole text is read. Whatever the step, the result must equal that of parse.
            QList<QStringList> rows;
            int told = -1;
            for (int at = 0; at < text.size();)
                at = CsvReader::parseRows(text, at, mostRows, rows, &told);
            QCOMPARE(told, openQuote);
            QCOMPARE(rows, CsvReader::parse(text));
        }
        // The 0 in the table's closed rows is a filler, as there is no position to ask a line for.
        if (openQuote >= 0)
            QCOMPARE(CsvReader::lineAt(text, openQuote), line);
    }

    // What the writer writes, the reader reads back.
    void readsWhatTheWriterWrites()
    {
        // Covers a comma with quotes, a line feed, an empty last field and a field of nothing but
        // CR LF. The guarded cell comes back with its guard, since parse does not take it off.
        const QList<QStringList> rows{{"1", "ACTION", "a \"quoted\", name", "line\nfeed", ""},
                                      {"1.1", "ACTION", CsvWriter::textCell("=1+1"), "\r\n", "x"}};
        QCOMPARE(CsvReader::parse(CsvWriter::compose(rows)), rows);
    }

    // A text the writer guarded reads back without the guard, and only it.
    void guardedTextsReadBackAsTheyWere_data()
    {
        QTest::addColumn<QString>("text");
        // The texts that begin with an apostrophe of their own show that taking off the guard
        // costs them no character.
        for (const char *text : {"=1+1", "+x", "-", "@SUM(A1)", "\t=1", "'=1", "''-x", "'quoted", "'", "a=b", ""})
            QTest::newRow(text) << QString::fromUtf8(text);
    }

    void guardedTextsReadBackAsTheyWere()
    {
        QFETCH(QString, text);
        QCOMPARE(CsvReader::textOfCell(CsvWriter::textCell(text)), text);
    }

    void refusesFiles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("missing") << 0;
        QTest::newRow("a folder") << 1;
        QTest::newRow("larger than the bound") << 2;
    }

    void refusesFiles()
    {
        QFETCH(int, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("missing.csv"));
        if (kind == 1)
            path = dir.path();
        if (kind == 2) {
            path = dir.filePath(QStringLiteral("big.csv"));
            // The file is local to this block, so it is closed and its bytes are written out
            // before the reader opens the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("a,b\nc,d\n");
        }
        // A refusal gives an empty list. The file has 8 bytes, so a bound of 7 refuses it, while 8
        // below reads both rows: the bound itself is still allowed.
        QCOMPARE(CsvReader::read(path, kind == 2 ? 7 : CsvReader::kMostFileBytes), QList<QStringList>());
        if (kind == 2)
            QCOMPARE(CsvReader::read(path, 8).size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestCsvReader)
#include "tst_csvreader.moc"
