// Names and other texts that users type or that arrive from outside (sync,
// imports, peers, the quote service) are shown as typed: a text item that
// shows one reads it as plain text, or a name like "<b>x</b><img src=...>"
// would be drawn bold and load a picture. This test reads the source of
// every document the program's bundles ship and lists each text item that
// shows such a text without `textFormat: Text.PlainText`.
//
// The rule, as the walk applies it:
// - Text items are QtQuick's Text and the Controls' Label (both AutoText
//   unless told), TextEdit and TextArea (plain unless told), and every type
//   of our own whose document's root is one of these; such a type's format
//   is that of its root, unless the usage sets its own.
// - A text item shows user data when its `text:` binding, a
//   `PropertyChanges` for it, or an `id.text = ...` assignment in its
//   document reads a name that carries user data (kUserDataNames): a task's
//   or list's title, a name, a note or comment, a project, context, lane,
//   member, sender, address or quote. String literals are not read.
// - A property of our own type that only passes its value on to an inner
//   text item (`property alias p: label.text`, or `text: p` inside) makes
//   the usage `Type { p: model.name }` count as that inner item's binding.
// - Such an item must be plain text. kRichOnPurpose names the few that
//   render rich text on purpose, kFixedTexts the few whose data-like
//   property only ever holds the program's own labels, each with a reason.
// The walk reads names, not values: a text that reaches an item through a
// script variable of another name, or from C++ under a generic name, is
// only caught where its property is named for what it holds.

#include "tests/support/shippeddocuments.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Identifiers (or their ends) that name a user's or an outside service's
// text. Matched against each identifier of a binding, without case.
const QRegularExpression kUserDataNames(
    QStringLiteral("(name|title|subject|note|notepreview|comment|quote|author|sender|invitedby|member|"
                   "person|owner|e?mail|address|processor|processedby|lane|project|context|tagtext|taskname)$"),
    QRegularExpression::CaseInsensitiveOption);

// Identifiers the vocabulary matches that carry no user text.
const QStringList kNotUserData = {
    // A Qt object's own name, the key the tests find items by.
    QStringLiteral("objectName"),
    // The program's own name and edition.
    QStringLiteral("getFullAppName"),
    // The protection levels' fixed, translated names.
    QStringLiteral("levelName"),
};

struct Listed
{
    const char *document; // the "qrc:" address
    const char *item;     // the text item's id, or its objectName
    const char *reason;
};

const Listed kRichOnPurpose[] = {
    {"qrc:/QMLUI/Map/Inspector/InspectorNoteRow.qml", "extInspectorNotePreview",
     "the note preview shows the note's own formatting, its pictures held back by the note model"},
    {"qrc:/QMLUI/Map/MapExtProjectSettingsInspector.qml", "extInspectorNotePreview",
     "the project note's preview shows the note's own formatting"},
    {"qrc:/QMLUI/Map/MapExtContextSettingsInspector.qml", "extInspectorNotePreview",
     "the context note's preview shows the note's own formatting"},
    {"qrc:/QMLUI/Map/HTMLEditorItem.qml", "textArea", "the note editor edits the note's own formatting"},
};

// Text items that show a property of their document whose name sounds
// like data, where every usage gives a fixed label: what the usages give is
// checked all the same, as it reaches the item.
const Listed kFixedTexts[] = {
    {"qrc:/QMLUI/Map/ActionBarButton.qml", "barButtonTitle", "the action bar's buttons are titled by the bar"},
    {"qrc:/QMLUI/Map/Container/SettingsInspectorHost.qml", "settingsHost.partNames + NavigationBarLabel",
     "the settings panels' names"},
    {"qrc:/QMLUI/Map/RibbonBarBackstageButton.qml", "ribbonTabSublabel", "the backstage's own line under a page"},
};

enum class Format { None, Plain, Rich };

struct Binding
{
    QString name;
    QString value; // strings blanked, comments gone
    int line = 0;
};

struct QmlObject
{
    QString type;
    QString id;
    QString objectName;
    int line = 0;
    std::vector<Binding> bindings;
    QStringList declared;                 // properties declared here
    QHash<QString, QString> aliases;      // property -> aliased expression
    std::vector<std::unique_ptr<QmlObject>> children;

