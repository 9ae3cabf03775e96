// Builds the built-in project templates from their readable sources. Each
// source becomes a small database with the program's own schema, which the
// program's own export then writes as a template file; the picker's list
// and pictures are written beside them.
//
// templatesmith <output folder> <source.json>=<template file> ...

#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// One source=template pair of the command line. The document's "project" object becomes database
// rows, while its title, uid, comment and image go into the picker's list.
struct Entry
{
    QString source;
    QString templateFile;
    QJsonObject document;
};

// A missing key arrives as an undefined value and ends as a null of type String, like any value
// that is not a string.
QVariant textOrNull(const QJsonValue &value)
{
    return value.isString() ? QVariant(value.toString()) : QVariant(QVariant::String);
}

// Only whole numbers come through: 15 stays 15, but 1.5 ends as 0, the default of toInt, and not
// as null.
QVariant numberOrNull(const QJsonValue &value)
{
    return value.isDouble() ? QVariant(value.toInt()) : QVariant(QVariant::Int);
}

// Writes one template's rows into the scratch database, with readable
// uids that stay the same from build to build.
class SourceWriter
{
public:
    SourceWriter(QSqlDatabase db, const QString &prefix)
        : m_db(db)
        , m_prefix(prefix)
    {
    }

    // Writes the project's own row first, since its lanes, tasks and subprojects all carry its
    // uid, then calls itself for each subproject. position counts from 0 within one parent and is
    // stored as colorder.
    bool addProject(const QJsonObject &project, const QVariant &parentUid, int position, QString *uid)
    {
        *uid = nextUid();
        if (!run(QStringLiteral("insert into aiprojects (uid, name, super_uid, comment, category, colorder) "
                                "values (?, ?, ?, ?, ?, ?)"),
                 {*uid, project.value(QStringLiteral("name")).toString(), parentUid,
                  textOrNull(project.value(QStringLiteral("comment"))), 0, position}))
            return false;
        // Lanes come before tasks because a task names its lane by text and needs the uid made
        // here. Each project has its own map, so a subproject's tasks cannot use the parent's
        // lanes.
        const QHash<QString, QString> laneUids = addLanes(project.value(QStringLiteral("lanes")).toArray(), *uid);
        if (!addTasks(project.value(QStringLiteral("tasks")).toArray(), *uid, QVariant(QVariant::String), laneUids))
            return false;
        const QJsonArray subprojects = project.value(QStringLiteral("subprojects")).toArray();
        for (int i = 0; i < subprojects.size(); ++i) {
            QString subUid;
            if (!addProject(subprojects.at(i).toObject(), *uid, i, &subUid))
                return false;
        }
        // Returns the sticky flag and not plain true: addLanes reports no failure itself, and a
        // project without tasks or subprojects would otherwise hide one.
        return m_ok;
    }

private:
    // One counter serves projects, lanes, sorting rows and tasks. From intro.json the project gets
    // intro-001, its only lane intro-002, that lane's sorting row intro-003 and the first task
    // intro-004. Adding something in the middle of a source therefore shifts the uids after it.
    QString nextUid() { return QStringLiteral("%1-%2").arg(m_prefix).arg(++m_serial, 3, 10, QLatin1Char('0')); }

    // Once a statement has failed, this returns false for later ones too, even if they succeed.
    bool run(const QString &sql, const QVariantList &values)
    {
        if (!KDDBHelper::runSQLOnDatabase(sql, m_db, values)) {
            std::fprintf(stderr, "templatesmith: %s\n", qPrintable(m_db.lastError().text()));
            m_ok = false;
        }
        return m_ok;
    }

