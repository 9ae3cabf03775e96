#pragma once

#include "data/tasks/actionmodel.h"

#include <QPointer>
#include <QQuickView>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AICommentInspectorHandler;
class QModelIndex;
class SyncDispatcher;

// The note window of one task (item type 0), project (1) or context (2):
// the note document in a frameless window of its own. Edits the document
// reports are kept in a cache by uid and written at fixed moments (losing
// focus, hiding, closing); the note is reloaded when the model changes the
// task's row and no edit is pending. The window moves, resizes and pins
// itself when its document asks.
class AICommentInspector : public QQuickView
{
    Q_OBJECT

public:
    enum ItemType { TaskItem = 0, ProjectItem = 1, ContextItem = 2 };

    explicit AICommentInspector(QWindow *parent = nullptr);
    ~AICommentInspector() override;

    ActionModel *model() const { return m_model; }
    AICommentInspectorHandler *commentHandler() const { return m_handler; }
    QObject *globalsHandler() const { return m_globalsHandler; }
    QString targetUID() const { return m_uid; }
    int itemType() const { return m_itemType; }
    QStringList fontFamilyList() const { return m_fontFamilies; }
    QStringList fontSizeList() const { return m_fontSizes; }

    void showForTask(const QString &taskuid, bool showWindow);
    void showForProject(const QString &uid, bool showWindow);
    void showForContext(const QString &uid, bool showWindow);
    // Writes every pending note: task, then project, then context.
    void saveCachedUpdate();

    Q_INVOKABLE void pinWindow();
    Q_INVOKABLE void unpinWindow();
    Q_INVOKABLE bool isWindowPinned() const { return m_pinned; }
    Q_INVOKABLE int globalX() const { return x(); }
    Q_INVOKABLE int globalY() const { return y(); }
    Q_INVOKABLE int rootObjectWidth() const;

public slots:
    // Follows only this model from now on.
    void setModel(ActionModel *model);
    void modelDataChanged(const QModelIndex &from, const QModelIndex &to);
    void Resize(const QSize &newSize) { Q_UNUSED(newSize) }
    void dataChanged(const QString &uid, const QString &field, const QString &newValue);
    void cachedCommentChanged(const QString &uid, const QString &newValue);
    void cachedProjectCommentChanged(const QString &uid, const QString &newValue);
    void cachedContextCommentChanged(const QString &uid, const QString &newValue);
    void reviewDataChanged() {}
    void CloseButtonClicked();
    void startResizeTrigger(int x, int y);
    void startMoveTrigger(int x, int y);
    void resizeTrigger(int x, int y);
    void moveTrigger(int x, int y);
    // 500 x 620 times the interface scale, every time.
    void show();
    // Shown, raised and given the keyboard: a window manager hands a tool
    // window no focus by itself, and without one nothing does.
    void showActivated();
    // Saves what is pending, hides and asks to be closed.
    void hide();
    void hideCommentInspector();
    void windowActivationChanged();
    void closeAllPickers(void *except) { Q_UNUSED(except) }
    void closeAllPickers() {}
    void loadFontList();

signals:
    void loadItemStarting();
    void closeRequested(const QString &uid);
    void taskCommentUpdated(const QString &projectuid);
    void projectCommentUpdated(const QString &projectuid);
    void contextCommentUpdated(const QString &contextuid);
    void itemTypeChanged();
    void formatChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Escape no part of the document takes closes the window as its Close
    // button does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Cache
    {
        bool pending = false;
        QString uid;
        QString text;
    };

    void buildView();
    void setRootProperty(const char *name, const QVariant &value);
    void invokeRoot(const char *function);
    ActionModel *beginLoad();
    void showItem(const QString &uid, int itemType, const QString &note, const QString &title, bool readOnly,
                  bool showWindow);
    // The list's model while it lives, else an empty model of the window's
    // own, so that a pending note always has a writer.
    ActionModel *liveModel();
    // The stored note of the task; null when no task has the uid.
    QString storedTaskComment(const QString &uid, bool *found);
    bool taskIsReadOnly(const QString &uid, bool warn);
    void cacheEdit(Cache &cache, const QString &uid, const QString &text, const QString &stored);
    void writeTaskCache();
    void writeProjectCache();
    void writeContextCache();
    void writeCache(Cache &cache, const std::function<bool(const QString &, const QString &)> &write,
                    void (AICommentInspector::*updated)(const QString &));
    bool rowBelongsToTask(const QModelIndex &from, const QModelIndex &to) const;

    AICommentInspectorHandler *m_handler = nullptr;
    QObject *m_globalsHandler = nullptr;
    QPointer<ActionModel> m_model;
    std::unique_ptr<ActionModel> m_ownModel;
    // Kept for the own model once the list's model is gone.
    SyncDispatcher *m_cloudController = nullptr;
    bool m_pinned = false;
    QPoint m_pressPoint;
    bool m_loading = false;
    QString m_uid;
    int m_itemType = -1;
    Cache m_taskCache;
    Cache m_projectCache;
    Cache m_contextCache;
    QStringList m_fontFamilies;
    QStringList m_fontSizes;
};
