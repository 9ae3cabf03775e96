#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QVector>

#include <memory>

class QQuickWindow;
class QTextDocument;

// Puts a long note into a rich-text editor (a TextEdit) a screen at a time:
// the first screen at once, each further piece once the frame with the
// previous one is drawn, so the note shows without its whole layout first.
// Until the whole note is in, the editor holds its beginning: any input to
// the editor and finish() put the rest in first, so no edit and no save
// sees a part. Once it is in, the document is unmodified with an empty
// undo history, as after setting its text.
class LongNoteLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *editor READ editor WRITE setEditor NOTIFY editorChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)

public:
    explicit LongNoteLoader(QObject *parent = nullptr);
    ~LongNoteLoader() override;

    QQuickItem *editor() const { return m_editor; }
    void setEditor(QQuickItem *editor);
    bool isLoading() const { return m_source != nullptr; }

    // Starts putting html in; false for a short note, which the caller sets
    // as the editor's text itself.
    Q_INVOKABLE bool show(const QString &html);
    // The rest of the note in at once.
    Q_INVOKABLE void finish();

signals:
    void editorChanged();
    void loadingChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTextDocument *document() const;
    void appendPiece();
    void nextPieceAfterFrame();
    void frameSynced();
    void frameDrawn();
    void settle();
    void stop();
    void step();
    void changedElsewhere(int from, int removed);

    QPointer<QQuickItem> m_editor;
    std::unique_ptr<QTextDocument> m_source;
    QVector<int> m_cuts;
    int m_next = 0;
    // The editor's characters once the last piece went in.
    int m_filled = 0;
    bool m_appending = false;
    bool m_synced = false;
    QTimer m_noFrame;
    QPointer<QQuickWindow> m_window;
    QVector<QMetaObject::Connection> m_watches;
};
