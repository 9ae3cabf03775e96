/*
 * Builds the window's commands from one constant table and then switches them on and off.
 * createMenuActions turns each table row into a QAction, in table order, and loadMenuIcons adds
 * the pictures in a later step by the same index. The position in m_menuActions is therefore the
 * identity of a command; the helpers that take a MenuAction look it up there and do nothing while
 * the list is empty. updateMenuEdit gathers selection, editor, clipboard and library state into
 * local flags before it applies them, and the filter refreshes copy answers of the dock widget
 * onto their commands.
 */
#include "app/mainwindowqmlintegrated.h"

#include "data/db/kddebugstream.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "views/dock/aiactiondockwidget.h"
#include "views/map/aiactionmapwidget.h"

#include <QAction>
#include <QCoreApplication>

// The command catalogue: one action per command, never attached to a menu
// or a window here. The checkable ones hold the view flags; the enabled
// states follow the selection, the clipboard and the list.

namespace {
// Folds two questions into one column: whether the command can be ticked at all, and if so how it
// starts. CheckedOff is not the same as NotCheckable, since only the former can be ticked later:
// row 63 starts unticked, row 64 ticked, row 62 has no tick.
enum CheckState { NotCheckable, CheckedOff, CheckedOn };

// One catalogue entry, plain constant data, so the table needs neither an application object nor a
// loaded translation to exist. The texts are source strings and are translated when the action is
// made. Null in shortcut, icon, iconText or objectName means that the action is left without that
// setting; text and statusTip are passed on untested and must be filled in every row.
struct MenuActionRow
{
    // An ampersand marks the letter after it as the mnemonic. The wording is also the key under
    // which a translation is found, so after a change here the translation files have to follow.
    const char *text;
    // Read only when standardKey is UnknownKey. It goes through translation like the captions, so
    // a translation file can give a language a different key.
    const char *shortcut;
    // Takes precedence over shortcut and leaves the choice of keys to the platform: Copy, for
    // instance, yields Ctrl+C on Windows and Ctrl+Insert as well.
    QKeySequence::StandardKey standardKey;
    // Null for a command without a picture. A value that starts with a colon is taken as a
    // complete resource path. With icon2x set, the path must end in a four-character extension
    // such as .png, because iconFor cuts that many characters off to form the second name.
    const char *icon; // a bare name lives in the small dark icon set
    // True when a second picture, with @2x before the extension, belongs to the icon. In a row
    // without an icon the flag has no effect.
    bool icon2x;
    CheckState check;
    const char *statusTip;
    // TextHeuristicRole is what a new QAction has anyway. Rows 1, 2 and 16 name a role of their
    // own, which matters on macOS, where About, Preferences and Quit are moved to the application
    // menu.
    QAction::MenuRole role;
    // Short caption for places such as tool buttons. When it is null, Qt derives one from text by
    // dropping the ampersand and the dots; row 83 puts "Task" in place of its long menu text.
    const char *iconText;
    // Filled for the filter commands in rows 46 to 50 and null elsewhere. It is an identifier by
    // which findChild can reach the action, not a caption, and is therefore not translated.
    const char *objectName;
    // Stated in the negative, so false is the ordinary case. Row 111, sending an item by email, is
    // the one that starts disabled; updateMenuEdit enables it once there is a current item.
    bool createdDisabled;
};

// Position is meaning here: menuAction finds an action by the zero-based place of its row, while
// the numbers at the line ends count from one, so Undo, numbered 17, sits at index 16. A new
// command needs its row and its MenuAction value at the same place; adding the two at different
// places shifts the commands in between onto the wrong actions. QT_TRANSLATE_NOOP leaves the
// string as it is and merely marks it for the translation tools under the given context.
const MenuActionRow kMenuActionRows[] = {
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "About"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show details about this application"), QAction::AboutRole, nullptr, nullptr, false}, // 1
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Options..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+,"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set Preferences for this application"), QAction::PreferencesRole, nullptr, nullptr, false}, // 2
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&New Window"), nullptr, QKeySequence::New, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a new Tollibar Window"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "New Window"), nullptr, false}, // 3
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add &Project"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+M"), QKeySequence::UnknownKey, "ToolbarAddProjectOptionsButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a new Project"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 4
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add Project from &Template..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+T"), QKeySequence::UnknownKey, "isbProjectAdd", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a new Project"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 5
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add &Context"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+J"), QKeySequence::UnknownKey, "ToolbarAddContextOptionsButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a new Context"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 6
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import from CSV File (.csv)..."), nullptr, QKeySequence::UnknownKey, "ToolbarImportListButton32px", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks and Projects from other Applications"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 7
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import from OSX Reminders..."), nullptr, QKeySequence::UnknownKey, "ToolbarImportListButton32px", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks from OSX Reminders"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 8
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks from Outlook..."), nullptr, QKeySequence::UnknownKey, "ToolbarImportListButton32px", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks from Outlook Tasks"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 9
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import from Google Tasks..."), nullptr, QKeySequence::UnknownKey, "ToolbarImportListButton32px", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import Tasks from Google Tasks"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 10
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import MindMap (.mm)..."), nullptr, QKeySequence::UnknownKey, "ToolbarImportListButton32px", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import MindMap in .mm Format (FreeMind and others)"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 11
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import MindMap (.mmap)..."), nullptr, QKeySequence::UnknownKey, "ToolbarImportListButton32px", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Import MindMap in .mmap Format (MindManager and others)"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 12
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Close Window"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+W"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Close"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 13
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Page Setup..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+P"), QKeySequence::UnknownKey, "ToolbarPrintSetupButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Page Setup dialog to configure Print output"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Page Setup"), nullptr, false}, // 14
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Print..."), nullptr, QKeySequence::Print, "ToolbarPrintButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Print current List"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Print"), nullptr, false}, // 15
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Quit"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Q"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Quit the Application"), QAction::QuitRole, nullptr, nullptr, false}, // 16
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Undo"), nullptr, QKeySequence::Undo, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Undo last action"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 17
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Redo"), nullptr, QKeySequence::Redo, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Redo last undone action"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 18
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Cut"), nullptr, QKeySequence::Cut, "ToolbarEditCut18px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Cut current selection to Pasteboard"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 19
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Copy"), nullptr, QKeySequence::Copy, "isbClipboardCopy18px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Copy current selection to Pasteboard"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 20
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Paste"), nullptr, QKeySequence::Paste, "isbClipboardPaste32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Paste content of Pasteboard"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 21
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Paste as Task"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Alt++"), QKeySequence::UnknownKey, "isbClipboardPaste32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a new task with the content of the Pasteboard"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 22
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Duplicate"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift++"), QKeySequence::UnknownKey, "isbDuplicate", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Duplicate selected item"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 23
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Select &All"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+A"), QKeySequence::UnknownKey, "isbSelectAll", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Select all items in the current list"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 24
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Deselect"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+D"), QKeySequence::UnknownKey, "isbDeselect18px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Deselect the current selection"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 25
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Delete"), nullptr, QKeySequence::Delete, "isbDelete", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Delete the current selection"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 26
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Attachment..."), nullptr, QKeySequence::UnknownKey, "ToolbarAddAttachmentButton18px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Add a file as attachment to the current selection"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 27
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Convert to Project..."), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Convert the currently selected task to a new Project and move subtasks"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 28
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Find"), nullptr, QKeySequence::Find, "isbFind", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Activate the Search Field to find entries"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 29
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show On Hold"), nullptr, QKeySequence::UnknownKey, ":/Elements/png/RunStatusPause10px.png", false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show/Hide paused Projects in the Library"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 30
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Cancelled"), nullptr, QKeySequence::UnknownKey, ":/Elements/png/RunStatusStop10px.png", false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show/Hide canceled Projects in the Library"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 31
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Completed"), nullptr, QKeySequence::UnknownKey, ":/Elements/png/RunStatusCompleted10px.png", false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show/Hide completed Projects in the Library"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 32
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Inbox"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+1"), QKeySequence::UnknownKey, "isbInbox", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Inbox in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 33
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Next Steps"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+2"), QKeySequence::UnknownKey, "isbReviewNextSteps", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review Next Steps in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 34
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Project Dashboard"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+3"), QKeySequence::UnknownKey, "isbDashboard", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Project Dashboard in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 35
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Next Steps for Today"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+T"), QKeySequence::UnknownKey, "isbReviewNextSteps", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Today in Review Next Steps view in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 36
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review by Duration"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+4"), QKeySequence::UnknownKey, "isbReviewDuration", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review by Duration in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 37
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Flagged"), nullptr, QKeySequence::UnknownKey, "isbReviewFlagged", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review Flagged in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 38
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Everything"), nullptr, QKeySequence::UnknownKey, "isbReviewEverything", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review Everything in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 39
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review by Priority"), nullptr, QKeySequence::UnknownKey, "isbReviewPrioritized", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review by Priority in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 40
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Review Repeating"), nullptr, QKeySequence::UnknownKey, "isbReviewRepeating", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Review Repeating in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 41
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Projects"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+5"), QKeySequence::UnknownKey, "isbProject", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Projects in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 42
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Contexts"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+6"), QKeySequence::UnknownKey, "isbContextDesktop", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Contexts in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 43
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Completed"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+7"), QKeySequence::UnknownKey, "isbCompleted", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Completed in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 44
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Trash"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+8"), QKeySequence::UnknownKey, "isbTrash", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Trash in Tollibar window"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 45
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&AID Filter Off"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+F"), QKeySequence::UnknownKey, "ToolbarAIDFilterOffButton32px", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Turn off AID Filter in current list"), QAction::TextHeuristicRole, nullptr, "viewAIDFilterOff", false}, // 46
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Intelligent Action Filter"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+L"), QKeySequence::UnknownKey, "ToolbarAIDFilterAiButton32px", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only tasks marked as Actions with start date in the past"), QAction::TextHeuristicRole, nullptr, "viewAIDFilterIntelligent", false}, // 47
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Actions only"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+A"), QKeySequence::UnknownKey, "ToolbarAIDFilterAButton18px", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only tasks marked as Actions in current list"), QAction::TextHeuristicRole, nullptr, "viewAIDFilterToggleAction", false}, // 48
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Information only"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+I"), QKeySequence::UnknownKey, "ToolbarAIDFilterIButton18px", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only tasks marked as Information in current list"), QAction::TextHeuristicRole, nullptr, "viewAIDFilterToggleInformation", false}, // 49
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Decisions only"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+D"), QKeySequence::UnknownKey, "ToolbarAIDFilterDButton18px", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only tasks marked as Decision in current list"), QAction::TextHeuristicRole, nullptr, "viewAIDFilterToggleDecision", false}, // 50
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Urgent/Important"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Order item list by Flagged, Priority, Date"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 51
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Priority"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Order item list by Priority, Date"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 52
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Most Recent"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Newest entries first"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 53
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Due Next"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Order by Due Date descending"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 54
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Alphabet"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Order by Alphabet ascending (A-Z)"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 55
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Manual"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Order manually"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 56
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Expand &All Projects"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show all Projects and Subprojects in the Library"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 57
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Expand Active"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Expand only Active Projects and Subprojects in the Library"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 58
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Collapse Subprojects"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only the Top Level Projects. Subprojects are Collapsed"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 59
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Expand &All Contexts"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show all Contexts and Subcontexts in the Library"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 60
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Collapse Subcontexts"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show only the Top Level Contexts. Subcontexts are Collapsed"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 61
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Reload and Sort"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+R"), QKeySequence::UnknownKey, ":/DialogAndEditorIcons/png/01-refresh.png", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Reloads and all projects, contexts and items in current list and re-applies sorting"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 62
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Show Completed"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+C"), QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Shows completed items in current list"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 63
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Show Structure"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+T"), QKeySequence::UnknownKey, nullptr, false, CheckedOn,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Shows subtasks as structure (indented)"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 64
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "In-Place Sub&projects"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOn,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Include tasks from subprojects in the current task list"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 65
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "In-Place &Subcontexts"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOn,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Include tasks from subcontexts in the current task list"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 66
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Enter Full Screen..."), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+F"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Tollibar in Full Screen Mode"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 67
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Flag Folder"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Flag/Unflag the currently selected Project"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 68
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Project"), nullptr, QKeySequence::UnknownKey, "isbProject", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Type to Generic Project"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 69
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Folder"), nullptr, QKeySequence::UnknownKey, "isbProjectFolder", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Type to Generic Folder"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 70
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Meeting"), nullptr, QKeySequence::UnknownKey, "isbProjectMeeting", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project Type to Meeting"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 71
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Green"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project status to Green"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 72
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Yellow"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project status to Yellow"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 73
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Red"), nullptr, QKeySequence::UnknownKey, nullptr, false, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project status to Red"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 74
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Active"), nullptr, QKeySequence::UnknownKey, "ToolbarProjectOptionsButton32px", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project run status to Active"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 75
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&On Hold"), nullptr, QKeySequence::UnknownKey, ":/Elements/png/RunStatusPause10px.png", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project run status to On Hold"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 76
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Canceled"), nullptr, QKeySequence::UnknownKey, ":/Elements/png/RunStatusStop10px.png", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project run status to Canceled"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 77
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Completed"), nullptr, QKeySequence::UnknownKey, ":/Elements/png/RunStatusCompleted10px.png", true, CheckedOff,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Set the Project run status to Completed"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 78
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Save as Template..."), nullptr, QKeySequence::UnknownKey, "ToolbarExportListButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Export the currently selected Project as Template"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 79
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Collection/Context"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+K"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Collection/Context to the currently selected Level"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 80
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add New Sub-Collection/Sub-Context"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+K"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Collection/Context in the currently selected Project"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 81
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Remove Project/Context"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Deletes the currently selected Collection/Context and all Sub-Collections/Sub-Contexts"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 82
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task (Auto-Level)"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+L"), QKeySequence::UnknownKey, "ToolbarAddTaskButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Task to the currently selected Collection. Task type is derived from the Project Defaults"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task"), nullptr, false}, // 83
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task at Sublevel"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+N"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Task to the currently selected Collection below the currently selected task. Task type is derived from the Project Defaults"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task"), nullptr, false}, // 84
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task at Current Level"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+N"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Task to the currently selected Collection as sibling of the currently selected task. Task type is derived from the Project Defaults"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task"), nullptr, false}, // 85
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Task at Top Level"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl++"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Task to the currently selected Collection at Top Level. Task type is derived from the Project Defaults"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task"), nullptr, false}, // 86
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Action"), nullptr, QKeySequence::UnknownKey, "ToolbarAddAButton16px", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Action Item to the currently selected Collection"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Action"), nullptr, false}, // 87
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Information"), nullptr, QKeySequence::UnknownKey, "ToolbarAddIButton16px", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Information Item to the currently selected Collection"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Information"), nullptr, false}, // 88
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add Decision"), nullptr, QKeySequence::UnknownKey, "ToolbarAddDButton16px", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Decision Item to the currently selected Collection"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Decision"), nullptr, false}, // 89
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Add New Sub-Item"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+J"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Adds a new Sub-Item in the currently selected Item"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 90
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Delete Item"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Deletes the currently selected Item and all Sub-Items"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Delete Item"), nullptr, false}, // 91
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Delete Tag from Item"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Deletes the currently selected Tag from the currently selected Item"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 92
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Re-Enable First Run"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Shows the First Run info and overlay again"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 93
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Check for Updates..."), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Checks online for updates"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 94
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Online Manuals"), nullptr, QKeySequence::UnknownKey, "ToolbarHelpButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Opens the Tollibar Online Manual in your default Web Browser"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 95
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Create Tutorial Entries"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Creates Projects, Contexts and Tasks for the Tutorial"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 96
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Show Tutorial"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Short tutorials to show you the basic features of Tollibar (Web)"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 97
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Keyboard Shortcuts"), nullptr, QKeySequence::UnknownKey, "ToolbarHelpKeyboardButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Show Tollibar Keyboard Shortcuts"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 98
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Contact Us (Email)"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send us an email to report problems or tell us about your ideas and feature requests for Tollibar"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 99
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Recommend to Friends (Email)"), nullptr, QKeySequence::UnknownKey, "ToolbarMailEnvelopeButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send your friends and colleagues an email and tell them about Tollibar"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 100
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Rate Tollibar on Mac AppStore"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Write a review or rate Tollibar on the Mac AppStore"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 101
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Online Support"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Open a support ticket to request free assistance"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 102
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Tollibar for Mac"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Display more information about Tollibar for Mac in your Web Browser"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 103
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Tollibar for Windows"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Display more information about Tollibar for Windows in your Web Browser"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 104
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Tollibar for iOS"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Display more information about Tollibar for iPhone and iPad in your Web Browser"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 105
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Kandrovell NIMBA4"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Access Kandrovell NIMBA4 online in your Web Browser"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 106
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Empty Trash..."), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Removes all entry from the trash permanently"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 107
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Move all Completed to Trash..."), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Moves all completed Items to the trash"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 108
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Move all Overdue to Today..."), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sets the next review date for all overdue tasks to Today"), QAction::TextHeuristicRole, nullptr, nullptr, false}, // 109
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Share Project..."), nullptr, QKeySequence::UnknownKey, "ToolbarCloudButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Share project with other users of Kandrovell NIMBA4"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Share Project..."), nullptr, false}, // 110
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send Item By Email..."), nullptr, QKeySequence::UnknownKey, "ToolbarMailButton18px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sends currently selected Item by Email"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send Email (Item)"), nullptr, true}, // 111
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send Task List By Email..."), nullptr, QKeySequence::UnknownKey, "ToolbarMailListButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Sends currently selected List by Email"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Send by Email"), nullptr, false}, // 112
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Kandrovell NIMBA4"), nullptr, QKeySequence::UnknownKey, "ToolbarCloudButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Access Kandrovell NIMBA4 online in your Web Browser"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Kandrovell NIMBA4"), nullptr, false}, // 113
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create Report..."), nullptr, QKeySequence::UnknownKey, "ToolbarCreateReportButton32px", false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create a report from the currently displayed task list"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Create Report"), nullptr, false}, // 114
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Export as Image..."), nullptr, QKeySequence::UnknownKey, "ToolbarExportListButton32px", true, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Exports the currently diplayed task list or diagram to an image file"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Export Image"), nullptr, false}, // 115
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Minimize"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+M"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Minimize window to Dock"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Minimize"), nullptr, false}, // 116
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Task Inspector"), nullptr, QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Display/Hide Details Input Panel for selected Tasks"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Task Details"), nullptr, false}, // 117
    {QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "&Quick Add"), QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Ctrl+Shift+A"), QKeySequence::UnknownKey, nullptr, false, NotCheckable,
     QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Display/Hide Quick Add Window"), QAction::TextHeuristicRole, QT_TRANSLATE_NOOP("MainWindowQMLIntegrated", "Quick Add"), nullptr, false}, // 118
};

