/*
 * Declares the object that a QML note editor calls to format its text and to ask which format
 * holds at a selection. The host sets the root object first and then loads a note; the editor
 * passes its QQuickTextDocument and the selection bounds with each formatting call. Changes emit
 * formatChanged, which leads back to the root so that its ribbon can query the new state. The root
 * and the model are weak references, so either may be destroyed before the handler.
 */
#pragma once

#include "data/tasks/actionmodel.h"
#include "views/caretformat.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

// Forward declarations are enough here, even for the QTextCharFormat that formatAt returns by
// value, since a mere declaration needs no complete type.
class QQuickTextDocument;
class QTextCharFormat;
class QTextCursor;

// The formatting helper of the rich-text note editors (QtCommentHandler):
// the ribbon's changes on the editor's text document at the selection it
// passes, the format queries the ribbon shows, and loading a note into the
// hosting document. Each call builds its cursor afresh; only a character
// format chosen at a bare caret is kept, for the text typed there next.
class AICommentInspectorHandler : public QObject
{
    Q_OBJECT

public:
    // Fills the font lists and connects formatChanged to the ribbon's refresh.
    explicit AICommentInspectorHandler(QObject *parent = nullptr);
    ~AICommentInspectorHandler() override;

    // The hosting document's root item; not owned.
    QObject *rootObject() const { return m_rootObject; }
    // Only stores the pointer. A note loaded before this call is not replayed, so set the root
    // before loadComment.
    void setRootObject(QObject *root) { m_rootObject = root; }
    ActionModel *model() const { return m_model; }
    // Calls the root's setComment with the note, then sets itemUID and
    // itemType (0 task, 1 project, 2 context). Nothing without a root.
    void loadComment(const QString &comment, const QString &itemUID, int itemType);

    Q_INVOKABLE QStringList getFontFamilyList() const { return m_fontFamilies; }
    // The first entry is the translated "Default", the others are numbers as text;
    // formatSetFontSize expects 0 for that first entry.
    Q_INVOKABLE QStringList getFontSizeList() const { return m_fontSizes; }

    Q_INVOKABLE void formatSetDefaultFont(QQuickTextDocument *qqtext, const QString &family, int size, bool bold);
    // autoExpandSelection matters only when both bounds are equal: it then applies the change to
    // the caret's whole paragraph.
    Q_INVOKABLE void formatClearFormat(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                       bool autoExpandSelection = false);
    Q_INVOKABLE void formatSetFontFamily(QQuickTextDocument *qqtext, const QString &family, int selectionStart,
                                         int selectionEnd, bool autoExpandSelection = false);
    // Answers the translated "Default" when there is no document.
    Q_INVOKABLE QString formatFontFamily(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetFontSize(QQuickTextDocument *qqtext, int pointSize, int selectionStart,
                                       int selectionEnd, bool autoExpandSelection = false);
    // Answers 12 when there is no document.
    Q_INVOKABLE int formatFontSize(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable,
                                   bool autoExpandSelection = false);
    Q_INVOKABLE bool formatIsBold(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    // Takes no autoExpandSelection, so with equal bounds the choice is kept for the text typed
    // next.
    Q_INVOKABLE void formatSetItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool enable);
    Q_INVOKABLE bool formatIsItalic(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetUnderlined(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                         bool enable);
    Q_INVOKABLE bool formatIsUnderlined(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetBulletList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                         bool enable);
    Q_INVOKABLE bool formatIsBulletList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatSetNumberedList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                           bool enable);
    Q_INVOKABLE bool formatIsNumberedList(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    // Replaces the selected text, if there is a selection.
    Q_INVOKABLE void formatInsertDate(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    // An empty link changes nothing.
    Q_INVOKABLE void formatInsertLink(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                      const QString &link);
    Q_INVOKABLE void linkClicked(const QUrl &url);
    // Stops at an indent of 0.
    Q_INVOKABLE void formatOutdent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    Q_INVOKABLE void formatIndent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);
    // alignment holds Qt::Alignment flags.
    Q_INVOKABLE void formatSetAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                                        int alignment);
    // Returns the flags as an int, left when the paragraph has no alignment of its own or there is
    // no document.
    Q_INVOKABLE int formatAlignment(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd);

public slots:
    // Stores the model without reloading the note on display. Null is accepted and clears it.
    void setModel(ActionModel *model) { m_model = model; }
    void reviewDataChanged() {}
    void closeAllPickers(void *except = nullptr) { Q_UNUSED(except) }
    // Rebuilds both lists, which also discards families set through setFontFamilyList.
    void loadFontList();
    // Another family list than the font database's, for measurements.
    void setFontFamilyList(const QStringList &families) { m_fontFamilies = families; }
    void updateRibbonUIOnFormatChange();

signals:
    // Emitted after an edit and also when a format is merely stored for a bare caret, so the
    // ribbon shows the choice before a character is typed.
    void formatChanged();
    void itemTypeChanged();
    void loadItemStarting();
    void closeRequested(const QString &uid);
    void fontPickerRequestedAt(int mx, int my);
    void fontSizePickerRequestedAt(int mx, int my);

private:
    // Defined in the .cpp file, so it can be instantiated only there; a caller elsewhere would
    // fail to link.
    template <typename Change>
    void changeAt(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, bool autoExpandSelection,
                  Change change);
    void mergeCharacterFormat(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd,
                              bool autoExpandSelection, const QTextCharFormat &format);
    // step is added to the current indent: 1 to indent, -1 to outdent.
    void changeIndent(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd, int step);
    QTextCharFormat formatAt(QQuickTextDocument *qqtext, int selectionStart, int selectionEnd) const;

    // Becomes null by itself when the root is destroyed, which the null checks before each use
    // rely on.
    QPointer<QObject> m_rootObject;
    QPointer<ActionModel> m_model;
    QStringList m_fontFamilies;
    QStringList m_fontSizes;
    // The one piece of formatting state that outlives a call; mergeCharacterFormat writes it and
    // formatAt reads it.
    CaretFormat m_caretFormat;
};