    const Binding *binding(const QString &name) const
    {
        for (const Binding &b : bindings)
            if (b.name == name)
                return &b;
        return nullptr;
    }
    QString key() const { return id.isEmpty() ? objectName : id; }
};

// The source with comments turned into spaces and the characters inside
// string literals into 'x', so brackets and quotes in either mislead no
// count; lines and columns stay where they were.
QString blanked(const QString &source)
{
    QString out = source;
    const int n = source.size();
    for (int i = 0; i < n;) {
        const QChar c = source.at(i);
        if (c == QLatin1Char('/') && i + 1 < n && source.at(i + 1) == QLatin1Char('/')) {
            while (i < n && source.at(i) != QLatin1Char('\n'))
                out[i++] = QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < n && source.at(i + 1) == QLatin1Char('*')) {
            const int end = source.indexOf(QLatin1String("*/"), i + 2);
            const int stop = end < 0 ? n : end + 2;
            for (; i < stop; ++i)
                if (source.at(i) != QLatin1Char('\n'))
                    out[i] = QLatin1Char(' ');
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('`')) {
            ++i;
            while (i < n && source.at(i) != c && source.at(i) != QLatin1Char('\n')) {
                if (source.at(i) == QLatin1Char('\\') && i + 1 < n)
                    out[i++] = QLatin1Char('x');
                out[i++] = QLatin1Char('x');
            }
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

class Parser
{
public:
    Parser(const QString &source)
        : m_raw(source)
        , m_s(blanked(source))
    {
    }

    std::unique_ptr<QmlObject> parse()
    {
        skipHeader();
        auto root = parseObjectAt();
        if (!root)
            return nullptr;
        skipSpace();
        if (m_i < m_s.size())
            return fail(QStringLiteral("text after the root object"));
        return root;
    }
    QString error() const { return m_error; }
    const QString &raw() const { return m_raw; }

private:
    std::nullptr_t fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("line %1: %2").arg(lineAt(m_i)).arg(why);
        return nullptr;
    }
    int lineAt(int pos) const { return m_s.leftRef(pos).count(QLatin1Char('\n')) + 1; }
    QChar at(int pos) const { return pos < m_s.size() ? m_s.at(pos) : QChar(); }
    void skipSpace()
    {
        while (m_i < m_s.size() && (m_s.at(m_i).isSpace() || m_s.at(m_i) == QLatin1Char(';')))
            ++m_i;
    }
    void skipInlineSpace()
    {
        while (m_i < m_s.size() && (m_s.at(m_i) == QLatin1Char(' ') || m_s.at(m_i) == QLatin1Char('\t')))
            ++m_i;
    }
    QString word()
    {
        const int start = m_i;
        while (m_i < m_s.size() && (m_s.at(m_i).isLetterOrNumber() || m_s.at(m_i) == QLatin1Char('_')
                                    || m_s.at(m_i) == QLatin1Char('$')))
            ++m_i;
        return m_s.mid(start, m_i - start);
    }
    // A dotted name: Text, QtQuick.Text, anchors.left, Component.onCompleted.
    QString dotted()
    {
        QString name = word();
        while (!name.isEmpty() && at(m_i) == QLatin1Char('.') && (at(m_i + 1).isLetter() || at(m_i + 1) == '_')) {
            ++m_i;
            name += QLatin1Char('.') + word();
        }
        return name;
    }
    void skipHeader()
    {
        for (;;) {
            skipSpace();
            const int save = m_i;
            const QString w = word();
            if (w == QLatin1String("import") || w == QLatin1String("pragma")) {
                while (m_i < m_s.size() && m_s.at(m_i) != QLatin1Char('\n'))
                    ++m_i;
            } else {
                m_i = save;
                return;
            }
        }
    }
    // From an opening bracket to just past its partner.
    bool skipBalanced()
    {
        int depth = 0;
        for (; m_i < m_s.size(); ++m_i) {
            const QChar c = m_s.at(m_i);
            if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('['))
                ++depth;
            else if ((c == QLatin1Char('}') || c == QLatin1Char(')') || c == QLatin1Char(']')) && --depth == 0) {
                ++m_i;
                return true;
            }
        }
        return false;
    }
    static bool isContinuation(QChar c)
    {
        return QStringLiteral("?:+-*/%&|=<>!,.^~").contains(c);
    }
    // No statement of an object's body begins with these, so a line that
    // does goes on with the expression before.
    static bool continuesBefore(QChar c)
    {
        return c != QLatin1Char('!') && (isContinuation(c) || c == QLatin1Char('[') || c == QLatin1Char('('));
    }
    // A script expression up to the end of its statement: a newline or a
    // ';' outside brackets, unless the line ends or the next begins with
    // an operator.
    int expressionEnd(int from) const
    {
        int depth = 0;
        int i = from;
        for (; i < m_s.size(); ++i) {
            const QChar c = m_s.at(i);
            if (c == QLatin1Char('{') || c == QLatin1Char('(') || c == QLatin1Char('[')) {
                ++depth;
            } else if (c == QLatin1Char('}') || c == QLatin1Char(')') || c == QLatin1Char(']')) {
                if (depth == 0)
                    return i;
                --depth;
            } else if (depth == 0 && c == QLatin1Char(';')) {
                return i;
            } else if (depth == 0 && c == QLatin1Char('\n')) {
                int back = i - 1;
                while (back > from && m_s.at(back).isSpace())
                    --back;
                int next = i + 1;
                while (next < m_s.size() && m_s.at(next).isSpace())
                    ++next;
                const bool endsOpen = back >= from && isContinuation(m_s.at(back))
                                      && !(m_s.at(back) == QLatin1Char('+') && back > 0 && m_s.at(back - 1) == '+');
                const bool nextContinues = next < m_s.size() && continuesBefore(m_s.at(next));
                if (!endsOpen && !nextContinues)
                    return i;
            }
        }
        return i;
    }
    bool startsObject(int pos) const
    {
        if (!at(pos).isUpper())
            return false;
        int i = pos;
        while (i < m_s.size() && (m_s.at(i).isLetterOrNumber() || m_s.at(i) == '_' || m_s.at(i) == '.'))
            ++i;
        while (i < m_s.size() && m_s.at(i).isSpace())
            ++i;
        return at(i) == QLatin1Char('{');
    }

    std::unique_ptr<QmlObject> parseObjectAt()
    {
        skipSpace();
        auto object = std::make_unique<QmlObject>();
        object->line = lineAt(m_i);
        object->type = dotted().section(QLatin1Char('.'), -1);
        if (object->type.isEmpty() || !object->type.at(0).isUpper())
            return fail(QStringLiteral("an object type was expected"));
        skipSpace();
        // "Behavior on opacity {"
        const int save = m_i;
        if (word() == QLatin1String("on")) {
            skipSpace();
            dotted();
            skipSpace();
        } else {
            m_i = save;
        }
        if (at(m_i) != QLatin1Char('{'))
            return fail(QStringLiteral("'{' was expected after %1").arg(object->type));
        ++m_i;
        if (!parseBody(object.get(), QString()))
            return nullptr;
        return object;
    }

    bool parseBody(QmlObject *object, const QString &group)
    {
        for (;;) {
            skipSpace();
            if (m_i >= m_s.size())
                return fail(QStringLiteral("the document ends inside %1").arg(object->type)), false;
            if (m_s.at(m_i) == QLatin1Char('}')) {
                ++m_i;
                return true;
            }
            const int statement = m_i;
            const QString head = dotted();
            if (head.isEmpty())
                return fail(QStringLiteral("unexpected '%1'").arg(m_s.at(m_i))), false;
            if (head == QLatin1String("function")) {
                while (m_i < m_s.size() && m_s.at(m_i) != QLatin1Char('{'))
                    ++m_i;
                if (!skipBalanced())
                    return fail(QStringLiteral("a function without its end")), false;
                continue;
            }
            if (head == QLatin1String("signal")) {
                skipInlineSpace();
                word();
                skipInlineSpace();
                if (at(m_i) == QLatin1Char('(') && !skipBalanced())
                    return fail(QStringLiteral("a signal without its end")), false;
                continue;
            }
            if (head == QLatin1String("enum")) {
                while (m_i < m_s.size() && m_s.at(m_i) != QLatin1Char('{'))
                    ++m_i;
                skipBalanced();
                continue;
            }
            skipInlineSpace();
            const bool declaration = at(m_i) != QLatin1Char(':'); // not PropertyAction's "property:"
            if (declaration && (head == QLatin1String("property") || head == QLatin1String("readonly")
                                || head == QLatin1String("default") || head == QLatin1String("required"))) {
                m_i = statement;
                if (!parseProperty(object))
                    return false;
                continue;
            }
            skipInlineSpace();
            if (head.at(0).isUpper() && (at(m_i) == QLatin1Char('{') || m_s.midRef(m_i, 3) == QLatin1String("on "))) {
                m_i = statement;
                auto child = parseObjectAt();
                if (!child)
                    return false;
                object->children.push_back(std::move(child));
                continue;
            }
            if (at(m_i) == QLatin1Char('{')) { // a group: font { bold: true }
                ++m_i;
                if (!parseBody(object, group + head + QLatin1Char('.')))
                    return false;
                continue;
            }
            if (at(m_i) != QLatin1Char(':'))
                return fail(QStringLiteral("':' was expected after %1").arg(head)), false;
            ++m_i;
            if (!parseValue(object, group + head, statement))
                return false;
        }
    }

    bool parseProperty(QmlObject *object)
    {
        QString w;
        do {
            skipInlineSpace();
            w = word();
        } while (w == QLatin1String("readonly") || w == QLatin1String("default") || w == QLatin1String("required"));
        if (w != QLatin1String("property"))
            return fail(QStringLiteral("'property' was expected")), false;
        skipInlineSpace();
        const QString type = dotted();
        skipInlineSpace();
        if (at(m_i) == QLatin1Char('<')) { // list<Item>
            while (m_i < m_s.size() && m_s.at(m_i) != QLatin1Char('>'))
                ++m_i;
            ++m_i;
            skipInlineSpace();
        }
        const int nameAt = m_i;
        const QString name = word();
        if (name.isEmpty())
            return fail(QStringLiteral("a property without a name")), false;
        object->declared << name;
        skipInlineSpace();
        if (at(m_i) != QLatin1Char(':'))
            return true;
        ++m_i;
        if (type == QLatin1String("alias")) {
            skipInlineSpace();
            const int end = expressionEnd(m_i);
            object->aliases.insert(name, m_s.mid(m_i, end - m_i).trimmed());
            m_i = end;
            return true;
        }
        return parseValue(object, name, nameAt);
    }

    bool parseValue(QmlObject *object, const QString &name, int statement)
    {
        skipSpace(); // a value may begin on the next line
        if (startsObject(m_i)) {
            auto child = parseObjectAt();
            if (!child)
                return false;
            object->children.push_back(std::move(child));
            return true;
        }
        if (at(m_i) == QLatin1Char('[')) {
            int look = m_i + 1;
            while (look < m_s.size() && m_s.at(look).isSpace())
                ++look;
            if (startsObject(look)) {
                m_i = look;
                for (;;) {
                    auto child = parseObjectAt();
                    if (!child)
                        return false;
                    object->children.push_back(std::move(child));
                    skipSpace();
                    if (at(m_i) == QLatin1Char(',')) {
                        ++m_i;
                        continue;
                    }
                    if (at(m_i) == QLatin1Char(']')) {
                        ++m_i;
                        return true;
                    }
                    return fail(QStringLiteral("a list of objects without its end")), false;
                }
            }
        }
        const int start = m_i;
        int end;
        if (at(m_i) == QLatin1Char('{')) {
            if (!skipBalanced())
                return fail(QStringLiteral("a script block without its end")), false;
            end = m_i;
        } else {
            end = expressionEnd(m_i);
            m_i = end;
        }
        const QString value = m_s.mid(start, end - start).trimmed();
        if (name == QLatin1String("id"))
            object->id = value;
        else if (name == QLatin1String("objectName"))
            object->objectName = m_raw.mid(start, end - start).trimmed().remove(QLatin1Char('"'));
        object->bindings.push_back({name, value, lineAt(statement)});
        return true;
    }

    QString m_raw;
    QString m_s;
    int m_i = 0;
    QString m_error;
};

void collect(QmlObject *object, std::vector<QmlObject *> &all)
{
    all.push_back(object);
    for (auto &child : object->children)
        collect(child.get(), all);
}

bool readsUserData(const QString &expression)
{
    static const QRegularExpression identifier(QStringLiteral("[A-Za-z_$][A-Za-z0-9_$]*"));
    auto it = identifier.globalMatch(expression);
    while (it.hasNext()) {
        const QString name = it.next().captured();
        if (!kNotUserData.contains(name) && kUserDataNames.match(name).hasMatch())
            return true;
    }
    return false;
}

struct Document
{
    QString url;
    QString source;
    std::unique_ptr<QmlObject> root;
    std::vector<QmlObject *> objects;
};

struct Offender
{
    QString url;
    int line;
    QString item;
    QString text;
};

// Every document's objects, and what the walk knows of each type of ours.
class Walk
{
public:
    // Adds a document; false (and why) when it does not parse.
    bool add(const QString &url, const QString &source, QString *error)
    {
        Parser parser(source);
        auto doc = std::make_unique<Document>();
        doc->url = url;
        doc->source = parser.raw();
        doc->root = parser.parse();
        if (!doc->root) {
            *error = parser.error();
            return false;
        }
        collect(doc->root.get(), doc->objects);
        const QString type = url.section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
        // A folder's own document is found before one of the same name elsewhere.
        m_types.insert(type, doc.get());
        m_documents.push_back(std::move(doc));
        return true;
    }

    std::vector<Offender> offenders() const
    {
        std::vector<Offender> found;
        for (const auto &doc : m_documents)
            check(*doc, found);
        return found;
    }

private:
    const Document *documentOf(const QString &type, const Document &from) const
    {
        const QString folder = from.url.section(QLatin1Char('/'), 0, -2);
        const Document *best = nullptr;
        for (auto it = m_types.constFind(type); it != m_types.cend() && it.key() == type; ++it) {
            if ((*it)->url.section(QLatin1Char('/'), 0, -2) == folder)
                return *it;
            best = *it;
        }
        return best;
    }

    // Whether items of the type show text, and their format when a usage
    // sets none.
    bool typeShowsText(const QString &type, const Document &from, Format *format, int depth) const
    {
        if (type == QLatin1String("Text") || type == QLatin1String("Label")) {
            *format = Format::Rich;
            return true;
        }
        if (type == QLatin1String("TextEdit") || type == QLatin1String("TextArea")) {
            *format = Format::Plain;
            return true;
        }
        const Document *document = depth < 8 ? documentOf(type, from) : nullptr;
        return document && showsText(*document->root, *document, format, depth + 1);
    }

    bool showsText(const QmlObject &object, const Document &doc, Format *format, int depth = 0) const
    {
        if (!typeShowsText(object.type, doc, format, depth))
            return false;
        if (const Binding *set = object.binding(QStringLiteral("textFormat"))) {
            static const QRegularExpression plain(QStringLiteral("^(Text|TextEdit|Qt)\\.PlainText$"));
            *format = plain.match(set->value).hasMatch() ? Format::Plain : Format::Rich;
        }
        return true;
    }

    // The inner text items a property of the type passes its value to.
    std::vector<const QmlObject *> forwards(const Document &type, const QString &property) const
    {
        std::vector<const QmlObject *> targets;
        const QmlObject &root = *type.root;
        const QString alias = root.aliases.value(property);
        // The property itself, or through the root's id: not another
        // object's property of that name.
        QString pattern = QStringLiteral("(?<![\\w$.])") + QRegularExpression::escape(property);
        if (!root.id.isEmpty())
            pattern = QStringLiteral("(?:%1|(?<![\\w$.])%2\\.%3)")
                          .arg(pattern, QRegularExpression::escape(root.id), QRegularExpression::escape(property));
        const QRegularExpression reference(pattern + QStringLiteral("(?![\\w$])"));
        for (const QmlObject *object : type.objects) {
            Format format = Format::None;
            if (!showsText(*object, type, &format))
                continue;
            const bool aliased = !object->id.isEmpty() && alias == object->id + QLatin1String(".text");
            const Binding *text = object->binding(QStringLiteral("text"));
            const bool bound = root.declared.contains(property) && text && text->value.contains(reference);
            if (aliased || bound)
                targets.push_back(object);
        }
        return targets;
    }

    template<size_t N>
    static bool listed(const Listed (&list)[N], const Document &doc, const QmlObject &object)
    {
        for (const Listed &entry : list)
            if (doc.url == QLatin1String(entry.document)
                && (object.id == QLatin1String(entry.item) || object.objectName == QLatin1String(entry.item)))
                return true;
        return false;
    }
    static bool richOnPurpose(const Document &doc, const QmlObject &object) { return listed(kRichOnPurpose, doc, object); }
    static bool fixedText(const Document &doc, const QmlObject &object) { return listed(kFixedTexts, doc, object); }

    void check(const Document &doc, std::vector<Offender> &found) const
    {
        QHash<QString, const QmlObject *> byId;
        for (const QmlObject *object : doc.objects)
            if (!object->id.isEmpty())
                byId.insert(object->id, object);

        // The value a property of the object receives: shown by the object
        // itself, or by the inner text items of its type it reaches.
        auto receives = [&](const QmlObject &object, const QString &property, int line, const QString &expression) {
            if (!readsUserData(expression))
                return;
            Format format = Format::None;
            if (property == QLatin1String("text") && showsText(object, doc, &format)) {
                if (format != Format::Plain && !richOnPurpose(doc, object) && !fixedText(doc, object))
                    found.push_back({doc.url, line, object.type + QLatin1Char(' ') + object.key(),
                                     expression.simplified()});
                return;
            }
            // The document's own property passes on what it is given here.
            const bool own = &object == doc.root.get() && doc.root->declared.contains(property);
            const Document *type = own ? &doc : documentOf(object.type, doc);
            if (!type)
                return;
            for (const QmlObject *inner : forwards(*type, property)) {
                showsText(*inner, *type, &format);
                if (format != Format::Plain && !richOnPurpose(*type, *inner))
                    found.push_back({doc.url, line,
                                     QStringLiteral("%1 %2 (%3 reaches %4 %5 of %6)")
                                         .arg(object.type, object.key(), property, inner->type, inner->key(),
                                              type->url),
                                     expression.simplified()});
            }
        };

        for (const QmlObject *object : doc.objects) {
            // PropertyChanges { target: label; text: ... } sets the target's.
            const QmlObject *target = object;
            if (object->type == QLatin1String("PropertyChanges")) {
                const Binding *named = object->binding(QStringLiteral("target"));
                target = named ? byId.value(named->value) : nullptr;
            }
            if (!target)
                continue;
            for (const Binding &binding : object->bindings)
                if (binding.name != QLatin1String("target") || target == object)
                    receives(*target, binding.name, binding.line, binding.value);
        }

        // label.text = model.name in the document's scripts.
        const QString blank = blanked(doc.source);
        static const QRegularExpression assignment(
            QStringLiteral("(?<![\\w.$])([A-Za-z_$][\\w$]*)\\.([A-Za-z_$][\\w$]*)\\s*=(?!=)([^\\n;]*)"));
        auto it = assignment.globalMatch(blank);
        while (it.hasNext()) {
            const auto match = it.next();
            if (const QmlObject *object = byId.value(match.captured(1)))
                receives(*object, match.captured(2), blank.leftRef(match.capturedStart()).count(QLatin1Char('\n')) + 1,
                         match.captured(3));
        }
    }

    QMultiHash<QString, const Document *> m_types;
    std::vector<std::unique_ptr<Document>> m_documents;
};

QString describe(const std::vector<Offender> &offenders)
{
    QStringList lines;
    for (const Offender &o : offenders)
        lines << QStringLiteral("%1:%2: %3 shows \"%4\" without textFormat: Text.PlainText")
                     .arg(o.url)
                     .arg(o.line)
                     .arg(o.item, o.text);
    return lines.join(QLatin1Char('\n'));
}

}

