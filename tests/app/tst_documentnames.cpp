// Every name the scene controller uses on a document is offered by that
// document: each document the program ships is loaded against the real
// registered types, and the object names the names header lists for it are
// looked for in its tree, the properties and functions on their objects. A
// name a document does not offer yet stands in the expected-missing table
// below, so a document that loses one fails here, and one that gains it
// fails until its row goes.

#include "app/qmltypes.h"
#include "tests/support/qmltestharness.h"
#include "tests/support/shippeddocuments.h"

#include <QFile>
#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// Turns the names header into groups by matching its text line by line, then loads the shipped
// documents those groups name and collects what their object trees lack. The rows of this type are
// then compared with that result in both directions, so a missing name without a row and a row
// without a missing name both fail. The parsed groups are filled once in initTestCase and shared
// by the later steps, while the parser tests at the end feed in text of their own.
struct ExpectedMissing
{
    // Compared as a whole string, so it must be spelled as the names header spells it, "qrc:"
    // included.
    const char *document;
    // "*": the program does not ship the document yet, so none of its
    // names is looked for.
    const char *name;
};

// The names documents do not offer yet, one row per document and name. A
// document that is built takes its rows out. The diagram node has no drop
// mode, swipe, dashboard or touch indent, and the card no swipe or
// dashboard: the controller skips those names on them.
const ExpectedMissing kExpectedMissing[] = {
    {"qrc:/QMLUI/Map/ItemViewBasic.qml", "_itemContainerWidth"},
    {"qrc:/QMLUI/Map/ItemViewBasic.qml", "accessoryButtonVisible"},
    {"qrc:/QMLUI/Map/ItemViewBasic.qml", "disableDropMode"},
    {"qrc:/QMLUI/Map/ItemViewBasic.qml", "endSwipeAction"},
    {"qrc:/QMLUI/Map/ItemViewBasic.qml", "hideAccessoryButtons"},
    {"qrc:/QMLUI/Map/ItemViewBasic.qml", "isPartOfDashboard"},
    {"qrc:/QMLUI/Map/ItemViewBasic.qml", "loadflag"},
    {"qrc:/QMLUI/Map/ItemViewBasic.qml", "panelUID"},
    {"qrc:/QMLUI/Map/ItemViewKanban.qml", "accessoryButtonVisible"},
    {"qrc:/QMLUI/Map/ItemViewKanban.qml", "endSwipeAction"},
    {"qrc:/QMLUI/Map/ItemViewKanban.qml", "hideAccessoryButtons"},
    {"qrc:/QMLUI/Map/ItemViewKanban.qml", "isPartOfDashboard"},
    {"qrc:/QMLUI/Map/ItemViewKanban.qml", "loadflag"},
    {"qrc:/QMLUI/Map/ItemViewKanban.qml", "panelUID"},
    {"qrc:/QMLUI/Map/MapExtInspector.qml", "mapItemX"},
    {"qrc:/QMLUI/Map/MapExtInspector.qml", "mapItemY"},
};

// Accepted only while the document is absent from the shipped list. Once it is there, a row with
// this name fails the test before the document is loaded.
const char kWholeDocument[] = "*";

struct ListedName
{
    enum Kind { Object, Property, Function };
    Kind kind;
    QString name;
    // Set from DocumentObject::Loaded. It moves the lookup from the object tree to the document's
    // source text.
    bool madeByLoader = false;
};

// One namespace of the names header: its documents, the object its
// members are on (empty: the document's root) and its names.
struct NameGroup
{
    // The word after "MapDocuments::", used in error messages and as the key by which a later
    // group refers to this one's document.
    QString id;
    QStringList documents;
    QString object;
    QList<ListedName> names;
};

// Parsing goes on after an error, so one run reports them all. The groups are fit for use only
// when errors is empty.
struct ParsedNames
{
    QList<NameGroup> groups;
    QStringList errors;
};

