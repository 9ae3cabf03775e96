<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AIAboutDialog</name>
    <message>
        <source>About this App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIActionDetailsLineInput</name>
    <message>
        <source>Click to select date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select security level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select repetition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIActionDockContextMenuProxy</name>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Attachment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Attachments...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Next Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 Day - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 Days - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 Week - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 Weeks - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 Month - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+%1 Months - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45 min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,5 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>00% - Not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>03 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>05 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>06 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>07 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>08 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>09 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11 AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>01 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>02 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>03 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>04 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>05 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>06 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>07 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>08 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>09 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11 PM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>The file could not be attached: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adding attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Processing Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (Comma separated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lists cannot be saved as %1 files. Save them as CSV, as a picture or as a report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to permanently delete all items from the Trash? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all Completed items to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to move all Completed items to the Trash? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Your flagged Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your important Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your urgent Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your urgent and important Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your High Priority Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Repeating Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All your open tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Project Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Inbox tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>


Tasks forwarded from Kandrovell
Get it from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Tasks for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Tasks for Duration </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your tasks for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task forwarded from Kandrovell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get it from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail not sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail program did not take the message. A very long list can be more than it accepts; send a shorter list or export it as CSV.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report not created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No report folder is set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report folder &quot;%1&quot; could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report would be written outside the folder &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The template has no marker %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The marker %1 comes too early in the template.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error adding attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file does not exist, or it is a link that leads to nothing: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a file can be attached, not a folder, a pipe or a device: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Web Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the URL of your Web Link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Error adding web link attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this attachment? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Attachments to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your attachments have been saved successfully at </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while saving attachments. Please check write privileges and available space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Account (Web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Sync (Full Resync)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will reset your current sync status and re-sync all tasks from the Cloud. This can take some time (depending on the number of tasks).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are completing a template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a repeat template. By completing this entry all occurences will be marked as completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open subtasks found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are still open subtasks for one of the tasks you want to complete.&lt;br&gt;&lt;br&gt;Complete open subtasks first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Complete&apos; to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Task Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a task before pressing delete to remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete multiple items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Delete&apos; to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undeleted subtasks found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Delete&apos; to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are deleting a repeat template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a repeat template. By deleting this entry all occurences will be marked as deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox for review overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Processing Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shortcutswin.html</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Kanban List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This swimlane contains tasks. You can &apos;Complete&apos; them, move them to the &apos;Backlog&apos; or cancel. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complete all Tasks in List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Project contains Sub-Projects that will also be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Project still has items and Sub-Projects. All items in this project and all Sub-Projects will also be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Project still has items. All items in this project will also be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Project? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Context contains Sub-Contexts that will also be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Context is still assigned to Items and has Sub-Contexts. The context assignments will be removed and Sub-Contexts deleted. The items can still be accessed through their Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Context is still assigned to Items. The context assignments will also be removed. The items can still be accessed through their Project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Context? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this task? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to clear this comment field? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Column, 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Columns, 50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Columns, 80%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Columns, 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Columns, 50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Columns, 80%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Columns, 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all Overdue to Today...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all Completed to Trash...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Trash...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Subproject</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Subcontext</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from CSV File (.csv)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red Traffic Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow Traffic Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email for Reply (Optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please rate this version in the app store as well: ratings there start from zero with every new version.&lt;br&gt;&lt;br&gt;Reviews in the store cannot be answered. For error reports and feature wishes please write to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intelligent Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished">Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation type="unfinished">Échéance</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Project from included Template failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Project from Template failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the name of your new Project Template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Template failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected project could not be saved as template. Please check your selection. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Thumbnail (WWW)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Thumbnail (PIC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Thumbnail (FILE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIAlertViewer</name>
    <message>
        <source>Alert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AICalendarPicker</name>
    <message>
        <source>Next Review</source>
        <translation>Prochaine révision</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AICalendarPickerJS</name>
    <message>
        <source>No Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due on </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AICloudLoginInspectorHandler</name>
    <message>
        <source>Logout from Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to logout and stop syncing your tasks with the Cloud?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AICommentInspector</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UNPIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AICommentInspectorHandler</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIInspectorContextPicker</name>
    <message>
        <source>&lt;b&gt;RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Accountable&lt;/b&gt;&lt;br/&gt;Set the accountable for this task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Consulted&lt;/b&gt;&lt;br/&gt;Set the consulted for this task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Informed&lt;/b&gt;&lt;br/&gt;Set the informed for this task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIProgressPicker</name>
    <message>
        <source>00% - Not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIProjectDockContextMenuProxy</name>
    <message>
        <source>Properties...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIQuickAddInspector</name>
    <message>
        <source>Add to: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Add Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Task Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a task title. Quick Add will not create tasks with empty titles.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIQuickAddTitleInput</name>
    <message>
        <source>Tap to add task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AIStartHere</name>
    <message>
        <source>KANDROVELL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add tasks to your currently selected project or the inbox.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Duplicate Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share with Workgroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kandrovell NIMBA4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>Web Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SSL Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCal Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size for attachment exceeds file size limit of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open input file failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not open input file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarBarList</name>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarCommonJS</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Su</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>Top Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DBHandler</name>
    <message>
        <source>Application Sync Reset Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Application&apos;s sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Sync Reset Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There has been an error resetting your Application&apos;s Cloud sync data. Please check your provided credentials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyBriefing</name>
    <message>
        <source>Daily Briefing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have no events today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have one event today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have %1 events today.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to access your daily briefing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your first event is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>at</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardFrame</name>
    <message>
        <source>Last 13 Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardGraphCompletion</name>
    <message>
        <source>Completed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatePickerLists</name>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldPickerSet</name>
    <message>
        <source>Set Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Due Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Responsible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Accountable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Consulted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Informed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Protection Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Kanban Swim Lane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtasks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Save To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
</context>
<context>
    <name>HTMLEditorItem</name>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InfoPanelAbout</name>
    <message>
        <source>About this Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> for scale factor </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemContextPill</name>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemViewBasic</name>
    <message>
        <source>Drag to rearrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemViewKanban</name>
    <message>
        <source>Start </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemViewTree</name>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ItemViewTreeLabelChip</name>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDCalendarModel</name>
    <message>
        <source>TODAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOMORROW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All day</source>
        <comment>Calendar View</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDCheckboxButton</name>
    <message>
        <source>i</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDDBHelper</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OPEN TEMPLATE FILE: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDDialog</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDDialogInplace</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDExportManager</name>
    <message>
        <source>Report Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Template file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be found. Please check your installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose User Defined Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined file does not contain template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be used. Please check the selected template file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports does not exist. It will be automatically created when you create a report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDGoogleTasksImportManager</name>
    <message>
        <source>Google Tasks Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting Import.&lt;br/&gt;Please Wait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Completed.&lt;br/&gt;Your Google Tasks have been added to the Library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Failed.&lt;br/&gt;Please check your connection and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDHelper</name>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THU</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controlled Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Processing Drop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 weeks on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every week on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 months on the %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every month on the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every %1 years on the %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every year on the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not update tasks directly. For task updates contact the Project Owner.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDImportManager</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select MindMap (*.mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MindMap (*.mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select MindMap (*.mmap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MindMap (*.mmap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OmniFocus CSV Export (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MindManager Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDLoadRemindersFromDatabase</name>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project assigned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No description available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDMessageBox</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informative Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDMyDayCalendarGridView</name>
    <message>
        <source>Calendar integration disabled. Tap to change settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar integration disabled. Click to change settings.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDMyDayDTSPanel</name>
    <message>
        <source>SUNDAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MONDAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TUESDAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WEDNESDAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>THURSDAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FRIDAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SATURDAY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDMyDayOverlay</name>
    <message>
        <source>LOADING</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDMyDayQOTDPanel</name>
    <message>
        <source>Good Evening!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Afternoon!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Good Morning!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDMyDayQuickAddPanel</name>
    <message>
        <source>Tap for quick add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ADD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDMyDayTabBar</name>
    <message>
        <source>CALENDAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDMyDayTaskPanel</name>
    <message>
        <source>TODAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INBOX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OVERDUE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tasks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDMyDayTitleRow</name>
    <message>
        <source>Daily Briefing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDPrintManager</name>
    <message>
        <source>Tollibar Print Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasksheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDQMLHelper</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDRatingInputDialog</name>
    <message>
        <source>AppStore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate on Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate on AppStore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDRatingInputDialogInplace</name>
    <message>
        <source>AppStore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Store</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDTextEditorHandler</name>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDTextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished">Mise à jour</translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished">Créer</translation>
    </message>
</context>
<context>
    <name>KDTextInputDialogInplace</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
</context>
<context>
    <name>KDTutorialManager</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial entries already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tutorial entries cannot be created in a database more than once. There are already entries in this database from the tutorial. To start it again you have to create a new database (Preferences &gt; Storage).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial entries created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tutorial entries have been created in the Tollibar database. To start the tutorial click on &apos;Tutorial&apos; below or select it from the Help menu at any time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tutorial entries could not be read from %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDUpdateManager</name>
    <message>
        <source>Update Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest release installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using the latest release. There is currently no update available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer release available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are using release %1. The current release available is %2.&lt;br&gt;&lt;br&gt;Click &apos;Download&apos; to download the current release using your web browser. For more information on changes introduced with the new release, click &apos;Info&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDWinSupport</name>
    <message>
        <source>registration database update failed for key &apos;%s&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in setting Registry values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KDWindowTitleBarNotepad</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KanbanSwimLaneFrame</name>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListPickers</name>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Contexts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashboard Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swimlane Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocaleHelper</name>
    <message>
        <source>dddd, MMMM d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ddd d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMMM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MMM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mdy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PASTED: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Task Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a task before pressing duplicate to create a copy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a task before pressing delete to remove it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Tasks to Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.&lt;br/&gt;&lt;br/&gt;All subtasks will be moved to the new project automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Task with Subtasks to Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Task to Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project and move all subtasks (including completed and deleted) to the new Project. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move all Overdue items to Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to reschedule the next review of all overdue items for today? This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move to Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Outlook Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Import Default&apos; to import from the Outlook default tasks folder. If you created your own task folders, click &apos;Select Folder&apos; and switch to Outlook to select your top level task folder. All subfolders are automatically imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outlook Tasks Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show details about this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Preferences for this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Tollibar Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Project from &amp;Template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+J</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from CSV File (.csv)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Tasks and Projects from other Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from OSX Reminders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Tasks from OSX Reminders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Tasks from Outlook...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Tasks from Outlook Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from Google Tasks...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Tasks from Google Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import MindMap in .mm Format (FreeMind and others)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import MindMap in .mmap Format (MindManager and others)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Page Setup dialog to configure Print output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print current List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut current selection to Pasteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy current selection to Pasteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste content of Pasteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste as Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new task with the content of the Pasteboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate selected item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all items in the current list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect the current selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Attachment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a file as attachment to the current selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the currently selected task to a new Project and move subtasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate the Search Field to find entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show On Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide paused Projects in the Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide canceled Projects in the Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show/Hide completed Projects in the Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Inbox in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review Next Steps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Review Next Steps in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Project Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Project Dashboard in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review Next Steps for Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Today in Review Next Steps view in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review by Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Review by Duration in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review Flagged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Review Flagged in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Review Everything in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review by Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Review by Priority in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review Repeating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Review Repeating in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Projects in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contexts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Contexts in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Completed in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Trash in Tollibar window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;AID Filter Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off AID Filter in current list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Intelligent Action Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only tasks marked as Actions with start date in the past</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actions only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only tasks marked as Actions in current list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Information only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only tasks marked as Information in current list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decisions only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only tasks marked as Decision in current list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Urgent/Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order item list by Flagged, Priority, Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order item list by Priority, Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Most Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newest entries first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Due Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Due Date descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order by Alphabet ascending (A-Z)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand &amp;All Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all Projects and Subprojects in the Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expand Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand only Active Projects and Subprojects in the Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Collapse Subprojects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the Top Level Projects. Subprojects are Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand &amp;All Contexts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all Contexts and Subcontexts in the Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Collapse Subcontexts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the Top Level Contexts. Subcontexts are Collapsed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reload and Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reloads and all projects, contexts and items in current list and re-applies sorting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows completed items in current list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows subtasks as structure (indented)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-Place Sub&amp;projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include tasks from subprojects in the current task list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In-Place &amp;Subcontexts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include tasks from subcontexts in the current task list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enter Full Screen...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tollibar in Full Screen Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flag Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flag/Unflag the currently selected Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Project Type to Generic Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Project Type to Generic Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Project Type to Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Project status to Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Project status to Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Project status to Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Project run status to Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;On Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Project run status to On Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Project run status to Canceled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the Project run status to Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save as Template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the currently selected Project as Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Collection/Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a new Collection/Context to the currently selected Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Collection/Sub-Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a new Collection/Context in the currently selected Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Project/Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the currently selected Collection/Context and all Sub-Collections/Sub-Contexts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Task (Auto-Level)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection. Task type is derived from the Project Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Task at Sublevel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection below the currently selected task. Task type is derived from the Project Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Task at Current Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection as sibling of the currently selected task. Task type is derived from the Project Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Task at Top Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection at Top Level. Task type is derived from the Project Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a new Action Item to the currently selected Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a new Information Item to the currently selected Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a new Decision Item to the currently selected Collection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds a new Sub-Item in the currently selected Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the currently selected Item and all Sub-Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Tag from Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the currently selected Tag from the currently selected Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Re-Enable First Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the First Run info and overlay again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check for Updates...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checks online for updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Manuals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the Tollibar Online Manual in your default Web Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Create Tutorial Entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creates Projects, Contexts and Tasks for the Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short tutorials to show you the basic features of Tollibar (Web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tollibar Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contact Us (Email)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send us an email to report problems or tell us about your ideas and feature requests for Tollibar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recommend to Friends (Email)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send your friends and colleagues an email and tell them about Tollibar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rate Tollibar on Mac AppStore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write a review or rate Tollibar on the Mac AppStore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open a support ticket to request free assistance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tollibar for Mac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display more information about Tollibar for Mac in your Web Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tollibar for Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display more information about Tollibar for Windows in your Web Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tollibar for iOS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display more information about Tollibar for iPhone and iPad in your Web Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kandrovell NIMBA4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access Kandrovell NIMBA4 online in your Web Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Empty Trash...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes all entry from the trash permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves all completed Items to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Move all Overdue to Today...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the next review date for all overdue tasks to Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share project with other users of Kandrovell NIMBA4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Item By Email...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends currently selected Item by Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Email (Item)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Task List By Email...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends currently selected List by Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a report from the currently displayed task list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exports the currently diplayed task list or diagram to an image file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize window to Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Task Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display/Hide Details Input Panel for selected Tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display/Hide Quick Add Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task added to Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL added to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tollibar for Windows Support Request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi Tollibar Support Team,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have some questions/comments about Tollibar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try Kandrovell to manage your tasks!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi,

I am using Tollibar to manage my tasks and projects and I think you will like it too.

Tollibar is available for iPhone, iPad, Windows and Mac.

Get it from </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Server not started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The WiFi Sync Server has not been started. Please check that no firewall or security solution is blocking Tollibar from waiting for incoming network connections or turn off the WiFi Sync Server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tollibar:Win %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database server cannot be reached; changes are not stored until it is back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick up Beamer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting with the Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare Tax Review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapExtContextSettingsInspector</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Level Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alias</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Company</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapExtDashboardSettingsInspector</name>
    <message>
        <source>Show statistics panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Quarter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panel Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show default panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapExtInspector</name>
    <message>
        <source>Review Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Subtasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item deleted. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to restore.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapExtInspectorTrafficLightPicker</name>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapExtProgressHistoryItemView</name>
    <message>
        <source>by </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapExtProjectSettingsInspector</name>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Participants</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manager:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Level Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inherit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>People</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapExtScopeBar</name>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapExtSearchFieldInput</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapExtTopBar</name>
    <message>
        <source>Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared with Others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Manager Access </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team Member Access </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Read Only) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent&amp;Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuGridItemView</name>
    <message>
        <source>TM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuGridView</name>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation type="unfinished">Date de début</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation type="unfinished">Échéance</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModernSettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyDayIntroOverlay</name>
    <message>
        <source>Drag to Reorder and create Subtasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap and hold to start drag mode. Drop on another task to make it a subtask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drop any task on another task to make it a subtask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work with Kanban Swimlanes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Know what to do next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming Tasks by Time, Context or Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List, Mind Map or WBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display any project as list, mind map or work breakdown structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with an empty project, use pre-defined templates, or re-use your own projects as templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerAttachments</name>
    <message>
        <source>Save all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Attachments</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerAuthorize</name>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L99: Universal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L0: Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AUTHORIZED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DE-AUTHORIZE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem authenticating?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerBackgroundImage</name>
    <message>
        <source>Background Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerBackgroundImageSelectionGrid</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Sky 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Sky 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day Sky 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Sky 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Sky 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Sky 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night Sky 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raindrops 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raindrops 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cherry Trees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desk 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Office</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seoul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paris</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>London</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vintage Steelblue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerCalendarDate</name>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerCalendarHelperJS</name>
    <message>
        <source>No Reminder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due on </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerCloudLogin</name>
    <message>
        <source>Create a Cloud Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign in to the Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I have an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create an account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem signing in?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No address for tasks by mail yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invitations: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activities: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasks by Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sync Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerCloudShare</name>
    <message>
        <source>Share this Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Members: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem sharing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerColorCode</name>
    <message>
        <source>Background Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerContextInline</name>
    <message>
        <source>No context available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerDefaultThemesSelectionGrid</name>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerDuration</name>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag up/down to select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerDurationInline</name>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerDurationTumbler</name>
    <message>
        <source> days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerKanbanInline</name>
    <message>
        <source>No swim lane available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerProjectInline</name>
    <message>
        <source>No project available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerRepeat</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerRepeatInline</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>January</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>February</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>March</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>April</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>May</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>June</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>July</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>August</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>September</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>October</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>November</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>December</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>11</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>12</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>17</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>20</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>21</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>23</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>24</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>25</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>26</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>27</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>28</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>29</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>31</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1st</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2nd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3rd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5th</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Months</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerReviewDate</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerReviewDateInline</name>
    <message>
        <source>Reminder Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerReviewDateInlineForRT</name>
    <message>
        <source>PM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerReviewDateTumbler</name>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerSearchBar</name>
    <message>
        <source>Search or create...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevel</name>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag up/down to select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevelInline</name>
    <message>
        <source>L0: Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerSubtasksInline</name>
    <message>
        <source>No subtasks available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerUIStyle2</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Themes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default view for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task List Load Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mind Map Load Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WBS Load Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PickerUIStyleLoadStyleSection</name>
    <message>
        <source>Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PopOver4Picker</name>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesHandler</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Clean Up Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Up your database file and reduce file size. This action cannot be undone or interrupted once it is started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete everything from your database and reset to start. This action cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Database and create Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently selected Database folder does not exist. It seems the database file or location has been modified outside Tollibar. Please create a new database or select an existing database.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The currently selected Backup folder does not exist. It will be automatically created when you create a backup.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent &amp; Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVIEW MORE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everything</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QUICK ACCESS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JOINED PROJECTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ARCHIVES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Someday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonBackstage</name>
    <message>
        <source>Made by Kandrovell, for plans of every size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonBackstageBackPanel</name>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonBackstageInfoMenu</name>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About this App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/support.php</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/privacy.php</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonBackstagePrintMenu</name>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print and Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Printer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonBackstageSettingsMenu</name>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HELP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add from Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal Template Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work Breakdown Structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual (Web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support (Web)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kandrovell Cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Sorting (Project)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Sorting (All)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RibbonBarForNotes</name>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RichTextFormat</name>
    <message>
        <source>Open Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this address?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsHosts</name>
    <message>
        <source>Project Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dashboard Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionAppIconBadge</name>
    <message>
        <source>App Icon Badge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionBarStyleRow</name>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionDefaultViewRow</name>
    <message>
        <source>Remember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WBS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewEnabled</name>
    <message>
        <source>OSX Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outlook Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iOS Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Android Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewPeriode</name>
    <message>
        <source>Calendar Preview Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewSelection</name>
    <message>
        <source>Filter Calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionLanguageSelection</name>
    <message>
        <source>UI Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Français</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionLanguageSelectionEnabled</name>
    <message>
        <source>Language Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarAutohide</name>
    <message>
        <source>Hide on Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibraryUIFontSize</name>
    <message>
        <source>Library Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibraryUITabSize</name>
    <message>
        <source>Library Tab Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPAddress</name>
    <message>
        <source>Proxy Address</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPPort</name>
    <message>
        <source>Proxy Port</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginPassword</name>
    <message>
        <source>Proxy Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginSelector</name>
    <message>
        <source>Requires Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginUser</name>
    <message>
        <source>Proxy User</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigType</name>
    <message>
        <source>Proxy Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP/HTTPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxySelector</name>
    <message>
        <source>Proxy Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkWiFiServer</name>
    <message>
        <source>WiFi Sync Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsIncludeTimelineDueDate</name>
    <message>
        <source>Due Date</source>
        <translation type="unfinished">Échéance</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsIncludeTimelineStartDate</name>
    <message>
        <source>Start Date</source>
        <translation type="unfinished">Date de début</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsPreselection</name>
    <message>
        <source>Preselection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextByDurationPreselection</name>
    <message>
        <source>Preselection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 mins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySavePassword</name>
    <message>
        <source>Set new Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySetOrChangePassword</name>
    <message>
        <source>Universal Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackup</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageDatabase</name>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageLastBackup</name>
    <message>
        <source>Last Backup: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageResetAndCreateTour</name>
    <message>
        <source>Reset and create Tour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset &amp; Tour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageResetDatabase</name>
    <message>
        <source>Reset Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageVacuumDatabase</name>
    <message>
        <source>Clean Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean Up Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistActionBarUIStyle</name>
    <message>
        <source>Action Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistColorMarkerStyle</name>
    <message>
        <source>Color Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDateTimeSelectorUIStyle</name>
    <message>
        <source>Date/Duration Filter</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultEditor</name>
    <message>
        <source>Default Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inline Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details Inspector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultViewInbox</name>
    <message>
        <source>Inbox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultViewProjects</name>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutohide</name>
    <message>
        <source>Hide on Task deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutoshow</name>
    <message>
        <source>Show on Task select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorUIStyle</name>
    <message>
        <source>Task Inspector</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNodeStyle</name>
    <message>
        <source>Node Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Square</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNotePreviewLines</name>
    <message>
        <source>Note Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 Lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNoteShowOnLoad</name>
    <message>
        <source>Auto Preview Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistTopBarUIStyle</name>
    <message>
        <source>Top Bar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistValueSelectionUIStyle</name>
    <message>
        <source>Value Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popover</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonAutoHideOnSmallScreen</name>
    <message>
        <source>Hide on small screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIScalingEnabled</name>
    <message>
        <source>UI Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIScalingSelection</name>
    <message>
        <source>UI Scale Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanelFrame</name>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanelGeneral</name>
    <message>
        <source>Ribbon UI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App Icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI Scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart for scaling changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart for language changes to take effect.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanelIntegration</name>
    <message>
        <source>Calendar Preview Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Integration only works if you allow access for Calendars and Reminders in iOS Settings &gt; Privacy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Sidebar Behaviour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanelLibrary</name>
    <message>
        <source>Display Theme Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library Sidebar Behaviour</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanelNetwork</name>
    <message>
        <source>Proxy Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Proxy Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Network Sync</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanelReview</name>
    <message>
        <source>Next Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Tasks by Timeline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanelSecurity</name>
    <message>
        <source>Current password does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password confirmation does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password updated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanelStorage</name>
    <message>
        <source>Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup and Reorg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPanelTasklist</name>
    <message>
        <source>Task Edit Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UI Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Inspector Behaviour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value Selection UI Style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsSections</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integration</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SideBarRight</name>
    <message>
        <source>Project is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Details Inspector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SubtasksModel</name>
    <message>
        <source>untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SyncServer</name>
    <message>
        <source>New Sync Partner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow the device %1 at %2 to synchronise with this database? Code: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
</context>
<context>
    <name>TemplateBrowser</name>
    <message>
        <source>Select Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Included</source>
        <comment>Project Templates</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Defined</source>
        <comment>Project Templates</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online</source>
        <comment>Project Templates</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No User Defined Templates available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Online Templates available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished">Créer</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionFontSize</name>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionListTypeSelector</name>
    <message>
        <source>List Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasklist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionNoteSize</name>
    <message>
        <source>Note Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionPrintNow</name>
    <message>
        <source>Print Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XdgShellRegistrar</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder for the desktop&apos;s files cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishing Database Connections...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Resources...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting up the main window...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainOSX</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWindows</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mainWindowsRT</name>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