// Looks up a marked table string at run time. The context must be the one used in the
// QT_TRANSLATE_NOOP marks, as Qt searches by context and source text together. When it finds
// nothing it returns the source text, so a mismatch shows up as untranslated menus and not as an
// error.
QString translated(const char *text)
{
    return QCoreApplication::translate("MainWindowQMLIntegrated", text);
}

// Builds the icon of one row, or a null icon when the row names none. Handing that null icon to an
// action leaves it without a picture, so the caller needs no test for rows without one.
QIcon iconFor(const MenuActionRow &row)
{
    QIcon icon;
    if (!row.icon)
        return icon;
    const QString name = QLatin1String(row.icon);
    // Two spellings are accepted. The bare name isbInbox becomes
    // :/IconSetScreenDark/Small/png/isbInbox.png, whereas :/Elements/png/RunStatusPause10px.png
    // starts with a colon and is used unchanged.
    const QString path =
        name.startsWith(QLatin1Char(':')) ? name : QStringLiteral(":/IconSetScreenDark/Small/png/%1.png").arg(name);
    icon.addFile(path);
    if (row.icon2x)
        icon.addFile(path.left(path.size() - 4) + QStringLiteral("@2x.png"));
    return icon;
}

// The UID the library reports while the project dashboard is selected. It is compared as a whole
// and with case, so it must match to the letter and must not be translated.
const QString kDashboard = QStringLiteral("INTERNAL PROJECT DASHBOARD");
}