// Resolves one entry of a kDocuments list. A quoted entry loses its quotes, and "Row::kDocument"
// becomes the document recorded for Row, such as "qrc:/Row.qml".
QString unquoted(const QString &entry, const QHash<QString, QString> &documents, QStringList &errors)
{
    const QString trimmed = entry.trimmed();
    if (trimmed.startsWith(QLatin1Char('"')) && trimmed.endsWith(QLatin1Char('"')))
        return trimmed.mid(1, trimmed.size() - 2);
    const QString group = trimmed.section(QLatin1String("::"), 0, 0);
    // The map is filled as lines are read, so a group must stand above the groups that refer to
    // its document.
    if (!trimmed.endsWith(QLatin1String("::kDocument")) || !documents.contains(group))
        errors << QStringLiteral("no document %1").arg(trimmed);
    // An unknown group gives an empty string here, with the error already recorded. The data
    // function skips empty documents.
    return documents.value(group);
}

// Every line inside a group is a name, a document, a comment or blank;
// anything else is an error, so no name escapes the check unread.
ParsedNames parseNames(const QString &text)
{
    // The patterns for names and documents are anchored at both ends, so a declaration with
    // anything extra matches none of them and is reported instead of being half read.
    static const QRegularExpression open(QStringLiteral("^namespace MapDocuments::(\\w+) \\{$"));
    static const QRegularExpression document(QStringLiteral("^constexpr char kDocument\\[\\] = \"([^\"]*)\";$"));
    static const QRegularExpression documents(
        QStringLiteral("^constexpr const char \\*kDocuments\\[\\] = \\{([^}]*)\\};$"));
    // The third capture is empty unless the declaration carries DocumentObject::Loaded.
    static const QRegularExpression object(QStringLiteral(
        "^inline const DocumentObject (\\w+)\\{QStringLiteral\\(\"([^\"]+)\"\\)(, DocumentObject::Loaded)?\\};$"));
    // The first capture gives the kind and the third the name to look for: kModel{"model"} yields
    // "model". The constant's own name is not used.
    static const QRegularExpression member(
        QStringLiteral("^constexpr Document(Property|Function) (\\w+)\\{\"([^\"]+)\"\\};$"));
    // Open at the end on purpose of matching: outside a group the start of a declaration is enough
    // to report it, whatever follows.
    static const QRegularExpression stray(QStringLiteral(
        "^(constexpr|inline const) (char|const char|DocumentObject|DocumentProperty|DocumentFunction)\\b"));

    ParsedNames parsed;
    QHash<QString, QString> documentOf;
    // Points into parsed.groups. A group is appended only while this is null, so growth of the
    // list cannot leave it dangling.
    NameGroup *group = nullptr;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i).trimmed();
        // Taken before continuation lines are joined, so an error in a long declaration gives the
        // line it starts on.
        const QString where = QStringLiteral("line %1: ").arg(i + 1);
        // Outside a group only an opening line or a stray name matters. Includes and the struct
        // definitions of the header are passed over.
        if (!group) {
            const QRegularExpressionMatch opened = open.match(line);
            if (opened.hasMatch()) {
                parsed.groups.append({opened.captured(1), {}, {}, {}});
                group = &parsed.groups.last();
            } else if (stray.match(line).hasMatch()) {
                parsed.errors << where + QStringLiteral("a name outside a group");
            }
            continue;
        }
        // The brace must stand alone. With a comment behind it, the line would be joined to the
        // next ones and reported as not understood.
        if (line == QLatin1String("}")) {
            // Names are reached through their documents, so those of a group without one would
            // never be checked.
            if (group->documents.isEmpty())
                parsed.errors << group->id + QStringLiteral(" names no document");
            group = nullptr;
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1String("//")))
            continue;
        // A declaration may run over several lines.
        while (!line.endsWith(QLatin1Char(';')) && i + 1 < lines.size())
            line += QLatin1Char(' ') + lines.at(++i).trimmed();
        // By now the declaration is one string and i stands on its last line, so the loop goes on
        // behind it. "{Row::kDocument," and the line after it have become one list.
        QRegularExpressionMatch m;
        if ((m = document.match(line)).hasMatch()) {
            group->documents << m.captured(1);
            documentOf.insert(group->id, m.captured(1));
        } else if ((m = documents.match(line)).hasMatch()) {
            // Empty parts are dropped, so a comma directly before the brace adds no entry.
            for (const QString &entry : m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                group->documents << unquoted(entry, documentOf, parsed.errors);
        } else if ((m = object.match(line)).hasMatch()) {
            const bool loaded = !m.captured(3).isEmpty();
            // kObject is the object the group's properties and functions are looked for on. A
            // loaded one is refused because it is searched for only as text, which leaves no
            // object to ask for members.
            if (m.captured(1) == QLatin1String("kObject")) {
                group->object = m.captured(2);
                if (loaded)
                    parsed.errors << where + QStringLiteral("members of a loaded object belong to its own document");
            }
            // kObject is added as well, so the object that carries the members is itself checked.
            group->names.append({ListedName::Object, m.captured(2), loaded});
        } else if ((m = member.match(line)).hasMatch()) {
            const bool property = m.captured(1) == QLatin1String("Property");
            group->names.append({property ? ListedName::Property : ListedName::Function, m.captured(3)});
        } else {
            parsed.errors << where + QStringLiteral("not understood: ") + line;
        }
    }
    // The text ended with a group still open. The check for a document sits at the closing brace
    // and has not run for it.
    if (group)
        parsed.errors << group->id + QStringLiteral(" is not closed");
    return parsed;
}

