#pragma once

#include "data/tasks/taskfieldwrites.h"

#include <QDateTime>
#include <QHash>
#include <QItemSelectionModel>
#include <QModelIndex>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>

class QAbstractItemModel;
class QAction;
class QMenu;

// The context menu of task items (or of empty space) in the task area. Each
// request builds a new parentless menu for the target and the selection the
// scene controller gives; the entries the user picks write the selected
// tasks through the model or ask other controllers.
//
// The menu runs modally, so its slots run inside the menu's own event loop,
// where a sync or a reload may replace and release the model: the model and
// the selection are held weakly and the target as a persistent index, and a
// slot whose model is gone (or that runs before any menu) does nothing.
//
// Building in aiactiondockcontextmenuproxy.cpp, the slots and the writes in
// aiactiondockcontextmenuproxy_slots.cpp.
class AIActionDockContextMenuProxy : public QObject
{
    Q_OBJECT

public:
    explicit AIActionDockContextMenuProxy(QObject *parent = nullptr);
    ~AIActionDockContextMenuProxy() override;

    // The caller owns the menu; every submenu and entry is its child.
    QMenu *createContextMenuForIndex(const QModelIndex &contextMenuTarget, QItemSelectionModel *selectionModel);

    // The local date-time of a review segment: 0 now, 1, 2, 3 days, 4 one
    // week, 5 two weeks, 6 one month on; any other a null date-time.
    static QDateTime reviewDTSForSegment(int segment);

    // What the menu was built for.
    QModelIndex target() const { return m_target; }
    QAbstractItemModel *model() const { return m_model; }
    QItemSelectionModel *selectionModel() const { return m_selectionModel; }

signals:
    void setReviewDateForSelectionRequested(const QDateTime &nextReviewDate);
    void setDurationForSelectionRequested(const QString &durationString);
    void setProgressForSelectionRequested(int progresspercent);
    void updateItemDisplay(const QModelIndex &index);
    void goToProjectRequested(const QString &uid);
    void convertItemToProjectRequested(const QString &uid);
    void goToAttachmentForItemRequested(const QString &uid);
    void showTaskInspectorRequested();
    void showCommentInspectorRequested(const QString &uid);
    void delSelectedItemRequested();
    void editSelectedItemRequested();
    void addAttachmentToSelection();
    void saveAttachmentsForSelectionRequested();
    void newItemAsAction();
    void newItemAsInformation();
    void newItemAsDecision();

public slots:
    void clickedReviewSegmentRescheduleToHourMenu(QAction *tAction);
    void clickedReviewSegmentRescheduleToDateMenu(QAction *tAction);
    void clickedReviewSegmentRescheduleToSomeday();
    void selectionSetFieldToValue(const QString &field, const QVariant &value, bool emitUpdateSignal = true);
    void selectedItemMakeAction();
    void selectedItemMakeInformation();
    void selectedItemMakeDecision();
    void selectedItemAIDChanged(int aid);
    void selectedItemMakePriorityLow();
    void selectedItemMakePriorityNormal();
    void selectedItemMakePriorityMedium();
    void selectedItemMakePriorityHigh();
    void colorMarkerSelected(QAction *markerAction);
    void edit();
    void showTaskInspector();
    void showCommentInspector();
    void selectedItemToggleFlagging();
    void gotoSelectedItemsProject();
    void convertSelectedItemToProject();
    void durationSelected(QAction *action);
    void progressSelected(QAction *action);
    void contextMenuAddAttachment();
    void contextMenuSaveAttachments();
    void contextMenuAddAction();
    void contextMenuAddInformation();
    void contextMenuAddDecision();
    void contextMenuDeleteSelectedItem();
    void _contextMenuAddAction();
    void _contextMenuAddInformation();
    void _contextMenuAddDecision();

private:
    // State of the menu being built (aiactiondockcontextmenuproxy.cpp).
    struct MenuState
    {
        bool readOnly = false;
        bool singleSelection = false;
        bool targetValid = false;
        int selectedCount = 0;
    };
    MenuState storeState(const QModelIndex &contextMenuTarget, QItemSelectionModel *selectionModel);
    bool isReadOnlyTarget(const QModelIndex &contextMenuTarget) const;
    void addWritableEntries(QMenu *menu, const MenuState &state);
    void addReviewMenu(QMenu *menu);
    void addPriorityMenu(QMenu *menu, const MenuState &state);
    void addFlagMenu(QMenu *menu, const MenuState &state);
    void addColorMenu(QMenu *menu, const MenuState &state);
    void addValueMenu(QMenu *menu, const QString &title, const char *objectName, const QStringList &texts,
                      void (AIActionDockContextMenuProxy::*slot)(QAction *));
    bool selectionHasAttachments() const;
    int targetField(const QString &field) const;

    // The slots' guards and writes (aiactiondockcontextmenuproxy_slots.cpp).
    QModelIndexList selectedRows() const;
    void writeField(const QString &field, const QVariant &value, bool emitUpdateSignal);
    void writeRows(const QString &field, const std::function<QVariant(const QModelIndex &)> &valueFor,
                   bool emitUpdateSignal);
    void announce(const TaskFieldWrites::Outcome &outcome, bool emitUpdateSignal);

    QPersistentModelIndex m_target;
    QPointer<QAbstractItemModel> m_model;
    QPointer<QItemSelectionModel> m_selectionModel;
    // The empty selection made when the caller gave none.
    QPointer<QItemSelectionModel> m_ownSelectionModel;
};
