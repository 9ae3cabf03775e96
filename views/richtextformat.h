#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTextListFormat>

class QTextCharFormat;
class QTextCursor;
class QUrl;

// The format rules both rich-text handlers follow: the two weights, the two
// list styles, the inserted date, links and how a clicked link is opened.
class RichTextFormat
{
    Q_DECLARE_TR_FUNCTIONS(RichTextFormat)

public:
    RichTextFormat() = delete;

    static constexpr int BoldWeight = 75;
    static constexpr int NormalWeight = 50;
    static constexpr QTextListFormat::Style BulletStyle = QTextListFormat::ListDisc;
    static constexpr QTextListFormat::Style NumberedStyle = QTextListFormat::ListDecimal;

    static int weightFor(bool bold) { return bold ? BoldWeight : NormalWeight; }
    // Only exactly 75 counts; a format without a weight is normal.
    static bool isBold(const QTextCharFormat &format);
    // The current local date and time, short form of the default locale.
    static QString dateText();

    // Replaces the selection by one anchor whose address and text are the
    // link itself; the link never becomes markup.
    static void insertLink(QTextCursor &cursor, const QString &link);

    // A note's link can come from a shared project, a sync or the URL
    // scheme: web and mail addresses open at once, any other scheme only
    // after the user saw the address and agreed; an address without a
    // scheme opens nothing. True when the address was handed on.
    static bool openLink(const QUrl &url);

    // On: every paragraph of the range becomes an item of one new list of
    // that style. Off: the paragraph at the range's end leaves its list and
    // its format, indent 0, goes to every paragraph of the range; when that
    // paragraph is in no list, nothing changes.
    static void setListStyle(QTextCursor &range, bool on, QTextListFormat::Style style);
    // The paragraph at the cursor is an item of a list of that style.
    static bool hasListStyle(const QTextCursor &cursor, QTextListFormat::Style style);
};