    // Each lane takes two rows: the lane itself, tied to the project, and a sorting row that holds
    // its place in the source's order.
    QHash<QString, QString> addLanes(const QJsonArray &names, const QString &projectUid)
    {
        QHash<QString, QString> uids;
        for (int i = 0; i < names.size(); ++i) {
            const QString uid = nextUid();
            // When two lanes share a name, both get rows but the later uid replaces the earlier
            // one here, so tasks go to the later lane.
            uids.insert(names.at(i).toString(), uid);
            run(QStringLiteral("insert into aikanbanstreams (uid, name, ASSOC_TYPE, ASSOC_TARGET) values (?, ?, ?, ?)"),
                {uid, names.at(i).toString(), QStringLiteral("P"), projectUid});
            run(QStringLiteral("insert into aikanbanstreamsorting (uid, ASSOC_TYPE, ASSOC_TARGET, "
                               "aikanbanstreams_uid, sorting) values (?, ?, ?, ?, ?)"),
                {nextUid(), QStringLiteral("L"), projectUid, uid, i});
        }
        return uids;
    }

    // Writes each task and then, depth first, its subtasks, which keep the project's uid and get
    // the task's uid as super_uid. At the top level superUid is null.
    bool addTasks(const QJsonArray &tasks, const QString &projectUid, const QVariant &superUid,
                  const QHash<QString, QString> &laneUids)
    {
        for (const QJsonValue &value : tasks) {
            const QJsonObject task = value.toObject();
            const QString uid = nextUid();
            const QString lane = task.value(QStringLiteral("lane")).toString();
            // A missing priority means 1, while one written as null in the source is stored as
            // null.
            const QVariant priority = task.contains(QStringLiteral("priority"))
                                          ? numberOrNull(task.value(QStringLiteral("priority")))
                                          : QVariant(1);
            // The lane is not inherited by subtasks, as each one names its own. A name that is not
            // in the map is no error: value returns a null string for it.
            if (!run(QStringLiteral("insert into aiitems (uid, name, aiprojects_uid, super_uid, priority, flagged, "
                                    "task_type, duration, comment, kanban_uid) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {uid, task.value(QStringLiteral("name")).toString(), projectUid, superUid, priority, 0, 0,
                      numberOrNull(task.value(QStringLiteral("duration"))),
                      textOrNull(task.value(QStringLiteral("comment"))),
                      lane.isEmpty() ? QVariant(QVariant::String) : QVariant(laneUids.value(lane))})
                || !addTasks(task.value(QStringLiteral("subtasks")).toArray(), projectUid, uid, laneUids))
                return false;
        }
        return true;
    }

    QSqlDatabase m_db;
    QString m_prefix;
    int m_serial = 0;
    bool m_ok = true;
};

bool buildTemplate(const Entry &entry, const QString &target)
{
    // Declared outside the block below, so the folder is removed only after the database in it has
    // been closed.
    QTemporaryDir scratch;
    const QString master = KDDBHelper::masterConnectionName();
    bool exported = false;
    {
        // The block ends the life of db and of the copy in SourceWriter; removeDatabase needs
        // that, as Qt warns of a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), master);
        db.setDatabaseName(scratch.filePath(QStringLiteral("source.tdb")));
        DBHandler handler;
        QString projectUid;
        const QString prefix = QFileInfo(entry.source).completeBaseName();
        // The chain stops at the first failure. An older target is removed only once all rows are
        // written, so a source that fails before that leaves the old template in place.
        exported = db.open() && handler.createSQLiteTablesOnConnection(db)
                   && SourceWriter(db, prefix).addProject(entry.document.value(QStringLiteral("project")).toObject(),
                                                          QVariant(QVariant::String), 0, &projectUid)
                   && (!QFile::exists(target) || QFile::remove(target))
                   && handler.exportProjectToTemplateFile(projectUid, target);
        db.close();
    }
    // Frees the connection name, which the next entry uses again.
    QSqlDatabase::removeDatabase(master);
    return exported;
}

QString plistPair(const QString &key, const QString &value)
{
    // Only the value is escaped, as the keys are fixed names; an ampersand in a title would
    // otherwise break the XML. Both arguments go in at one pass, so a "%1" inside a value stays as
    // it is.
    return QStringLiteral("    <key>%1</key><string>%2</string>\n").arg(key, value.toHtmlEscaped());
}

