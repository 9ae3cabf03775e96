/*
 * Fits the name in a row about to be written and puts the text of a long one into the row's note.
 * Columns and values travel as two parallel lists, the value at an index belonging to the column
 * there. New and stored rows both go through putOnOneLine() first; only when it returns false does
 * noteAmong() work out the note and putNameAndNote() set both fields. For a stored row the note is
 * read from the database before that, unless the write brings one.
 */
#include "data/db/namelimit.h"

#include "data/db/kddbhelper.h"
#include "data/db/sqldialect.h"

#include <QSqlQuery>
#include <QTextDocument>

#include <algorithm>

namespace {

const QString kNote = QStringLiteral("comment");
const QString kTasks = QStringLiteral("aiitems");
// A task's note is HTML when this column reads as a number other than 0;
// the notes of projects, contexts and lanes carry no such flag.
const QString kTaskRichFlag = QStringLiteral("delegatedto");

// Empty, null or non-numeric text reads as 0 and so means a plain note; "1" and "-1" both mean a
// rich one.
bool isRichFlag(const QVariant &flag)
{
    return flag.toString().toInt() != 0;
}

bool breaksTheLine(QChar c)
{
    const ushort u = c.unicode();
    return u == '\t' || u == '\n' || u == '\r' || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// Vertical tab and form feed fall here, so they vanish without leaving a space.
bool isLeftOut(QChar c)
{
    const ushort u = c.unicode();
    return (u < 0x20 && !breaksTheLine(c)) || u == 0x7f;
}

} // namespace

QString NameLimit::oneLine(const QString &name)
{
    if (std::none_of(name.cbegin(), name.cend(), [](QChar c) { return breaksTheLine(c) || isLeftOut(c); }))
        return name;
    QString line;
    line.reserve(name.size());
    for (int at = 0; at < name.size(); ++at) {
        const QChar c = name.at(at);
        if (isLeftOut(c))
            continue;
        if (!breaksTheLine(c)) {
            line += c;
            continue;
        }
        line += QLatin1Char(' ');
        // The pair counts as one break, so a Windows line end becomes a single space and not two.
        if (c == QLatin1Char('\r') && at + 1 < name.size() && name.at(at + 1) == QLatin1Char('\n'))
            ++at;
    }
    return line;
}

QString NameLimit::nameColumnOf(const QString &table)
{
    if (table == QLatin1String("aiitems") || table == QLatin1String("aiprojects")
        || table == QLatin1String("aikanbanstreams"))
        return QStringLiteral("name");
    if (table == QLatin1String("aicontexts"))
        return QStringLiteral("subject");
    return QString();
}

QString NameLimit::cut(const QString &name)
{
    const QString line = oneLine(name);
    if (line.size() <= kMostCharacters)
        return line;
    const int end = line.at(kMostCharacters - 1).isHighSurrogate() ? kMostCharacters - 1 : kMostCharacters;
    return line.left(end);
}

QString NameLimit::noteWith(const QString &note, bool rich, const QString &name)
{
    if (!rich) {
        if (note.isEmpty())
            return name;
        // The line feed in the test keeps a note that merely ends in the same letters from
        // passing: for the name "plan", the note "my plan" still gets a line added.
        if (note == name || note.endsWith(QLatin1Char('\n') + name))
            return note;
        return note + QLatin1Char('\n') + name;
    }
    const QString paragraph = QStringLiteral("<p>") + KDDBHelper::textToHTML(name) + QStringLiteral("</p>");
    // Inside the document's body when the note is a whole document.
    const int body = note.lastIndexOf(QLatin1String("</body>"), -1, Qt::CaseInsensitive);
    // A paragraph put after the closing body tag would lie outside the document's text; a fragment
    // without that tag takes it at the very end.
    const int at = body < 0 ? note.size() : body;
    if (note.left(at).trimmed().endsWith(paragraph))
        return note;
    return QString(note).insert(at, paragraph);
}

bool NameLimit::putOnOneLine(const QString &table, const QStringList &columns, QVariantList &values)
{
    const int name = columns.indexOf(nameColumnOf(table));
    // No name to fit also counts as done: a table without a name column, a write that leaves the
    // name out, or a null name, which stays null.
    if (name < 0 || name >= values.size() || values.at(name).isNull())
        return true;
    const QString given = values.at(name).toString();
    const QString line = oneLine(given);
    // A long name keeps its whole text for the note.
    if (line.size() > kMostCharacters)
        return false;
    if (line != given)
        values[name] = line;
    return true;
}

// The note and its kind as the values give them, over the note given.
NameLimit::Note NameLimit::noteAmong(const QString &table, const QStringList &columns, const QVariantList &values,
                                     Note note)
{
    const int text = columns.indexOf(kNote);
    if (text >= 0)
        note.text = values.value(text).toString();
    const int flag = table == kTasks ? columns.indexOf(kTaskRichFlag) : -1;
    if (flag >= 0)
        note.rich = isRichFlag(values.value(flag));
    else if (table != kTasks)
        note.rich = Qt::mightBeRichText(note.text);
    return note;
}

// Needs a name with a value among the columns, which a false from putOnOneLine() has shown. The
// whole name is taken before its cut overwrites it, since the note is to receive it as given.
void NameLimit::putNameAndNote(const QString &table, QStringList &columns, QVariantList &values, const Note &note)
{
    const int name = columns.indexOf(nameColumnOf(table));
    const QString whole = values.at(name).toString();
    values[name] = cut(whole);
    const QString text = noteWith(note.text, note.rich, whole);
    const int at = columns.indexOf(kNote);
    if (at >= 0) {
        values[at] = text;
        return;
    }
    columns << kNote;
    values << text;
}

void NameLimit::fitNewRow(const QString &table, QStringList &columns, QVariantList &values)
{
    if (!putOnOneLine(table, columns, values))
        putNameAndNote(table, columns, values, noteAmong(table, columns, values, Note()));
}

bool NameLimit::fitStoredRow(const QSqlDatabase &db, const QString &table, const QString &uid, QStringList &columns,
                             QVariantList &values)
{
    if (putOnOneLine(table, columns, values))
        return true;
    Note stored;
    // The database is read only for a long name whose write brings no note. On failure the columns
    // and values are still as they were given.
    if (!columns.contains(kNote) && !readStoredNote(db, table, uid, stored))
        return false;
    putNameAndNote(table, columns, values, noteAmong(table, columns, values, stored));
    return true;
}

bool NameLimit::updateOfStoredRow(const QSqlDatabase &db, const QString &table, const QString &uid,
                                  const QString &column, const QVariant &value, RowUpdate &update)
{
    update.columns = QStringList{column};
    update.values = QVariantList{value};
    if (!fitStoredRow(db, table, uid, update.columns, update.values))
        return false;
    // Built after the fitting, which may have added a column: a long name gives "set name=?,
    // comment=?" and two values to bind before the uid. Table and column names go into the text as
    // they stand, so they must be names from the schema.
    QStringList assignments;
    for (const QString &name : qAsConst(update.columns))
        assignments << name + QStringLiteral("=?");
    update.sql = QStringLiteral("update %1 set %2 where uid=?").arg(table, assignments.join(QStringLiteral(", ")));
    return true;
}

// A uid without a row leaves the note as it came in and still returns true; false means the
// statement failed.
bool NameLimit::readStoredNote(const QSqlDatabase &db, const QString &table, const QString &uid, Note &note)
{
    const bool task = table == kTasks;
    // The table is one of nameColumnOf's.
    const QString sql = QStringLiteral("select %1 from %2 where uid=? order by id")
                            .arg(task ? kNote + QStringLiteral(", ") + kTaskRichFlag : kNote, table);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!SqlDialect::execBound(query, sql, {uid}))
        return false;
    // Of several rows with the uid the last one wins, as in the single reads.
    while (query.next()) {
        note.text = query.value(0).toString();
        note.rich = task && isRichFlag(query.value(1));
    }
    return true;
}