class tst_PlainTextDocuments : public QObject
{
    Q_OBJECT

private slots:
    void walkFindsWhatItShould_data();
    void walkFindsWhatItShould();
    void walkFollowsOurOwnTypes_data();
    void walkFollowsOurOwnTypes();
    void everyDocumentParses();
    void userTextsAreShownAsPlainText();
    void everyRichTextEntryIsInUse();
};

// The walk on small documents of its own: which lines it reports.
void tst_PlainTextDocuments::walkFindsWhatItShould_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QList<int>>("lines");
    const auto row = [](const char *tag, const char *document, const QList<int> &lines) {
        QTest::newRow(tag) << QString::fromUtf8(document) << lines;
    };

    row("a model's name in a Text",
        "import QtQuick 2.15\nItem {\n    Text { text: model.name }\n}\n",
        {3});
    row("plain text is fine",
        "Item {\n    Text {\n        text: itemTitle\n        textFormat: Text.PlainText\n    }\n}\n",
        {});
    row("styled text is not plain",
        "Item {\n    Text {\n        textFormat: Text.StyledText\n        text: itemProjectName\n    }\n}\n",
        {4});
    row("a translated fixed text",
        "Item {\n    Text { text: qsTr(\"Project name\") }\n}\n",
        {});
    row("a literal with a data word",
        "Item {\n    Text { text: \"title\" }\n}\n",
        {});
    row("a continued binding",
        "Item {\n    Text {\n        text: hasDate\n              ? qsTr(\"x\")\n              : taskName\n    }\n}\n",
        {3});
    row("a TextEdit is plain unless told",
        "Item {\n    TextEdit { text: comment }\n    TextEdit { text: comment; textFormat: TextEdit.RichText }\n}\n",
        {3});
    row("a nested object's binding is its own",
        "Text {\n    textFormat: Text.PlainText\n    Text { text: model.title }\n}\n",
        {3});
    row("an assignment by id",
        "Item {\n    function f() {\n        label.text = inspector.itemContextName\n    }\n    Text { id: label }\n}\n",
        {3});
    row("a state's change",
        "Item {\n    Text { id: label }\n    states: [\n        State {\n            PropertyChanges { target: label; text: laneName }\n        }\n    ]\n}\n",
        {5});
    row("an object-valued binding",
        "Item {\n    property Item tip: Text {\n        text: senderAddress + model.email\n    }\n}\n",
        {3});
    row("comments and strings are not read",
        "Item {\n    // Text { text: name }\n    Text { text: \"{ name\" + qsTr(\"}\") }\n    /* text: title */\n}\n",
        {});
}

