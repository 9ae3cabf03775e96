// Mind map imports: a MindManager map (a ZIP archive holding
// "Document.xml") and a FreeMind map, each becoming one project with its
// tasks nested as the topics or nodes are. The walks keep their own stack:
// a map nests as deep as its author likes.
#include "integration/kdimportmanager.h"

#include "data/db/kddbhelper.h"
#include "data/values/kdhelper.h"
#include "platform/htmlsanitizer.h"
#include "platform/zipentryreader.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QTextStream>
#include <QVector>
#include <QXmlStreamReader>

namespace {

const QString kTopic = QStringLiteral("ap:Topic");

// Nesting within the bound and no document type (whose entities could
// unfold without end), read before a DOM is built for it.
bool isShallowDocument(const QByteArray &bytes, int mostDepth)
{
    QXmlStreamReader reader(bytes);
    // Names are matched as written, prefixes and all.
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > mostDepth)
                return false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            return false;
        default:
            break;
        }
    }
    return !reader.hasError();
}

// The document element, when it has that name.
QDomElement documentElementOf(const QByteArray &bytes, const QString &name, int mostDepth, QDomDocument &document)
{
    if (bytes.isEmpty() || !isShallowDocument(bytes, mostDepth) || !document.setContent(bytes, false))
        return QDomElement();
    const QDomElement root = document.documentElement();
    return root.tagName() == name ? root : QDomElement();
}

QString writtenOut(const QDomElement &element)
{
    QString text;
    QTextStream stream(&text);
    element.save(stream, 4);
    return text;
}

QString addTask(TaskImports::Records &records, const QString &project, const QString &parent, const QString &name)
{
    TaskImports::Task task;
    task.uid = records.newUid();
    task.project = project;
    task.parent = parent;
    task.name = name;
    records.tasks << task;
    return task.uid;
}

void addWebLink(TaskImports::Records &records, const QString &task, const QString &link)
{
    records.webLinks << TaskImports::WebLink{records.newUid(), task, link};
}

QString addProject(TaskImports::Records &records, const QString &name)
{
    const QString uid = records.newUid();
    records.projects << TaskImports::Project{uid, name, QString()};
    records.root = uid;
    return uid;
}

// A topic's task: its name, its note (the rich form first) and its link.
QString addTopicTask(TaskImports::Records &records, const QDomElement &topic, const QString &project,
                     const QString &parent)
{
    const QString uid =
        addTask(records, project, parent, topic.firstChildElement(QStringLiteral("ap:Text")).attribute(QStringLiteral("PlainText")));
    const QDomElement notes = topic.firstChildElement(QStringLiteral("ap:NotesGroup"))
                                  .firstChildElement(QStringLiteral("ap:NotesXhtmlData"));
    const QDomElement html = notes.firstChildElement(QStringLiteral("html"));
    TaskImports::Task &task = records.tasks.last();
    task.note = html.isNull() ? QString() : writtenOut(html);
    task.richNote = !task.note.isEmpty();
    if (!task.richNote)
        task.note = notes.attribute(QStringLiteral("PreviewPlainText"));
    const QString link =
        topic.firstChildElement(QStringLiteral("ap:Hyperlink")).attribute(QStringLiteral("Url"));
    if (!link.isEmpty())
        addWebLink(records, uid, link);
    return uid;
}

QString unreadableMap()
{
    return KDImportManager::tr("This map could not be read.");
}

// A formatted title of a node without a TEXT: it names the node.
bool namesItsNode(const QDomElement &richContent)
{
    return richContent.attribute(QStringLiteral("TYPE")) == QLatin1String("NODE")
        && !richContent.parentNode().toElement().hasAttribute(QStringLiteral("TEXT"));
}

// A node's TEXT, or the plain text of its formatted title on one line;
// cleaned first, so that laying it out loads nothing.
QString nodeName(const QDomElement &node)
{
    for (QDomElement child = node.firstChildElement(QStringLiteral("richcontent")); !child.isNull();
         child = child.nextSiblingElement(QStringLiteral("richcontent"))) {
        if (namesItsNode(child))
            return KDDBHelper::flattenHTML(HtmlSanitizer::sanitize(writtenOut(child.firstChildElement())), true)
                .simplified();
    }
    return node.attribute(QStringLiteral("TEXT"));
}

} // namespace

// --- MindManager ---

QString KDImportManager::processMindManagerMapFile(const QString &fileName)
{
    if (QFile(fileName).size() > kMostFileBytes)
        return refuse(unreadableMap());
    TaskImports::Records records;
    bool cancelled = false;
    const bool read = readBeside(fileName, [&] {
        // The document is gone before the records are written.
        QDomDocument document;
        const QDomElement root = documentElementOf(
            ZipEntryReader::read(fileName, QStringLiteral("Document.xml"), kMostMapDocumentBytes),
            QStringLiteral("ap:Map"), kMostMapDepth, document);
        return !root.isNull() && !processMindManagerMapTree(root, QString(), QString(), records).isEmpty();
    }, cancelled);
    if (!read)
        return cancelled ? QString() : refuse(unreadableMap());
    return write(records, false);
}

