/*
 * Builds the context menu for a task row or for the space beside the rows. storeState() comes
 * first: it keeps the target, model and selection in members, which the submenu builders read, and
 * sums up in a MenuState what decides which entries appear. A read-only target gets just the
 * opening entries; otherwise addWritableEntries() adds the rest. Hour, date, colour and value
 * entries report through the triggered signal of their submenu, which hands the slot the clicked
 * action.
 */
#include "views/dock/aiactiondockcontextmenuproxy.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "views/dock/contextmenuvalues.h"
#include "views/map/rowselection.h"
#include "platform/viewclock.h"

#include <QItemSelectionModel>
#include <QLocale>
#include <QMenu>

// Building the menu: the state it stores, the entries under their
// conditions and the review, priority, flag, colour and value submenus.

AIActionDockContextMenuProxy::AIActionDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

AIActionDockContextMenuProxy::~AIActionDockContextMenuProxy() = default;

// Segments 0 to 3 count days from now, 4 and 5 are one and two weeks, 6 is one month; the time of
// day stays. Any other number gives an invalid QDateTime, which a caller can tell by isValid().
QDateTime AIActionDockContextMenuProxy::reviewDTSForSegment(int segment)
{
    const QDateTime now = ViewClock::currentDateTime();
    switch (segment) {
    case 0:
        return now;
    case 1:
    case 2:
    case 3:
        return now.addDays(segment);
    case 4:
        return now.addDays(7);
    case 5:
        return now.addDays(14);
    case 6:
        // addMonths() stops at the month's last day: 31 January gives 28 or 29 February.
        return now.addMonths(1);
    default:
        return QDateTime();
    }
}

QMenu *AIActionDockContextMenuProxy::createContextMenuForIndex(const QModelIndex &contextMenuTarget,
                                                               QItemSelectionModel *selectionModel)
{
    // The menu has no parent, so the caller has to delete it.
    auto *menu = new QMenu();
    const MenuState state = storeState(contextMenuTarget, selectionModel);
    if (!state.readOnly && state.singleSelection)
        connect(menu->addAction(tr("Edit")), &QAction::triggered, this, &AIActionDockContextMenuProxy::edit);
    connect(menu->addAction(tr("Task Inspector")), &QAction::triggered, this,
            &AIActionDockContextMenuProxy::showTaskInspector);
    if (state.singleSelection)
        connect(menu->addAction(tr("Note Editor")), &QAction::triggered, this,
                &AIActionDockContextMenuProxy::showCommentInspector);
    if (state.readOnly)
        return menu;
    menu->addSeparator();
    addWritableEntries(menu, state);
    return menu;
}

AIActionDockContextMenuProxy::MenuState
AIActionDockContextMenuProxy::storeState(const QModelIndex &contextMenuTarget, QItemSelectionModel *selectionModel)
{
    MenuState state;
    state.readOnly = isReadOnlyTarget(contextMenuTarget);
    state.singleSelection = RowSelection::count(selectionModel) == 1;
    state.targetValid = contextMenuTarget.isValid();

    m_target = contextMenuTarget;
    m_model = const_cast<QAbstractItemModel *>(contextMenuTarget.model());
    delete m_ownSelectionModel;
    if (!selectionModel)
        m_ownSelectionModel = selectionModel = new QItemSelectionModel(m_model, this);
    m_selectionModel = selectionModel;
    state.selectedCount = selectedRows().size();
    return state;
}

// A joined read-only project's own list, or a target task whose own
// project is one, whatever list shows it.
bool AIActionDockContextMenuProxy::isReadOnlyTarget(const QModelIndex &contextMenuTarget) const
{
    // With no model, or one of another class, the cast gives null and the target counts as
    // writable.
    auto *tasks = qobject_cast<ActionModel *>(const_cast<QAbstractItemModel *>(contextMenuTarget.model()));
    if (!tasks)
        return false;
    if (tasks->currentLoadflag() == ListKind::SharedProject
        && KDHelper::isProjectReadOnly(tasks, false, tasks->currentProjectUID()))
        return true;
    // Any column of the row will do as target, as the project is read from its own column. A task
    // with an empty project uid is not looked up.
    const QString project =
        contextMenuTarget.sibling(contextMenuTarget.row(), ActionModel::ProjectUIDColumn).data().toString();
    return !project.isEmpty() && KDHelper::isProjectReadOnly(tasks, false, project);
}