void tst_PlainTextDocuments::walkFindsWhatItShould()
{
    QFETCH(QString, document);
    QFETCH(QList<int>, lines);
    Walk walk;
    QString error;
    QVERIFY2(walk.add(QStringLiteral("qrc:/Probe.qml"), document, &error), qPrintable(error));
    QList<int> found;
    for (const Offender &o : walk.offenders())
        found << o.line;
    QCOMPARE(found, lines);
}

// Types of our own: a wrapper's root format is the usage's, and a property
// that reaches an inner text item counts at the usage.
void tst_PlainTextDocuments::walkFollowsOurOwnTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QStringList>("found");

    const QString usage = QStringLiteral("Item {\n    Wrapper { text: model.name }\n    Wrapper { caption: model.title }\n}\n");
    QTest::newRow("a plain wrapper") << QStringLiteral("Text {\n    textFormat: Text.PlainText\n}\n") << usage
                                     << QStringList{};
    QTest::newRow("a wrapper that sets nothing")
        << QStringLiteral("Text {\n}\n") << usage << QStringList{QStringLiteral("qrc:/a/Usage.qml:2")};
    QTest::newRow("an alias to an inner text")
        << QStringLiteral("Item {\n    property alias caption: label.text\n    Text { id: label }\n}\n") << usage
        << QStringList{QStringLiteral("qrc:/a/Usage.qml:3")};
    QTest::newRow("a property an inner text shows")
        << QStringLiteral("Rectangle {\n    id: box\n    property string text\n    Text { text: box.text.toUpperCase() }\n}\n")
        << usage << QStringList{QStringLiteral("qrc:/a/Usage.qml:2")};
    QTest::newRow("an inner text that is plain")
        << QStringLiteral("Item {\n    property string caption\n    Text { text: caption; textFormat: Text.PlainText }\n}\n")
        << usage << QStringList{};
    QTest::newRow("a document's own property is judged by its name")
        << QStringLiteral("Item {\n    property string itemTitle\n    Text { text: itemTitle }\n}\n")
        << QStringLiteral("Item {\n}\n") << QStringList{QStringLiteral("qrc:/a/Wrapper.qml:3")};
    QTest::newRow("a wrapper that gives its own property a name")
        << QStringLiteral("Item {\n    id: box\n    property string title: model.name\n    Text { text: box.title }\n}\n")
        << QStringLiteral("Item {\n    Wrapper {}\n}\n")
        << QStringList{QStringLiteral("qrc:/a/Wrapper.qml:3"), QStringLiteral("qrc:/a/Wrapper.qml:4")};
    QTest::newRow("another object's property of that name")
        << QStringLiteral("Item {\n    property string caption\n    Text { text: other.caption }\n}\n") << usage
        << QStringList{};
}