bool writeTemplateList(const QVector<Entry> &entries, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&file);
    // Must agree with the encoding named in the XML line below; the default would follow the
    // locale.
    out.setCodec("UTF-8");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";
    for (const Entry &entry : entries) {
        out << "  <dict>\n";
        for (const char *key : {"title", "uid", "comment", "image"})
            out << plistPair(QLatin1String(key), entry.document.value(QLatin1String(key)).toString());
        out << plistPair(QStringLiteral("template"), entry.templateFile);
        out << "  </dict>\n";
    }
    out << "</array>\n</plist>\n";
    // The stream buffers its text, so a write error may show in the file only after this.
    out.flush();
    return file.error() == QFile::NoError;
}

// A sheet with three ticked lines: our own picture for the template picker.
bool writePicture(int size, const QString &path)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the area around the sheet is not painted over.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shapes are laid out on a 48 by 48 grid. At size 72 the factor is 1.5, so the sheet spans
    // x from 12 to 60.
    painter.scale(size / 48.0, size / 48.0);
    painter.setPen(QPen(QColor(0x2f, 0x5f, 0x8f), 2));
    painter.setBrush(QColor(0xf4, 0xf7, 0xfb));
    painter.drawRoundedRect(QRectF(8, 4, 32, 40), 4, 4);
    for (int line = 0; line < 3; ++line) {
        const qreal y = 15 + line * 10;
        QPainterPath tick;
        tick.moveTo(13, y);
        tick.lineTo(15.5, y + 2.5);
        tick.lineTo(20, y - 2.5);
        painter.setPen(QPen(QColor(0x3c, 0x9a, 0x5f), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(tick);
        painter.setPen(QPen(QColor(0x8a, 0x9b, 0xad), 2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(24, y), QPointF(35, y));
    }
    painter.end();
    return image.save(path, "PNG");
}

bool readEntry(const QString &argument, Entry *entry)
{
    // Split at the last equals sign, so the source path may contain one: "a=b.json=out" reads
    // a=b.json and writes out.
    const int split = argument.lastIndexOf(QLatin1Char('='));
    entry->source = argument.left(split);
    entry->templateFile = argument.mid(split + 1);
    QFile file(entry->source);
    // Refuses an argument with no equals sign (-1) or with nothing before it (0), before the file
    // is opened.
    if (split <= 0 || !file.open(QIODevice::ReadOnly))
        return false;
    QJsonParseError error;
    entry->document = QJsonDocument::fromJson(file.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        std::fprintf(stderr, "templatesmith: %s: %s\n", qPrintable(entry->source), qPrintable(error.errorString()));
    return error.error == QJsonParseError::NoError;
}

// Returns the exit code, so that main can report and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "templatesmith: %s\n", qPrintable(message));
    return 1;
}

}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() < 2)
        return fail(QStringLiteral("usage: templatesmith <output folder> <source.json>=<template file> ..."));
    const QDir output(arguments.takeFirst());
    // Makes the output folder itself, with its parents; one that exists already is fine.
    if (!output.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create ") + output.path());
    QVector<Entry> entries;
    for (const QString &argument : arguments) {
        Entry entry;
        if (!readEntry(argument, &entry))
            return fail(QStringLiteral("cannot read ") + argument);
        // Each source is built before the next is read. A failure leaves the earlier templates on
        // disk but ends before the list is written, so the list names only templates that were
        // built.
        if (!buildTemplate(entry, output.filePath(entry.templateFile)))
            return fail(QStringLiteral("cannot build ") + entry.templateFile);
        entries << entry;
    }
    if (!writeTemplateList(entries, output.filePath(QStringLiteral("Templates.plist"))))
        return fail(QStringLiteral("cannot write Templates.plist"));
    const QVector<QPair<int, QString>> pictures{{72, QStringLiteral("ProjectTemplate.png")},
                                                {36, QStringLiteral("ProjectTemplate36px.png")},
                                                {48, QStringLiteral("ProjectTemplate48px.png")}};
    for (const auto &picture : pictures) {
        if (!writePicture(picture.first, output.filePath(picture.second)))
            return fail(QStringLiteral("cannot write ") + picture.second);
    }
    return 0;
}
