#pragma once

#include "data/tasks/actionmodel.h"

#include <QPointer>
#include <QQuickView>
#include <QString>

// The note window of one task (item type 0), project (1) or context (2):
// the note document in a window of its own that writes a changed note back
// through the model by the item's uid.
//
// Not built yet: the window's position and size handling and following the
// model's changes while open.
class AICommentInspector : public QQuickView
{
    Q_OBJECT

public:
    explicit AICommentInspector(QWindow *parent = nullptr);

    void setModel(ActionModel *model) { m_model = model; }
    ActionModel *model() const { return m_model; }
    QString targetUID() const { return m_uid; }
    int itemType() const { return m_itemType; }

public slots:
    void showForTask(const QString &uid, bool activateInputFocus);
    void showForProject(const QString &uid, bool activateInputFocus);
    void showForContext(const QString &uid, bool activateInputFocus);
    // 500 x 620 points times the interface scale.
    void show();
    // Saves a pending edit, hides and asks to be closed.
    void hide();
    void saveCachedUpdate();

signals:
    void closeRequested(const QString &uid);
    void taskCommentUpdated(const QString &uid);
    void projectCommentUpdated(const QString &uid);
    void contextCommentUpdated(const QString &uid);

private:
    void load(const QString &uid, int itemType, const QString &comment, bool readOnly, bool activateInputFocus);

    QPointer<ActionModel> m_model;
    QString m_uid;
    int m_itemType = -1;
    QString m_loadedComment;
};
