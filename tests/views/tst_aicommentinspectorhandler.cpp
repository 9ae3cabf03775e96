// The note editors' formatting handler on a real rich-text edit item: the
// selection cursor (bare caret, selection, auto-expanded paragraph), the
// character and paragraph changes with the ribbon refresh they trigger,
// lists, links and dates, the queries and their defaults without a
// document, the font lists and loading a note into the hosting document.

#include "platform/dialogservice.h"
#include "platform/scripteddialogservice.h"
#include "tests/app/appfixture.h"
#include "tests/support/tracecapture.h"
#include "tests/support/urlrecorder.h"
#include "views/aicommentinspectorhandler.h"
#include "platform/viewclock.h"

#include <QFontDatabase>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

#include <functional>
#include <memory>

namespace {
using Predicate = std::function<bool(const QTextCharFormat &)>;
using Change = std::function<void(AICommentInspectorHandler &, QQuickTextDocument *, int, int, bool)>;

// Pairs a formatting call with the test for its effect, so one data-driven test can run every
// change through the same steps and judge the result per character.
struct CharacterChange
{
    // Arguments are the handler, the document, selection start and end, and whether a bare caret
    // expands to its paragraph.
    Change apply;
    Predicate took;
};

// Each character change with the test that tells whether a character took it.
QMap<QString, CharacterChange> characterChanges()
{
    using H = AICommentInspectorHandler;
    // The italic and underline entries leave the last argument unnamed because their calls take no
    // expand flag. This is why the data rows below expect those two to stay at the caret even when
    // expansion is asked for.
    return {
        {"bold",
         {[](H &h, QQuickTextDocument *d, int s, int e, bool x) { h.formatSetBold(d, s, e, true, x); },
          [](const QTextCharFormat &f) { return f.fontWeight() == 75; }}},
        {"family",
         {[](H &h, QQuickTextDocument *d, int s, int e, bool x) { h.formatSetFontFamily(d, "Liberation Serif", s, e, x); },
          [](const QTextCharFormat &f) { return f.fontFamily() == "Liberation Serif"; }}},
        {"size",
         {[](H &h, QQuickTextDocument *d, int s, int e, bool x) { h.formatSetFontSize(d, 20, s, e, x); },
          [](const QTextCharFormat &f) { return f.fontPointSize() == 20.0; }}},
        {"clear",
         {[](H &h, QQuickTextDocument *d, int s, int e, bool x) { h.formatClearFormat(d, s, e, x); },
          [](const QTextCharFormat &f) {
              // Every condition has to hold. The red span that the selection test loads carries a
              // foreground brush, so its text fails this test until the brush is removed, and a
              // clear that forgot the colour would be noticed.
              return f.fontFamily() == "Open Sans" && f.fontPointSize() == 13.0 && f.fontWeight() == 50
                  && !f.fontItalic() && !f.fontUnderline() && !f.hasProperty(QTextFormat::ForegroundBrush)
                  && !f.isAnchor();
          }}},
        {"italic",
         {[](H &h, QQuickTextDocument *d, int s, int e, bool) { h.formatSetItalic(d, s, e, true); },
          [](const QTextCharFormat &f) { return f.fontItalic(); }}},
        {"underline",
         {[](H &h, QQuickTextDocument *d, int s, int e, bool) { h.formatSetUnderlined(d, s, e, true); },
          [](const QTextCharFormat &f) { return f.fontUnderline(); }}},
    };
}

// The format of the character at position (not of the caret before it).
QTextCharFormat formatOfCharacter(QTextDocument *document, int position)
{
    // QTextCursor::charFormat describes the character before the cursor, so reading character 0
    // means standing at position 1. Position must therefore be below the document's last valid
    // cursor position.
    QTextCursor cursor(document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Joins the characters whose format passes the test, in document order. Paragraph breaks are
// skipped since they carry no visible text. Each break is one character in both the plain text and
// the document, so index i serves as a position in either.
QString charactersTaking(QTextDocument *document, const Predicate &took)
{
    QString result;
    const QString text = document->toPlainText();
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('\n') && took(formatOfCharacter(document, i)))
            result += text.at(i);
    }
    return result;
}
}