// Stops the build when a row was added or removed without its enumerator, or the reverse. It
// compares counts alone: two exchanged rows still compile, and each command would then switch the
// other's action, so the order has to be checked by eye against the MenuAction values.
static_assert(sizeof(kMenuActionRows) / sizeof(kMenuActionRows[0]) == MainWindowQMLIntegrated::MenuActionCount,
              "one row per catalogue entry");

// Creates the whole catalogue once. The window is the parent of the actions and deletes them with
// itself. They come without pictures, which loadMenuIcons supplies. Captions, tips and shortcuts
// are translated at this moment, so a translator has to be installed before the call; the actions
// do not change their language later by themselves.
void MainWindowQMLIntegrated::createMenuActions()
{
    kdDebug() << "MainWindowQMLIntegrated::createMenuActions";
    // A second run must not append a second set: indexes 0 to 117 would still reach the first
    // actions, and the copies behind them would be out of reach of the enumerators.
    if (!m_menuActions.isEmpty())
        return;
    // Walking the table from front to back and appending once per round gives row and action the
    // same index, on which all the lookups below rest.
    for (const MenuActionRow &row : kMenuActionRows) {
        auto *action = new QAction(translated(row.text), this);
        // setShortcuts installs the whole set of bindings the platform has for a standard key,
        // while the other branch sets exactly one sequence. A row with neither, such as About,
        // stays without a shortcut. In a text like Ctrl+Alt++ the last plus is the key itself.
        if (row.standardKey != QKeySequence::UnknownKey)
            action->setShortcuts(row.standardKey);
        else if (row.shortcut)
            action->setShortcut(QKeySequence(translated(row.shortcut)));
        // Checkable has to be settled before the state, because a tick belongs to a checkable
        // action. For NotCheckable rows the setChecked that follows passes false, which is what a
        // new action has already.
        action->setCheckable(row.check != NotCheckable);
        // Rows 64 to 66 start ticked: structure, in-place subprojects and in-place subcontexts.
        // Nothing is connected to the new action yet, so setting the starting state runs no slot.
        action->setChecked(row.check == CheckedOn);
        action->setStatusTip(translated(row.statusTip));
        // The heuristic role is the default, so only a row that asks for something else has to set
        // it.
        if (row.role != QAction::TextHeuristicRole)
            action->setMenuRole(row.role);
        if (row.iconText)
            action->setIconText(translated(row.iconText));
        if (row.objectName)
            action->setObjectName(QLatin1String(row.objectName));
        // The table flag is negative, the setter positive. This is only the starting state; the
        // update and refresh methods below change it as selection and list change.
        action->setEnabled(!row.createdDisabled);
        // The place gained here is the action's number for the helpers below, so nothing may later
        // be inserted into this list, taken out of it or sorted.
        m_menuActions << action;
    }
}

