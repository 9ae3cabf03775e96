// The text editor handler on a real rich-text edit item: the working-cursor
// rules, paragraph and list changes, loading text and files, and links that
// stay one anchor whatever they hold and open only when safe or confirmed.

#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/support/urlrecorder.h"
#include "views/kdtexteditorhandler.h"
#include "platform/viewclock.h"

#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

#include <memory>

namespace {
// Compared as a whole list, so the order counts as much as the names. A cursor move must emit
// exactly these nine, and loading a file emits them directly before its closing fileUrlChanged.
const QStringList kResetSignals = {"fontFamilyChanged", "alignmentChanged", "boldChanged",
                                   "italicChanged", "underlineChanged", "fontSizeChanged",
                                   "textColorChanged", "bulletListStyleChanged", "numberedListStyleChanged"};

// The handler's own signals, without the document's content reports.
QStringList formatSignals(const SignalLog &log)
{
    QStringList names = log.names;
    // Drops each occurrence, so a test can compare an exact list of signals without knowing how
    // many content reports an edit causes.
    names.removeAll(QStringLiteral("editorTextChanged"));
    return names;
}

// Every anchor run of the document: its text and its addresses.
struct AnchorRun
{
    QString text;
    QSet<QString> hrefs;
};

// Walks the paragraphs and their fragments and joins neighbouring anchor fragments into one run. A
// link between plain words gives one run; a link split by plain text gives two, and one whose
// parts point to different places gives one run with two addresses.
QList<AnchorRun> anchorRuns(const QTextDocument &document)
{
    QList<AnchorRun> runs;
    bool inRun = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor()) {
                // Plain text closes the run, so the next anchor fragment starts a new entry.
                inRun = false;
                continue;
            }
            // A fragment ends where the character format changes, so one link may arrive in
            // several pieces. A new entry is made for the first piece and the rest are added to
            // it.
            if (!inRun)
                runs.append(AnchorRun());
            inRun = true;
            runs.last().text += fragment.text();
            runs.last().hrefs.insert(fragment.charFormat().anchorHref());
        }
        // A run never crosses a paragraph border: an anchor that continues in the next block
        // counts as a second run.
        inRun = false;
    }
    return runs;
}
}

// Runs the handler against a live TextEdit that is built anew for each test. Tests change formats
// through the handler and read the result from the QTextDocument behind the item, or prepare the
// document directly and read it through the handler. SignalLog records what the handler emits, so
// most signal checks compare complete lists, and a log has to be created after the setup whose
// signals should not count.
class TestKDTextEditorHandler : public QObject
{
    Q_OBJECT

private:
    // Declared before the item and the handler, so it is destroyed after them; the item needs its
    // engine for as long as it lives.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_edit;
    std::unique_ptr<KDTextEditorHandler> m_handler;

    QTextDocument *document() const
    {
        // The item exposes its document through a QQuickTextDocument wrapper. This works for a
        // TextEdit in m_edit, not for an item without that property.
        return qvariant_cast<QQuickTextDocument *>(m_edit->property("textDocument"))->textDocument();
    }
    // The caller owns the returned item. The result is null, with the errors logged, when the QML
    // does not compile or its root is not a QQuickItem.
    QQuickItem *createItem(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        auto *item = qobject_cast<QQuickItem *>(component.create());
        if (!item)
            qWarning() << component.errors();
        return item;
    }
    // Sets the handler's selection with an exclusive end: 0 and 5 cover "Hello" in "Hello world".
    // Equal values leave a bare caret.
    void select(int start, int end)
    {
        m_handler->setSelectionStart(start);
        m_handler->setSelectionEnd(end);
    }

private slots:
    void init()
    {
        m_edit.reset(createItem("import QtQuick 2.15\nTextEdit { textFormat: TextEdit.RichText }"));
        QVERIFY(m_edit);
        m_handler = std::make_unique<KDTextEditorHandler>();
        m_handler->setTarget(m_edit.get());
    }
    void cleanup()
    {
        // The handler goes first because it still targets the item. Cleanup also runs after a
        // failed test, so neither a scripted dialog service nor a frozen clock reaches the next
        // one.
        m_handler.reset();
        m_edit.reset();
        DialogService::setInstance(nullptr);
        ViewClock::release();
    }

