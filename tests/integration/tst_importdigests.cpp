// What a CSV import and a map import of fixed files store, as one digest
// per file over every record they write: names, notes, parents and
// projects by their path of names, the order the records were stored in,
// dates, durations, flags, contexts and links. Uids and time stamps differ
// from run to run and are left out. The digests were taken from the
// imports as they wrote everything at once, before they ran in steps, so
// any later way of writing must store the same rows.

#include "tests/integration/importfixture.h"

#include "integration/kdimportmanager.h"
#include "platform/scripteddialogservice.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

namespace {

using namespace ImportFixture;

// A list of 700 rows in the export's layout: projects, tasks three deep,
// contexts, dates read and unread, durations, flags and notes that need
// quoting.
QByteArray csvFixture()
{
    QList<QStringList> rows;
    const QStringList contexts{"Phone", "Home", "Errands", ""};
    const QStringList projects{"Garden", "House", "Work"};
    for (int number = 1; number <= 700; ++number) {
        const QString top = QString::number(1 + number / 50);
        const QString id = number % 7 == 0 ? QStringLiteral("%1.%2.%3").arg(top).arg(number % 5 + 1).arg(number)
                                           : QStringLiteral("%1.%2").arg(top).arg(number % 5 + 1);
        if (number % 50 == 0) {
            rows << QStringList{top, QStringLiteral("PROJECT"), QStringLiteral("Project %1").arg(number)};
            continue;
        }
        QStringList row = action(id, QStringLiteral("Task %1, \"quoted\"").arg(number), projects.at(number % 3),
                                 contexts.at(number % 4));
        row << (number % 3 == 0 ? QStringLiteral("2031-%1-%2 09:15:00").arg(1 + number % 12, 2, 10, QLatin1Char('0'))
                                      .arg(1 + number % 28, 2, 10, QLatin1Char('0'))
                                : QString())
            << (number % 4 == 0 ? QStringLiteral("2032-02-%1").arg(1 + number % 28, 2, 10, QLatin1Char('0'))
                                : number % 11 == 0 ? QStringLiteral("next week") : QString())
            << (number % 9 == 0 ? QStringLiteral("2030-05-06 18:00:00") : QString())
            << (number % 6 == 0 ? QStringLiteral("%1m").arg(number % 120) : number % 10 == 0 ? QStringLiteral("2h") : QString())
            << (number % 5 == 0 ? QStringLiteral("1") : QStringLiteral("0"))
            << (number % 2 == 0 ? QStringLiteral("Note %1\nsecond line, with a comma").arg(number) : QString());
        rows << row;
    }
    return csv12(rows);
}

// A FreeMind map of 400 nodes five deep, with notes, formatted titles and links.
QByteArray mapFixture()
{
    QByteArray map = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.0.1\"><node TEXT=\"Plan\">";
    int open = 0;
    for (int number = 1; number <= 400; ++number) {
        const int depth = 1 + number % 5;
        while (open >= depth) {
            map += "</node>";
            --open;
        }
        if (number % 13 == 0)
            map += "<node><richcontent TYPE=\"NODE\"><html><body><p>Formatted <b>" + QByteArray::number(number)
                + "</b></p></body></html></richcontent>";
        else
            map += "<node TEXT=\"Node " + QByteArray::number(number) + " &amp; more\""
                + (number % 8 == 0 ? " LINK=\"https://example.org/" + QByteArray::number(number) + "\"" : "") + ">";
        if (number % 3 == 0)
            map += "<richcontent TYPE=\"NOTE\"><html><body><p>Note of " + QByteArray::number(number)
                + "</p><p>second <i>part</i></p></body></html></richcontent>";
        ++open;
    }
    while (open-- > 0)
        map += "</node>";
    return map + "</node></map>";
}

// The values of a record as text the same on both engines: numbers by
// their value, no value as "-".
QString plain(const QVariant &value)
{
    if (value.isNull())
        return QStringLiteral("-");
    bool number = false;
    const double asNumber = value.toString().toDouble(&number);
    return number ? QString::number(asNumber, 'g', 12) : value.toString();
}

// Names from the top down along super_uid, by uid.
class Paths
{
public:
    Paths(const QSqlDatabase &db, const QString &table, const QString &nameColumn)
    {
        QSqlQuery query = TestDatabase::run(db, QStringLiteral("select uid, %1, super_uid from %2").arg(nameColumn, table));
        while (query.next())
            m_rows.insert(query.value(0).toString(), {query.value(1).toString(), query.value(2).toString()});
    }

