#include "platform/htmlsanitizer.h"

#include "platform/inerttextdocument.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextFrame>
#include <QTextTable>

#include <libxml/HTMLparser.h>
#include <libxml/HTMLtree.h>

#include <algorithm>
#include <memory>

namespace {

// Removed with everything inside them.
const QSet<QString> kDroppedElements{
    QStringLiteral("script"),   QStringLiteral("iframe"),   QStringLiteral("frame"),    QStringLiteral("frameset"),
    QStringLiteral("object"),   QStringLiteral("embed"),    QStringLiteral("applet"),   QStringLiteral("form"),
    QStringLiteral("input"),    QStringLiteral("button"),   QStringLiteral("select"),   QStringLiteral("textarea"),
    QStringLiteral("option"),   QStringLiteral("link"),     QStringLiteral("base"),     QStringLiteral("svg"),
    QStringLiteral("math"),     QStringLiteral("template"), QStringLiteral("noscript"), QStringLiteral("noembed"),
    QStringLiteral("noframes"), QStringLiteral("param"),    QStringLiteral("audio"),    QStringLiteral("video"),
    QStringLiteral("source"),   QStringLiteral("track"),    QStringLiteral("canvas"),   QStringLiteral("dialog"),
    QStringLiteral("xml"),      QStringLiteral("isindex"),  QStringLiteral("keygen"),   QStringLiteral("marquee"),
    QStringLiteral("bgsound"),  QStringLiteral("layer"),    QStringLiteral("ilayer"),   QStringLiteral("portal"),
    QStringLiteral("xmp"),      QStringLiteral("plaintext"), QStringLiteral("listing")};

// Kept as they are; any other element gives way to its content.
const QSet<QString> kKeptElements{
    QStringLiteral("html"),  QStringLiteral("head"),   QStringLiteral("body"),    QStringLiteral("meta"),
    QStringLiteral("title"), QStringLiteral("style"),  QStringLiteral("p"),       QStringLiteral("br"),
    QStringLiteral("span"),  QStringLiteral("div"),    QStringLiteral("b"),       QStringLiteral("i"),
    QStringLiteral("u"),     QStringLiteral("s"),      QStringLiteral("strong"),  QStringLiteral("em"),
    QStringLiteral("sub"),   QStringLiteral("sup"),    QStringLiteral("font"),    QStringLiteral("a"),
    QStringLiteral("ul"),    QStringLiteral("ol"),     QStringLiteral("li"),      QStringLiteral("table"),
    QStringLiteral("thead"), QStringLiteral("tbody"),  QStringLiteral("tfoot"),   QStringLiteral("tr"),
    QStringLiteral("td"),    QStringLiteral("th"),     QStringLiteral("caption"), QStringLiteral("colgroup"),
    QStringLiteral("col"),   QStringLiteral("h1"),     QStringLiteral("h2"),      QStringLiteral("h3"),
    QStringLiteral("h4"),    QStringLiteral("h5"),     QStringLiteral("h6"),      QStringLiteral("pre"),
    QStringLiteral("code"),  QStringLiteral("blockquote"), QStringLiteral("hr"),  QStringLiteral("img"),
    QStringLiteral("center"), QStringLiteral("small"), QStringLiteral("big"),     QStringLiteral("tt"),
    QStringLiteral("dl"),    QStringLiteral("dt"),     QStringLiteral("dd"),      QStringLiteral("abbr"),
    QStringLiteral("cite"),  QStringLiteral("q"),      QStringLiteral("strike"),  QStringLiteral("del"),
    QStringLiteral("ins"),   QStringLiteral("address"), QStringLiteral("kbd"),    QStringLiteral("samp"),
    QStringLiteral("var"),   QStringLiteral("nobr"),   QStringLiteral("wbr")};

// The parts a table is made of; they make no sense outside one.
const QSet<QString> kTableParts{
    QStringLiteral("table"), QStringLiteral("thead"),   QStringLiteral("tbody"),    QStringLiteral("tfoot"),
    QStringLiteral("tr"),    QStringLiteral("td"),      QStringLiteral("th"),       QStringLiteral("caption"),
    QStringLiteral("colgroup"), QStringLiteral("col")};

// Laying out tables inside tables takes time that about doubles with each
// level: a short note of twenty nested tables holds a text document up for
// minutes. Deeper tables give way to their content.
constexpr int kMaxTableDepth = 8;
// The editor's reader takes time that grows with the square of the
// nesting: a note is read for its tables only while it holds no more
// than so many.
constexpr int kReadableTables = 512;

// Attributes that carry no address and run nothing; href and src are
// checked on their own.
const QSet<QString> kKeptAttributes{
    QStringLiteral("style"),   QStringLiteral("alt"),         QStringLiteral("title"),       QStringLiteral("name"),
    QStringLiteral("id"),      QStringLiteral("class"),       QStringLiteral("align"),       QStringLiteral("valign"),
    QStringLiteral("width"),   QStringLiteral("height"),      QStringLiteral("border"),      QStringLiteral("cellspacing"),
    QStringLiteral("cellpadding"), QStringLiteral("bgcolor"), QStringLiteral("color"),       QStringLiteral("face"),
    QStringLiteral("size"),    QStringLiteral("colspan"),     QStringLiteral("rowspan"),     QStringLiteral("dir"),
    QStringLiteral("lang"),    QStringLiteral("type"),        QStringLiteral("start"),       QStringLiteral("value"),
    QStringLiteral("content"), QStringLiteral("span"),        QStringLiteral("nowrap"),      QStringLiteral("hspace"),
    QStringLiteral("vspace"),  QStringLiteral("summary"),     QStringLiteral("scope"),       QStringLiteral("headers"),
    QStringLiteral("abbr"),    QStringLiteral("href"),        QStringLiteral("src")};

// Whether the tag whose "<" ends before `at` may open a table as the note
// editor reads it: it skips blanks after the "<" and reads the name with
// its entities and quotes, so a name that starts with "ta", an entity or a
// quote counts.
bool mayOpenTable(const QString &html, int at)
{
    while (at < html.size() && html.at(at).isSpace())
        ++at;
    if (at >= html.size())
        return false;
    const QChar first = html.at(at);
    if (first == QLatin1Char('&') || first == QLatin1Char('"') || first == QLatin1Char('\''))
        return true;
    const QChar second = at + 1 < html.size() ? html.at(at + 1) : QChar();
    return first.toLower() == QLatin1Char('t')
        && (second.toLower() == QLatin1Char('a') || second == QLatin1Char('&'));
}

// The tags that may open a table, counted up to limit + 1: the editor
// nests no deeper than that.
int tableTags(const QString &html, int limit)
{
    int count = 0;
    for (int at = html.indexOf(QLatin1Char('<')); at >= 0 && count <= limit;
         at = html.indexOf(QLatin1Char('<'), at + 1))
        count += mayOpenTable(html, at + 1) ? 1 : 0;
    return count;
}

// The deepest nesting of tables as the note editor reads the HTML, which
// is not always as libxml2 reads it.
int editorTableDepth(const QString &html)
{
    InertTextDocument document;
    document.setHtml(html);
    int deepest = 0;
    QList<QPair<QTextFrame *, int>> frames{{document.rootFrame(), 0}};
    while (!frames.isEmpty()) {
        const QPair<QTextFrame *, int> frame = frames.takeLast();
        deepest = std::max(deepest, frame.second);
        for (QTextFrame *child : frame.first->childFrames())
            frames.append({child, frame.second + (qobject_cast<QTextTable *>(child) ? 1 : 0)});
    }
    return deepest;
}

QString nameOf(const xmlChar *name)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(name)).toLower();
}