void AIActionDockContextMenuProxy::addWritableEntries(QMenu *menu, const MenuState &state)
{
    using P = AIActionDockContextMenuProxy;
    // Without a valid target, Add Action is the only entry made here, as the others act on a row.
    if (state.targetValid) {
        addReviewMenu(menu);
        addPriorityMenu(menu, state);
        addFlagMenu(menu, state);
        addColorMenu(menu, state);
        addValueMenu(menu, tr("Set Duration"), "itemDurationMenu", ContextMenuValues::durationTexts(),
                     &P::durationSelected);
        addValueMenu(menu, tr("Set Progress"), "itemProgressMenu", ContextMenuValues::progressTexts(),
                     &P::progressSelected);
        if (state.singleSelection)
            connect(menu->addAction(tr("Add Attachment...")), &QAction::triggered, this,
                    &P::contextMenuAddAttachment);
        // The count is tested first, so an empty selection costs no attachment look-up.
        if (state.selectedCount > 0 && selectionHasAttachments()) {
            menu->addSeparator();
            connect(menu->addAction(tr("Save Attachments...")), &QAction::triggered, this,
                    &P::contextMenuSaveAttachments);
        }
        if (state.singleSelection) {
            menu->addSeparator();
            connect(menu->addAction(tr("Go to Project")), &QAction::triggered, this, &P::gotoSelectedItemsProject);
            menu->addSeparator();
            connect(menu->addAction(tr("Convert to Project...")), &QAction::triggered, this,
                    &P::convertSelectedItemToProject);
            menu->addSeparator();
        } else {
            menu->addSeparator();
        }
    }
    QAction *add = menu->addAction(tr("Add Action"));
    add->setEnabled(true);
    connect(add, &QAction::triggered, this, &P::contextMenuAddAction);
    if (state.targetValid) {
        menu->addSeparator();
        connect(menu->addAction(tr("Delete")), &QAction::triggered, this, &P::contextMenuDeleteSelectedItem);
    }
}