// Each test drives the handler against a real TextEdit and a small QML root that stands in for the
// hosting view. The edit item owns the document under test, and the root counts ribbon refreshes
// and records loaded notes. All three objects are rebuilt for every data row, so counts start at
// zero and no formatting carries over.
class TestAICommentInspectorHandler : public QObject
{
    Q_OBJECT

private:
    // Declared first so that it is destroyed last: the QML objects below must not outlive the
    // engine that made them.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickItem> m_edit;
    std::unique_ptr<QObject> m_root;
    std::unique_ptr<AICommentInspectorHandler> m_handler;

    // Looked up from the edit item on each call, so it needs m_edit to be set and never holds a
    // pointer from an earlier row.
    QQuickTextDocument *qqtext() const
    {
        return qvariant_cast<QQuickTextDocument *>(m_edit->property("textDocument"));
    }
    QTextDocument *document() const { return qqtext()->textDocument(); }
    // Builds an object from inline QML and hands it to the caller to own. If the QML fails to
    // compile or the root is not a T, the errors are logged and null is returned, which init()
    // turns into a test failure.
    template <typename T>
    T *create(const QByteArray &qml)
    {
        QQmlComponent component(&m_engine);
        component.setData(qml, QUrl());
        auto *object = qobject_cast<T *>(component.create());
        if (!object)
            qWarning() << component.errors();
        return object;
    }
    // Reads the counter that updateRibbonUIForSelection() raises in the QML root, so it shows how
    // often the handler called back.
    int ribbonRefreshes() const { return m_root->property("refreshes").toInt(); }
    // Sends one key press per character straight to the edit item, which inserts it at its own
    // cursorPosition. The text travels in the event; the key code is left unknown. Going through
    // the item instead of the document is what lets a change waiting at the caret be applied.
    void type(const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(m_edit.get(), &press);
        }
    }