// Second step after createMenuActions; on an empty list it does nothing, so the order of the two
// calls matters. It may run again: actions that have their picture are passed over, and those
// whose row names none are simply given another null icon.
void MainWindowQMLIntegrated::loadMenuIcons()
{
    for (int i = 0; i < m_menuActions.size(); ++i) {
        // An icon set by other means before this call is kept. The same i picks the action and the
        // table row, which is right only while both are in the same order and the list is no
        // longer than the table.
        if (m_menuActions.at(i)->icon().isNull())
            m_menuActions.at(i)->setIcon(iconFor(kMenuActionRows[i]));
    }
}

// Turns an enumerator into its action. For an index beyond the list value() returns null, where
// at() would not allow the index, and before createMenuActions has run that is the case for every
// row. Callers therefore have to test the result.
QAction *MainWindowQMLIntegrated::menuAction(MenuAction row) const
{
    return m_menuActions.value(row);
}

// Puts a tick from program state onto the action. setChecked emits toggled when the state really
// changes but does not emit triggered, so a slot connected to triggered is not run by this call,
// whereas one connected to toggled is. A missing action is passed over silently.
void MainWindowQMLIntegrated::setMenuChecked(MenuAction row, bool checked)
{
    if (QAction *action = menuAction(row))
        action->setChecked(checked);
}

