#pragma once

#include "data/tasks/actionmodel.h"

#include <QHash>
#include <QPointer>
#include <QQuickView>
#include <QString>

class AICommentInspectorHandler;
class ContextModel;
class QMetaMethod;

// The quick-add window: a task, or a list of tasks, typed with a note,
// dates and contexts and handed to the list controller through quickAddTask
// and quickAddList. Contexts ticked before the task exists are links of the
// placeholder "QUICK ADD TEMP", which the list controller moves to the new
// task and this window clears of leftovers. Two styles: a stand-alone window
// that remembers its place, and a popover pointing at a button that hides
// itself when it loses the activation.
class AIQuickAddInspector : public QQuickView
{
    Q_OBJECT

public:
    enum InspectorStyle { StandAloneStyle = 0, PopoverStyle = 1 };

    AIQuickAddInspector(int inspectorStyle, QWindow *parent = nullptr);
    ~AIQuickAddInspector() override;

    int inspectorStyle() const { return m_inspectorStyle; }
    // False where the screen would show the window's clear pixels black.
    bool isTranslucent() const { return m_translucent; }
    bool isPopover() const { return m_popover; }
    ActionModel *model() const { return m_model; }
    AICommentInspectorHandler *commentHandler() const { return m_handler; }
    QObject *globalsHandler() const { return m_globalsHandler; }
    // The list new tasks go to.
    QString projectUID() const { return m_projectUID; }
    QString pendingReviewDate() const { return m_reviewDate; }
    QString pendingStartDate() const { return m_startDate; }
    QString pendingEndDate() const { return m_endDate; }

    void showForProject(const QString &projectuid, bool show, int pointToX, int y, bool asPopover);
    // Made while the window is hidden, the document makes its note editor
    // and pickers here, or when the window is first shown.
    void makeHeldBackParts();

    // Where the window opens: each saved coordinate, or its default when
    // the window would not lie inside the available area along it.
    static QPoint startPosition(const QPoint &saved, const QSize &size, const QRect &available,
                                const QPoint &defaultPosition);
    // The popover's x pointing at pointToX on a screen, and the handle's
    // offset from the window's left edge; margin keeps it off the edges.
    static QPair<int, int> popoverPlacement(int pointToX, int width, const QRect &screen, int margin);

    Q_INVOKABLE int rootObjectWidth() const;
    Q_INVOKABLE int pickerButtonRadius() const { return 0; }
    Q_INVOKABLE int buttonRadius() const { return 0; }

public slots:
    void quickAddTaskRequested(const QString &title, const QString &comment);
    void quickAddRequested(const QString &text);
    void dateChanged(const QString &field, const QString &sqldts, bool updateProject = false);
    void removeQuickAddTemps(bool reloadContextUI = true);
    void resetContextModelForSelector(const QString &selector, const QString &contextType = QString(),
                                      const QString &filter = QString(), bool displayForTask = true);
    void filterDisplayContentBy(const QString &selector, const QString &contextType, const QString &text,
                                bool displayForTask = true);
    void setContextModelInvalidated();
    void startMoveTrigger(int x, int y);
    void moveTrigger(int x, int y);
    // Shows the window 50 ms later.
    void show();
    // Hides; the stand-alone window remembers where it was.
    void hide();
    // The note ribbon's Close: the window has no note window to close and
    // hides as on Escape.
    void hideCommentInspector();
    void windowActivationChanged();
    void setModel(ActionModel *model);
    void closeAllPicker() {}
    // The context picker ends a pending edit before it switches a context;
    // the window has none.
    void endEdit(bool accepted) { Q_UNUSED(accepted) }
    void contextAssignmentChanged(const QString &uid) { Q_UNUSED(uid) }
    void reviewDataChanged() {}
    void setItemCountForContextUIDChanged(const QString &contextUID) { Q_UNUSED(contextUID) }

signals:
    void quickAddTask(const QString &projectuid, const QString &title, const QString &comment,
                      const QString &review_dts, const QString &start_dts, const QString &end_dts);
    void quickAddList(const QString &projectuid, const QString &text);
    void loadItemStarting();
    void contextModelInvalidated();
    void itemTypeChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void buildView();
    void placeAtStart();
    void setRootProperty(const char *name, const QVariant &value);
    void invokeRoot(const char *function, const QVariantList &arguments = {});
    // The document's clear operation empties its inputs; without a
    // receiver for what was added they keep the user's text.
    void clearInputsIfReceived(const QMetaMethod &signal);
    SyncDispatcher *cloudController() const;
    void _show();

    int m_inspectorStyle = StandAloneStyle;
    bool m_translucent = true;
    AICommentInspectorHandler *m_handler = nullptr;
    QObject *m_globalsHandler = nullptr;
    bool m_popover = false;
    // The list controller replaces its model on every list choice.
    QPointer<ActionModel> m_model;
    QString m_projectUID;
    QPoint m_pressPoint;
    QPoint m_pressPosition;
    bool m_loading = false;
    bool m_activateOnShow = false;
    QString m_reviewDate;
    QString m_startDate;
    QString m_endDate;
    // The picker models by selector; a fresh one replaces the last.
    QHash<QString, QPointer<ContextModel>> m_contextModels;
};