private slots:
    // QtTest runs this before each test function and each data row. The handler comes last because
    // it needs the root object.
    void init()
    {
        m_edit.reset(create<QQuickItem>("import QtQuick 2.15\nTextEdit { textFormat: TextEdit.RichText }"));
        QVERIFY(m_edit);
        // setComment() stores the note together with the itemUID held at that moment, which lets
        // the loading test see whether the UID was assigned before or after the note.
        m_root.reset(create<QObject>("import QtQuick 2.15\nItem {\n"
                                     "  property int refreshes: 0\n  property var loaded: []\n"
                                     "  property string itemUID: \"\"\n  property int itemType: -1\n"
                                     "  function updateRibbonUIForSelection() { refreshes += 1 }\n"
                                     "  function setComment(note) { loaded = loaded.concat([note, itemUID]) }\n}"));
        QVERIFY(m_root);
        m_handler = std::make_unique<AICommentInspectorHandler>();
        m_handler->setRootObject(m_root.get());
    }
    // The handler goes first, while the root it refers to still exists. The dialog service and the
    // clock are process-wide, so they are reset here even after a failed check, which leaves the
    // test function early.
    void cleanup()
    {
        m_handler.reset();
        m_root.reset();
        m_edit.reset();
        DialogService::setInstance(nullptr);
        ViewClock::release();
    }

    // A bare caret changes no text but still refreshes the ribbon; an
    // auto-expanded caret takes its whole paragraph; a selection only
    // itself.
    void characterChangesFollowTheSelectionCursor_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<bool>("autoExpand");
        QTest::addColumn<QString>("changed");
        const QStringList expanding = {"bold", "family", "size", "clear"};
        for (const QString &change : characterChanges().keys()) {
            const QByteArray name = change.toLatin1();
            // In "one two three" position 5 lies inside "two", and 4 to 7 spans exactly that word.
            // The backward row swaps the two ends and expects the same characters.
            QTest::newRow((name + " at a bare caret").constData()) << change << 5 << 5 << false << QString();
            QTest::newRow((name + " on a selection").constData()) << change << 4 << 7 << false << QString("two");
            QTest::newRow((name + " on a backward selection").constData()) << change << 7 << 4 << false << QString("two");
            // Only four changes expand; the others stay at the caret.
            QTest::newRow((name + " at an expanding caret").constData())
                << change << 5 << 5 << true << (expanding.contains(change) ? QString("onetwothree") : QString());
        }
    }
    void characterChangesFollowTheSelectionCursor()
    {
        QFETCH(QString, change);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(bool, autoExpand);
        QFETCH(QString, changed);
        // The colour gives the clear change something to remove, and the second paragraph shows
        // whether an expanded caret spills over into its neighbour.
        document()->setHtml("<p><span style=\"color:#ff0000\">one two three</span></p><p>four</p>");
        const QString before = document()->toHtml();
        const CharacterChange character = characterChanges().value(change);
        // Created after the text is loaded, so it logs just the signals of the change itself.
        SignalLog log(m_handler.get());

        character.apply(*m_handler, qqtext(), start, end, autoExpand);

        // One signal and one refresh per call, including the rows where no character changes.
        QCOMPARE(log.names, QStringList{"formatChanged"});
        QCOMPARE(ribbonRefreshes(), 1);
        // An expanded change also takes the spaces, giving "one two three"; they are dropped to
        // match the "onetwothree" of the data row.
        QCOMPARE(charactersTaking(document(), character.took).remove(' '), changed);
        // Comparing the HTML catches any formatting the predicate does not look at.
        if (changed.isEmpty())
            QCOMPARE(document()->toHtml(), before);
        QCOMPARE(document()->toPlainText(), QString("one two three\nfour"));
    }

    // At a bare caret the change waits for the keys typed there, which take
    // it in one undo step; a key typed elsewhere first drops it.
    void aChangeAtACaretGoesToTheTextTypedThere_data()
    {
        // Clearing is not among these rows; the five listed changes are the ones expected to wait
        // at the caret.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("typedElsewhereFirst");
        QTest::addColumn<QString>("changed");
        for (const char *change : {"bold", "italic", "underline", "family", "size"}) {
            QTest::newRow(QByteArray(change).append(" typed at the caret").constData()) << change << false << "new";
            QTest::newRow(QByteArray(change).append(" typed elsewhere first").constData()) << change << true << "";
        }
    }
    void aChangeAtACaretGoesToTheTextTypedThere()
    {
        QFETCH(QString, change);
        QFETCH(bool, typedElsewhereFirst);
        QFETCH(QString, changed);
        document()->setHtml("<p>one two</p>");
        // The item's own cursor has to stand where the change is made, because the typed keys go
        // in at that cursor. Position 4 is just before "two".
        m_edit->setProperty("cursorPosition", 4);
        const CharacterChange character = characterChanges().value(change);
        character.apply(*m_handler, qqtext(), 4, 4, false);
        // Typing "s" at the end gives "one twos". Returning to 4 afterwards must not revive the
        // change, so "new" is then expected without it.
        if (typedElsewhereFirst) {
            m_edit->setProperty("cursorPosition", 7);
            type("s");
            m_edit->setProperty("cursorPosition", 4);
        }
        // Taken after the detour, so the single undo below has to remove "new" and its format but
        // keep the "s".
        const QString before = document()->toHtml();
        type("new");

        QCOMPARE(document()->toPlainText(), typedElsewhereFirst ? QString("one newtwos") : QString("one newtwo"));
        QCOMPARE(charactersTaking(document(), character.took), changed);
        // One step must take back all three letters; an undo entry per key, or a separate one for
        // the format, would leave a difference.
        document()->undo();
        QCOMPARE(document()->toHtml(), before);
    }

    // The query compares for equality rather than for a minimum: 63 and the heavier 87 both count
    // as not bold.
    void onlyWeightSeventyFiveIsBold_data()
    {
        QTest::addColumn<int>("weight");
        QTest::addColumn<bool>("bold");
        // A negative weight tells the test to set none, so this row covers text with no explicit
        // weight.
        QTest::newRow("none") << -1 << false;
        QTest::newRow("normal") << 50 << false;
        QTest::newRow("demi-bold") << 63 << false;
        QTest::newRow("bold") << 75 << true;
        QTest::newRow("black") << 87 << false;
    }
    void onlyWeightSeventyFiveIsBold()
    {
        QFETCH(int, weight);
        QFETCH(bool, bold);
        document()->setPlainText("weighty");
        if (weight >= 0) {
            QTextCursor cursor(document());
            cursor.select(QTextCursor::Document);
            QTextCharFormat format;
            format.setFontWeight(weight);
            cursor.mergeCharFormat(format);
        }
        // The same answer is expected for a selection and for a bare caret inside the uniformly
        // weighted word.
        QCOMPARE(m_handler->formatIsBold(qqtext(), 1, 4), bold);
        QCOMPARE(m_handler->formatIsBold(qqtext(), 3, 3), bold);
    }

    void queriesReadTheSelectionsEnd()
    {
        // "plain " takes positions 0 to 5, "marked" 6 to 11, the paragraph break 12, and "middle"
        // starts at 13.
        document()->setHtml("<p>plain <b><i><u>marked</u></i></b></p><p align=\"center\">middle</p>");
        // Both selections start in plain text. The one ending at 3 is not bold and the one ending
        // at 10 is, so the end decides, not the start or a majority.
        QVERIFY(!m_handler->formatIsBold(qqtext(), 0, 3));
        QVERIFY(m_handler->formatIsBold(qqtext(), 0, 10));
        QVERIFY(m_handler->formatIsItalic(qqtext(), 0, 10));
        QVERIFY(m_handler->formatIsUnderlined(qqtext(), 0, 10));
        QCOMPARE(m_handler->formatAlignment(qqtext(), 2, 2), int(Qt::AlignLeft));
        QCOMPARE(m_handler->formatAlignment(qqtext(), 15, 15), int(Qt::AlignHCenter));

        m_handler->formatSetFontSize(qqtext(), 17, 0, 5);
        m_handler->formatSetFontFamily(qqtext(), "Liberation Serif", 0, 5);
        QCOMPARE(m_handler->formatFontSize(qqtext(), 0, 5), 17);
        QCOMPARE(m_handler->formatFontFamily(qqtext(), 0, 5), QString("Liberation Serif"));
        // A pixel-sized font has no point size.
        QTextCursor cursor(document());
        // Anchor at 0 and position at 5 select "plain", the range that was just given size 17.
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        QTextCharFormat pixels;
        QFont font;
        font.setPixelSize(14);
        pixels.setFont(font);
        cursor.mergeCharFormat(pixels);
        // QFont reports -1 as the point size of a font sized in pixels, and the query passes that
        // on instead of the earlier 17.
        QCOMPARE(m_handler->formatFontSize(qqtext(), 0, 5), -1);

        // The range runs from the first paragraph into the second, and both must take the
        // alignment although they started out different.
        m_handler->formatSetAlignment(qqtext(), 0, 15, int(Qt::AlignRight));
        QCOMPARE(m_handler->formatAlignment(qqtext(), 0, 0), int(Qt::AlignRight));
        QCOMPARE(m_handler->formatAlignment(qqtext(), 15, 15), int(Qt::AlignRight));
    }

    // Paragraphs start at 0, 4 and 8. Just the third gets an indent beforehand, so the result
    // shows which paragraph supplies the starting value.
    void indentStepsFromTheParagraphAtTheCursor()
    {
        document()->setPlainText("one\ntwo\nthree");
        QTextCursor last(document()->findBlockByNumber(2));
        QTextBlockFormat format;
        format.setIndent(2);
        last.mergeBlockFormat(format);
        SignalLog log(m_handler.get());

        // The selection ends at 10, in the third paragraph with indent 2. Its 2 + 1 = 3 goes to
        // the whole selection, so the first two jump from 0 to 3 rather than to 1.
        m_handler->formatIndent(qqtext(), 0, 10);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(document()->findBlockByNumber(i).blockFormat().indent(), 3);

        m_handler->formatOutdent(qqtext(), 0, 0);
        QCOMPARE(document()->findBlockByNumber(0).blockFormat().indent(), 2);
        // The first paragraph stands at 2, so four steps give 1, 0, 0, 0: the indent stops at zero
        // and does not go negative. The second paragraph keeps its 3.
        for (int step = 0; step < 4; ++step)
            m_handler->formatOutdent(qqtext(), 1, 1);
        QCOMPARE(document()->findBlockByNumber(0).blockFormat().indent(), 0);
        QCOMPARE(document()->findBlockByNumber(1).blockFormat().indent(), 3);
        // One indent, one outdent and four more outdents make six; the two steps that were already
        // at zero signal as well.
        QCOMPARE(log.names.count("formatChanged"), 6);
    }

    // The paragraphs start at 0, 4, 8 and 14, so a range of 0 to 10 covers the first three and
    // leaves "four" outside.
    void listsCoverTheSelectionAndLeaveTogether()
    {
        document()->setPlainText("one\ntwo\nthree\nfour");
        m_handler->formatSetBulletList(qqtext(), 0, 10, true);
        QTextList *list = document()->findBlockByNumber(0).textList();
        QVERIFY(list);
        // The three paragraphs share one list object instead of getting a list each.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->format().style(), QTextListFormat::ListDisc);
        QVERIFY(m_handler->formatIsBulletList(qqtext(), 5, 5));
        QVERIFY(!m_handler->formatIsNumberedList(qqtext(), 5, 5));
        QVERIFY(!m_handler->formatIsBulletList(qqtext(), 16, 16));

        // Switching off goes by membership, not by kind: turning the numbered list off also takes
        // the paragraphs out of a bullet list.
        m_handler->formatSetNumberedList(qqtext(), 0, 10, false);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!document()->findBlockByNumber(i).textList());

        m_handler->formatSetNumberedList(qqtext(), 14, 16, true);
        QVERIFY(m_handler->formatIsNumberedList(qqtext(), 15, 15));
        QCOMPARE(document()->findBlockByNumber(3).textList()->format().style(), QTextListFormat::ListDecimal);
    }

    // Turning a list off where the paragraph at the cursor is in no list
    // leaves every paragraph as it is.
    void leavingAListThatIsNotThereChangesNothing()
    {
        // The alignment and margin would be lost if the paragraph's block format were reset, so
        // the HTML comparison would reveal it.
        document()->setHtml("<p align=\"right\" style=\"margin-left:20px\">kept</p><ul><li>item</li></ul>");
        const QString before = document()->toHtml();
        SignalLog log(m_handler.get());
        // The selection runs backward from 6, inside the list item, to 2, inside "kept". The
        // cursor end is what counts, so the item stays in its list although the anchor lies there.
        m_handler->formatSetBulletList(qqtext(), 6, 2, false);
        QCOMPARE(document()->toHtml(), before);
        QCOMPARE(log.names, QStringList{"formatChanged"});
    }

    void datesAndLinksReplaceTheSelection()
    {
        // With the clock frozen, the inserted date and the expected one are the same instant even
        // if a minute passes between the two calls. The expected text uses the default locale, so
        // the test does not depend on the machine's date format.
        ViewClock::freezeAt(QDateTime(QDate(2026, 3, 4), QTime(14, 5), Qt::UTC));
        document()->setPlainText("say hello");
        m_handler->formatInsertDate(qqtext(), 4, 9);
        QCOMPARE(document()->toPlainText(),
                 "say " + QLocale().toString(ViewClock::currentDateTime(), QLocale::ShortFormat));

        document()->setPlainText("ab");
        SignalLog log(m_handler.get());
        // An empty link is ignored entirely: the text stays and, unlike the other no-effect
        // changes, no signal is sent.
        m_handler->formatInsertLink(qqtext(), 1, 1, QString());
        QCOMPARE(document()->toPlainText(), QString("ab"));
        QVERIFY(log.names.isEmpty());

        m_handler->formatInsertLink(qqtext(), 1, 1, "x");
        QCOMPARE(log.names, QStringList{"formatChanged"});
        QCOMPARE(document()->toPlainText(), QString("axb"));
        const QTextCharFormat link = formatOfCharacter(document(), 1);
        QVERIFY(link.isAnchor());
        QCOMPARE(link.anchorHref(), QString("x"));
        // The "b" after the link must stay outside the anchor, so the link format ends with the
        // inserted text.
        QVERIFY(!formatOfCharacter(document(), 2).isAnchor());

        // Markup in a link stays text of one anchor.
        const QString tricky = "https://a.example/?q=\"><b>x</b>";
        // Replaces "axb", which includes the earlier link. The quote and tags would end the
        // attribute or turn into bold text if the link were spliced into HTML unescaped; the last
        // character still carrying the full address shows they did not.
        m_handler->formatInsertLink(qqtext(), 0, 3, tricky);
        QCOMPARE(document()->toPlainText(), tricky);
        QCOMPARE(formatOfCharacter(document(), tricky.size() - 1).anchorHref(), tricky);
    }

    void clickedLinksOpenOnlyWhenSafeOrConfirmed()
    {
        UrlRecorder web("https");
        UrlRecorder files("file");
        auto *dialogs = new ScriptedDialogService;
        DialogService::setInstance(dialogs);
        // A web link opens at once, with no message shown.
        m_handler->linkClicked(QUrl("https://example.org/a"));
        QCOMPARE(web.opened, QList<QUrl>{QUrl("https://example.org/a")});
        QVERIFY(dialogs->shownMessages.isEmpty());

        // No answer is queued for this message, and without a confirmation the file link stays
        // closed.
        m_handler->linkClicked(QUrl("file:///etc/passwd"));
        QCOMPARE(dialogs->shownMessages.size(), 1);
        QVERIFY(files.opened.isEmpty());
        // The answer has to be queued before the click, because the message is answered while
        // linkClicked() runs. The list then holds just this URL, so the earlier refused one was
        // not opened later.
        dialogs->messageAnswers.enqueue(DialogService::Confirm);
        m_handler->linkClicked(QUrl("file:///tmp/x"));
        QCOMPARE(files.opened, QList<QUrl>{QUrl("file:///tmp/x")});
    }

    void withoutADocumentNothingChangesAndQueriesAnswerDefaults()
    {
        SignalLog log(m_handler.get());
        m_handler->formatSetBold(nullptr, 0, 3, true, true);
        m_handler->formatClearFormat(nullptr, 0, 3, true);
        m_handler->formatIndent(nullptr, 0, 0);
        m_handler->formatSetBulletList(nullptr, 0, 0, true);
        m_handler->formatInsertLink(nullptr, 0, 0, "x");
        m_handler->formatInsertDate(nullptr, 0, 0);
        m_handler->formatSetDefaultFont(nullptr, "Open Sans", 10, true);
        // Not even a refresh is triggered, in contrast to a bare caret in a real document, which
        // signals and refreshes without changing text.
        QVERIFY(log.names.isEmpty());
        QCOMPARE(ribbonRefreshes(), 0);

        QCOMPARE(m_handler->formatFontFamily(nullptr, 0, 0), AICommentInspectorHandler::tr("Default"));
        QCOMPARE(m_handler->formatFontSize(nullptr, 0, 0), 12);
        // 1 is the value of Qt::AlignLeft.
        QCOMPARE(m_handler->formatAlignment(nullptr, 0, 0), 1);
        QVERIFY(!m_handler->formatIsBold(nullptr, 0, 0));
        QVERIFY(!m_handler->formatIsItalic(nullptr, 0, 0));
        QVERIFY(!m_handler->formatIsUnderlined(nullptr, 0, 0));
        QVERIFY(!m_handler->formatIsBulletList(nullptr, 0, 0));
        QVERIFY(!m_handler->formatIsNumberedList(nullptr, 0, 0));
    }

    void defaultFontChangesNoCharacterAndEmitsNothing()
    {
        // The bold word has its own weight in the text, so it must stay bold when the document
        // default is set to normal weight.
        document()->setHtml("<p><b>bold</b> plain</p>");
        SignalLog log(m_handler.get());
        m_handler->formatSetDefaultFont(qqtext(), "Liberation Serif", 15, false);
        QCOMPARE(document()->defaultFont().family(), QString("Liberation Serif"));
        QCOMPARE(document()->defaultFont().pointSize(), 15);
        QCOMPARE(document()->defaultFont().weight(), int(QFont::Normal));
        QVERIFY(m_handler->formatIsBold(qqtext(), 0, 3));
        // The last argument is the bold flag, and this time it reaches the default font as weight
        // 75. Neither call may emit a signal.
        m_handler->formatSetDefaultFont(qqtext(), "Liberation Serif", 15, true);
        QCOMPARE(document()->defaultFont().weight(), 75);
        QVERIFY(log.names.isEmpty());
    }

    void fontListsAndTheirDefaultEntry()
    {
        const QStringList sizes = m_handler->getFontSizeList();
        // "Default" and 26 sizes. Together with the mid(19) check below, which runs to the end of
        // the list, this fixes the final eight entries at indexes 19 to 26.
        QCOMPARE(sizes.size(), 27);
        QCOMPARE(sizes.first(), AICommentInspectorHandler::tr("Default"));
        QCOMPARE(sizes.mid(1, 3), (QStringList{"8", "9", "10"}));
        QCOMPARE(sizes.mid(19), (QStringList{"26", "28", "30", "32", "38", "42", "48", "52"}));
        QCOMPARE(m_handler->getFontFamilyList(), QFontDatabase().families());
        // Unlike the sizes, the families come straight from Qt without an entry of the handler's
        // own.
        QVERIFY(!m_handler->getFontFamilyList().contains("Default"));
    }

    // The size list's "Default" arrives as 0: the text takes the
    // document's size, and no font is ever asked for a size of 0.
    void theDefaultSizeIsTheDocumentsOwn()
    {
        document()->setDefaultFont(QFont(QStringLiteral("Open Sans"), 13));
        document()->setPlainText("abc");
        // A size other than the document's is set first, so the 13 expected later can only come
        // from the second change.
        m_handler->formatSetFontSize(qqtext(), 20, 0, 3);
        // A message handler is a plain function pointer, so the lambda cannot capture and needs a
        // static list. Being static it outlives the call, which is why it is cleared first.
        static QStringList warnings;
        warnings.clear();
        const QtMessageHandler earlier = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &, const QString &message) {
                if (type == QtWarningMsg)
                    warnings << message;
            });
        // toInt() on text that is no number returns 0, which is how the list's first entry reaches
        // the handler.
        m_handler->formatSetFontSize(qqtext(), QStringLiteral("Default").toInt(), 0, 3);
        const int shown = m_handler->formatFontSize(qqtext(), 2, 2);
        // Put back before the comparisons: a failing QCOMPARE returns at once and would leave the
        // capturing handler installed for later tests.
        qInstallMessageHandler(earlier);
        QCOMPARE(shown, 13);
        QCOMPARE(warnings, QStringList());
    }

    void loadingANoteFillsTheHostingDocument()
    {
        m_handler->loadComment("<p>note</p>", "t1", 2);
        // The empty second value means itemUID was still unset when setComment() ran, so the note
        // is handed over before the UID is assigned.
        QCOMPARE(m_root->property("loaded").toStringList(), (QStringList{"<p>note</p>", QString()}));
        QCOMPARE(m_root->property("itemUID").toString(), QString("t1"));
        QCOMPARE(m_root->property("itemType").toInt(), 2);

        // Tables twenty deep would hold the editor's layout up for minutes:
        // the deeper ones reach it as their content.
        const QString open = QStringLiteral("<table><tr><td>");
        const QString close = QStringLiteral("</td></tr></table>");
        m_handler->loadComment(open.repeated(20) + "deep" + close.repeated(20), "t3", 2);
        // Each load appends two values, so index 2 is the second note, after the first note and
        // its UID.
        const QString shown = m_root->property("loaded").toStringList().value(2);
        // Of twenty nested tables eight remain, while the innermost text survives.
        QCOMPARE(shown.count(QStringLiteral("<table>")), 8);
        QVERIFY(shown.contains(QLatin1String("deep")));

        // A root without the functions, or none at all: nothing happens.
        std::unique_ptr<QObject> bare(create<QObject>("import QtQuick 2.15\nItem {}"));
        m_handler->setRootObject(bare.get());
        TraceCapture messages(false);
        m_handler->loadComment("x", "t2", 0);
        m_handler->formatSetBold(qqtext(), 0, 0, true);
        // Deleting the root outside the handler must clear the handler's reference, so the next
        // two calls find no root instead of a dangling pointer.
        bare.reset();
        QVERIFY(!m_handler->rootObject());
        m_handler->loadComment("x", "t2", 0);
        m_handler->formatSetBold(qqtext(), 0, 0, true);
        // Both the missing functions and the missing root have to be noticed before the call,
        // since a failed invocation would leave a message here.
        QCOMPARE(TraceCapture::messages(), QStringList());
    }
};

// Supplies main() and runs the private slots as tests. As the Q_OBJECT class is defined in this
// source file, its moc file has to be included after it.
QTEST_MAIN(TestAICommentInspectorHandler)
#include "tst_aicommentinspectorhandler.moc"