    void attachingTakesTheItemsTextDocument()
    {
        KDTextEditorHandler handler;
        SignalLog log(&handler);
        QCOMPARE(handler.objectName(), QString("KDTextEditorHandler"));
        QCOMPARE(handler.text(), QString());
        QVERIFY(!handler.hasText());
        // Without a document the text is only stored.
        handler.setText("<b>kept</b>");
        QCOMPARE(handler.text(), QString());
        QVERIFY(log.names.isEmpty());

        // An Item has no textDocument property, which gives the handler a target but no document.
        std::unique_ptr<QQuickItem> plain(createItem("import QtQuick 2.15\nItem {}"));
        handler.setTarget(plain.get());
        QCOMPARE(log.names, QStringList{"targetChanged"});
        handler.setBold(true);
        handler.setFontSize(12);
        // In this state setBold() still announces itself while setFontSize() stays silent;
        // comparing the full list checks the missing signal too.
        QCOMPARE(log.names, (QStringList{"targetChanged", "boldChanged"}));

        handler.setTarget(m_edit.get());
        document()->setPlainText("Hello");
        QVERIFY(handler.hasText());
        handler.setTarget(nullptr);
        // Three targets were set in all, but two signals are expected: one was confirmed for the
        // plain item, so just one of the two later calls may announce a change.
        QCOMPARE(log.names.count("targetChanged"), 2);
        QVERIFY(!handler.hasText());
    }

    void bareCaretKeepsTheTextButEmits()
    {
        document()->setPlainText("Hello world");
        // The whole HTML is kept because it carries the formatting, which a comparison of plain
        // text would miss.
        const QString before = document()->toHtml();
        m_handler->setCursorPosition(3);
        select(3, 3);
        SignalLog log(m_handler.get());
        m_handler->setBold(true);
        m_handler->setFontSize(20);
        QCOMPARE(document()->toHtml(), before);
        QCOMPARE(log.names, (QStringList{"boldChanged", "fontSizeChanged"}));
        // bold() answers from the text, not from the value passed to setBold() a moment ago.
        QVERIFY(!m_handler->bold());
    }

    void characterChangesTakeTheSelection()
    {
        document()->setPlainText("Hello world");
        select(0, 5);
        m_handler->setBold(true);
        m_handler->setItalic(true);
        m_handler->setUnderline(true);
        m_handler->setTextColor(QColor("#ff0000"));
        m_handler->setFontFamily("Liberation Serif");
        QVERIFY(m_handler->bold());
        QVERIFY(m_handler->italic());
        QVERIFY(m_handler->underline());
        QCOMPARE(m_handler->textColor(), QColor("#ff0000"));
        QCOMPARE(m_handler->fontFamily(), QString("Liberation Serif"));
        // Demi-bold is not bold: only weight 75 counts.
        QTextCursor cursor(document());
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        QTextCharFormat demiBold;
        demiBold.setFontWeight(QFont::DemiBold);
        // Merging changes the weight alone and bypasses the handler, so the handler has to read
        // the new weight from the document.
        cursor.mergeCharFormat(demiBold);
        QVERIFY(!m_handler->bold());
        m_handler->setBold(false);
        // Switching bold off writes the normal weight, even though the text did not count as bold
        // before.
        QCOMPARE(cursor.charFormat().fontWeight(), 50);
        // The rest of the text is untouched.
        select(6, 11);
        QVERIFY(!m_handler->italic());
        // Positions 6 to 11 hold "world", which was never given a colour; such text reads as
        // black.
        QCOMPARE(m_handler->textColor(), QColor(Qt::black));
    }

    void fontSizeBelowTheMinimumGivesSixPoints()
    {
        document()->setPlainText("Hello");
        select(0, 5);
        // A size that is too small is raised, not refused: 4 becomes 6, while 14 is stored as
        // given.
        m_handler->setFontSize(4);
        QCOMPARE(m_handler->fontSize(), 6);
        m_handler->setFontSize(14);
        QCOMPARE(m_handler->fontSize(), 14);
    }

