#include "views/longnoteloader.h"

#include "views/notepieces.h"

#include <QEvent>
#include <QQuickTextDocument>
#include <QQuickWindow>
#include <QTextDocument>

namespace {
// Shorter notes are set as the editor's text at once.
constexpr int kLongNoteHtml = 32 * 1024;
// Characters of a piece: the first fills the panel of a maximised window.
constexpr int kPiece = 12 * 1024;
// A piece goes in after this even when no frame is drawn (a hidden window).
constexpr int kNoFrameMs = 250;

// What may change the text or the selection; the rest of the note is in first.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::TouchBegin:
    case QEvent::DragEnter:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}
}

LongNoteLoader::LongNoteLoader(QObject *parent)
    : QObject(parent)
{
    m_noFrame.setSingleShot(true);
    connect(&m_noFrame, &QTimer::timeout, this, &LongNoteLoader::step);
}

LongNoteLoader::~LongNoteLoader() = default;

void LongNoteLoader::setEditor(QQuickItem *editor)
{
    if (editor == m_editor)
        return;
    stop();
    if (m_editor)
        m_editor->removeEventFilter(this);
    m_editor = editor;
    if (m_editor)
        m_editor->installEventFilter(this);
    emit editorChanged();
}

QTextDocument *LongNoteLoader::document() const
{
    auto *quick = m_editor ? m_editor->property("textDocument").value<QQuickTextDocument *>() : nullptr;
    return quick ? quick->textDocument() : nullptr;
}

// The note is read whole into a document of its own, as the editor would
// read it, and copied over from there piece by piece.
bool LongNoteLoader::show(const QString &html)
{
    stop();
    QTextDocument *target = document();
    if (!target || html.size() < kLongNoteHtml)
        return false;
    m_source = std::make_unique<QTextDocument>();
    emit loadingChanged();
    // The editor's own reset: resources, caret and undo history.
    m_editor->setProperty("text", QString());
    m_source->setDefaultFont(target->defaultFont());
    m_source->setDefaultStyleSheet(target->defaultStyleSheet());
    m_source->setBaseUrl(target->baseUrl());
    m_source->setDocumentMargin(target->documentMargin());
    m_source->setHtml(html);
    m_cuts = NotePieces::cuts(*m_source, kPiece);
    m_next = 0;
    NotePieces::copyFrame(*m_source, target);
    m_watches << connect(target, &QTextDocument::contentsChange, this,
                         [this](int from, int removed, int) { changedElsewhere(from, removed); });
    step();
    return true;
}

// Not again from what a piece going in sets off (the caret's move).
void LongNoteLoader::finish()
{
    while (isLoading() && !m_appending)
        step();
}

void LongNoteLoader::step()
{
    m_noFrame.stop();
    if (!isLoading() || m_appending)
        return;
    if (!document()) {
        stop();
        return;
    }
    appendPiece();
    if (m_next + 1 < m_cuts.size())
        nextPieceAfterFrame();
    else
        settle();
}

// The caret stays where it was: at the start unless the user placed it,
// which puts the rest in first.
void LongNoteLoader::appendPiece()
{
    QTextDocument *target = document();
    const int caret = m_editor->property("cursorPosition").toInt();
    m_appending = true;
    NotePieces::append(*m_source, m_cuts.at(m_next), m_cuts.at(m_next + 1), target);
    ++m_next;
    m_filled = target->characterCount();
    if (m_editor->property("cursorPosition").toInt() != caret)
        m_editor->setProperty("cursorPosition", caret);
    m_appending = false;
}

// After the frame synchronised with the last piece: a frame under way
// when it went in shows it not yet.
void LongNoteLoader::nextPieceAfterFrame()
{
    m_synced = false;
    QQuickWindow *window = m_editor->window();
    if (window && window != m_window) {
        m_window = window;
        m_watches << connect(window, &QQuickWindow::afterSynchronizing, this, &LongNoteLoader::frameSynced,
                             Qt::QueuedConnection)
                  << connect(window, &QQuickWindow::frameSwapped, this, &LongNoteLoader::frameDrawn,
                             Qt::QueuedConnection);
    }
    const bool drawn = window && window->isExposed();
    if (drawn)
        window->update();
    m_noFrame.start(drawn ? kNoFrameMs : 0);
}

void LongNoteLoader::frameSynced()
{
    m_synced = isLoading();
}

void LongNoteLoader::frameDrawn()
{
    if (m_synced)
        step();
}

void LongNoteLoader::settle()
{
    QTextDocument *target = document();
    target->clearUndoRedoStacks();
    target->setModified(false);
    stop();
}

void LongNoteLoader::stop()
{
    m_noFrame.stop();
    for (const QMetaObject::Connection &watch : qAsConst(m_watches))
        disconnect(watch);
    m_watches.clear();
    m_window = nullptr;
    if (!m_source)
        return;
    m_source.reset();
    m_cuts.clear();
    emit loadingChanged();
}

// Input puts the rest in first, so what changes the text meanwhile is its
// being set anew (everything goes), where the rest is dropped; anything
// else gets the rest after it.
void LongNoteLoader::changedElsewhere(int from, int removed)
{
    if (m_appending)
        return;
    if (from == 0 && removed >= m_filled)
        stop();
    else
        QMetaObject::invokeMethod(this, &LongNoteLoader::finish, Qt::QueuedConnection);
}

bool LongNoteLoader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && isLoading() && isInput(event->type()))
        finish();
    return false;
}
