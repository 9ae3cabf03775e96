// CSV imports: the list export's 12-column layout through the CSV reader,
// OmniFocus's 11-column export through its own line reader; both give one
// import project and one import context named after the file, a project
// and a context per name found, and the tasks with their parents.
#include "integration/kdimportmanager.h"

#include "data/values/kdhelper.h"
#include "integration/importedvalues.h"
#include "platform/csvreader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextCodec>

#include <functional>

namespace {

const QChar kQuote = QLatin1Char('"');

bool isLineEnd(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// An empty field written in quotes: "" followed by the field's end.
bool isEmptyQuotedField(const QString &text, int at)
{
    if (at + 1 >= text.size() || text.at(at) != kQuote || text.at(at + 1) != kQuote)
        return false;
    return at + 2 == text.size() || text.at(at + 2) == QLatin1Char(',') || isLineEnd(text.at(at + 2));
}

bool hasHeader(const QStringList &header, int columns, const QStringList &names)
{
    return header.size() == columns && header.mid(0, names.size()) == names;
}

QString field(const QStringList &row, int column)
{
    return row.value(column);
}

// A name or note as written, without the guard the list's export puts
// before a formula's start.
QString textField(const QStringList &row, int column)
{
    return CsvReader::textOfCell(row.value(column));
}

QString notATaskList()
{
    return KDImportManager::tr("This file is not a task list in the expected columns.");
}

// A quoted field that never closes takes the rest of the file: a file cut
// off in a note, or a quote left open, would import a cut note and lose
// the rows after it without a word.
QString endsInQuotes(const QString &text, int openQuote)
{
    return KDImportManager::tr("The file ends inside a quoted field, which begins on line %1: the file may have "
                               "been cut off, or a quote is not closed. Nothing was imported.")
        .arg(CsvReader::lineAt(text, openQuote));
}

// The stored form of the date in the column; a text that reads as none is
// kept as "column: text" among the lines for the note.
QString dateField(const QStringList &row, int column, const QStringList &header, QStringList &unread)
{
    const QString text = field(row, column).trimmed();
    const QString stored = ImportedValues::storedDateTime(text);
    if (stored.isEmpty() && !text.isEmpty())
        unread << header.value(column) + QStringLiteral(": ") + text;
    return stored;
}

// Names in order of first appearance, each with the uid of its record.
class NameList
{
public:
    void collect(const QString &name)
    {
        if (!name.isEmpty() && !m_positions.contains(name)) {
            m_positions.insert(name, m_names.size());
            m_names << name;
        }
    }
    const QStringList &names() const { return m_names; }
    // The uids in the order of the names.
    void addUid(const QString &uid) { m_uids << uid; }
    QString uidOf(const QString &name) const
    {
        const auto found = m_positions.constFind(name);
        return found == m_positions.constEnd() ? QString() : m_uids.value(found.value());
    }

private:
    QStringList m_names;
    QStringList m_uids;
    QHash<QString, int> m_positions;
};

// The parent of an outline number: everything before its last dot, or the
// whole number without one. Short numbers (1.1, 12.) have none.
QString parentIdOf(const QString &id)
{
    if (id.size() <= 3)
        return QString();
    const int dot = id.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? id : id.left(dot);
}

// How many rows go between two looks at whether the user cancelled.
const int kRowsBetweenLooks = 1024;

// The file's text as decode makes it; false when it cannot be read or is
// larger than mostBytes.
bool readText(const QString &path, qint64 mostBytes, QString &text,
              const std::function<QString(const QByteArray &)> &decode)
{
    QFile file(path);
    if (file.size() > mostBytes || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(mostBytes + 1);
    if (bytes.size() > mostBytes)
        return false;
    text = decode(bytes);
    return true;
}

// The rows from position on, readRow reading one and giving the position
// after it, until the text ends or the user cancels.
void readRows(const QString &text, int position, LongWork &work, const std::function<int(int)> &readRow)
{
    work.setTotal(text.size());
    int made = 0;
    while (position < text.size()) {
        if (++made % kRowsBetweenLooks == 0) {
            if (work.isCancelled())
                return;
            work.setDone(position);
        }
        position = readRow(position);
    }
    work.setDone(text.size());
}

} // namespace

QString KDImportManager::processCSVFile(const QString &fileName)
{
    static const Layout layout{2, 4, 5, 6, 7, 8, 9, 10, 11};
    static const QStringList header{QStringLiteral("Task ID"), QStringLiteral("Type"), QStringLiteral("Name"),
                                    QStringLiteral("Status"),  QStringLiteral("Project"), QStringLiteral("Context")};
    return importCSV(fileName, layout,
                     [&](LongWork &work, QStringList &columns, QList<QStringList> &rows, QString &refusal) {
        QString text;
        if (!readText(fileName, kMostFileBytes, text, [](const QByteArray &bytes) { return CsvReader::decode(bytes); }))
            return false;
        const int position = CsvReader::parseRows(text, 0, 1, rows);
        if (rows.isEmpty() || !hasHeader(rows.constFirst(), 12, header))
            return false;
        columns = rows.takeFirst();
        int openQuote = -1;
        readRows(text, position, work, [&](int at) { return CsvReader::parseRows(text, at, 1, rows, &openQuote); });
        if (openQuote >= 0)
            refusal = endsInQuotes(text, openQuote);
        return openQuote < 0;
    });
}

QString KDImportManager::processOmniFocusCSVFile(const QString &fileName)
{
    static const Layout layout{2, 3, 4, 5, 6, 7, 8, 9, 10};
    static const QStringList header{QStringLiteral("Task ID"), QStringLiteral("Type"), QStringLiteral("Task"),
                                    QStringLiteral("Project"), QStringLiteral("Context")};
    return importCSV(fileName, layout,
                     [&](LongWork &work, QStringList &columns, QList<QStringList> &rows, QString &refusal) {
        QString text;
        if (!readText(fileName, kMostFileBytes, text, [](const QByteArray &bytes) {
                return QTextCodec::codecForUtfText(bytes, QTextCodec::codecForLocale())->toUnicode(bytes);
            }))
            return false;
        int position = 0;
        columns = processCSVLine(text, position);
        if (!hasHeader(columns, 11, header))
            return false;
        int openQuote = -1;
        readRows(text, position, work, [&](int at) {
            rows << processCSVLine(text, at, &openQuote);
            return at;
        });
        if (openQuote >= 0)
            refusal = endsInQuotes(text, openQuote);
        return openQuote < 0;
    });
}

// The file is read and its records made on a thread of their own.
QString KDImportManager::importCSV(const QString &fileName, const Layout &layout, const ReadFile &readFile)
{
    LongWork &work = longWork();
    TaskImports::Records records;
    int unread = 0;
    bool cancelled = false;
    QString refusal;
    const bool read = readBeside(fileName, [&] {
        QStringList columns;
        QList<QStringList> rows;
        return readFile(work, columns, rows, refusal)
            && recordsOfRows(QFileInfo(fileName).fileName(), columns, rows, layout, work, records, unread);
    }, cancelled);
    if (!read)
        return cancelled ? QString() : refuse(refusal.isEmpty() ? notATaskList() : refusal);
    const QString root = write(records, true);
    if (!root.isEmpty() && unread > 0)
        showMessage(tr("Import"), tr("Values not read as dates: %1. Each is kept in the note of its task.").arg(unread));
    return root;
}

QStringList KDImportManager::processCSVLine(const QString &text, int &position, int *openQuote)
{
    QStringList fields;
    QString current;
    bool quoted = false;
    int quotedFrom = -1;
    int at = qMax(0, position);
    const int start = at;
    while (at < text.size()) {
        const QChar c = text.at(at);
        // Not one quote in the field: a doubled quote standing for itself
        // is always inside quotes.
        if (!quoted && current.isEmpty() && isEmptyQuotedField(text, at)) {
            at += 2;
        } else if (c == kQuote && at + 1 < text.size() && text.at(at + 1) == kQuote) {
            current += kQuote;
            at += 2;
        } else if (c == kQuote) {
            quoted = !quoted;
            quotedFrom = at;
            ++at;
        } else if (quoted) {
            current += c;
            ++at;
        } else if (c == QLatin1Char(',')) {
            fields << current;
            current.clear();
            ++at;
        } else if (isLineEnd(c)) {
            fields << current;
            ++at;
            if (at < text.size() && isLineEnd(text.at(at)))
                ++at;
            position = at;
            return fields;
        } else {
            current += c;
            ++at;
        }
    }
    if (at > start)
        fields << current;
    if (quoted && openQuote)
        *openQuote = quotedFrom;
    position = at;
    return fields;
}

// The rows after the header: a collection pass for the names, the records
// of the import projects and contexts, then one entry per row, the uid of
// its task or empty.
bool KDImportManager::recordsOfRows(const QString &fileName, const QStringList &header,
                                    const QList<QStringList> &rows, const Layout &layout, const LongWork &work,
                                    TaskImports::Records &records, int &unread)
{
    NameList projects;
    NameList contexts;
    for (const QStringList &row : rows) {
        projects.collect(textField(row, layout.project));
        contexts.collect(textField(row, layout.context));
    }
    const QString rootName = QStringLiteral("CSV Import - ") + fileName;
    records.root = records.newUid();
    records.projects << TaskImports::Project{records.root, rootName, QString()};
    for (const QString &name : projects.names()) {
        const QString uid = records.newUid();
        projects.addUid(uid);
        records.projects << TaskImports::Project{uid, name, records.root};
    }
    const QString rootContext = records.newUid();
    records.contexts << TaskImports::Context{rootContext, rootName, QString()};
    for (const QString &name : contexts.names()) {
        const QString uid = records.newUid();
        contexts.addUid(uid);
        records.contexts << TaskImports::Context{uid, name, rootContext};
    }
    // The latest entry of each outline number among the rows read so far.
    QHash<QString, QString> entries;
    int made = 0;
    for (const QStringList &row : rows) {
        if (++made % kRowsBetweenLooks == 0 && work.isCancelled())
            return false;
        QString entry;
        if (row.size() >= 2 && row.at(1).toUpper() == QLatin1String("ACTION")) {
            TaskImports::Task task = taskOfRow(row, header, layout, records, unread);
            const QString project = projects.uidOf(textField(row, layout.project));
            task.project = project.isEmpty() ? records.root : project;
            const QString parentId = parentIdOf(row.at(0));
            if (!parentId.isEmpty())
                task.parent = entries.value(parentId);
            records.tasks << task;
            const QString context = contexts.uidOf(textField(row, layout.context));
            if (!context.isEmpty())
                records.contextLinks << TaskImports::ContextLink{records.newUid(), task.uid, context};
            entry = task.uid;
        }
        if (row.size() >= 3)
            entries.insert(row.at(0), entry);
    }
    return true;
}

TaskImports::Task KDImportManager::taskOfRow(const QStringList &row, const QStringList &header, const Layout &layout,
                                             TaskImports::Records &records, int &unread)
{
    TaskImports::Task task;
    task.uid = records.newUid();
    task.name = textField(row, layout.name);
    QStringList unreadDates;
    task.start = dateField(row, layout.start, header, unreadDates);
    task.end = dateField(row, layout.due, header, unreadDates);
    task.completed = dateField(row, layout.completed, header, unreadDates);
    task.flagged = field(row, layout.flagged).toInt(nullptr, 10) > 0;
    task.note = (QStringList{textField(row, layout.note).trimmed()} + unreadDates).join(QLatin1Char('\n')).trimmed();
    task.duration = ImportedValues::minutes(field(row, layout.duration));
    unread += unreadDates.size();
    return task;
}