void AIActionDockContextMenuProxy::addReviewMenu(QMenu *menu)
{
    using P = AIActionDockContextMenuProxy;
    // Three kinds of entry come together here: an hour entry carries the text "segment:hour", a
    // date entry a whole QDateTime, and Someday nothing, so each kind has its own slot.
    QMenu *review = menu->addMenu(tr("Set Next Review"));
    review->setObjectName(QStringLiteral("nextReviewMenu"));
    // The dates are fixed now; the hour is taken when an entry is clicked.
    const QDateTime now = ViewClock::currentDateTime();
    // The array index is the segment, 0 to 3 days ahead. On a Monday the last two are named
    // Wednesday and Thursday.
    const QString hourMenus[] = {tr("Today"), tr("Tomorrow"), KDHelper::getWeekdayName(now.date().addDays(2)),
                                 KDHelper::getWeekdayName(now.date().addDays(3))};
    const char *const hourMenuNames[] = {"nextReviewTodayMenu", "nextReviewTomorrowMenu", "nextReviewPlus2DaysMenu",
                                         "nextReviewPlus3DaysMenu"};
    const QStringList hours = ContextMenuValues::hourTexts();
    for (int segment = 0; segment < 4; ++segment) {
        QMenu *sub = review->addMenu(hourMenus[segment]);
        sub->setObjectName(QLatin1String(hourMenuNames[segment]));
        // The number stored is the place in hourTexts(), not the text shown: the tenth entry under
        // Tomorrow carries "1:9".
        for (int hour = 0; hour < hours.size(); ++hour)
            sub->addAction(hours.at(hour))->setData(QStringLiteral("%1:%2").arg(segment).arg(hour));
        // QMenu passes a triggered action on to the menus above it. Connected to review instead,
        // this slot would also receive the date entries and Someday.
        connect(sub, &QMenu::triggered, this, &P::clickedReviewSegmentRescheduleToHourMenu);
    }

    const QLocale locale;
    auto number = [](int i) { return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')); };
    // entryFor(i) gives text and date for steps 1 to count; there is no step 0. The lambdas
    // capture now, locale and number by reference, which holds because they run only within this
    // function.
    auto dateMenu = [&](const QString &title, const char *name, int count, auto entryFor) {
        QMenu *sub = review->addMenu(title);
        sub->setObjectName(QLatin1String(name));
        for (int i = 1; i <= count; ++i) {
            const QPair<QString, QDateTime> entry = entryFor(i);
            sub->addAction(entry.first)->setData(entry.second);
        }
        connect(sub, &QMenu::triggered, this, &P::clickedReviewSegmentRescheduleToDateMenu);
    };
    dateMenu(tr("By Days"), "nextReviewByDaysMenu", 14, [&](int i) {
        const QDateTime d = now.addDays(i);
        // The singular is a text of its own for the translators. On a Tuesday, i = 3 gives "+03
        // Days - Fri" and the short date.
        const QString text = i == 1 ? tr("+%1 Day - %2") : tr("+%1 Days - %2");
        return qMakePair(text.arg(number(i), locale.toString(d.date(), QStringLiteral("ddd")) + QLatin1Char(' ')
                                                 + locale.toString(d.date(), QLocale::ShortFormat)),
                         d);
    });
    dateMenu(tr("By Weeks"), "nextReviewByWeeksMenu", 14, [&](int i) {
        const QDateTime d = now.addDays(7 * i);
        const QString text = i == 1 ? tr("+%1 Week - %2") : tr("+%1 Weeks - %2");
        return qMakePair(text.arg(number(i), locale.toString(d.date(), QLocale::ShortFormat)), d);
    });
    dateMenu(tr("By Months"), "nextReviewByMonthsMenu", 12, [&](int i) {
        // Each step counts from now, not from the step before: from 31 January, one month gives
        // the end of February but two give 31 March.
        const QDateTime d = now.addMonths(i);
        const QString text = i == 1 ? tr("+%1 Month - %2") : tr("+%1 Months - %2");
        return qMakePair(text.arg(number(i), locale.toString(d.date(), QLocale::ShortFormat)), d);
    });
    connect(review->addAction(tr("Someday")), &QAction::triggered, this,
            &P::clickedReviewSegmentRescheduleToSomeday);
}

void AIActionDockContextMenuProxy::addPriorityMenu(QMenu *menu, const MenuState &state)
{
    using P = AIActionDockContextMenuProxy;
    QMenu *priority = menu->addMenu(tr("Item Priority"));
    priority->setObjectName(QStringLiteral("itemPriorityMenu"));
    // The -1 matches no value, so with several rows, or none, nothing is checked. A field that
    // does not read as a number counts as 0 and checks Low.
    const int current = state.singleSelection ? m_target.sibling(m_target.row(), targetField(QStringLiteral("priority")))
                                                    .data(Qt::DisplayRole)
                                                    .toInt()
                                              : -1;
    // The place in this array is the stored priority, 0 to 3, compared with current below; a new
    // order would check the wrong entry.
    const QPair<QString, void (P::*)()> entries[] = {{tr("Low"), &P::selectedItemMakePriorityLow},
                                                     {tr("Normal"), &P::selectedItemMakePriorityNormal},
                                                     {tr("Medium"), &P::selectedItemMakePriorityMedium},
                                                     {tr("High"), &P::selectedItemMakePriorityHigh}};
    for (int value = 0; value < 4; ++value) {
        QAction *entry = priority->addAction(entries[value].first);
        entry->setCheckable(true);
        entry->setChecked(value == current);
        connect(entry, &QAction::triggered, this, entries[value].second);
    }
}

void AIActionDockContextMenuProxy::addFlagMenu(QMenu *menu, const MenuState &state)
{
    QMenu *type = menu->addMenu(tr("Item Type"));
    type->setObjectName(QStringLiteral("itemTypeMenu"));
    QAction *flagged = type->addAction(tr("Flagged"));
    flagged->setCheckable(true);
    // The lowest bit is the flag: 1 and 3 show a check, 0 and 2 do not.
    flagged->setChecked(state.singleSelection
                        && (m_target.sibling(m_target.row(), targetField(QStringLiteral("flagged"))).data().toInt() & 1));
    connect(flagged, &QAction::triggered, this, &AIActionDockContextMenuProxy::selectedItemToggleFlagging);
}

void AIActionDockContextMenuProxy::addColorMenu(QMenu *menu, const MenuState &state)
{
    QMenu *colors = menu->addMenu(tr("Color Marker"));
    colors->setObjectName(QStringLiteral("colormenu"));
    // With several rows no marker is current, so none is framed.
    const int current = state.selectedCount <= 1
        ? m_target.sibling(m_target.row(), targetField(QStringLiteral("consulted"))).data().toInt()
        : -1;
    // The place in colorTexts() is the marker number, kept in the task field "consulted"; it also
    // picks the icon's colour.
    const QStringList texts = ContextMenuValues::colorTexts();
    for (int marker = 0; marker < texts.size(); ++marker) {
        QAction *entry = colors->addAction(texts.at(marker));
        entry->setIcon(KDHelper::createColorMarkerIcon(KDHelper::hexColorForColorMarker(marker), marker == current));
        entry->setIconVisibleInMenu(true);
    }
    connect(colors, &QMenu::triggered, this, &AIActionDockContextMenuProxy::colorMarkerSelected);
}

void AIActionDockContextMenuProxy::addValueMenu(QMenu *menu, const QString &title, const char *objectName,
                                                const QStringList &texts,
                                                void (AIActionDockContextMenuProxy::*slot)(QAction *))
{
    // The entries carry no data, so the slot has to work from the clicked action itself, such as
    // its text.
    QMenu *values = menu->addMenu(title);
    values->setObjectName(QLatin1String(objectName));
    for (const QString &text : texts)
        values->addAction(text);
    connect(values, &QMenu::triggered, this, slot);
}

// One bound look-up over the selected uids, however many rows are selected.
bool AIActionDockContextMenuProxy::selectionHasAttachments() const
{
    auto *tasks = qobject_cast<ActionModel *>(m_model.data());
    if (!tasks)
        return false;
    QStringList uids;
    for (const QModelIndex &row : selectedRows())
        uids << row.sibling(row.row(), ActionModel::UIDColumn).data().toString();
    // An empty result means no attachments, which relies on tasks without any being left out of it
    // and not listed with 0.
    return !tasks->getAttachmentCountsForUIDs(uids).isEmpty();
}

int AIActionDockContextMenuProxy::targetField(const QString &field) const
{
    return ActionModel::getColumnIndexForField(field);
}