// QFile reaches resources by ":/", so "qrc:/Row.qml" is opened as ":/Row.qml". If that fails the
// text is empty, and the names made by a loader then count as missing.
QString resourceText(const QString &document)
{
    QFile file(QString(document).replace(QLatin1String("qrc:"), QLatin1String(":")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Goes through inherited methods too and compares names only, not arguments. A signal of the same
// name does not count.
bool offersFunction(const QObject *object, const QString &name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if ((method.methodType() == QMetaMethod::Method || method.methodType() == QMetaMethod::Slot)
            && QString::fromLatin1(method.name()) == name)
            return true;
    }
    return false;
}

// findChild searches below an object and not the object itself, so the root is tested first. The
// result is null when nothing has the name.
QObject *objectNamed(QObject *root, const QString &name)
{
    return root->objectName() == name ? root : root->findChild<QObject *>(name);
}

// The names of one group its document does not offer.
QStringList missingIn(QObject *root, const QString &source, const NameGroup &group)
{
    QStringList missing;
    // Null when the group's object is not in the tree. Its properties and functions then all count
    // as missing too, not just the object.
    QObject *target = group.object.isEmpty() ? root : objectNamed(root, group.object);
    for (const ListedName &listed : group.names) {
        bool offered = false;
        switch (listed.kind) {
        // The text search wants the exact spacing of objectName: "x" or objectName = "x". Another
        // layout of the same code would count as missing.
        case ListedName::Object:
            // A loader names the item it made by script.
            offered = listed.madeByLoader ? source.contains(QStringLiteral("objectName: \"%1\"").arg(listed.name))
                                                || source.contains(QStringLiteral("objectName = \"%1\"").arg(listed.name))
                                          : objectNamed(root, listed.name) != nullptr;
            break;
        case ListedName::Property:
            // Inherited properties count, since indexOfProperty searches the base classes and
            // gives -1 only when none has the name.
            offered = target && target->metaObject()->indexOfProperty(qPrintable(listed.name)) >= 0;
            break;
        case ListedName::Function:
            offered = target && offersFunction(target, listed.name);
            break;
        }
        if (!offered)
            missing << listed.name;
    }
    return missing;
}

// An empty result means that the document must offer all its listed names.
QStringList expectedMissingIn(const QString &document)
{
    QStringList names;
    for (const ExpectedMissing &row : kExpectedMissing) {
        if (QLatin1String(row.document) == document)
            names << QLatin1String(row.name);
    }
    return names;
}

}

class TestDocumentNames : public QObject
{
    Q_OBJECT

private:
    // Qt Test runs initTestCase before the data functions, so the rows can be built from this. If
    // initTestCase fails, the test functions do not run.
    ParsedNames m_names;
    std::unique_ptr<QQmlEngine> m_engine;
    // Never shown here. It lends the items a parent and a size.
    QQuickWindow m_window;

    // Several groups may name the same document, and a group may name several, so membership is
    // tested instead of one lookup by key.
    QList<NameGroup> groupsOf(const QString &document) const
    {
        QList<NameGroup> groups;
        for (const NameGroup &group : m_names.groups) {
            if (group.documents.contains(document))
                groups << group;
        }
        return groups;
    }

    // An item stands in a window's content as the container places it; a
    // window stands on its own.
    QObject *create(const QString &document, QString *error)
    {
        // The caller owns the returned object, as a parent item does not take ownership. The error
        // is written only when null is returned.
        QQmlComponent component(m_engine.get(), QUrl(document));
        // Creation is split in two so that the item has its parent and size before completeCreate
        // runs the Component.onCompleted handlers.
        QObject *object = component.beginCreate(m_engine->rootContext());
        if (!object) {
            *error = component.errorString();
            return nullptr;
        }
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            item->setParentItem(m_window.contentItem());
            item->setSize(m_window.size());
        }
        component.completeCreate();
        return object;
    }

private slots:
    void initTestCase()
    {
        // Qt WebEngine reads this when it starts, so it is set before types are registered or
        // documents loaded.
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QmlTypes::registerAll();
        m_engine = std::make_unique<QQmlEngine>();
        QmlTypes::publishContext(m_engine.get());
        QmlTestHarness::install(m_engine.get());
        m_window.resize(1280, 800);

        // The header is read as text and not included, so a name added to it is checked without a
        // change here.
        QFile header(QStringLiteral(TOLLIBAR_DOCUMENT_NAMES));
        QVERIFY2(header.open(QIODevice::ReadOnly), TOLLIBAR_DOCUMENT_NAMES);
        m_names = parseNames(QString::fromUtf8(header.readAll()));
        QVERIFY2(m_names.errors.isEmpty(), qPrintable(m_names.errors.join(QLatin1String("; "))));
        // Text without a group gives no error either, and would leave nothing to check.
        QVERIFY(!m_names.groups.isEmpty());
    }

    // Makes one row per distinct document, however many groups name it. The groups are brought
    // together again by groupsOf in the test.
    void everyNameIsOffered_data()
    {
        QTest::addColumn<QString>("document");
        QStringList documents;
        for (const NameGroup &group : qAsConst(m_names.groups)) {
            for (const QString &document : group.documents) {
                if (!document.isEmpty() && !documents.contains(document))
                    documents << document;
            }
        }
        for (const QString &document : qAsConst(documents))
            QTest::newRow(qPrintable(QString(document).remove(QLatin1String("qrc:/")))) << document;
    }

    void everyNameIsOffered()
    {
        QFETCH(QString, document);
        const QStringList expected = expectedMissingIn(document);
        // A document that is not shipped passes here if it has its "*" row, and is not loaded.
        if (!ShippedDocuments::urls().contains(document)) {
            QVERIFY2(expected.contains(QLatin1String(kWholeDocument)),
                     qPrintable(document + QStringLiteral(": the program does not ship it; list it as \"*\"")));
            qInfo("%s: not shipped yet, its names are not looked for", qPrintable(document));
            return;
        }
        QVERIFY2(!expected.contains(QLatin1String(kWholeDocument)),
                 qPrintable(document + QStringLiteral(": the program ships it now; take out its \"*\" row")));

        QString error;
        // Destroyed at the end of each row, which also takes the item out of the shared window
        // before the next document.
        std::unique_ptr<QObject> root(create(document, &error));
        QVERIFY2(root, qPrintable(document + QStringLiteral(": ") + error));
        const QString source = resourceText(document);
        QStringList listed;
        QStringList missing;
        for (const NameGroup &group : groupsOf(document)) {
            for (const ListedName &name : group.names)
                listed << name.name;
            missing << missingIn(root.get(), source, group);
        }

        // Collected and reported together, so one run shows all the rows to add or take out.
        QStringList failures;
        for (const QString &name : qAsConst(missing)) {
            if (!expected.contains(name))
                failures << QStringLiteral("%1: %2 is missing").arg(document, name);
        }
        // A row must be a name the header lists for the document and be missing there. If
        // ItemViewBasic.qml gained loadflag, the name would be listed but not missing, and its row
        // would fail as offered now.
        for (const QString &name : expected) {
            if (!listed.contains(name))
                failures << QStringLiteral("%1: %2 is listed as missing but is no name of it").arg(document, name);
            else if (!missing.contains(name))
                failures << QStringLiteral("%1: %2 is offered now; take out its row").arg(document, name);
        }
        // Printed before the final check, so the log holds the expected names even when the test
        // fails.
        for (const QString &name : expected)
            qInfo("%s: %s is expected missing", qPrintable(document), qPrintable(name));
        if (!expected.isEmpty())
            qInfo("%s: %d names expected missing", qPrintable(document), int(expected.size()));
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // A row for a document the header does not name would never be read.
    void everyRowNamesADocumentOfTheHeader()
    {
        for (const ExpectedMissing &row : kExpectedMissing)
            QVERIFY2(!groupsOf(QLatin1String(row.document)).isEmpty(), row.document);
    }

    // Covers both ways to name a document, declarations over two lines, and a struct line outside
    // a group that must be ignored.
    void aGroupIsReadWithItsDocumentsAndNames()
    {
        const ParsedNames parsed = parseNames(QStringLiteral(
            "struct DocumentProperty { constexpr operator const char *() const { return name; } };\n"
            "namespace MapDocuments::Row {\n"
            "constexpr char kDocument[] = \"qrc:/Row.qml\";\n"
            "}\n"
            "// The picker.\n"
            "namespace MapDocuments::Picker {\n"
            "constexpr const char *kDocuments[] = {Row::kDocument,\n"
            "                                      \"qrc:/Picker.qml\"};\n"
            "inline const DocumentObject kObject{QStringLiteral(\"picker_\")};\n"
            "inline const DocumentObject kList{QStringLiteral(\"list_\"),\n"
            "                                  DocumentObject::Loaded};\n"
            "constexpr DocumentProperty kModel{\"model\"};\n"
            "constexpr DocumentFunction kShow{\"show\"};\n"
            "}\n"));
        QCOMPARE(parsed.errors, QStringList());
        QCOMPARE(parsed.groups.size(), 2);
        const NameGroup &picker = parsed.groups.at(1);
        QCOMPARE(picker.documents, QStringList({QStringLiteral("qrc:/Row.qml"), QStringLiteral("qrc:/Picker.qml")}));
        QCOMPARE(picker.object, QStringLiteral("picker_"));
        // The four are picker_, list_, model and show, in the order of the text.
        QCOMPARE(picker.names.size(), 4);
        QVERIFY(!picker.names.at(0).madeByLoader);
        QVERIFY(picker.names.at(1).madeByLoader);
        QCOMPARE(picker.names.at(2).kind, ListedName::Property);
        QCOMPARE(picker.names.at(3).kind, ListedName::Function);
        QCOMPARE(picker.names.at(3).name, QStringLiteral("show"));
    }

    // Each text breaks one rule and gives exactly one error, so a check that stops working fails
    // its own row. The unknown reference still adds an empty document, which keeps the "names no
    // document" error out of that case.
    void aLineNotUnderstoodIsAnError_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown line") << QStringLiteral(
            "namespace MapDocuments::A {\nconstexpr char kDocument[] = \"qrc:/A.qml\";\nconst char *kB = \"b\";\n}\n");
        QTest::newRow("no document")
            << QStringLiteral("namespace MapDocuments::A {\nconstexpr DocumentProperty kB{\"b\"};\n}\n");
        QTest::newRow("unknown document reference")
            << QStringLiteral("namespace MapDocuments::A {\nconstexpr const char *kDocuments[] = {B::kDocument};\n}\n");
        QTest::newRow("members on a loaded object") << QStringLiteral(
            "namespace MapDocuments::A {\nconstexpr char kDocument[] = \"qrc:/A.qml\";\n"
            "inline const DocumentObject kObject{QStringLiteral(\"a\"), DocumentObject::Loaded};\n}\n");
        QTest::newRow("name outside a group") << QStringLiteral("constexpr DocumentProperty kB{\"b\"};\n");
        QTest::newRow("not closed")
            << QStringLiteral("namespace MapDocuments::A {\nconstexpr char kDocument[] = \"qrc:/A.qml\";\n");
    }

    void aLineNotUnderstoodIsAnError()
    {
        QFETCH(QString, text);
        QVERIFY(!parseNames(text).errors.isEmpty());
    }
};

// Creates the application before the test object, which the window member needs.
QTEST_MAIN(TestDocumentNames)

#include "tst_documentnames.moc"