void tst_PlainTextDocuments::walkFollowsOurOwnTypes()
{
    QFETCH(QString, type);
    QFETCH(QString, usage);
    QFETCH(QStringList, found);
    Walk walk;
    QString error;
    QVERIFY2(walk.add(QStringLiteral("qrc:/a/Wrapper.qml"), type, &error), qPrintable(error));
    QVERIFY2(walk.add(QStringLiteral("qrc:/a/Usage.qml"), usage, &error), qPrintable(error));
    QStringList reported;
    for (const Offender &o : walk.offenders())
        reported << QStringLiteral("%1:%2").arg(o.url).arg(o.line);
    QCOMPARE(reported, found);
}

static Walk walkOfShippedDocuments(QStringList *errors)
{
    Walk walk;
    const QMap<QString, QString> sources = ShippedDocuments::bundledSources();
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        QFile file(it.value());
        QString error;
        if (!file.open(QIODevice::ReadOnly))
            *errors << it.key() + QStringLiteral(": cannot read ") + it.value();
        else if (!walk.add(it.key(), QString::fromUtf8(file.readAll()), &error))
            *errors << it.key() + QStringLiteral(": ") + error;
    }
    return walk;
}

void tst_PlainTextDocuments::everyDocumentParses()
{
    QStringList errors;
    walkOfShippedDocuments(&errors);
    QVERIFY(ShippedDocuments::bundledSources().size() > 300);
    if (!errors.isEmpty())
        qInfo().noquote() << errors.join(QLatin1Char('\n'));
    QVERIFY2(errors.isEmpty(), qPrintable(QStringLiteral("%1 documents do not parse").arg(errors.size())));
}