// Disabling an action silences its shortcut too, not only its menu entry. Setting the state an
// action already has changes nothing, so the update methods can call this for each command without
// comparing first.
void MainWindowQMLIntegrated::setMenuEnabled(MenuAction row, bool enabled)
{
    if (QAction *action = menuAction(row))
        action->setEnabled(enabled);
}

// Reads a view flag from the action itself, which is where it is held. Before the catalogue exists
// the answer is false, even for a command that starts ticked such as Show Structure, so a reader
// that needs the defaults must come after createMenuActions.
bool MainWindowQMLIntegrated::isMenuChecked(MenuAction row) const
{
    QAction *action = menuAction(row);
    return action && action->isChecked();
}

// Empty when there is no scene. The comparisons with the dashboard UID need no extra test for that
// case: an empty text differs from it, and the code takes the path for an ordinary list.
QString MainWindowQMLIntegrated::selectedLibraryUID() const
{
    return sceneController() ? sceneController()->selectedLibraryUID() : QString();
}

// Works in two phases. The local flags start from a default and are corrected by selection,
// editor, dashboard and finally read-only state; only then are they written to the actions. The
// order of these rules matters, as a later one overrides an earlier one. Because nothing is
// applied before the flags are final, no command passes through an intermediate state on the way.
void MainWindowQMLIntegrated::updateMenuEdit()
{
    kdDebug() << "MainWindowQMLIntegrated::updateMenuEdit";
    // Without the dock widget there is no selection to judge, and the actions keep the states they
    // had.
    if (m_menuActions.isEmpty() || !m_actionDockWidget)
        return;
    AIActionMapWidget *scene = sceneController();
    // The starting values describe a writable list with nothing selected: tasks can be added, and
    // whatever needs a target is off. empty starts as false, so Select All is switched off only
    // where the list has been looked at and found empty.
    bool add = true, remove = false, duplicate = false, attach = false, cut = false;
    bool undoText = false, redoText = false, empty = false;
    // These are flags noted earlier, not a read of the clipboard now, so the answer is only as
    // fresh as the last filling of m_clipboardOffer.
    const ClipboardOffer &clipboard = m_clipboardOffer;
    // URLs alone are enough for Paste, even without a selected row. Text and HTML count for it
    // only inside an open editor, which is decided further down.
    bool paste = clipboard.urls;
    // Current index and selection are separate things in Qt: a row can be current with nothing
    // selected, and several rows can be selected while one is current. Either is enough below to
    // offer Delete and Duplicate.
    const QModelIndex current = m_actionDockWidget->currentIndex();
    const int selected = m_actionDockWidget->selectedRows().size();
    if (current.isValid() || selected > 0) {
        remove = duplicate = true;
        // Exactly one row is the condition for attaching and for asking the editor. With three
        // rows selected, remove and duplicate stay true and attach stays false, unless the
        // dashboard rule further down sets it.
        if (selected == 1) {
            attach = true;
            // While a text is being edited, the commands address the editor and not the row. With
            // the caret in the text and nothing marked, cut and remove both become false, although
            // remove was true a moment before; with a word marked, both are true.
            if (scene && scene->isEditing()) {
                // The editor is asked only while it is open. Otherwise both flags stay false, and
                // Undo and Redo depend on canUndo and canRedo alone.
                undoText = scene->isUndoTextAvailable();
                redoText = scene->isRedoTextAvailable();
                cut = remove = scene->hasSelectedText();
                // Inside an editor text can be pasted as well, so the condition widens. With plain
                // text on the clipboard, Paste is off while a row is merely selected and comes on
                // when that row is being edited, provided no later rule clears it.
                if (clipboard.text || clipboard.urls || clipboard.html)
                    paste = true;
            }
        } else {
            // Reached with a current row but no selection, or with several rows selected. A
            // missing model counts as an empty list, so Select All is off in that case too.
            ActionModel *model = m_actionDockWidget->model();
            empty = !model || model->rowCount() == 0;
        }
    }
    const QString library = selectedLibraryUID();
    // On the dashboard duplicating and pasting are off whatever was selected, and attach comes on
    // even without a selected row. remove and add keep the values they have from above.
    if (library == kDashboard) {
        duplicate = paste = false;
        attach = true;
    }
    // Independent of selection and editor. In an ordinary writable list a clipboard with only URLs
    // gives paste true and this flag false; one with only HTML gives the reverse as long as no
    // editor is open.
    bool pasteAsTask = clipboard.text || clipboard.html;
    // Has to stay the last rule, since it overrules the attach of the dashboard as well as what
    // the selection allowed. Undo, Redo, Select All and the pair of Cut and Copy are not among the
    // flags it clears.
    if (KDHelper::isProjectReadOnly(m_actionDockWidget->model(), false, library))
        duplicate = paste = remove = attach = pasteAsTask = add = false;

    // Two histories feed one command: the undo state of the window and the text undo of the open
    // editor. Either is enough, so Undo can be available although the editor itself has nothing to
    // take back.
    setMenuEnabled(ActionUndo, canUndo() || undoText);
    setMenuEnabled(ActionRedo, canRedo() || redoText);
    // Cut and Copy share one flag, true only with text marked in an open editor and exactly one
    // row selected; selecting rows alone does not enable them. Treating the two differently would
    // need a second flag.
    setMenuEnabled(ActionCut, cut);
    setMenuEnabled(ActionCopy, cut);
    setMenuEnabled(ActionPaste, paste);
    setMenuEnabled(ActionPasteAsTask, pasteAsTask);
    setMenuEnabled(ActionDuplicate, duplicate);
    setMenuEnabled(ActionSelectAll, !empty);
    // Delete and Deselect follow the same flag, so whatever clears remove takes both away: an open
    // editor without marked text, or a read-only project.
    setMenuEnabled(ActionDelete, remove);
    setMenuEnabled(ActionDeselect, remove);
    // Add Attachment and Convert to Project likewise share attach: one selected row or the
    // dashboard, and in either case not in a read-only project.
    setMenuEnabled(ActionAddAttachment, attach);
    setMenuEnabled(ActionConvertToProject, attach);
    // These nine depend on add alone, which is true except in a read-only project. Delete Item is
    // in the list, so it goes by this flag and not by remove, as Delete does.
    for (MenuAction row : {ActionAddTaskAutoLevel, ActionAddTaskSublevel, ActionAddTaskTopLevel,
                           ActionAddTaskCurrentLevel, ActionAddAction, ActionAddInformation, ActionAddDecision,
                           ActionAddSubItem, ActionDeleteItem})
        setMenuEnabled(row, add);
    // Asks for a current row, not for a selection. With the dashboard selected the action is not
    // touched and keeps its last state: enabled if a row was current at the update before, or
    // still disabled if only the catalogue has set it so far.
    if (selectedLibraryUID() != kDashboard)
        setMenuEnabled(ActionSendItemByEmail, m_actionDockWidget->currentIndex().isValid());
}