    void indentIsWrittenOnEveryParagraphOfTheRange()
    {
        // The paragraphs start at 0, 4, 8 and 14, since each separator takes one position. A range
        // from 1 to 10 thus begins inside the first and ends inside the third, and both must be
        // changed as a whole.
        document()->setPlainText("one\ntwo\nthree\nfour");
        QTextCursor cursor(document()->findBlockByNumber(1));
        QTextBlockFormat format;
        // The second paragraph starts with a deeper indent than the one set below, which shows
        // that the new value replaces the old one and is not added to it.
        format.setIndent(5);
        cursor.mergeBlockFormat(format);
        m_handler->setCursorPosition(0);
        select(1, 10); // "one" to "three"
        SignalLog log(m_handler.get());
        m_handler->setIndent(3);
        // One signal covers the whole range, however many paragraphs it touches.
        QCOMPARE(formatSignals(log), QStringList{"indentChanged"});
        QCOMPARE(document()->findBlockByNumber(0).blockFormat().indent(), 3);
        QCOMPARE(document()->findBlockByNumber(1).blockFormat().indent(), 3);
        QCOMPARE(document()->findBlockByNumber(2).blockFormat().indent(), 3);
        QCOMPARE(document()->findBlockByNumber(3).blockFormat().indent(), 0);

        QCOMPARE(m_handler->alignment(), Qt::Alignment(Qt::AlignLeft));
        m_handler->setAlignment(Qt::AlignHCenter);
        QCOMPARE(document()->findBlockByNumber(2).blockFormat().alignment(), Qt::Alignment(Qt::AlignHCenter));
        QVERIFY(document()->findBlockByNumber(3).blockFormat().alignment() != Qt::AlignHCenter);
    }