void tst_PlainTextDocuments::userTextsAreShownAsPlainText()
{
    QStringList errors;
    const Walk walk = walkOfShippedDocuments(&errors);
    const std::vector<Offender> offenders = walk.offenders();
    if (!offenders.empty())
        qInfo().noquote() << describe(offenders);
    QVERIFY2(offenders.empty(),
             qPrintable(QStringLiteral("%1 text items show user data not as plain text").arg(offenders.size())));
}

// An entry whose item is gone or renamed would let a new item of that name
// through unseen.
void tst_PlainTextDocuments::everyRichTextEntryIsInUse()
{
    const QMap<QString, QString> sources = ShippedDocuments::bundledSources();
    std::vector<Listed> entries(std::begin(kRichOnPurpose), std::end(kRichOnPurpose));
    entries.insert(entries.end(), std::begin(kFixedTexts), std::end(kFixedTexts));
    for (const Listed &entry : entries) {
        const QString url = QLatin1String(entry.document);
        QVERIFY2(sources.contains(url), entry.document);
        QFile file(sources.value(url));
        QVERIFY(file.open(QIODevice::ReadOnly));
        Parser parser(QString::fromUtf8(file.readAll()));
        const auto root = parser.parse();
        QVERIFY2(root, qPrintable(parser.error()));
        std::vector<QmlObject *> objects;
        collect(root.get(), objects);
        bool present = false;
        for (const QmlObject *object : objects)
            present = present || object->id == QLatin1String(entry.item)
                      || object->objectName == QLatin1String(entry.item);
        QVERIFY2(present, qPrintable(url + QStringLiteral(": no item ") + QLatin1String(entry.item)));
    }
}

QTEST_GUILESS_MAIN(tst_PlainTextDocuments)
#include "tst_plaintextdocuments.moc"
