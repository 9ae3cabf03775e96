#include "views/aicommentinspector.h"

#include "data/values/kdhelper.h"

#include <QQuickItem>
#include <QVariant>

AICommentInspector::AICommentInspector(QWindow *parent)
    : QQuickView(parent)
{
    setResizeMode(QQuickView::SizeRootObjectToView);
    setSource(QUrl(QStringLiteral("qrc:/QMLUI/AICommentInspector.qml")));
}

void AICommentInspector::showForTask(const QString &uid, bool activateInputFocus)
{
    if (m_model)
        load(uid, 0, m_model->getItemHTMLCommentForUID(uid), KDHelper::isTaskReadOnly(m_model, uid),
             activateInputFocus);
}

void AICommentInspector::showForProject(const QString &uid, bool activateInputFocus)
{
    if (m_model)
        load(uid, 1, m_model->getProjectCommentForProjectUID(uid), KDHelper::isProjectReadOnly(m_model, false, uid),
             activateInputFocus);
}

void AICommentInspector::showForContext(const QString &uid, bool activateInputFocus)
{
    if (m_model)
        load(uid, 2, m_model->getContextCommentForContextUID(uid), false, activateInputFocus);
}

void AICommentInspector::load(const QString &uid, int itemType, const QString &comment, bool readOnly,
                              bool activateInputFocus)
{
    m_uid = uid;
    m_itemType = itemType;
    m_loadedComment = comment;
    QQuickItem *editor = rootObject();
    if (!editor)
        return;
    editor->setProperty("itemUID", uid);
    editor->setProperty("itemType", itemType);
    editor->setProperty("itemIsReadOnly", readOnly);
    editor->setProperty("pixelScaleFactor", KDHelper::pixelScaleFactor());
    QMetaObject::invokeMethod(editor, "setComment", Q_ARG(QVariant, comment));
    if (activateInputFocus)
        QMetaObject::invokeMethod(editor, "activateInputFocus");
}

void AICommentInspector::show()
{
    const double scale = KDHelper::pixelScaleFactor();
    resize(int(500 * scale), int(620 * scale));
    QQuickView::show();
}

void AICommentInspector::hide()
{
    saveCachedUpdate();
    QQuickView::hide();
    emit closeRequested(m_uid);
}

// The note is written by uid: the row the window was opened on may have
// been replaced by a reload since.
void AICommentInspector::saveCachedUpdate()
{
    QQuickItem *editor = rootObject();
    if (!editor || !m_model || m_uid.isEmpty())
        return;
    const QString comment = editor->property("itemComment").toString();
    if (comment == m_loadedComment)
        return;
    bool written = false;
    if (m_itemType == 0)
        written = m_model->setRichCommentForUID(m_uid, comment);
    else if (m_itemType == 1)
        written = m_model->setProjectCommentForProjectUID(m_uid, comment);
    else if (m_itemType == 2)
        written = m_model->setContextCommentForContextUID(m_uid, comment);
    if (!written)
        return;
    m_loadedComment = comment;
    if (m_itemType == 0)
        emit taskCommentUpdated(m_uid);
    else if (m_itemType == 1)
        emit projectCommentUpdated(m_uid);
    else
        emit contextCommentUpdated(m_uid);
}