    void listsCoverTheRangeAndLeaveTogether()
    {
        document()->setPlainText("one\ntwo\nthree");
        // The third paragraph starts at 8, so an end of 9 reaches just one character into it and
        // still takes it along.
        select(0, 9);
        SignalLog log(m_handler.get());
        m_handler->setBulletListStyle(true);
        // Both list properties are announced although one was set, because a paragraph is in a
        // bullet list or a numbered one, not both.
        QCOMPARE(formatSignals(log), (QStringList{"bulletListStyleChanged", "numberedListStyleChanged"}));
        QTextList *list = document()->findBlockByNumber(0).textList();
        QVERIFY(list);
        // The three paragraphs share one list object; three lists of one item each would fail
        // here.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->format().style(), QTextListFormat::ListDisc);
        QVERIFY(m_handler->bulletListStyle());
        QVERIFY(!m_handler->numberedListStyle());

        // Clearing the numbered style also ends a bullet list: false means no list, whichever kind
        // is there.
        m_handler->setNumberedListStyle(false);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(!document()->findBlockByNumber(i).textList());
            // Leaving the list must not turn its indentation into a paragraph indent.
            QCOMPARE(document()->findBlockByNumber(i).blockFormat().indent(), 0);
        }
        // Leaving a list when there is none does not fail.
        m_handler->setBulletListStyle(false);
        m_handler->setNumberedListStyle(true);
        QVERIFY(m_handler->numberedListStyle());
    }

    void aNewCursorPositionAnnouncesTheFormatAgain()
    {
        document()->setPlainText("Hello");
        m_handler->setCursorPosition(2);
        SignalLog log(m_handler.get());
        m_handler->setCursorPosition(2);
        QVERIFY(log.names.isEmpty());
        m_handler->setCursorPosition(4);
        // The list is exact, so the move emits the format signals and nothing else that the log
        // can see.
        QCOMPARE(log.names, kResetSignals);
        QCOMPARE(m_handler->cursorPosition(), 4);
    }

    void setTextLoadsHtmlOnceAndAppliesTheNotesFont()
    {
        QSettings settings("kandrovell", "TollibarMe");
        settings.setValue("displayTaskNotesFontSize2", 14);
        // Writes the value out so that settings objects opened elsewhere can read it before the
        // refresh below.
        settings.sync();
        // Written past the preferences handler: the kept font settings are told.
        KDHelper::refreshFontSettings();
        QCOMPARE(m_handler->settingsDefaultFontSize(), 14);
        SignalLog log(m_handler.get());
        m_handler->setText("<p>Some <b>bold</b> text</p>");
        QCOMPARE(document()->toPlainText(), QString("Some bold text"));
        // The notes font is applied before the text is announced, so a listener to textChanged
        // already finds the new font.
        QCOMPARE(formatSignals(log), (QStringList{"fontFamilyChanged", "fontSizeChanged", "textChanged"}));
        log.names.clear();
        m_handler->setText("<p>Some <b>bold</b> text</p>");
        QVERIFY(formatSignals(log).isEmpty());
        // The stored key would outlast this test, as cleanup() does not touch settings. It is
        // removed and the kept values are read again.
        settings.remove("displayTaskNotesFontSize2");
        KDHelper::refreshFontSettings();
    }

    void fileUrl_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("plain");
        // A lone E9 byte is "é" in Latin-1 and not valid UTF-8. Without a charset in the file it
        // must be read as Latin-1. The "<" also ends the hex escape, which would swallow any hex
        // digit that followed.
        QTest::newRow("latin1") << QByteArray("<html><body>Caf\xe9</body></html>") << QString::fromUtf8("Café");
        // C3 A9 is "é" in UTF-8 but would read as two characters in Latin-1, so this row passes
        // just when the meta element is honoured.
        QTest::newRow("utf8 meta") << QByteArray("<html><head><meta charset=\"utf-8\"></head><body>Caf\xc3\xa9</body></html>")
                                   << QString::fromUtf8("Café");
    }
    void fileUrl()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, plain);
        QTemporaryDir dir;
        QFile file(dir.filePath("note.html"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the bytes to disk before the handler opens the file by its URL.
        file.close();
        SignalLog log(m_handler.get());
        m_handler->setFileUrl(QUrl::fromLocalFile(file.fileName()));
        QCOMPARE(document()->toPlainText(), plain);
        QCOMPARE(m_handler->documentTitle(), QString("note.html"));
        QVERIFY(!document()->isModified());
        QCOMPARE(log.names.last(), QString("fileUrlChanged"));
        QVERIFY(log.names.contains("documentTitleChanged"));
        // Takes the nine names before the last one. With 12 names, mid(2, 9) covers indexes 2 to
        // 10, and index 11 is fileUrlChanged.
        QCOMPARE(log.names.mid(log.names.size() - 10, 9), kResetSignals);
    }

    void aMissingFileOnlyStoresTheUrl()
    {
        m_handler->setText("<p>kept</p>");
        m_handler->setDocumentTitle("Title");
        SignalLog log(m_handler.get());
        const QUrl missing = QUrl::fromLocalFile("/nonexistent/note.html");
        m_handler->setFileUrl(missing);
        // The address is stored and announced although nothing could be loaded; no text, title or
        // format signal may come with it.
        QCOMPARE(log.names, QStringList{"fileUrlChanged"});
        QCOMPARE(m_handler->fileUrl(), missing);
        QCOMPARE(document()->toPlainText(), QString("kept"));
        QCOMPARE(m_handler->documentTitle(), QString("Title"));
        m_handler->setFileUrl(missing);
        QCOMPARE(log.names.size(), 1);
    }

    void insertedLinkIsOneAnchor_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("ordinary") << "https://example.com/a?b=1&c=2";
        QTest::newRow("quote closes the attribute") << "https://example.com/\" onclick=\"x";
        // Pasted unescaped into markup, this would close the first anchor, add an image and open a
        // second anchor, which the run count and the image check below would both notice.
        QTest::newRow("quote and element") << "https://example.com/\"><img src=\"x.png\"><a href=\"y";
        QTest::newRow("angle bracket") << "https://example.com/<b>bold</b>";
        QTest::newRow("single quotes") << "https://example.com/' style='color:red";
        // The entities must stay as typed; decoding them would change both the shown text and the
        // address.
        QTest::newRow("entity") << "https://example.com/&lt;&quot;";
    }
    void insertedLinkIsOneAnchor()
    {
        QFETCH(QString, link);
        // Position 7 lies between the two spaces, so the link ends up with one on either side.
        document()->setPlainText("before  after");
        m_handler->setCursorPosition(7);
        SignalLog log(m_handler.get());
        m_handler->insertLink(link);
        QCOMPARE(log.names.count("editorTextChanged"), 2); // the document's and the handler's own
        QCOMPARE(document()->toPlainText(), "before " + link + " after");
        // Saved as HTML and read back, as a note is.
        QTextDocument reloaded;
        reloaded.setHtml(document()->toHtml());
        for (const QTextDocument *doc : QList<const QTextDocument *>{document(), &reloaded}) {
            const QList<AnchorRun> runs = anchorRuns(*doc);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().text, link);
            // A set of one address equal to the link shows that no piece of the text points
            // elsewhere.
            QCOMPARE(runs.first().hrefs, QSet<QString>{link});
            QVERIFY(!doc->toHtml().contains("<img"));
        }
    }

    void anOrdinaryLinkLooksAsBefore()
    {
        const QString link = "https://example.com/page";
        // A reference document built from plain markup. This link has no character that needs
        // escaping, so both ways of inserting it must give identical HTML, style included.
        QTextDocument markup;
        QTextCursor(&markup).insertHtml("<a href=\"" + link + "\">" + link + "</a>");
        m_handler->setCursorPosition(0);
        m_handler->insertLink(link);
        QCOMPARE(document()->toHtml(), markup.toHtml());
    }

    void anEmptyLinkChangesNothing()
    {
        document()->setPlainText("text");
        SignalLog log(m_handler.get());
        m_handler->insertLink(QString());
        // The unfiltered log is used here, so even a content report from the document would fail
        // the test.
        QVERIFY(log.names.isEmpty());
        QCOMPARE(document()->toPlainText(), QString("text"));
    }

    void linkClicked_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QUrl("https://example.com/") << 0 << false << true;
        QTest::newRow("http") << QUrl("http://example.com/") << 0 << false << true;
        QTest::newRow("mailto") << QUrl("mailto:someone@example.com") << 0 << false << true;
        QTest::newRow("file refused") << QUrl("file:///etc/passwd") << 0 << true << false;
        QTest::newRow("file confirmed") << QUrl("file:///tmp/readme.txt") << 1 << true << true;
        QTest::newRow("other scheme refused") << QUrl("tollibar:///add?name=x") << 0 << true << false;
        // The answer would confirm, yet no question is expected: an address without a scheme is
        // dropped before the dialog, as is the invalid one in the next row.
        QTest::newRow("no scheme") << QUrl("example.com/page") << 1 << false << false;
        QTest::newRow("invalid") << QUrl("http://exa mple.com:99999/") << 1 << false << false;
    }
    void linkClicked()
    {
        QFETCH(QUrl, url);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, opened);
        auto *dialogs = new ScriptedDialogService;
        dialogs->messageAnswers.enqueue(answer);
        DialogService::setInstance(dialogs);
        UrlRecorder recorder(url.scheme().isEmpty() ? QStringLiteral("none") : url.scheme());
        m_handler->linkClicked(url);
        QCOMPARE(dialogs->shownMessages.size(), asked ? 1 : 0);
        // The dialog must show the address itself, so the user sees what would open. The guard
        // matters, since first() needs a non-empty list.
        if (asked)
            QCOMPARE(dialogs->shownMessages.first().informativeText, url.toDisplayString());
        QCOMPARE(recorder.opened.size(), opened ? 1 : 0);
    }

    void insertDateTakesTheViewClock()
    {
        ViewClock::freezeAt(QDateTime(QDate(2026, 3, 4), QTime(5, 6), Qt::UTC));
        document()->setPlainText("x");
        m_handler->setCursorPosition(1);
        m_handler->insertDate();
        // Built with the current locale and time zone instead of a fixed string, so the test holds
        // on any machine.
        const QString expected = QLocale().toString(QDateTime(QDate(2026, 3, 4), QTime(5, 6), Qt::UTC).toLocalTime(),
                                                    QLocale::ShortFormat);
        QCOMPARE(document()->toPlainText(), "x" + expected);
    }

    void fontListsStartWithDefault()
    {
        QCOMPARE(m_handler->fontFamilies().first(), QString("Default"));
        // More than the "Default" entry must be there, so at least one further family is offered.
        QVERIFY(m_handler->fontFamilies().size() > 1);
        QVERIFY(m_handler->defaultFontSizes().contains("12"));
    }
};

QTEST_MAIN(TestKDTextEditorHandler)
#include "tst_kdtexteditorhandler.moc"