    QString of(const QString &uid) const
    {
        QStringList names;
        QSet<QString> seen;
        for (QString at = uid; m_rows.contains(at) && !seen.contains(at); at = m_rows.value(at).second) {
            seen.insert(at);
            names.prepend(m_rows.value(at).first);
        }
        return names.join(QLatin1Char('/'));
    }

private:
    QHash<QString, QPair<QString, QString>> m_rows;
};

// A column that holds a uid, written as the path of the record it names.
struct Reference
{
    QString column;
    const Paths *paths;
};

// One line per new record of the table in the order stored: the columns
// the import sets, then its references by path.
QStringList tableLines(const TaskFixture &fx, const QString &table, const QString &columns,
                       const QList<Reference> &references, const QSet<QString> &before)
{
    QString selected = QStringLiteral("uid, ") + columns;
    for (const Reference &reference : references)
        selected += QStringLiteral(", ") + reference.column;
    QStringList lines;
    QSqlQuery query = TestDatabase::run(fx.db, QStringLiteral("select %1 from %2 order by id").arg(selected, table));
    const int firstReference = query.record().count() - references.size();
    while (query.next()) {
        if (before.contains(table + QLatin1Char('|') + query.value(0).toString()))
            continue;
        QStringList values{table};
        for (int column = 1; column < firstReference; ++column)
            values << plain(query.value(column));
        for (int at = 0; at < references.size(); ++at)
            values << references.at(at).paths->of(query.value(firstReference + at).toString());
        lines << values.join(QLatin1Char('|'));
    }
    return lines;
}

// Every record the import added, each table in turn.
QStringList importedLines(const TaskFixture &fx, const QSet<QString> &before)
{
    const Paths projects(fx.db, QStringLiteral("aiprojects"), QStringLiteral("name"));
    const Paths tasks(fx.db, QStringLiteral("aiitems"), QStringLiteral("name"));
    const Paths contexts(fx.db, QStringLiteral("aicontexts"), QStringLiteral("subject"));
    QStringList lines = tableLines(fx, QStringLiteral("aiprojects"), QStringLiteral("name, type, comment, flagged"),
                                   {{QStringLiteral("super_uid"), &projects}}, before);
    lines << tableLines(fx, QStringLiteral("aicontexts"), QStringLiteral("subject"),
                        {{QStringLiteral("super_uid"), &contexts}}, before);
    lines << tableLines(fx, QStringLiteral("aiitems"),
                        QStringLiteral("name, comment, delegatedto, priority, start_dt, end_dt, review_dt, completed_dt, "
                                       "duration, flagged, type, progresspercent, url"),
                        {{QStringLiteral("super_uid"), &tasks}, {QStringLiteral("aiprojects_uid"), &projects}}, before);
    lines << tableLines(fx, QStringLiteral("aiitemcontext"), QStringLiteral("type"),
                        {{QStringLiteral("itemuid"), &tasks}, {QStringLiteral("contextuid"), &contexts}}, before);
    lines << tableLines(fx, QStringLiteral("aiattachments"), QStringLiteral("link, att_type"),
                        {{QStringLiteral("itemuid"), &tasks}}, before);
    return lines;
}

QString digestOf(const QStringList &lines)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(lines.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

class TestImportDigests : public QObject
{
    Q_OBJECT

private slots:
    void init() { DialogService::setInstance(new ScriptedDialogService); }
    void cleanup()
    {
        DialogService::setInstance(nullptr);
        TestDatabase::closeAll();
    }

    void importsStoreTheRowsTheyStoredWhole_data()
    {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("digest");
        for (const QString &engine : TestDatabase::engines()) {
            engineRow(engine, "csv") << QStringLiteral("csv")
                                     << QStringLiteral("1bba495ca73c0f411fa93a66ce64847572acb1410220cb690c811684e44234d3");
            engineRow(engine, "freemind") << QStringLiteral("mm")
                                          << QStringLiteral("43d65eb95223dda5a37a7e4b88780300264e980a178aec98e124287f0c5fbfd9");
        }
    }

    void importsStoreTheRowsTheyStoredWhole()
    {
        QFETCH(QString, engine);
        QFETCH(QString, format);
        QFETCH(QString, digest);
        TaskFixture fx(engine);
        QVERIFY2(fx.errors.isEmpty(), qPrintable(fx.errors.join(QLatin1Char('\n'))));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("fixture.") + format);
        QVERIFY(writeFile(path, format == QLatin1String("csv") ? csvFixture() : mapFixture()));
        const QSet<QString> before = recordUids(fx);
        KDImportManager manager;
        const QString root = format == QLatin1String("csv") ? manager.processCSVFile(path) : manager.processMindMapFile(path);
        QVERIFY(!root.isEmpty());
        const QStringList lines = importedLines(fx, before);
        QVERIFY(lines.size() > 300);
        qInfo("%s: %d records, digest %s", qPrintable(format), int(lines.size()), qPrintable(digestOf(lines)));
        QCOMPARE(digestOf(lines), digest);
    }
};

QTEST_MAIN(TestImportDigests)
#include "tst_importdigests.moc"