QString textOf(xmlNodePtr node)
{
    xmlChar *content = xmlNodeGetContent(node);
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(content));
    xmlFree(content);
    return text;
}

// Browsers drop white space and control characters inside an address.
QString compactAddress(const QString &address)
{
    QString compact;
    for (const QChar c : address) {
        if (c.unicode() > 0x20 && c.unicode() != 0x7f)
            compact += c.toLower();
    }
    return compact;
}

bool isAllowedLink(const QString &address)
{
    const QString compact = compactAddress(address);
    return compact.startsWith(QLatin1String("http:")) || compact.startsWith(QLatin1String("https:"))
        || compact.startsWith(QLatin1String("mailto:")) || compact.startsWith(QLatin1Char('#'));
}

// A picture travels inside the note; any address would load it from
// elsewhere when the note is shown (a tracking pixel, a file of the machine).
bool isEmbeddedPicture(const QString &address)
{
    return compactAddress(address).startsWith(QLatin1String("data:image/"));
}

// Style text that can load or run something; escapes and comments could
// hide either, so they count too. Markup counts as well: libxml2 keeps a
// style element's text as it stands, and the note editor reads the tags in
// it as tags.
bool isUnsafeStyle(const QString &css)
{
    static const QRegularExpression unsafe(
        QStringLiteral("url\\s*\\(|@import|expression|behavior|binding|javascript|image-set|image\\s*\\(|\\\\|/\\*|<"),
        QRegularExpression::CaseInsensitiveOption);
    return unsafe.match(css).hasMatch();
}

void cleanAttributes(xmlNodePtr element)
{
    for (xmlAttrPtr attribute = element->properties; attribute;) {
        xmlAttrPtr next = attribute->next;
        const QString name = nameOf(attribute->name);
        const QString value = textOf(reinterpret_cast<xmlNodePtr>(attribute));
        bool keep = kKeptAttributes.contains(name);
        if (keep && name == QLatin1String("href"))
            keep = isAllowedLink(value);
        if (keep && name == QLatin1String("src"))
            keep = isEmbeddedPicture(value);
        if (keep && name == QLatin1String("style"))
            keep = !isUnsafeStyle(value);
        if (!keep)
            xmlRemoveProp(attribute);
        attribute = next;
    }
}

enum class Verdict { Keep, Drop, Unwrap };

