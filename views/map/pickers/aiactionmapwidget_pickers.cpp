/*
 * Builds the rows of the pop-up pickers and carries out the choice. Two kinds of answer run side
 * by side. Lists of PickerActionObject report an action code, so their order and separators can
 * change without touching the slot. Lists of strings report a row index, so such a list and the
 * slot that reads it must change together. The tables of column styles, sort orders and scales
 * serve both the list and its slot. No request is remembered: a slot works from the code or index
 * it is given and the widget's present state.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/pickers/pickeractionobject.h"
#include "data/tasks/speciallists.h"
#include "views/kdqmlhelper.h"
#include "views/map/documentnames.h"

#include <QQuickItem>
#include <QTimer>

using namespace MapDocuments;

// The picker protocol: the pop-up pickers ask for their rows here when
// they open and report the choice back to a companion slot. Entries are
// made anew for each request without a parent; the document that asked
// takes them over.

namespace {
// One row of an action picker. The label is marked with QT_TRANSLATE_NOOP so that the translation
// tools find it; the context named there has to be AIActionMapWidget, because entries() and
// tableEntries() look it up with that class's tr().
struct Entry
{
    const char *label;
    const char *action;
};

// The labels are the scene controller's texts; an empty one is a
// separator line.
QList<QObject *> entries(std::initializer_list<Entry> list)
{
    QList<QObject *> made;
    for (const Entry &entry : list) {
        // The action "-" makes the separator, not the empty label. The entry keeps "-" as its
        // action, which the slots below match nowhere.
        const bool separator = qstrcmp(entry.action, "-") == 0;
        // The label is translated at each request, so a list made after a change of language has
        // the new texts.
        made << new PickerActionObject(separator ? QString() : AIActionMapWidget::tr(entry.label),
                                       QLatin1String(entry.action), QString());
    }
    return made;
}
}

// --- closing ---

void AIActionMapWidget::closeAllPickers(QObject *except, bool includeContextMenu)
{
    // The argument is used as a flag here: any object ends a running edit with success, null
    // leaves the edit open. The edit is ended before the cached update is saved, so that its
    // result can be part of what is saved.
    if (except)
        endEdit(true);
    saveCachedUpdate();
    KDQMLHelper::hideAllPicker();
    // The context menu stays open for both shorter overloads, which pass false.
    if (includeContextMenu)
        hideContextMenu();
}

void AIActionMapWidget::closeAllPickers(QObject *except)
{
    closeAllPickers(except, false);
}

void AIActionMapWidget::closeAllPickers()
{
    closeAllPickers(nullptr, false);
}

bool AIActionMapWidget::isAnyPickerVisible(QObject *except) const
{
    Q_UNUSED(except)
    return false;
}

bool AIActionMapWidget::isAnyPickerVisible() const
{
    return false;
}

// --- the action bar ---

QList<QObject *> AIActionMapWidget::actionBarShowOptionsForSelection(const QString &type, const QString &uid)
{
    // The inbox is also of type P, so it must be tested before the general project case, or it
    // would be offered editing and deletion.
    if (type == QLatin1String("P") && uid == QLatin1String("GLOBAL INBOX"))
        return entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "Share Inbox"), "SHARE_INBOX"}});
    if (type == QLatin1String("P"))
        return entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "Edit"), "EDIT_PROJECT"},
                        {"", "-"},
                        {QT_TRANSLATE_NOOP("AIActionMapWidget", "Share Project"), "SHARE_PROJECT"},
                        {"", "-"},
                        {QT_TRANSLATE_NOOP("AIActionMapWidget", "Delete Project"), "REMOVE_PROJECT"}});
    if (type == QLatin1String("C"))
        return entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "Edit"), "EDIT_CONTEXT"}, {"", "-"}, {QT_TRANSLATE_NOOP("AIActionMapWidget", "Delete Context"), "REMOVE_CONTEXT"}});
    if (type == QLatin1String("D"))
        return entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "Edit"), "EDIT_DASHBOARD"}});
    // Any other type gets an empty list rather than null entries.
    return {};
}

void AIActionMapWidget::actionBarShowOptionsForSelectionChanged(const QString &action, const QString &uid)
{
    // The three edit actions open the same inspector without using uid; uid matters only for the
    // two removals below.
    if (action == QLatin1String("EDIT_PROJECT") || action == QLatin1String("EDIT_CONTEXT")
        || action == QLatin1String("EDIT_DASHBOARD"))
        showLibraryInspector();
    else if (action == QLatin1String("SHARE_INBOX") || action == QLatin1String("SHARE_PROJECT"))
        cloudShareOrLogin();
    else if (action == QLatin1String("REMOVE_PROJECT"))
        deleteProjectFromLibrary(uid);
    else if (action == QLatin1String("REMOVE_CONTEXT"))
        deleteContextFromLibrary(uid);
}

QList<QObject *> AIActionMapWidget::actionBarViewStylesForSelection()
{
    // The slot for these entries also understands VIEW_EISENHOWER and VIEW_GANTT, which this list
    // does not offer.
    return entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "List"), "VIEW_LIST"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Diagram"), "VIEW_DIAGRAM"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "WBS"), "VIEW_WBS"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Kanban"), "VIEW_KANBAN"}});
}

// The task commands of the side bar's automate button. A list that mixes
// projects (a context, or a built-in list) offers a way to the task's own
// project.
QList<QObject *> AIActionMapWidget::taskAutomateActionList()
{
    QList<QObject *> list = entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "Add Subtask"), "ADD_SUBTASK"},
                                     {QT_TRANSLATE_NOOP("AIActionMapWidget", "Duplicate Task"), "TASK_DUPLICATE"}});
    // A built-in list has the kind Project, so the kind alone cannot tell it from a real project;
    // the INTERNAL prefix of its UID does. An ordinary project fails both halves and gets no way
    // to itself.
    const bool mixesProjects = _currentProjectType == ListKind::Context
        || (_currentProjectType == ListKind::Project && _currentProjectUID.startsWith(QLatin1String("INTERNAL")));
    // The separator is added together with its entry, so a list without the entry does not show
    // two lines in a row.
    if (mixesProjects)
        list << entries({{"", "-"}, {QT_TRANSLATE_NOOP("AIActionMapWidget", "Go to Project"), "GO_TO_PROJECT"}});
    // Appending a list adds its objects one by one, so the document gets one flat list.
    list << entries({{"", "-"},
                     {QT_TRANSLATE_NOOP("AIActionMapWidget", "Convert to Project"), "TASK_CONVERT_TO_PROJECT"},
                     {"", "-"},
                     {QT_TRANSLATE_NOOP("AIActionMapWidget", "Delete"), "TASK_DELETE"}});
    return list;
}

// Whatever the action, the view goes back to its top corner.
void AIActionMapWidget::actionBarViewStylesForSelectionChanged(const QString &action, const QString &uid)
{
    Q_UNUSED(uid)
    if (action == QLatin1String("VIEW_LIST"))
        viewAsList(-1);
    else if (action == QLatin1String("VIEW_DIAGRAM"))
        viewAsMindMap(-1);
    else if (action == QLatin1String("VIEW_WBS"))
        viewAsWBS(-1);
    else if (action == QLatin1String("VIEW_KANBAN"))
        viewAsKanban(-1);
    else if (action == QLatin1String("VIEW_EISENHOWER"))
        viewAsEisenhower(-1);
    else if (action == QLatin1String("VIEW_GANTT"))
        viewAsGantt(-1);
    scrollToTopCorner();
}

QList<QObject *> AIActionMapWidget::actionBarGroupingStylesForSelection()
{
    return entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "Ungrouped"), "GROUPING_UNGROUPED"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "By Project"), "GROUPING_BY_PROJECT"}});
}

void AIActionMapWidget::actionBarGroupingStylesForSelectionChanged(const QString &action, const QString &uid)
{
    // Unlike the view styles, an unknown action returns before the scroll and leaves the view
    // where it is.
    Q_UNUSED(uid)
    if (action == QLatin1String("GROUPING_UNGROUPED"))
        applyGroupingStyle(KD_GroupingStyle_Ungrouped);
    else if (action == QLatin1String("GROUPING_BY_PROJECT"))
        applyGroupingStyle(KD_GroupingStyle_ByProject);
    else
        return;
    scrollToTopCorner();
}

namespace {
// The order carries meaning: the slot stores the row number plus 1 and asks
// scaleForDashboardColumnStyle with it. COL2_80 is row 2 and so style 3. A row inserted in the
// middle would renumber the styles after it.
const Entry kColumnStyles[] = {
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "1 Column, 100%"), "COL1_100"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "2 Columns, 50%"), "COL2_50"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "2 Columns, 80%"), "COL2_80"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "2 Columns, 100%"), "COL2_100"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "3 Columns, 50%"), "COL3_50"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "3 Columns, 80%"), "COL3_80"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "3 Columns, 100%"), "COL3_100"},
};

// The row number is the value that taskSortOrderChanged sends: SORT_DUENEXT is row 3 and emits 3.
// Moving a row changes the order its action asks for, though the picker would look right.
const Entry kSortOrders[] = {
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Important"), "SORT_FLAGGED"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Priority"), "SORT_PRIORITIZED"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Most Recent"), "SORT_MOSTRECENT"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Due Next"), "SORT_DUENEXT"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Alphabet"), "SORT_ALPHABETICALLY"},
    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Manual"), "SORT_MANUALLY"},
};

// A row with its own factor, so the code's digits are not parsed. A null label keeps the row out
// of the picker, while rowOf still finds its action.
struct Scale
{
    const char *label;
    const char *action;
    double factor;
};

// 90 % is not offered, but a document may still send it.
const Scale kScales[] = {
    {"50%", "SCALE_0.50", 0.5},  {"70%", "SCALE_0.70", 0.7},   {"80%", "SCALE_0.80", 0.8},
    {"100%", "SCALE_1.00", 1.0}, {"125%", "SCALE_1.25", 1.25}, {"150%", "SCALE_1.50", 1.5},
    {"200%", "SCALE_2.00", 2.0}, {nullptr, "SCALE_0.90", 0.9},
};

// The table's position of action; -1 for none.
template <typename Row, size_t N>
int rowOf(const Row (&table)[N], const QString &action)
{
    // The array is taken by reference, so N comes from the table itself and a new row is searched
    // without changing a count. The comparison is exact and case-sensitive.
    for (size_t i = 0; i < N; ++i) {
        if (action == QLatin1String(table[i].action))
            return int(i);
    }
    return -1;
}

template <typename Row, size_t N>
QList<QObject *> tableEntries(const Row (&table)[N])
{
    QList<QObject *> made;
    // It works for Entry and Scale alike, as it reads only label and action. Skipping a row
    // without a label makes the picker's positions differ from the table's, which does no harm
    // because the answer comes back as an action code.
    for (const Row &row : table) {
        if (row.label)
            made << new PickerActionObject(AIActionMapWidget::tr(row.label), QLatin1String(row.action), QString());
    }
    return made;
}
}

QList<QObject *> AIActionMapWidget::actionBarColumnStylesForSelection()
{
    return tableEntries(kColumnStyles);
}

// Column style n is the table's row n - 1; its scale comes with it.
void AIActionMapWidget::actionBarColumnStylesForSelectionChanged(const QString &action, const QString &uid)
{
    Q_UNUSED(uid)
    const int row = rowOf(kColumnStyles, action);
    // Unknown actions must stop here: -1 would become style 0, which no row of the table stands
    // for.
    if (row < 0)
        return;
    // The style is stored before the scale is set, so code that runs during the scale change
    // already sees the new style.
    _dashboardColumnStyle = row + 1;
    setScaleFactor(scaleForDashboardColumnStyle(_dashboardColumnStyle), true);
    scrollToTopCorner();
}

QList<QObject *> AIActionMapWidget::actionBarViewFilterForSelection()
{
    return tableEntries(kSortOrders);
}

// An action outside the table emits nothing: there is no order for it.
void AIActionMapWidget::actionBarViewFilterForSelectionChanged(const QString &action, const QString &uid)
{
    Q_UNUSED(uid)
    const int order = rowOf(kSortOrders, action);
    if (order >= 0)
        emit taskSortOrderChanged(order);
}

QList<QObject *> AIActionMapWidget::actionBarViewScalesForSelection()
{
    return tableEntries(kScales);
}

void AIActionMapWidget::actionBarViewScalesForSelectionChanged(const QString &action)
{
    // SCALE_1.25 is found at row 4 and sets 1.25. An action outside the table gives -1 and must
    // not index it.
    const int row = rowOf(kScales, action);
    if (row >= 0)
        setScaleFactor(kScales[row].factor, true);
}

// --- automate, library action, import and quick-access pickers ---

namespace {
// Tells the program's own lists from those the user made, by prefix alone: GLOBAL INBOX is built
// in.
bool isBuiltInUID(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL"));
}

// The actions librarySectionHeaderSelectionChanged lets through. They have to match the codes in
// librarySectionHeaderSelection; an entry added there without its code here would do nothing when
// chosen.
const char *const kQuickAccessActions[] = {"QUICK_FLAGGED", "QUICK_RED",     "QUICK_YELLOW",
                                           "QUICK_UPCOMING", "QUICK_RUNNING", "QUICK_OVERDUE"};
}

QStringList AIActionMapWidget::automatePickerList() const
{
    // The slot below receives the position in this list, so a new text belongs at the end or the
    // cases must be renumbered.
    return {tr("Convert to Project..."), tr("Move all Overdue to Today..."), tr("Move all Completed to Trash..."),
            tr("Empty Trash...")};
}

void AIActionMapWidget::automatePickerSelectionChanged(int index)
{
    switch (index) {
    case 0:
        emit convertItemToProjectRequested(QString());
        break;
    case 1:
        emit automateMoveAllOverdueToToday();
        break;
    case 2:
        emit automateMoveAllCompletedToTrash();
        break;
    case 3:
        emit automateEmptyTrash();
        break;
    // An index outside the list, such as -1 for no choice, does nothing.
    default:
        break;
    }
}

void AIActionMapWidget::taskAutomateActionListSelectionChanged(const QString &action)
{
    if (action == QLatin1String("ADD_SUBTASK")) {
        qmlAddButtonPressed(false);
    } else if (action == QLatin1String("TASK_DUPLICATE")) {
        duplicateCurrentItem(false);
    } else if (action == QLatin1String("GO_TO_PROJECT")) {
        // The project comes from the task shown in the inspector, not from the current node.
        // Without an inspector the command does nothing.
        if (QQuickItem *inspector = itemWithName(MapExtInspector::kObject))
            goToProject(readOnItem(inspector, TaskItem::kItemProjectUID).toString());
    } else if (action == QLatin1String("TASK_CONVERT_TO_PROJECT")) {
        emit convertItemToProjectRequested(QString());
    } else if (action == QLatin1String("TASK_DELETE")) {
        qmlDeleteButtonPressed();
    }
}

QList<QObject *> AIActionMapWidget::projectAutomateActionList()
{
    return entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "Save as Template"), "PROJECT_SAVE_AS_TEMPLATE"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Delete"), "PROJECT_DELETE"}});
}

void AIActionMapWidget::projectAutomateActionListSelectionChanged(const QString &action)
{
    if (action == QLatin1String("PROJECT_SAVE_AS_TEMPLATE"))
        exportSelectedProject();
    else if (action == QLatin1String("PROJECT_DELETE"))
        deleteSelectedItemFromLibrary();
}

QList<QObject *> AIActionMapWidget::contextAutomateActionList()
{
    return entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "Delete"), "CONTEXT_DELETE"}});
}

void AIActionMapWidget::contextAutomateActionListSelectionChanged(const QString &action)
{
    if (action == QLatin1String("CONTEXT_DELETE"))
        deleteSelectedItemFromLibrary();
}

bool AIActionMapWidget::isRealLibrarySelection(ProjectListModel *tree) const
{
    const QString uid = selectedLibraryUID();
    // The tests run from left to right, so tree is known to be set before it is asked. The last
    // one makes sure the selection belongs to this tree: a selected context fails for the project
    // model, and the entry to delete is not shown.
    return tree && !uid.isEmpty() && !isBuiltInUID(uid) && tree->indexForUID(uid).isValid();
}

QStringList AIActionMapWidget::focusActionPickerList() const
{
    return {tr("Add Project"), tr("Add Project from Template..."), tr("Add Context")};
}

int AIActionMapWidget::focusActionPickerSelectionChanged(int index)
{
    // The indexes follow focusActionPickerList. Any other index adds nothing, and the result is 0
    // in each case.
    if (index == 0)
        addProject(0, false);
    else if (index == 1)
        addProjectFromTemplate();
    else if (index == 2)
        addContext(false);
    return 0;
}

QStringList AIActionMapWidget::projectsActionPickerList() const
{
    // The four fixed entries come first so that their indexes 0 to 3 hold whether or not the
    // optional two follow.
    QStringList list{tr("Add Project"), tr("Add Subproject"), tr("Add Project from Template..."),
                     tr("Add Context")};
    // Saving as a template and deleting need a project the user made, so both appear together, at
    // 4 and 5.
    if (isRealLibrarySelection(projectModel()))
        list << tr("Save as Template...") << tr("Delete Project");
    return list;
}

int AIActionMapWidget::projectsActionPickerSelectionChanged(int index)
{
    switch (index) {
    case 0:
        addProject(0, false);
        break;
    case 1:
        // The second argument is the one difference from case 0: true adds the project as a
        // subproject.
        addProject(0, true);
        break;
    case 2:
        addProjectFromTemplate();
        break;
    case 3:
        addContext(false);
        break;
    // Cases 4 and 5 answer the entries that are listed for a real project selection only.
    case 4:
        exportSelectedProject();
        break;
    case 5:
        deleteSelectedItemFromLibrary();
        break;
    default:
        break;
    }
    return 0;
}

QStringList AIActionMapWidget::contextsActionPickerList() const
{
    QStringList list{tr("Add Project"), tr("Add Project from Template..."), tr("Add Subcontext")};
    // With three fixed entries the deletion gets index 3 here, while in the projects picker 3 adds
    // a context. The two slots cannot be exchanged.
    if (isRealLibrarySelection(contextModel()))
        list << tr("Delete Context");
    return list;
}

int AIActionMapWidget::contextsActionPickerSelectionChanged(int index)
{
    switch (index) {
    case 0:
        addProject(0, false);
        break;
    case 1:
        addProjectFromTemplate();
        break;
    case 2:
        // True asks for a subcontext, where the other pickers pass false for a context.
        addContext(true);
        break;
    case 3:
        deleteSelectedItemFromLibrary();
        break;
    default:
        break;
    }
    return 0;
}

// Every label in the interface language: the product names inside the
// first two stay as they are.
QList<QObject *> AIActionMapWidget::importPickerList()
{
    // The entries carry codes, so the separators between the groups do not shift what the slot
    // receives.
    return entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "Import Outlook Tasks..."), "IMPORT_OUTLOOK_TASKS"},
                    {"", "-"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Import Google Tasks..."), "IMPORT_GOOGLE_TASKS"},
                    {"", "-"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Import MindMap (.mm)..."), "IMPORT_MM"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Import MindMap (.mmap)..."), "IMPORT_MMAP"},
                    {"", "-"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Import from CSV File (.csv)..."), "IMPORT_CSV"}});
}

void AIActionMapWidget::importPickerSelectionChanged(const QString &action)
{
    // Each action only emits a signal; the import itself is up to whoever is connected. The slot
    // also takes the JSON, XML and two reminder codes, which importPickerList does not offer.
    if (action == QLatin1String("IMPORT_OUTLOOK_TASKS"))
        emit importFromOutlookButtonPressed();
    else if (action == QLatin1String("IMPORT_GOOGLE_TASKS"))
        emit importFromGoogleTasksButtonPressed();
    else if (action == QLatin1String("IMPORT_MM"))
        emit importMindMapButtonPressed();
    else if (action == QLatin1String("IMPORT_MMAP"))
        emit importMindManagerMapButtonPressed();
    else if (action == QLatin1String("IMPORT_CSV"))
        emit importTaskListCSVButtonPressed();
    else if (action == QLatin1String("IMPORT_JSON"))
        emit importTaskListJSONButtonPressed();
    else if (action == QLatin1String("IMPORT_XML"))
        emit importTaskListXMLButtonPressed();
    else if (action == QLatin1String("IMPORT_IOS_REMINDERS"))
        emit importFromIOSReminderButtonPressed();
    else if (action == QLatin1String("IMPORT_MACOS_REMINDERS"))
        emit importFromOSXReminderButtonPressed();
}

QList<QObject *> AIActionMapWidget::librarySectionHeaderSelection(const QString &uid)
{
    // Only the quick-access header has a menu; every other section gets an empty list.
    if (uid != SpecialLists::InternalQuickAccess)
        return {};
    return entries({{QT_TRANSLATE_NOOP("AIActionMapWidget", "Flagged"), "QUICK_FLAGGED"},
                    {"", "-"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Red Traffic Light"), "QUICK_RED"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Yellow Traffic Light"), "QUICK_YELLOW"},
                    {"", "-"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Upcoming"), "QUICK_UPCOMING"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Running"), "QUICK_RUNNING"},
                    {QT_TRANSLATE_NOOP("AIActionMapWidget", "Overdue"), "QUICK_OVERDUE"}});
}

void AIActionMapWidget::librarySectionHeaderSelectionChanged(const QString &action)
{
    // The action is passed on as the loader's own name, so it is compared with the known codes
    // first and an unknown one changes nothing.
    for (const char *quick : kQuickAccessActions) {
        if (action == QLatin1String(quick)) {
            setQuickAccessLoader(action, true);
            return;
        }
    }
}
