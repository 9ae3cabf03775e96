#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantList>

// Stand-ins for the controller objects the documents call by name. Each call
// is kept with its arguments so a QML test can check what a document asked
// for, in order.
class RecordingObject : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Every call as { name: "...", args: [...] }, oldest first.
    Q_INVOKABLE QVariantList calls() const { return m_calls; }
    Q_INVOKABLE QStringList callNames() const;
    Q_INVOKABLE void clear() { m_calls.clear(); }

protected:
    void record(const QString &name, const QVariantList &args = {});

private:
    QVariantList m_calls;
};

// QtHandler: the window object of the quick-add window (and, later, the scene
// controller of the main window).
class RecordingQtHandler : public RecordingObject
{
    Q_OBJECT
public:
    using RecordingObject::RecordingObject;

    Q_INVOKABLE void startMoveTrigger(double x, double y) { record(QStringLiteral("startMoveTrigger"), {x, y}); }
    Q_INVOKABLE void moveTrigger(double x, double y) { record(QStringLiteral("moveTrigger"), {x, y}); }
    Q_INVOKABLE void reviewDataChanged() { record(QStringLiteral("reviewDataChanged")); }
    Q_INVOKABLE void hide() { record(QStringLiteral("hide")); }

    // The scene controller's side of the main window document.
    Q_INVOKABLE void closeAllPickers() { record(QStringLiteral("closeAllPickers")); }
    Q_INVOKABLE void closingWindow() { record(QStringLiteral("closingWindow")); }
    Q_INVOKABLE void _addAttachmentWithPathToItem(const QString &file, const QString &itemUID)
    {
        record(QStringLiteral("_addAttachmentWithPathToItem"), {file, itemUID});
    }
    Q_INVOKABLE void _saveAttachmentsForSelectionWithPath(const QString &folder)
    {
        record(QStringLiteral("_saveAttachmentsForSelectionWithPath"), {folder});
    }
    Q_INVOKABLE void importProjectFromTemplateFileRequested(const QString &file)
    {
        record(QStringLiteral("importProjectFromTemplateFileRequested"), {file});
    }
    Q_INVOKABLE void importProjectFromIncludedTemplateRequested(const QString &templateName)
    {
        record(QStringLiteral("importProjectFromIncludedTemplateRequested"), {templateName});
    }
};

// QtWindowHandler: the note window, or the main window controller when the
// note editor is shown in place.
class RecordingWindowHandler : public RecordingObject
{
    Q_OBJECT
public:
    using RecordingObject::RecordingObject;

    Q_INVOKABLE void startMoveTrigger(double x, double y) { record(QStringLiteral("startMoveTrigger"), {x, y}); }
    Q_INVOKABLE void moveTrigger(double x, double y) { record(QStringLiteral("moveTrigger"), {x, y}); }
    Q_INVOKABLE void hideCommentInspector() { record(QStringLiteral("hideCommentInspector")); }
};