void MainWindowQMLIntegrated::updateMenuProject()
{
    kdDebug() << "MainWindowQMLIntegrated::updateMenuProject";
    selectedLibraryUID();
}

void MainWindowQMLIntegrated::updateMenuView()
{
    kdDebug() << "MainWindowQMLIntegrated::updateMenuView";
    hasFullScreenSupport();
}

// Only the availability changes here. The tick stays as it is, so isMenuChecked gives the same
// answer before and after the command is greyed out. Without a dock widget the last state stands.
void MainWindowQMLIntegrated::filterCompletedRefresh()
{
    kdDebug() << "MainWindowQMLIntegrated::filterCompletedRefresh";
    if (m_actionDockWidget)
        setMenuEnabled(ActionShowCompleted, m_actionDockWidget->showCompletedMenuEnabled());
}

// Follows the pattern of filterCompletedRefresh. A disabled Show Structure can still read as
// checked, so code that asks for the tick learns the stored choice, not whether the command is
// available for the list shown.
void MainWindowQMLIntegrated::filterTaskStructureRefresh()
{
    kdDebug() << "MainWindowQMLIntegrated::filterTaskStructureRefresh";
    if (m_actionDockWidget)
        setMenuEnabled(ActionShowStructure, m_actionDockWidget->showTaskStructureMenuEnabled());
}