Verdict verdictFor(xmlNodePtr node)
{
    switch (node->type) {
    case XML_TEXT_NODE:
    case XML_ENTITY_REF_NODE:
    // The parser gives the text of style elements so.
    case XML_CDATA_SECTION_NODE:
        return Verdict::Keep;
    case XML_ELEMENT_NODE: {
        const QString name = nameOf(node->name);
        if (kDroppedElements.contains(name))
            return Verdict::Drop;
        if (name == QLatin1String("style"))
            return isUnsafeStyle(textOf(node)) ? Verdict::Drop : Verdict::Keep;
        if (name == QLatin1String("meta") && xmlHasProp(node, BAD_CAST "http-equiv"))
            return Verdict::Drop;
        return kKeptElements.contains(name) ? Verdict::Keep : Verdict::Unwrap;
    }
    default:
        // Comments, processing instructions.
        return Verdict::Drop;
    }
}

void unwrap(xmlNodePtr node)
{
    while (xmlNodePtr child = node->children) {
        xmlUnlinkNode(child);
        xmlAddPrevSibling(node, child);
    }
    xmlUnlinkNode(node);
    xmlFreeNode(node);
}

bool isTablePart(xmlNodePtr node)
{
    return node->type == XML_ELEMENT_NODE && kTableParts.contains(nameOf(node->name));
}

// Every table part below node, and node itself, gives way to its content.
void flattenTable(xmlNodePtr node)
{
    for (xmlNodePtr child = node->children; child;) {
        xmlNodePtr next = child->next;
        flattenTable(child);
        child = next;
    }
    if (isTablePart(node))
        unwrap(node);
}

void cleanChildren(xmlNodePtr parent, int tableDepth)
{
    for (xmlNodePtr node = parent->children; node;) {
        xmlNodePtr next = node->next;
        const bool table = node->type == XML_ELEMENT_NODE && nameOf(node->name) == QLatin1String("table");
        if (table && tableDepth >= kMaxTableDepth) {
            xmlNodePtr before = node->prev;
            flattenTable(node);
            // The content is looked at in the table's place.
            node = before ? before->next : parent->children;
            continue;
        }
        switch (verdictFor(node)) {
        case Verdict::Drop:
            xmlUnlinkNode(node);
            xmlFreeNode(node);
            break;
        case Verdict::Unwrap: {
            xmlNodePtr first = node->children;
            unwrap(node);
            // The freed element's content is looked at in its place.
            if (first)
                next = first;
            break;
        }
        case Verdict::Keep:
            if (node->type == XML_ELEMENT_NODE) {
                cleanAttributes(node);
                cleanChildren(node, tableDepth + (table ? 1 : 0));
            }
            break;
        }
        node = next;
    }
}

// As written, without line breaks added between blocks.
QString dump(xmlDocPtr doc, xmlNodePtr node)
{
    std::unique_ptr<xmlOutputBuffer, decltype(&xmlOutputBufferClose)> buffer(xmlAllocOutputBuffer(nullptr),
                                                                              xmlOutputBufferClose);
    htmlNodeDumpFormatOutput(buffer.get(), doc, node, "UTF-8", 0);
    xmlOutputBufferFlush(buffer.get());
    return QString::fromUtf8(reinterpret_cast<const char *>(xmlOutputBufferGetContent(buffer.get())),
                             int(xmlOutputBufferGetSize(buffer.get())));
}

bool isWholeDocument(const QString &html)
{
    static const QRegularExpression root(QStringLiteral("<\\s*(html|body)[\\s>/]"),
                                         QRegularExpression::CaseInsensitiveOption);
    return root.match(html).hasMatch();
}

} // namespace

QString HtmlSanitizer::boundedForLayout(const QString &html)
{
    const int tables = tableTags(html, kReadableTables);
    if (tables <= kMaxTableDepth || (tables <= kReadableTables && editorTableDepth(html) <= kMaxTableDepth))
        return html;
    return sanitize(html);
}

QString HtmlSanitizer::sanitize(const QString &html)
{
    if (html.trimmed().isEmpty())
        return html;
    const bool whole = isWholeDocument(html);
    // A fragment is read as the body of a page, so no paragraph is implied
    // around its text.
    const QByteArray source =
        whole ? html.toUtf8() : QByteArrayLiteral("<html><body>") + html.toUtf8() + QByteArrayLiteral("</body></html>");
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        htmlReadMemory(source.constData(), source.size(), nullptr, "UTF-8",
                       HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET),
        xmlFreeDoc);
    xmlNodePtr root = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
    if (!root)
        return QString();
    // The root itself is checked like any element.
    cleanAttributes(root);
    cleanChildren(root, 0);
    if (whole)
        return dump(doc.get(), root);
    QString out;
    for (xmlNodePtr node = root->children; node; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && nameOf(node->name) == QLatin1String("body")) {
            for (xmlNodePtr child = node->children; child; child = child->next)
                out += dump(doc.get(), child);
        } else if (!(node->type == XML_ELEMENT_NODE && nameOf(node->name) == QLatin1String("head"))) {
            out += dump(doc.get(), node);
        }
    }
    return out;
}