QString KDImportManager::processMindManagerMapTree(QDomElement root, QString rootUID, QString projectUID,
                                                   TaskImports::Records &records)
{
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.tagName() == QLatin1String("ap:OneTopic") && child.hasChildNodes())
            projectUID = processMindManagerMapTopic(child, rootUID, projectUID, records);
    }
    return projectUID;
}

QString KDImportManager::processMindManagerMapTopic(QDomElement root, QString rootUID, QString projectUID,
                                                    TaskImports::Records &records)
{
    return walkMindManagerTopics(root, rootUID, projectUID, false, records);
}

QString KDImportManager::processMindManagerMapFloatingTopic(QDomElement root, QString rootUID, QString projectUID,
                                                            TaskImports::Records &records)
{
    return walkMindManagerTopics(root, rootUID, projectUID, true, records);
}

// The topics of a container in document order, each before what lies
// under it: its floating topics (which hold no floating topics of their
// own), then its subtopics. The first topic without a project becomes it.
QString KDImportManager::walkMindManagerTopics(const QDomElement &container, const QString &rootUID,
                                               QString projectUID, bool floating, TaskImports::Records &records)
{
    struct Frame
    {
        QDomElement next;
        QString parent;
        bool floating;
    };
    QVector<Frame> frames{{container.firstChildElement(kTopic), rootUID, floating}};
    while (!frames.isEmpty()) {
        Frame &top = frames.last();
        if (top.next.isNull()) {
            frames.removeLast();
            continue;
        }
        const QDomElement topic = top.next;
        top.next = topic.nextSiblingElement(kTopic);
        const QString parent = top.parent;
        const bool inFloating = top.floating;
        QString taskUID;
        if (!projectUID.isEmpty()) {
            taskUID = addTopicTask(records, topic, projectUID, parent);
        } else if (!inFloating) {
            const QString name = topic.firstChildElement(QStringLiteral("ap:Text")).attribute(QStringLiteral("PlainText"));
            projectUID = addProject(records, name.isEmpty() ? tr("MindManager Import") : name);
        }
        const QDomElement subtopics = topic.firstChildElement(QStringLiteral("ap:SubTopics"));
        if (!subtopics.isNull())
            frames.append({subtopics.firstChildElement(kTopic), taskUID, false});
        const QDomElement floatingTopics = topic.firstChildElement(QStringLiteral("ap:FloatingTopics"));
        if (!inFloating && !floatingTopics.isNull())
            frames.append({floatingTopics.firstChildElement(kTopic), taskUID, true});
    }
    return projectUID;
}

// --- FreeMind ---

QString KDImportManager::processMindMapFile(const QString &fileName)
{
    QFile file(fileName);
    if (file.size() > kMostFileBytes)
        return refuse(unreadableMap());
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    TaskImports::Records records;
    bool cancelled = false;
    const bool read = readBeside(fileName, [&] {
        // The document is gone before the records are written.
        QDomDocument document;
        const QDomElement root = documentElementOf(file.readAll(), QStringLiteral("map"), kMostMapDepth, document);
        file.close();
        return !root.isNull() && !processMindMapTree(root, QString(), QString(), records).isEmpty();
    }, cancelled);
    if (!read)
        return cancelled ? QString() : refuse(unreadableMap());
    return write(records, false);
}

// Every "node" below the element in document order: the first is the
// project, the others its tasks nested as the nodes are; a node's rich
// content is its task's note, the last one winning, except for the
// formatted title that names a node without a TEXT.
QString KDImportManager::processMindMapTree(QDomElement root, QString rootUID, QString projectUID,
                                            TaskImports::Records &records)
{
    struct Frame
    {
        QDomNode next;
        QString task;
    };
    QHash<QString, int> taskRows;
    QVector<Frame> frames{{root.firstChild(), rootUID}};
    while (!frames.isEmpty()) {
        Frame &top = frames.last();
        if (top.next.isNull()) {
            frames.removeLast();
            continue;
        }
        const QDomElement element = top.next.toElement();
        top.next = top.next.nextSibling();
        const QString parent = top.task;
        if (element.tagName() == QLatin1String("node")) {
            QString taskUID;
            const QString text = nodeName(element);
            if (projectUID.isEmpty()) {
                projectUID = addProject(records, text);
            } else {
                taskUID = addTask(records, projectUID, parent, text);
                taskRows.insert(taskUID, records.tasks.size() - 1);
                if (element.hasAttribute(QStringLiteral("LINK")))
                    addWebLink(records, taskUID, element.attribute(QStringLiteral("LINK")));
            }
            if (element.hasChildNodes())
                frames.append({element.firstChild(), taskUID});
        } else if (element.tagName() == QLatin1String("richcontent") && !projectUID.isEmpty()
                   && element.hasChildNodes() && taskRows.contains(parent) && !namesItsNode(element)) {
            TaskImports::Task &task = records.tasks[taskRows.value(parent)];
            task.note = writtenOut(element.firstChild().toElement());
            task.richNote = true;
        }
    }
    return projectUID;
}