// One answer of the dock widget decides for the project and the context command, so this method
// enables or disables them together. Their ticks remain separate, and one may be checked while the
// other is not.
void MainWindowQMLIntegrated::filterInPlaceSubfoldersRefresh()
{
    kdDebug() << "MainWindowQMLIntegrated::filterInPlaceSubfoldersRefresh";
    if (!m_actionDockWidget)
        return;
    const bool enabled = m_actionDockWidget->showInPlaceSubfoldersMenuEnabled();
    setMenuEnabled(ActionInPlaceSubprojects, enabled);
    setMenuEnabled(ActionInPlaceSubcontexts, enabled);
}

// Puts two separate questions to the dock widget, one about sharing the project and one about
// passing on the list, so Share Project may be off while Create Report is on. Send Item By Email
// is not handled here, because it hangs on the current row and is set in updateMenuEdit.
void MainWindowQMLIntegrated::filterShareRefresh()
{
    kdDebug() << "MainWindowQMLIntegrated::filterShareRefresh";
    if (!m_actionDockWidget)
        return;
    setMenuEnabled(ActionShareProject, m_actionDockWidget->shareProjectMenuEnabled());
    // Asked once for the three commands below, so they cannot disagree. Another command that needs
    // a list to pass on would join the same loop.
    const bool list = m_actionDockWidget->shareListMenuEnabled();
    for (MenuAction row : {ActionSendListByEmail, ActionCreateReport, ActionExportAsImage})
        setMenuEnabled(row, list);
}


