<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AIAboutDialog</name>
    <message>
        <source>About this App</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsLineInput</name>
    <message>
        <source>Click to select date</source>
        <translation>Klicken, um ein Datum zu wählen</translation>
    </message>
    <message>
        <source>Click to select context</source>
        <translation>Klicken, um einen Kontext zu wählen</translation>
    </message>
    <message>
        <source>Click to select security level</source>
        <translation>Klicken, um eine Sicherheitsstufe zu wählen</translation>
    </message>
    <message>
        <source>Click to select repetition</source>
        <translation>Klicken, um eine Wiederholung zu wählen</translation>
    </message>
</context>
<context>
    <name>AIActionDockContextMenuProxy</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation>Aufgabeninspektor</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Notizeditor</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Dauer festlegen</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Fortschritt festlegen</translation>
    </message>
    <message>
        <source>Add Attachment...</source>
        <translation>Anhang hinzufügen...</translation>
    </message>
    <message>
        <source>Save Attachments...</source>
        <translation>Anhänge speichern...</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Zum Projekt</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set Next Review</source>
        <translation>Wiedervorlage festlegen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>By Days</source>
        <translation>Nach Tagen</translation>
    </message>
    <message>
        <source>+%1 Day - %2</source>
        <translation>+%1 Tag - %2</translation>
    </message>
    <message>
        <source>+%1 Days - %2</source>
        <translation>+%1 Tage - %2</translation>
    </message>
    <message>
        <source>By Weeks</source>
        <translation>Nach Wochen</translation>
    </message>
    <message>
        <source>+%1 Week - %2</source>
        <translation>+%1 Woche - %2</translation>
    </message>
    <message>
        <source>+%1 Weeks - %2</source>
        <translation>+%1 Wochen - %2</translation>
    </message>
    <message>
        <source>By Months</source>
        <translation>Nach Monaten</translation>
    </message>
    <message>
        <source>+%1 Month - %2</source>
        <translation>+%1 Monat - %2</translation>
    </message>
    <message>
        <source>+%1 Months - %2</source>
        <translation>+%1 Monate - %2</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Item Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Elementtyp</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 Min.</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 Min.</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 Min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>1,5 hours</source>
        <translation>1,5 Stunden</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 Stunden</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 Stunden</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 Tage</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 Tage</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>00% - Not started</source>
        <translation>00% - Nicht begonnen</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05% - Begonnen</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10% - In Arbeit</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20% - In Arbeit</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30% - In Arbeit</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40% - In Arbeit</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50% - Halb fertig</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60% - In Arbeit</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70% - In Arbeit</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80% - In Arbeit</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90% - Fast fertig</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95% - Im Abschluss</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100% - Erledigt</translation>
    </message>
    <message>
        <source>12 AM</source>
        <translation>00 Uhr</translation>
    </message>
    <message>
        <source>01 AM</source>
        <translation>01 Uhr</translation>
    </message>
    <message>
        <source>02 AM</source>
        <translation>02 Uhr</translation>
    </message>
    <message>
        <source>03 AM</source>
        <translation>03 Uhr</translation>
    </message>
    <message>
        <source>04 AM</source>
        <translation>04 Uhr</translation>
    </message>
    <message>
        <source>05 AM</source>
        <translation>05 Uhr</translation>
    </message>
    <message>
        <source>06 AM</source>
        <translation>06 Uhr</translation>
    </message>
    <message>
        <source>07 AM</source>
        <translation>07 Uhr</translation>
    </message>
    <message>
        <source>08 AM</source>
        <translation>08 Uhr</translation>
    </message>
    <message>
        <source>09 AM</source>
        <translation>09 Uhr</translation>
    </message>
    <message>
        <source>10 AM</source>
        <translation>10 Uhr</translation>
    </message>
    <message>
        <source>11 AM</source>
        <translation>11 Uhr</translation>
    </message>
    <message>
        <source>12 PM</source>
        <translation>12 Uhr</translation>
    </message>
    <message>
        <source>01 PM</source>
        <translation>13 Uhr</translation>
    </message>
    <message>
        <source>02 PM</source>
        <translation>14 Uhr</translation>
    </message>
    <message>
        <source>03 PM</source>
        <translation>15 Uhr</translation>
    </message>
    <message>
        <source>04 PM</source>
        <translation>16 Uhr</translation>
    </message>
    <message>
        <source>05 PM</source>
        <translation>17 Uhr</translation>
    </message>
    <message>
        <source>06 PM</source>
        <translation>18 Uhr</translation>
    </message>
    <message>
        <source>07 PM</source>
        <translation>19 Uhr</translation>
    </message>
    <message>
        <source>08 PM</source>
        <translation>20 Uhr</translation>
    </message>
    <message>
        <source>09 PM</source>
        <translation>21 Uhr</translation>
    </message>
    <message>
        <source>10 PM</source>
        <translation>22 Uhr</translation>
    </message>
    <message>
        <source>11 PM</source>
        <translation>23 Uhr</translation>
    </message>
</context>
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Saving the report</source>
        <translation>Der Bericht wird gespeichert</translation>
    </message>
    <message>
        <source>Saving the list as CSV</source>
        <translation>Die Liste wird als CSV gespeichert</translation>
    </message>
    <message>
        <source>the list changed while it was saved</source>
        <translation>die Liste hat sich beim Speichern geändert</translation>
    </message>
    <message>
        <source>This list is too long to send as mail text; export it as CSV or a report instead.</source>
        <translation>Diese Liste ist zu lang, um als Mailtext gesendet zu werden; exportieren Sie sie stattdessen als CSV oder als Bericht.</translation>
    </message>
    <message>
        <source>The file could not be attached: %1</source>
        <translation>Die Datei konnte nicht angehängt werden: %1</translation>
    </message>
    <message>
        <source>Error adding attachment</source>
        <translation>Fehler beim Hinzufügen des Anhangs</translation>
    </message>
    <message>
        <source>Error Processing Drop</source>
        <translation>Fehler beim Ablegen</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV (Comma separated)</source>
        <translation>CSV (kommagetrennt)</translation>
    </message>
    <message>
        <source>Export not available</source>
        <translation>Export nicht verfügbar</translation>
    </message>
    <message>
        <source>Lists cannot be saved as %1 files. Save them as CSV, as a picture or as a report.</source>
        <translation>Listen können nicht als %1-Dateien gespeichert werden. Speichern Sie sie als CSV, als Bild oder als Bericht.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete all items from the Trash? This action cannot be undone.</source>
        <translation>Möchten Sie wirklich alle Elemente im Papierkorb endgültig löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Move all Completed items to Trash</source>
        <translation>Alle erledigten Elemente in den Papierkorb</translation>
    </message>
    <message>
        <source>Do you really want to move all Completed items to the Trash? This action cannot be undone.</source>
        <translation>Möchten Sie wirklich alle erledigten Elemente in den Papierkorb verschieben? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Your flagged Tasks</source>
        <translation>Ihre markierten Aufgaben</translation>
    </message>
    <message>
        <source>Your important Tasks</source>
        <translation>Ihre wichtigen Aufgaben</translation>
    </message>
    <message>
        <source>Your urgent Tasks</source>
        <translation>Ihre dringenden Aufgaben</translation>
    </message>
    <message>
        <source>Your urgent and important Tasks</source>
        <translation>Ihre dringenden und wichtigen Aufgaben</translation>
    </message>
    <message>
        <source>Your High Priority Tasks</source>
        <translation>Ihre Aufgaben mit hoher Priorität</translation>
    </message>
    <message>
        <source>Your Repeating Tasks</source>
        <translation>Ihre wiederkehrenden Aufgaben</translation>
    </message>
    <message>
        <source>All your open tasks</source>
        <translation>Alle Ihre offenen Aufgaben</translation>
    </message>
    <message>
        <source>Your Project Dashboard</source>
        <translation>Ihr Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Your Inbox tasks</source>
        <translation>Ihre Aufgaben im Eingang</translation>
    </message>
    <message>
        <source>


Tasks forwarded from Kandrovell
Get it from </source>
        <translation>


Aufgaben weitergeleitet aus Kandrovell
Erhältlich unter </translation>
    </message>
    <message>
        <source>Your Tasks for </source>
        <translation>Ihre Aufgaben für </translation>
    </message>
    <message>
        <source>Your Tasks for Duration </source>
        <translation>Ihre Aufgaben für Dauer </translation>
    </message>
    <message>
        <source>Your tasks for </source>
        <translation>Ihre Aufgaben für </translation>
    </message>
    <message>
        <source>Task forwarded from Kandrovell</source>
        <translation>Aufgabe weitergeleitet aus Kandrovell</translation>
    </message>
    <message>
        <source>Get it from </source>
        <translation>Erhältlich unter </translation>
    </message>
    <message>
        <source>Mail not sent</source>
        <translation>Mail nicht gesendet</translation>
    </message>
    <message>
        <source>The mail program did not take the message. A very long list can be more than it accepts; send a shorter list or export it as CSV.</source>
        <translation>Das Mailprogramm hat die Nachricht nicht angenommen. Eine sehr lange Liste kann mehr sein, als es annimmt; senden Sie eine kürzere Liste oder exportieren Sie sie als CSV.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Report not created</source>
        <translation>Bericht nicht erstellt</translation>
    </message>
    <message>
        <source>No report folder is set.</source>
        <translation>Es ist kein Berichtsordner festgelegt.</translation>
    </message>
    <message>
        <source>The report folder &quot;%1&quot; could not be created.</source>
        <translation>Der Berichtsordner &quot;%1&quot; konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The report would be written outside the folder &quot;%1&quot;.</source>
        <translation>Der Bericht würde außerhalb des Ordners &quot;%1&quot; geschrieben.</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>The template has no marker %1.</source>
        <translation>Die Vorlage hat keine Marke %1.</translation>
    </message>
    <message>
        <source>The marker %1 comes too early in the template.</source>
        <translation>Die Marke %1 steht zu früh in der Vorlage.</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <translation>Wiedervorlage: %1</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Fällig: %1</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Saving the picture</source>
        <translation>Das Bild wird gespeichert</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Weblink</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Files (*.*)</source>
        <translation>Dateien (*.*)</translation>
    </message>
    <message>
        <source>Error adding attachment</source>
        <translation>Fehler beim Hinzufügen des Anhangs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The file does not exist, or it is a link that leads to nothing: </source>
        <translation>Die Datei existiert nicht, oder sie ist eine Verknüpfung ins Leere: </translation>
    </message>
    <message>
        <source>Only a file can be attached, not a folder, a pipe or a device: </source>
        <translation>Nur eine Datei kann angehängt werden, kein Ordner, keine Pipe und kein Gerät: </translation>
    </message>
    <message>
        <source>Add Web Link</source>
        <translation>Weblink hinzufügen</translation>
    </message>
    <message>
        <source>Enter the URL of your Web Link.</source>
        <translation>Geben Sie die URL Ihres Weblinks ein.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Error adding web link attachment</source>
        <translation>Fehler beim Hinzufügen des Weblinks</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Anhang löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this attachment? This action cannot be undone.</source>
        <translation>Möchten Sie diesen Anhang wirklich endgültig löschen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save Attachments to</source>
        <translation>Anhänge speichern unter</translation>
    </message>
    <message>
        <source>Save attachments</source>
        <translation>Anhänge speichern</translation>
    </message>
    <message>
        <source>Error saving attachments</source>
        <translation>Fehler beim Speichern der Anhänge</translation>
    </message>
    <message>
        <source>Attachments saved</source>
        <translation>Anhänge gespeichert</translation>
    </message>
    <message>
        <source>Your attachments have been saved successfully at </source>
        <translation>Ihre Anhänge wurden erfolgreich gespeichert unter </translation>
    </message>
    <message>
        <source>An error occurred while saving attachments. Please check write privileges and available space.</source>
        <translation>Beim Speichern der Anhänge ist ein Fehler aufgetreten. Bitte prüfen Sie die Schreibrechte und den freien Speicherplatz.</translation>
    </message>
    <message>
        <source>Manage Account (Web)</source>
        <translation>Konto verwalten (Web)</translation>
    </message>
    <message>
        <source>Reset Sync (Full Resync)</source>
        <translation>Sync zurücksetzen (vollständig)</translation>
    </message>
    <message>
        <source>Reset Sync</source>
        <translation>Sync zurücksetzen</translation>
    </message>
    <message>
        <source>This will reset your current sync status and re-sync all tasks from the Cloud. This can take some time (depending on the number of tasks).</source>
        <translation>Dies setzt Ihren Sync-Status zurück und synchronisiert alle Aufgaben neu aus der Cloud. Das kann je nach Anzahl der Aufgaben etwas dauern.</translation>
    </message>
    <message>
        <source>You are completing a template</source>
        <translation>Sie erledigen eine Vorlage</translation>
    </message>
    <message>
        <source>This is a repeat template. By completing this entry all occurences will be marked as completed.</source>
        <translation>Dies ist eine Wiederholungsvorlage. Wenn Sie diesen Eintrag erledigen, werden alle Vorkommen als erledigt markiert.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Erledigen</translation>
    </message>
    <message>
        <source>Open subtasks found</source>
        <translation>Offene Unteraufgaben gefunden</translation>
    </message>
    <message>
        <source>There are still open subtasks for one of the tasks you want to complete.&lt;br&gt;&lt;br&gt;Complete open subtasks first.</source>
        <translation>Eine der Aufgaben, die Sie erledigen möchten, hat noch offene Unteraufgaben.&lt;br&gt;&lt;br&gt;Erledigen Sie zuerst die offenen Unteraufgaben.</translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Complete&apos; to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation>Die Aufgabe, die Sie erledigen möchten, hat noch offene Unteraufgaben.&lt;br&gt;&lt;br&gt;Klicken Sie auf &apos;Auto-Erledigen&apos;, um alle offenen Unteraufgaben als erledigt zu markieren. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Auto-Erledigen</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>No Task Selected</source>
        <translation>Keine Aufgabe ausgewählt</translation>
    </message>
    <message>
        <source>Select a task before pressing delete to remove it.</source>
        <translation>Wählen Sie eine Aufgabe, bevor Sie Entf drücken, um sie zu entfernen.</translation>
    </message>
    <message>
        <source>Delete multiple items</source>
        <translation>Mehrere Elemente löschen</translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Delete&apos; to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation>Es sind mehrere Elemente zum Löschen ausgewählt.&lt;br&gt;&lt;br&gt;Klicken Sie auf &apos;Auto-Löschen&apos;, um alle ausgewählten Aufgaben und offenen Unteraufgaben zu löschen. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Auto-Delete</source>
        <translation>Auto-Löschen</translation>
    </message>
    <message>
        <source>Undeleted subtasks found</source>
        <translation>Nicht gelöschte Unteraufgaben gefunden</translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Delete&apos; to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation>Die Aufgabe, die Sie löschen möchten, hat noch nicht gelöschte Unteraufgaben.&lt;br&gt;&lt;br&gt;Klicken Sie auf &apos;Auto-Löschen&apos;, um alle offenen Unteraufgaben zu löschen. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>You are deleting a repeat template</source>
        <translation>Sie löschen eine Wiederholungsvorlage</translation>
    </message>
    <message>
        <source>This is a repeat template. By deleting this entry all occurences will be marked as deleted.</source>
        <translation>Dies ist eine Wiederholungsvorlage. Wenn Sie diesen Eintrag löschen, werden alle Vorkommen als gelöscht markiert.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation>Eingang: heute zur Wiedervorlage</translation>
    </message>
    <message>
        <source>Inbox for review overdue</source>
        <translation>Eingang: Wiedervorlage überfällig</translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation>Eingang: morgen zur Wiedervorlage</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Added to </source>
        <translation>Hinzugefügt zu </translation>
    </message>
    <message>
        <source>Error Processing Drop</source>
        <translation>Fehler beim Ablegen</translation>
    </message>
    <message>
        <source>shortcutswin.html</source>
        <translation>shortcutswin_de.html</translation>
    </message>
    <message>
        <source>Remove Kanban List</source>
        <translation>Kanban-Liste entfernen</translation>
    </message>
    <message>
        <source>This swimlane contains tasks. You can &apos;Complete&apos; them, move them to the &apos;Backlog&apos; or cancel. This action cannot be undone.</source>
        <translation>Diese Spalte enthält Aufgaben. Sie können sie &apos;Erledigen&apos;, in den &apos;Rückstand&apos; verschieben oder abbrechen. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Liste umbenennen</translation>
    </message>
    <message>
        <source>Complete all Tasks in List</source>
        <translation>Alle Aufgaben der Liste erledigen</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Liste löschen</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>This Project contains Sub-Projects that will also be deleted.</source>
        <translation>Dieses Projekt enthält Unterprojekte, die ebenfalls gelöscht werden.</translation>
    </message>
    <message>
        <source>This Project still has items and Sub-Projects. All items in this project and all Sub-Projects will also be deleted.</source>
        <translation>Dieses Projekt enthält noch Elemente und Unterprojekte. Alle Elemente dieses Projekts und alle Unterprojekte werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>This Project still has items. All items in this project will also be deleted.</source>
        <translation>Dieses Projekt enthält noch Elemente. Alle Elemente dieses Projekts werden ebenfalls gelöscht.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Projekt löschen</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Project? </source>
        <translation>Möchten Sie das ausgewählte Projekt wirklich endgültig löschen? </translation>
    </message>
    <message>
        <source>This Context contains Sub-Contexts that will also be deleted.</source>
        <translation>Dieser Kontext enthält Unterkontexte, die ebenfalls gelöscht werden.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items and has Sub-Contexts. The context assignments will be removed and Sub-Contexts deleted. The items can still be accessed through their Project.</source>
        <translation>Dieser Kontext ist noch Elementen zugeordnet und hat Unterkontexte. Die Zuordnungen werden entfernt und die Unterkontexte gelöscht. Die Elemente bleiben über ihr Projekt erreichbar.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items. The context assignments will also be removed. The items can still be accessed through their Project.</source>
        <translation>Dieser Kontext ist noch Elementen zugeordnet. Die Zuordnungen werden ebenfalls entfernt. Die Elemente bleiben über ihr Projekt erreichbar.</translation>
    </message>
    <message>
        <source>Delete Context</source>
        <translation>Kontext löschen</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Context? </source>
        <translation>Möchten Sie den ausgewählten Kontext wirklich endgültig löschen? </translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Dringend und wichtig</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Clear comment</source>
        <translation>Kommentar leeren</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this task? This action cannot be undone.</source>
        <translation>Möchten Sie das Kommentarfeld dieser Aufgabe wirklich leeren? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Do you really want to clear this comment field? This action cannot be undone.</source>
        <translation>Möchten Sie dieses Kommentarfeld wirklich leeren? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Share Inbox</source>
        <translation>Eingang teilen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Projekt teilen</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <translation>Aufgabe duplizieren</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Zum Projekt</translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>In Projekt umwandeln</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Nicht gruppiert</translation>
    </message>
    <message>
        <source>By Project</source>
        <translation>Nach Projekt</translation>
    </message>
    <message>
        <source>1 Column, 100%</source>
        <translation>1 Spalte, 100%</translation>
    </message>
    <message>
        <source>2 Columns, 50%</source>
        <translation>2 Spalten, 50%</translation>
    </message>
    <message>
        <source>2 Columns, 80%</source>
        <translation>2 Spalten, 80%</translation>
    </message>
    <message>
        <source>2 Columns, 100%</source>
        <translation>2 Spalten, 100%</translation>
    </message>
    <message>
        <source>3 Columns, 50%</source>
        <translation>3 Spalten, 50%</translation>
    </message>
    <message>
        <source>3 Columns, 80%</source>
        <translation>3 Spalten, 80%</translation>
    </message>
    <message>
        <source>3 Columns, 100%</source>
        <translation>3 Spalten, 100%</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Nächste fällig</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Move all Overdue to Today...</source>
        <translation>Alle überfälligen auf heute...</translation>
    </message>
    <message>
        <source>Move all Completed to Trash...</source>
        <translation>Alle erledigten in den Papierkorb...</translation>
    </message>
    <message>
        <source>Empty Trash...</source>
        <translation>Papierkorb leeren...</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Projekt aus Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Add Subproject</source>
        <translation>Unterprojekt hinzufügen</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Als Vorlage speichern...</translation>
    </message>
    <message>
        <source>Add Subcontext</source>
        <translation>Unterkontext hinzufügen</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>MindMap importieren (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>MindMap importieren (.mmap)...</translation>
    </message>
    <message>
        <source>Import from CSV File (.csv)...</source>
        <translation>Aus CSV-Datei importieren (.csv)...</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Red Traffic Light</source>
        <translation>Rote Ampel</translation>
    </message>
    <message>
        <source>Yellow Traffic Light</source>
        <translation>Gelbe Ampel</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Anstehend</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Laufend</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Review (Optional)</source>
        <translation>Rezension (optional)</translation>
    </message>
    <message>
        <source>Email for Reply (Optional)</source>
        <translation>E-Mail für Antwort (optional)</translation>
    </message>
    <message>
        <source>Please rate this version in the app store as well: ratings there start from zero with every new version.&lt;br&gt;&lt;br&gt;Reviews in the store cannot be answered. For error reports and feature wishes please write to %1.</source>
        <translation>Bitte bewerten Sie diese Version auch im App Store: Bewertungen beginnen dort mit jeder neuen Version bei null.&lt;br&gt;&lt;br&gt;Rezensionen im Store können nicht beantwortet werden. Fehlerberichte und Wünsche schreiben Sie bitte an %1.</translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation>Bewertung senden</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>AUFGABEN</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEK</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>TEILEN</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ANSICHT</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Most recent</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Kein Filter</translation>
    </message>
    <message>
        <source>Intelligent Action</source>
        <translation>Intelligente Aktion</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Starttermin</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Endtermin</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Add Project from included Template failed</source>
        <translation>Projekt aus mitgelieferter Vorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>Beim Öffnen der Vorlage ist ein Problem aufgetreten. Bitte prüfen Sie Ihre Installation oder wählen Sie eine andere Vorlage.</translation>
    </message>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Projekt aus Vorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation>Die gewählte Datei scheint keine gültige Vorlage zu sein. Bitte prüfen Sie Ihre Auswahl.</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Vorlage speichern</translation>
    </message>
    <message>
        <source>Enter the name of your new Project Template.</source>
        <translation>Geben Sie den Namen Ihrer neuen Projektvorlage ein.</translation>
    </message>
    <message>
        <source>Save as Template failed</source>
        <translation>Speichern als Vorlage fehlgeschlagen</translation>
    </message>
    <message>
        <source>The selected project could not be saved as template. Please check your selection. </source>
        <translation>Das gewählte Projekt konnte nicht als Vorlage gespeichert werden. Bitte prüfen Sie Ihre Auswahl. </translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Hide Panel</source>
        <translation>Bereich ausblenden</translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation>Das Passwort passt zu keiner Berechtigungsstufe. Bitte prüfen Sie es.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Anhang speichern</translation>
    </message>
    <message>
        <source>Set as Thumbnail (WWW)</source>
        <translation>Als Vorschaubild (WWW)</translation>
    </message>
    <message>
        <source>Set as Thumbnail (PIC)</source>
        <translation>Als Vorschaubild (BILD)</translation>
    </message>
    <message>
        <source>Set as Thumbnail (FILE)</source>
        <translation>Als Vorschaubild (DATEI)</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Erstes Quartal</translation>
    </message>
    <message>
        <source>Second Quarter</source>
        <translation>Zweites Quartal</translation>
    </message>
    <message>
        <source>Third Quarter</source>
        <translation>Drittes Quartal</translation>
    </message>
    <message>
        <source>Fourth Quarter</source>
        <translation>Viertes Quartal</translation>
    </message>
    <message>
        <source>Q1</source>
        <translation>Q1</translation>
    </message>
    <message>
        <source>Q2</source>
        <translation>Q2</translation>
    </message>
    <message>
        <source>Q3</source>
        <translation>Q3</translation>
    </message>
    <message>
        <source>Q4</source>
        <translation>Q4</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Tagesstatistik</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Wochenstatistik</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation>Aktuelle Woche</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation>Aktuelles Jahr</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <translation>%1 bewerten</translation>
    </message>
    <message>
        <source>Empty Project Name</source>
        <translation>Leerer Projektname</translation>
    </message>
    <message>
        <source>Please enter a project name.</source>
        <translation>Bitte geben Sie einen Projektnamen ein.</translation>
    </message>
    <message>
        <source>Empty Context Name</source>
        <translation>Leerer Kontextname</translation>
    </message>
    <message>
        <source>Please enter a context name.</source>
        <translation>Bitte geben Sie einen Kontextnamen ein.</translation>
    </message>
    <message>
        <source>Empty Template Name</source>
        <translation>Leerer Vorlagenname</translation>
    </message>
    <message>
        <source>Please enter a template name.</source>
        <translation>Bitte geben Sie einen Vorlagennamen ein.</translation>
    </message>
    <message>
        <source>Import Outlook Tasks...</source>
        <translation>Outlook-Aufgaben importieren...</translation>
    </message>
    <message>
        <source>Import Google Tasks...</source>
        <translation>Google Tasks importieren...</translation>
    </message>
    <message>
        <source>No password for this level</source>
        <translation>Kein Passwort für diese Stufe</translation>
    </message>
    <message>
        <source>No password unlocks %1</source>
        <translation>Kein Passwort entsperrt %1</translation>
    </message>
    <message>
        <source>A task at this level is hidden from every list and count until a password of the level, of a higher one or the Universal password is given in Authorize. Set a password in the Security settings first; until then the task keeps the level it has.</source>
        <translation>Eine Aufgabe dieser Stufe ist in allen Listen und Zählungen verborgen, bis unter Autorisieren ein Passwort dieser Stufe, einer höheren oder das universelle Passwort eingegeben wird. Legen Sie zuerst in den Sicherheitseinstellungen ein Passwort fest; bis dahin behält die Aufgabe ihre bisherige Stufe.</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Sicherheitseinstellungen</translation>
    </message>
</context>
<context>
    <name>AIAlertViewer</name>
    <message>
        <source>Alert</source>
        <translation>Alarm</translation>
    </message>
</context>
<context>
    <name>AICalendarPicker</name>
    <message>
        <source>Next Review</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Starttermin</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Endtermin</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
</context>
<context>
    <name>AICalendarPickerJS</name>
    <message>
        <source>No Reminder</source>
        <translation>Keine Erinnerung</translation>
    </message>
    <message>
        <source>Reminder on </source>
        <translation>Erinnerung am </translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation>Kein Starttermin</translation>
    </message>
    <message>
        <source>Start on </source>
        <translation>Beginn am </translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation>Kein Endtermin</translation>
    </message>
    <message>
        <source>Due on </source>
        <translation>Fällig am </translation>
    </message>
</context>
<context>
    <name>AICloudActivity</name>
    <message>
        <source>INVITATIONS</source>
        <translation>EINLADUNGEN</translation>
    </message>
    <message>
        <source>NO INVITATIONS</source>
        <translation>KEINE EINLADUNGEN</translation>
    </message>
    <message>
        <source>KANDROVELL NIMBA4</source>
        <translation>KANDROVELL NIMBA4</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NICHT ANGEMELDET&lt;/b&gt;&lt;br/&gt;Bitte melden Sie sich zuerst an.</translation>
    </message>
</context>
<context>
    <name>AICloudActivityMemberBrowserDelegate</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Entfernen bestätigen</translation>
    </message>
</context>
<context>
    <name>AICloudLoginInspectorHandler</name>
    <message>
        <source>Logout from Cloud</source>
        <translation>Von der Cloud abmelden</translation>
    </message>
    <message>
        <source>Do you want to logout and stop syncing your tasks with the Cloud?</source>
        <translation>Möchten Sie sich abmelden und die Synchronisierung Ihrer Aufgaben mit der Cloud beenden?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>No reply on login request. Check your network connection and Proxy setup.</source>
        <translation>Keine Antwort auf die Anmeldung. Bitte prüfen Sie Ihre Netzwerkverbindung und die Proxy-Einstellungen.</translation>
    </message>
    <message>
        <source>Please verify your login credentials.</source>
        <translation>Bitte überprüfen Sie Ihre Anmeldedaten.</translation>
    </message>
    <message>
        <source>Login failed. Please verify your login credentials.</source>
        <translation>Anmeldung fehlgeschlagen. Bitte überprüfen Sie Ihre Anmeldedaten.</translation>
    </message>
    <message>
        <source>Cloud Login Successful</source>
        <translation>Cloud-Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>What do you want to do with your local data?</source>
        <translation>Was möchten Sie mit Ihren lokalen Daten tun?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Signup successful. Please log in.</source>
        <translation>Registrierung erfolgreich. Bitte melden Sie sich an.</translation>
    </message>
    <message>
        <source>User already exists.</source>
        <translation>Der Benutzer existiert bereits.</translation>
    </message>
    <message>
        <source>User creation failed.</source>
        <translation>Der Benutzer konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Error signing up: </source>
        <translation>Fehler bei der Registrierung: </translation>
    </message>
    <message>
        <source>Error retrieving Task-by-Mail Address.</source>
        <translation>Fehler beim Abrufen der Task-by-Mail-Adresse.</translation>
    </message>
    <message>
        <source>Address retrieved.</source>
        <translation>Adresse abgerufen.</translation>
    </message>
</context>
<context>
    <name>AICommentInspector</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>UNPIN</source>
        <translation>LÖSEN</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>ANHEFTEN</translation>
    </message>
</context>
<context>
    <name>AICommentInspectorHandler</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>AIGoogleImport</name>
    <message>
        <source>GOOGLE TASKS IMPORT</source>
        <translation>GOOGLE-TASKS-IMPORT</translation>
    </message>
</context>
<context>
    <name>AIInspectorContextPicker</name>
    <message>
        <source>&lt;b&gt;RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this task.</source>
        <translation>&lt;b&gt;RACI: Verantwortlich&lt;/b&gt;&lt;br/&gt;Legen Sie den Verantwortlichen dieser Aufgabe fest.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Accountable&lt;/b&gt;&lt;br/&gt;Set the accountable for this task.</source>
        <translation>&lt;b&gt;RACI: Rechenschaftspflichtig&lt;/b&gt;&lt;br/&gt;Legen Sie den Rechenschaftspflichtigen dieser Aufgabe fest.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Consulted&lt;/b&gt;&lt;br/&gt;Set the consulted for this task.</source>
        <translation>&lt;b&gt;RACI: Konsultiert&lt;/b&gt;&lt;br/&gt;Legen Sie fest, wer zu dieser Aufgabe konsultiert wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Informed&lt;/b&gt;&lt;br/&gt;Set the informed for this task.</source>
        <translation>&lt;b&gt;RACI: Informiert&lt;/b&gt;&lt;br/&gt;Legen Sie fest, wer über diese Aufgabe informiert wird.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation>&lt;b&gt;Kontext&lt;/b&gt;&lt;br/&gt;Weisen Sie einen oder mehrere Kontexte zu (Personen, Orte, Ereignisse).</translation>
    </message>
</context>
<context>
    <name>AIProgressPicker</name>
    <message>
        <source>00% - Not started</source>
        <translation>00% - Nicht begonnen</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05% - Begonnen</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10% - In Arbeit</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20% - In Arbeit</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30% - In Arbeit</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40% - In Arbeit</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50% - Halb fertig</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60% - In Arbeit</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70% - In Arbeit</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80% - In Arbeit</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90% - Fast fertig</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95% - Im Abschluss</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100% - Erledigt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Clear Progress</source>
        <translation>Fortschritt löschen</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Fortschritt festlegen</translation>
    </message>
</context>
<context>
    <name>AIProjectDockContextMenuProxy</name>
    <message>
        <source>Properties...</source>
        <translation>Eigenschaften...</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Projekt aus Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete Context</source>
        <translation>Kontext &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>Projekt &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash</source>
        <translation>Alle &amp;erledigten in den Papierkorb</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>Papierkorb &amp;leeren</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Ordnertyp</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
</context>
<context>
    <name>AIQuickAddInspector</name>
    <message>
        <source>Add to: </source>
        <translation>Hinzufügen zu: </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Quick Add Window</source>
        <translation>Schnelleingabe-Fenster</translation>
    </message>
    <message>
        <source>Empty Task Title</source>
        <translation>Leerer Aufgabentitel</translation>
    </message>
    <message>
        <source>Please enter a task title. Quick Add will not create tasks with empty titles.</source>
        <translation>Bitte geben Sie einen Aufgabentitel ein. Die Schnelleingabe erstellt keine Aufgaben ohne Titel.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AIQuickAddTitleInput</name>
    <message>
        <source>Tap to add task</source>
        <translation>Tippen, um eine Aufgabe hinzuzufügen</translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation>Klicken, um eine Aufgabe hinzuzufügen</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
</context>
<context>
    <name>AIStartHere</name>
    <message>
        <source>KANDROVELL</source>
        <translation>KANDROVELL</translation>
    </message>
    <message>
        <source>Start here...</source>
        <translation>Hier beginnen...</translation>
    </message>
    <message>
        <source>Add tasks to your currently selected project or the inbox.</source>
        <translation>Fügen Sie Aufgaben dem gewählten Projekt oder dem Eingang hinzu.</translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Duplicate Task</source>
        <translation>Aufgabe duplizieren</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorisieren</translation>
    </message>
    <message>
        <source>Share with Workgroup</source>
        <translation>Mit Arbeitsgruppe teilen</translation>
    </message>
    <message>
        <source>Kandrovell NIMBA4</source>
        <translation>Kandrovell NIMBA4</translation>
    </message>
</context>
<context>
    <name>ActionModel</name>
    <message>
        <source>Web Link</source>
        <translation>Weblink</translation>
    </message>
    <message>
        <source>SSL Link</source>
        <translation>SSL-Link</translation>
    </message>
    <message>
        <source>Mail Link</source>
        <translation>Mail-Link</translation>
    </message>
    <message>
        <source>iCal Link</source>
        <translation>iCal-Link</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>File size for attachment exceeds file size limit of </source>
        <translation>Die Dateigröße des Anhangs überschreitet die Grenze von </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>open input file failed.</source>
        <translation>Öffnen der Eingabedatei fehlgeschlagen.</translation>
    </message>
    <message>
        <source>could not open input file: </source>
        <translation>Eingabedatei konnte nicht geöffnet werden: </translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Liste hinzufügen</translation>
    </message>
    <message>
        <source>Repeat Templates</source>
        <translation>Wiederholungsvorlagen</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>PAPIERKORB</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Nächste Aktionen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation>+2 Tage</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Nach Dauer</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Dringend und wichtig</translation>
    </message>
    <message>
        <source>By Priority</source>
        <translation>Nach Priorität</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Recently Completed</source>
        <translation>Kürzlich erledigt</translation>
    </message>
</context>
<context>
    <name>CalendarBarList</name>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Anstehend</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Länger</translation>
    </message>
</context>
<context>
    <name>CalendarCommonJS</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sa</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>ContextModel</name>
    <message>
        <source>Top Level</source>
        <translation>Oberste Ebene</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>ohne Titel</translation>
    </message>
</context>
<context>
    <name>DBHandler</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Application Sync Reset Completed</source>
        <translation>Sync der Anwendung zurückgesetzt</translation>
    </message>
    <message>
        <source>Your Application&apos;s sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud.</source>
        <translation>Der Sync-Status Ihrer Anwendung wurde zurückgesetzt. Beachten Sie, dass der nächste Sync dieser Anwendung alle Daten erneut in die Cloud überträgt.</translation>
    </message>
    <message>
        <source>Application Sync Reset Failed</source>
        <translation>Zurücksetzen des Sync fehlgeschlagen</translation>
    </message>
    <message>
        <source>There has been an error resetting your Application&apos;s Cloud sync data. Please check your provided credentials.</source>
        <translation>Beim Zurücksetzen der Cloud-Sync-Daten Ihrer Anwendung ist ein Fehler aufgetreten. Bitte prüfen Sie Ihre Zugangsdaten.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The server address is not valid: the port must be a number from 1 to 65535.</source>
        <translation>Die Serveradresse ist ungültig: Der Port muss eine Zahl von 1 bis 65535 sein.</translation>
    </message>
    <message>
        <source>Database file: %1</source>
        <translation>Datenbankdatei: %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>Server: %1, database: %2, user: %3</source>
        <translation>Server: %1, Datenbank: %2, Benutzer: %3</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>Die Datei ist keine Datenbank.</translation>
    </message>
    <message>
        <source>The settings name no known database engine (%1).</source>
        <translation>Die Einstellungen nennen kein bekanntes Datenbanksystem (%1).</translation>
    </message>
    <message>
        <source>The database could not be brought to the current version.</source>
        <translation>Die Datenbank konnte nicht auf die aktuelle Version gebracht werden.</translation>
    </message>
    <message>
        <source>The tables of the new database could not be made.</source>
        <translation>Die Tabellen der neuen Datenbank konnten nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Database Not Accessible</source>
        <translation>Datenbank nicht erreichbar</translation>
    </message>
    <message>
        <source>The server refused the user or the password.
%1
The server&apos;s answer: %2

Give the password and Retry, or select or create a database file; the server settings are kept.</source>
        <translation>Der Server hat den Benutzer oder das Passwort abgelehnt.
%1
Die Antwort des Servers: %2

Geben Sie das Passwort ein und wählen Sie Wiederholen, oder wählen oder erstellen Sie eine Datenbankdatei; die Servereinstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>The server address in the settings cannot be used, so no connection was tried.
%1
The program&apos;s own check: %2

Change the port in the setting prefDBServerAddress (host:port, in %3) to the port the server listens on and Retry, or select or create a database file; the server settings are kept.</source>
        <translation>Die Serveradresse in den Einstellungen ist nicht verwendbar, daher wurde keine Verbindung versucht.
%1
Die Prüfung des Programms selbst: %2

Ändern Sie den Port in der Einstellung prefDBServerAddress (Host:Port, in %3) auf den Port, an dem der Server lauscht, und wählen Sie Wiederholen, oder wählen oder erstellen Sie eine Datenbankdatei; die Servereinstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The database on the server cannot be opened.
%1
The server&apos;s answer: %2

Retry once the server runs, or select or create a database file; the server settings are kept.</source>
        <translation>Die Datenbank auf dem Server kann nicht geöffnet werden.
%1
Die Antwort des Servers: %2

Wählen Sie Wiederholen, sobald der Server läuft, oder wählen oder erstellen Sie eine Datenbankdatei; die Servereinstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Your previously selected database file cannot be accessed. Please select the file location (if you moved the file) or create a new database file.
If you get this message after upgrading make sure you installed the correct edition.</source>
        <translation>Auf die zuvor gewählte Datenbankdatei kann nicht zugegriffen werden. Bitte wählen Sie den Speicherort der Datei (falls Sie sie verschoben haben) oder erstellen Sie eine neue Datenbankdatei.
Wenn diese Meldung nach einem Update erscheint, prüfen Sie, ob Sie die richtige Edition installiert haben.</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Anlegen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
</context>
<context>
    <name>DailyBriefing</name>
    <message>
        <source>Daily Briefing</source>
        <translation>Tagesübersicht</translation>
    </message>
    <message>
        <source>You have no events today.</source>
        <translation>Sie haben heute keine Termine.</translation>
    </message>
    <message>
        <source>You have one event today.</source>
        <translation>Sie haben heute einen Termin.</translation>
    </message>
    <message>
        <source>You have %1 events today.</source>
        <translation>Sie haben heute %1 Termine.</translation>
    </message>
    <message>
        <source>Tap to access your daily briefing.</source>
        <translation>Tippen Sie für Ihre Tagesübersicht.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>Your first event is </source>
        <translation>Ihr erster Termin ist </translation>
    </message>
    <message>
        <source>at</source>
        <translation>um</translation>
    </message>
</context>
<context>
    <name>DashboardFrame</name>
    <message>
        <source>Last 13 Weeks</source>
        <translation>Letzte 13 Wochen</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation>Aktuelles Jahr</translation>
    </message>
    <message>
        <source>Current Quarter</source>
        <translation>Aktuelles Quartal</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation>Aktuelle Woche</translation>
    </message>
    <message>
        <source>Top %1</source>
        <translation>Top %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Auf</translation>
    </message>
</context>
<context>
    <name>DashboardGraphCompletion</name>
    <message>
        <source>Completed: </source>
        <translation>Erledigt: </translation>
    </message>
    <message>
        <source>Open: </source>
        <translation>Offen: </translation>
    </message>
</context>
<context>
    <name>DatePickerLists</name>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
</context>
<context>
    <name>DeckRatingPanel</name>
    <message>
        <source>Rate </source>
        <translation>Bewerten </translation>
    </message>
</context>
<context>
    <name>DeckTabBar</name>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
</context>
<context>
    <name>FieldPickerSet</name>
    <message>
        <source>Set Start Date</source>
        <translation>Starttermin festlegen</translation>
    </message>
    <message>
        <source>Set Due Date</source>
        <translation>Endtermin festlegen</translation>
    </message>
    <message>
        <source>Set Reminder</source>
        <translation>Erinnerung festlegen</translation>
    </message>
    <message>
        <source>Repeat Reminder</source>
        <translation>Erinnerung wiederholen</translation>
    </message>
    <message>
        <source>Set Responsible</source>
        <translation>Verantwortlich festlegen</translation>
    </message>
    <message>
        <source>Set Accountable</source>
        <translation>Rechenschaftspflichtig festlegen</translation>
    </message>
    <message>
        <source>Set Consulted</source>
        <translation>Konsultiert festlegen</translation>
    </message>
    <message>
        <source>Set Informed</source>
        <translation>Informiert festlegen</translation>
    </message>
    <message>
        <source>Set Context</source>
        <translation>Kontext festlegen</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Dauer festlegen</translation>
    </message>
    <message>
        <source>Set Protection Level</source>
        <translation>Schutzstufe festlegen</translation>
    </message>
    <message>
        <source>Set Project</source>
        <translation>Projekt festlegen</translation>
    </message>
    <message>
        <source>Set Kanban Swim Lane</source>
        <translation>Kanban-Spalte festlegen</translation>
    </message>
    <message>
        <source>Subtasks</source>
        <translation>Unteraufgaben</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Save To</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FilterBarPeriod</name>
    <message>
        <source>until %1</source>
        <translation>bis %1</translation>
    </message>
</context>
<context>
    <name>HTMLEditorItem</name>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Link erstellen</translation>
    </message>
</context>
<context>
    <name>InfoPanelAbout</name>
    <message>
        <source>About this Device</source>
        <translation>Über dieses Gerät</translation>
    </message>
    <message>
        <source>Density </source>
        <translation>Dichte </translation>
    </message>
    <message>
        <source> for scale factor </source>
        <translation> für Skalierungsfaktor </translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Geräteeigenschaften</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Sprache </translation>
    </message>
</context>
<context>
    <name>InspectorAttachmentsRow</name>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
    <message>
        <source>1 Attachment</source>
        <translation>1 Anhang</translation>
    </message>
    <message>
        <source> Attachments</source>
        <translation> Anhänge</translation>
    </message>
</context>
<context>
    <name>InspectorContextsRow</name>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
</context>
<context>
    <name>InspectorFirstRows</name>
    <message>
        <source>Item deleted. </source>
        <translation>Element gelöscht. </translation>
    </message>
    <message>
        <source>Click to restore.</source>
        <translation>Klicken zum Wiederherstellen.</translation>
    </message>
    <message>
        <source>Tap to restore.</source>
        <translation>Tippen zum Wiederherstellen.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
</context>
<context>
    <name>InspectorMenus</name>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Anhang</translation>
    </message>
</context>
<context>
    <name>InspectorNoteRow</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>InspectorPeopleRow</name>
    <message>
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Rechenschaftspflichtig:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Konsultiert:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informiert:</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
</context>
<context>
    <name>InspectorProgressRow</name>
    <message>
        <source>Add Comment</source>
        <translation>Kommentar hinzufügen</translation>
    </message>
</context>
<context>
    <name>InspectorReviewDateRow</name>
    <message>
        <source>Review Date</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Wiederholung: </translation>
    </message>
</context>
<context>
    <name>InspectorSubtasksRow</name>
    <message>
        <source>Subtasks</source>
        <translation>Unteraufgaben</translation>
    </message>
    <message>
        <source>No Subtasks</source>
        <translation>Keine Unteraufgaben</translation>
    </message>
</context>
<context>
    <name>InspectorTimelineRow</name>
    <message>
        <source>Start: </source>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Fortschritt: </translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
</context>
<context>
    <name>ItemContextPill</name>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>ItemViewBasic</name>
    <message>
        <source>Drag to rearrange</source>
        <translation>Ziehen zum Anordnen</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>ItemViewKanban</name>
    <message>
        <source>Start </source>
        <translation>Beginn </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Fällig </translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Ziehen zum Anordnen</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>d</source>
        <translation>e</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>ItemViewTextInput</name>
    <message>
        <source>Names are limited to %1 characters.</source>
        <translation>Namen sind auf %1 Zeichen beschränkt.</translation>
    </message>
</context>
<context>
    <name>ItemViewTree</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Beginn </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Fällig </translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Ziehen zum Anordnen</translation>
    </message>
</context>
<context>
    <name>ItemViewTreeLabelChip</name>
    <message>
        <source>&gt;&gt;&gt;</source>
        <translation>&gt;&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>KDCalendarModel</name>
    <message>
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
    <message>
        <source>TOMORROW</source>
        <translation>MORGEN</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Ganztägig</translation>
    </message>
    <message>
        <source>All day</source>
        <comment>Calendar View</comment>
        <translation>Ganztägig</translation>
    </message>
</context>
<context>
    <name>KDCheckboxButton</name>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>d</source>
        <translation>e</translation>
    </message>
</context>
<context>
    <name>KDDBHelper</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OPEN TEMPLATE FILE: </source>
        <translation>VORLAGENDATEI ÖFFNEN: </translation>
    </message>
</context>
<context>
    <name>KDDialog</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KDDialogInplace</name>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KDExportManager</name>
    <message>
        <source>Report Manager</source>
        <translation>Berichtsverwaltung</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Report Path:</source>
        <translation>Berichtspfad:</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation>Eigene Vorlage...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation>Berichtsvorlage existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation>Die gewählte Berichtsvorlage existiert nicht. Bitte prüfen Sie Ihre Installation.</translation>
    </message>
    <message>
        <source>Report Template file not found</source>
        <translation>Berichtsvorlagendatei nicht gefunden</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be found. Please check your installation.</source>
        <translation>Die Datei der gewählten Berichtsvorlage wurde nicht gefunden. Bitte prüfen Sie Ihre Installation.</translation>
    </message>
    <message>
        <source>Choose User Defined Template</source>
        <translation>Eigene Vorlage wählen</translation>
    </message>
    <message>
        <source>User defined file does not contain template</source>
        <translation>Die eigene Datei enthält keine Vorlage</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be used. Please check the selected template file.</source>
        <translation>Die Datei der gewählten Berichtsvorlage ist nicht verwendbar. Bitte prüfen Sie die gewählte Vorlagendatei.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Report Folder does not exist</source>
        <translation>Berichtsordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports does not exist. It will be automatically created when you create a report.</source>
        <translation>Der gewählte Ordner für Ihre Berichte existiert nicht. Er wird automatisch angelegt, wenn Sie einen Bericht erstellen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>KDGoogleTasksImportManager</name>
    <message>
        <source>Google Tasks Import</source>
        <translation>Google Tasks-Import</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Starting Import.&lt;br/&gt;Please Wait</source>
        <translation>Import beginnt.&lt;br/&gt;Bitte warten</translation>
    </message>
    <message>
        <source>Import Completed.&lt;br/&gt;Your Google Tasks have been added to the Library.</source>
        <translation>Import abgeschlossen.&lt;br/&gt;Ihre Google Tasks wurden der Bibliothek hinzugefügt.</translation>
    </message>
    <message>
        <source>Import Failed.&lt;br/&gt;Please check your connection and try again.</source>
        <translation>Import fehlgeschlagen.&lt;br/&gt;Bitte prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>KDHelper</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>SO</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>MO</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>DI</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>MI</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>DO</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>FR</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>SA</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Controlled Unclassified</source>
        <translation>Kontrolliert, nicht eingestuft</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Vertraulich</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Streng geheim</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Nicht eingestuft</translation>
    </message>
    <message>
        <source>Error Processing Drop</source>
        <translation>Fehler beim Ablegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Alle %1 Tage</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Every %1 weeks on</source>
        <translation>Alle %1 Wochen am</translation>
    </message>
    <message>
        <source>Every week on</source>
        <translation>Jede Woche am</translation>
    </message>
    <message>
        <source>first</source>
        <translation>ersten</translation>
    </message>
    <message>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>fünften</translation>
    </message>
    <message>
        <source>Every %1 months on the %2</source>
        <translation>Alle %1 Monate am %2</translation>
    </message>
    <message>
        <source>Every month on the %1</source>
        <translation>Jeden Monat am %1</translation>
    </message>
    <message>
        <source>Every %1 years on the %2</source>
        <translation>Alle %1 Jahre am %2</translation>
    </message>
    <message>
        <source>Every year on the %1</source>
        <translation>Jedes Jahr am %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> im %1</translation>
    </message>
    <message>
        <source>Read Only Access</source>
        <translation>Nur Lesezugriff</translation>
    </message>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not update tasks directly. For task updates contact the Project Owner.</source>
        <translation>Dies ist ein geteiltes Projekt. Der Projektinhaber erlaubt Ihnen das Lesen, aber nicht das direkte Ändern von Aufgaben. Wenden Sie sich für Änderungen an den Projektinhaber.</translation>
    </message>
</context>
<context>
    <name>KDImportManager</name>
    <message>
        <source>Importing tasks</source>
        <translation>Aufgaben werden importiert</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>%1 wird gelesen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Select MindMap (*.mm)</source>
        <translation>MindMap wählen (*.mm)</translation>
    </message>
    <message>
        <source>MindMap (*.mm)</source>
        <translation>MindMap (*.mm)</translation>
    </message>
    <message>
        <source>Select MindMap (*.mmap)</source>
        <translation>MindMap wählen (*.mmap)</translation>
    </message>
    <message>
        <source>MindMap (*.mmap)</source>
        <translation>MindMap (*.mmap)</translation>
    </message>
    <message>
        <source>OmniFocus CSV Export (*.csv)</source>
        <translation>OmniFocus-CSV-Export (*.csv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>MindManager Import</source>
        <translation>MindManager-Import</translation>
    </message>
    <message>
        <source>This file is not a task list in the expected columns.</source>
        <translation>Diese Datei ist keine Aufgabenliste mit den erwarteten Spalten.</translation>
    </message>
    <message>
        <source>Values not read as dates: %1. Each is kept in the note of its task.</source>
        <translation>Nicht als Datum gelesene Werte: %1. Jeder steht in der Notiz seiner Aufgabe.</translation>
    </message>
    <message>
        <source>This map could not be read.</source>
        <translation>Diese Map konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file ends inside a quoted field, which begins on line %1: the file may have been cut off, or a quote is not closed. Nothing was imported.</source>
        <translation>Die Datei endet in einem Feld in Anführungszeichen, das in Zeile %1 beginnt: Die Datei wurde vielleicht abgeschnitten, oder ein Anführungszeichen ist nicht geschlossen. Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>KDLoadRemindersFromDatabase</name>
    <message>
        <source>untitled</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>No project assigned.</source>
        <translation>Kein Projekt zugeordnet.</translation>
    </message>
    <message>
        <source>No description available.</source>
        <translation>Keine Beschreibung vorhanden.</translation>
    </message>
</context>
<context>
    <name>KDMessageBox</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Informative Text</source>
        <translation>Hinweistext</translation>
    </message>
    <message>
        <source>B1</source>
        <translation>B1</translation>
    </message>
    <message>
        <source>B2</source>
        <translation>B2</translation>
    </message>
    <message>
        <source>B3</source>
        <translation>B3</translation>
    </message>
</context>
<context>
    <name>KDMyDayCalendarGridView</name>
    <message>
        <source>Calendar integration disabled. Tap to change settings.</source>
        <translation>Kalenderintegration deaktiviert. Tippen, um die Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>Calendar integration disabled. Click to change settings.</source>
        <translation>Kalenderintegration deaktiviert. Klicken, um die Einstellungen zu ändern.</translation>
    </message>
    <message>
        <source>No calendar connected</source>
        <translation>Kein Kalender verbunden</translation>
    </message>
</context>
<context>
    <name>KDMyDayDTSPanel</name>
    <message>
        <source>SUNDAY</source>
        <translation>SONNTAG</translation>
    </message>
    <message>
        <source>MONDAY</source>
        <translation>MONTAG</translation>
    </message>
    <message>
        <source>TUESDAY</source>
        <translation>DIENSTAG</translation>
    </message>
    <message>
        <source>WEDNESDAY</source>
        <translation>MITTWOCH</translation>
    </message>
    <message>
        <source>THURSDAY</source>
        <translation>DONNERSTAG</translation>
    </message>
    <message>
        <source>FRIDAY</source>
        <translation>FREITAG</translation>
    </message>
    <message>
        <source>SATURDAY</source>
        <translation>SAMSTAG</translation>
    </message>
</context>
<context>
    <name>KDMyDayOverlay</name>
    <message>
        <source>LOADING</source>
        <translation>LÄDT</translation>
    </message>
</context>
<context>
    <name>KDMyDayQOTDPanel</name>
    <message>
        <source>Good Evening!</source>
        <translation>Guten Abend!</translation>
    </message>
    <message>
        <source>Good Afternoon!</source>
        <translation>Guten Tag!</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Good Morning!</source>
        <translation>Guten Morgen!</translation>
    </message>
</context>
<context>
    <name>KDMyDayQuickAddPanel</name>
    <message>
        <source>Tap for quick add</source>
        <translation>Tippen für Schnelleingabe</translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation>Klicken, um eine Aufgabe hinzuzufügen</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>NEU</translation>
    </message>
</context>
<context>
    <name>KDMyDayTabBar</name>
    <message>
        <source>CALENDAR</source>
        <translation>KALENDER</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>AUFGABEN</translation>
    </message>
</context>
<context>
    <name>KDMyDayTaskPanel</name>
    <message>
        <source>TODAY</source>
        <translation>HEUTE</translation>
    </message>
    <message>
        <source>INBOX</source>
        <translation>EINGANG</translation>
    </message>
    <message>
        <source>OVERDUE</source>
        <translation>ÜBERFÄLLIG</translation>
    </message>
    <message>
        <source>No tasks</source>
        <translation>Keine Aufgaben</translation>
    </message>
</context>
<context>
    <name>KDMyDayTitleRow</name>
    <message>
        <source>Daily Briefing</source>
        <translation>Tagesübersicht</translation>
    </message>
</context>
<context>
    <name>KDPrintManager</name>
    <message>
        <source>Saving the list as PDF</source>
        <translation>Die Liste wird als PDF gespeichert</translation>
    </message>
    <message>
        <source>Printing the list</source>
        <translation>Die Liste wird gedruckt</translation>
    </message>
    <message>
        <source>Preparing the print preview</source>
        <translation>Die Druckvorschau wird vorbereitet</translation>
    </message>
    <message>
        <source>Tollibar Print Manager</source>
        <translation>Tollibar Druckmanager</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Tasksheet</source>
        <translation>Aufgabenblatt</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Hoher Kontrast</translation>
    </message>
    <message>
        <source>List Type:</source>
        <translation>Listentyp:</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Note Size:</source>
        <translation>Notizgröße:</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>Die Datei kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The PDF file was not saved</source>
        <translation>Die PDF-Datei wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>&quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Dokument drucken</translation>
    </message>
</context>
<context>
    <name>KDQMLHelper</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>KDRatingInputDialog</name>
    <message>
        <source>AppStore</source>
        <translation>AppStore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Rate on Store</source>
        <translation>Im Store bewerten</translation>
    </message>
    <message>
        <source>Rate on AppStore</source>
        <translation>Im AppStore bewerten</translation>
    </message>
</context>
<context>
    <name>KDRatingInputDialogInplace</name>
    <message>
        <source>AppStore</source>
        <translation>AppStore</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Store</translation>
    </message>
</context>
<context>
    <name>KDTextEditorHandler</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>KDTextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>KDTextInputDialogInplace</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>KDTutorialManager</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Tutorial entries already exist</source>
        <translation>Tutorial-Einträge existieren bereits</translation>
    </message>
    <message>
        <source>The tutorial entries cannot be created in a database more than once. There are already entries in this database from the tutorial. To start it again you have to create a new database (Preferences &gt; Storage).</source>
        <translation>Die Tutorial-Einträge können in einer Datenbank nur einmal erstellt werden. Diese Datenbank enthält bereits Einträge aus dem Tutorial. Um es neu zu beginnen, legen Sie eine neue Datenbank an (Einstellungen &gt; Speicher).</translation>
    </message>
    <message>
        <source>Tutorial entries created</source>
        <translation>Tutorial-Einträge erstellt</translation>
    </message>
    <message>
        <source>The tutorial entries have been created in the Tollibar database. To start the tutorial click on &apos;Tutorial&apos; below or select it from the Help menu at any time.</source>
        <translation>Die Tutorial-Einträge wurden in der Tollibar-Datenbank erstellt. Um das Tutorial zu beginnen, klicken Sie unten auf &apos;Tutorial&apos; oder wählen Sie es jederzeit im Hilfe-Menü.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutorial</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The tutorial entries could not be read from %1.</source>
        <translation>Die Tutorial-Einträge konnten nicht aus %1 gelesen werden.</translation>
    </message>
</context>
<context>
    <name>KDUpdateManager</name>
    <message>
        <source>Update Check</source>
        <translation>Updateprüfung</translation>
    </message>
    <message>
        <source>Latest release installed</source>
        <translation>Neueste Version installiert</translation>
    </message>
    <message>
        <source>You are using the latest release. There is currently no update available.</source>
        <translation>Sie verwenden die neueste Version. Derzeit ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Newer release available</source>
        <translation>Neuere Version verfügbar</translation>
    </message>
    <message>
        <source>You are using release %1. The current release available is %2.&lt;br&gt;&lt;br&gt;Click &apos;Download&apos; to download the current release using your web browser. For more information on changes introduced with the new release, click &apos;Info&apos;.</source>
        <translation>Sie verwenden Version %1. Die aktuelle Version ist %2.&lt;br&gt;&lt;br&gt;Klicken Sie auf &apos;Herunterladen&apos;, um die aktuelle Version mit Ihrem Webbrowser herunterzuladen. Mehr über die Änderungen der neuen Version erfahren Sie unter &apos;Info&apos;.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>KDWinSupport</name>
    <message>
        <source>registration database update failed for key &apos;%s&apos;.</source>
        <translation>Aktualisierung der Registrierungsdatenbank für Schlüssel &apos;%s&apos; fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Fehler beim Setzen der Registrierungswerte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KDWindowTitleBarNotepad</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>KanbanSwimLaneFrame</name>
    <message>
        <source>untitled</source>
        <translation>ohne Titel</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Aufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Ziehen zum Anordnen</translation>
    </message>
</context>
<context>
    <name>ListPickers</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Aufgabenstil</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Auto-Sortierung</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatisieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>Manage Cloud</source>
        <translation>Cloud verwalten</translation>
    </message>
    <message>
        <source>Sort Projects</source>
        <translation>Projekte sortieren</translation>
    </message>
    <message>
        <source>Sort Contexts</source>
        <translation>Kontexte sortieren</translation>
    </message>
    <message>
        <source>Focus Actions</source>
        <translation>Fokus-Aktionen</translation>
    </message>
    <message>
        <source>Project Actions</source>
        <translation>Projektaktionen</translation>
    </message>
    <message>
        <source>Context Actions</source>
        <translation>Kontextaktionen</translation>
    </message>
    <message>
        <source>Dashboard Actions</source>
        <translation>Dashboard-Aktionen</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>View Style</source>
        <translation>Ansichtsstil</translation>
    </message>
    <message>
        <source>Group Style</source>
        <translation>Gruppierung</translation>
    </message>
    <message>
        <source>Column Style</source>
        <translation>Spaltenstil</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Swimlane Actions</source>
        <translation>Spaltenaktionen</translation>
    </message>
    <message>
        <source>Zoom Scale</source>
        <translation>Zoomstufe</translation>
    </message>
</context>
<context>
    <name>LocaleHelper</name>
    <message>
        <source>dddd, MMMM d</source>
        <translation>dddd, d. MMMM</translation>
    </message>
    <message>
        <source>ddd d</source>
        <translation>ddd d.</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>d</source>
        <translation>e</translation>
    </message>
    <message>
        <source>MMMM</source>
        <translation>MMMM</translation>
    </message>
    <message>
        <source>MMM</source>
        <translation>MMM</translation>
    </message>
    <message>
        <source>yyyy</source>
        <translation>yyyy</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>mdy</source>
        <translation>dmy</translation>
    </message>
    <message>
        <source>1</source>
        <translation>2</translation>
    </message>
</context>
<context>
    <name>LongWorkProgress</name>
    <message>
        <source>%1: %2 %</source>
        <translation>%1: %2 %</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)</source>
        <translation>PNG-Bilder (*.png);;JPG-Bilder (*.jpg);;Textdateien (*.txt);;XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>PASTED: </source>
        <translation>EINGEFÜGT: </translation>
    </message>
    <message>
        <source>No Task Selected</source>
        <translation>Keine Aufgabe ausgewählt</translation>
    </message>
    <message>
        <source>Select a task before pressing duplicate to create a copy.</source>
        <translation>Wählen Sie eine Aufgabe, bevor Sie Duplizieren drücken, um eine Kopie anzulegen.</translation>
    </message>
    <message>
        <source>Select a task before pressing delete to remove it.</source>
        <translation>Wählen Sie eine Aufgabe, bevor Sie Entf drücken, um sie zu entfernen.</translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>In Projekt umwandeln</translation>
    </message>
    <message>
        <source>Convert Tasks to Project</source>
        <translation>Aufgaben in Projekt umwandeln</translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.&lt;br/&gt;&lt;br/&gt;All subtasks will be moved to the new project automatically.</source>
        <translation>Wählen Sie die oberste Aufgabe, die in ein Projekt umgewandelt werden soll.&lt;br/&gt;&lt;br/&gt;Alle Unteraufgaben werden automatisch in das neue Projekt verschoben.</translation>
    </message>
    <message>
        <source>Convert Task with Subtasks to Project</source>
        <translation>Aufgabe mit Unteraufgaben in Projekt umwandeln</translation>
    </message>
    <message>
        <source>Convert Task to Project</source>
        <translation>Aufgabe in Projekt umwandeln</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project and move all subtasks (including completed and deleted) to the new Project. This action cannot be undone.</source>
        <translation>Die gewählte Aufgabe wird in ein neues Projekt umgewandelt, und alle Unteraufgaben (auch erledigte und gelöschte) werden in das neue Projekt verschoben. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project. This action cannot be undone.</source>
        <translation>Die gewählte Aufgabe wird in ein neues Projekt umgewandelt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Move all Overdue items to Today</source>
        <translation>Alle überfälligen Elemente auf heute verschieben</translation>
    </message>
    <message>
        <source>Do you really want to reschedule the next review of all overdue items for today? This action cannot be undone.</source>
        <translation>Möchten Sie die Wiedervorlage aller überfälligen Elemente wirklich auf heute legen? Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Move to Today</source>
        <translation>Auf heute verschieben</translation>
    </message>
    <message>
        <source>Import Outlook Tasks</source>
        <translation>Outlook-Aufgaben importieren</translation>
    </message>
    <message>
        <source>Click &apos;Import Default&apos; to import from the Outlook default tasks folder. If you created your own task folders, click &apos;Select Folder&apos; and switch to Outlook to select your top level task folder. All subfolders are automatically imported.</source>
        <translation>Klicken Sie auf &apos;Standard importieren&apos;, um aus dem Standard-Aufgabenordner von Outlook zu importieren. Wenn Sie eigene Aufgabenordner angelegt haben, klicken Sie auf &apos;Ordner wählen&apos; und wählen Sie in Outlook Ihren obersten Aufgabenordner. Alle Unterordner werden automatisch importiert.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Import Default</source>
        <translation>Standard importieren</translation>
    </message>
    <message>
        <source>Outlook Tasks Import</source>
        <translation>Outlook-Aufgabenimport</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Show details about this application</source>
        <translation>Details zu dieser Anwendung anzeigen</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Set Preferences for this application</source>
        <translation>Einstellungen dieser Anwendung festlegen</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Create a new Tollibar Window</source>
        <translation>Ein neues Tollibar-Fenster öffnen</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Add &amp;Project</source>
        <translation>&amp;Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Create a new Project</source>
        <translation>Ein neues Projekt anlegen</translation>
    </message>
    <message>
        <source>Add Project from &amp;Template...</source>
        <translation>Projekt aus &amp;Vorlage hinzufügen...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Add &amp;Context</source>
        <translation>&amp;Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+J</source>
        <translation>Ctrl+Shift+J</translation>
    </message>
    <message>
        <source>Create a new Context</source>
        <translation>Einen neuen Kontext anlegen</translation>
    </message>
    <message>
        <source>Import from CSV File (.csv)...</source>
        <translation>Aus CSV-Datei importieren (.csv)...</translation>
    </message>
    <message>
        <source>Import Tasks and Projects from other Applications</source>
        <translation>Aufgaben und Projekte aus anderen Anwendungen importieren</translation>
    </message>
    <message>
        <source>Import from OSX Reminders...</source>
        <translation>Aus OSX-Erinnerungen importieren...</translation>
    </message>
    <message>
        <source>Import Tasks from OSX Reminders</source>
        <translation>Aufgaben aus OSX-Erinnerungen importieren</translation>
    </message>
    <message>
        <source>Import Tasks from Outlook...</source>
        <translation>Aufgaben aus Outlook importieren...</translation>
    </message>
    <message>
        <source>Import Tasks from Outlook Tasks</source>
        <translation>Aufgaben aus Outlook-Aufgaben importieren</translation>
    </message>
    <message>
        <source>Import from Google Tasks...</source>
        <translation>Aus Google Tasks importieren...</translation>
    </message>
    <message>
        <source>Import Tasks from Google Tasks</source>
        <translation>Aufgaben aus Google Tasks importieren</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>MindMap importieren (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mm Format (FreeMind and others)</source>
        <translation>MindMap im Format .mm importieren (FreeMind u. a.)</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>MindMap importieren (.mmap)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mmap Format (MindManager and others)</source>
        <translation>MindMap im Format .mmap importieren (MindManager u. a.)</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>&amp;Seite einrichten...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Show Page Setup dialog to configure Print output</source>
        <translation>Dialog zum Einrichten der Druckseite anzeigen</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print current List</source>
        <translation>Aktuelle Liste drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit the Application</source>
        <translation>Die Anwendung beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>Zuletzt rückgängig gemachte Aktion wiederholen</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut current selection to Pasteboard</source>
        <translation>Auswahl in die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy current selection to Pasteboard</source>
        <translation>Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste content of Pasteboard</source>
        <translation>Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Paste as Task</source>
        <translation>Als Aufgabe &amp;einfügen</translation>
    </message>
    <message>
        <source>Ctrl+Alt++</source>
        <translation>Ctrl+Alt++</translation>
    </message>
    <message>
        <source>Create a new task with the content of the Pasteboard</source>
        <translation>Eine neue Aufgabe mit dem Inhalt der Zwischenablage anlegen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift++</source>
        <translation>Ctrl+Shift++</translation>
    </message>
    <message>
        <source>Duplicate selected item</source>
        <translation>Gewähltes Element duplizieren</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select all items in the current list</source>
        <translation>Alle Elemente der aktuellen Liste auswählen</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>Auswahl &amp;aufheben</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Deselect the current selection</source>
        <translation>Aktuelle Auswahl aufheben</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the current selection</source>
        <translation>Aktuelle Auswahl löschen</translation>
    </message>
    <message>
        <source>&amp;Add Attachment...</source>
        <translation>&amp;Anhang hinzufügen...</translation>
    </message>
    <message>
        <source>Add a file as attachment to the current selection</source>
        <translation>Eine Datei als Anhang zur aktuellen Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>In Projekt umwandeln...</translation>
    </message>
    <message>
        <source>Convert the currently selected task to a new Project and move subtasks</source>
        <translation>Die gewählte Aufgabe in ein neues Projekt umwandeln und Unteraufgaben verschieben</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Activate the Search Field to find entries</source>
        <translation>Suchfeld aktivieren, um Einträge zu finden</translation>
    </message>
    <message>
        <source>Show On Hold</source>
        <translation>Angehaltene anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide paused Projects in the Library</source>
        <translation>Angehaltene Projekte in der Bibliothek ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show Cancelled</source>
        <translation>Abgebrochene anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide canceled Projects in the Library</source>
        <translation>Abgebrochene Projekte in der Bibliothek ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation>Erledigte anzeigen</translation>
    </message>
    <message>
        <source>Show/Hide completed Projects in the Library</source>
        <translation>Erledigte Projekte in der Bibliothek ein-/ausblenden</translation>
    </message>
    <message>
        <source>&amp;Inbox</source>
        <translation>&amp;Eingang</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Show Inbox in Tollibar window</source>
        <translation>Eingang im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps</source>
        <translation>Nächste Schritte &amp;prüfen</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Show Review Next Steps in Tollibar window</source>
        <translation>Nächste Schritte im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Project Dashboard</source>
        <translation>&amp;Projekt-Dashboard</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Show Project Dashboard in Tollibar window</source>
        <translation>Projekt-Dashboard im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps for Today</source>
        <translation>Nächste Schritte für &amp;heute</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Show Today in Review Next Steps view in Tollibar window</source>
        <translation>Heute in den nächsten Schritten im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review by Duration</source>
        <translation>Nach &amp;Dauer prüfen</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Show Review by Duration in Tollibar window</source>
        <translation>Prüfen nach Dauer im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review Flagged</source>
        <translation>&amp;Markierte prüfen</translation>
    </message>
    <message>
        <source>Show Review Flagged in Tollibar window</source>
        <translation>Markierte im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review Everything</source>
        <translation>&amp;Alles prüfen</translation>
    </message>
    <message>
        <source>Show Review Everything in Tollibar window</source>
        <translation>Alles im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review by Priority</source>
        <translation>Nach P&amp;riorität prüfen</translation>
    </message>
    <message>
        <source>Show Review by Priority in Tollibar window</source>
        <translation>Prüfen nach Priorität im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Review Repeating</source>
        <translation>&amp;Wiederkehrende prüfen</translation>
    </message>
    <message>
        <source>Show Review Repeating in Tollibar window</source>
        <translation>Wiederkehrende im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation>&amp;Projekte</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Show Projects in Tollibar window</source>
        <translation>Projekte im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Contexts</source>
        <translation>&amp;Kontexte</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Show Contexts in Tollibar window</source>
        <translation>Kontexte im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Completed</source>
        <translation>&amp;Erledigt</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Show Completed in Tollibar window</source>
        <translation>Erledigt im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>&amp;Papierkorb</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Show Trash in Tollibar window</source>
        <translation>Papierkorb im Tollibar-Fenster anzeigen</translation>
    </message>
    <message>
        <source>&amp;AID Filter Off</source>
        <translation>AID-Filter &amp;aus</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Turn off AID Filter in current list</source>
        <translation>AID-Filter in der aktuellen Liste ausschalten</translation>
    </message>
    <message>
        <source>&amp;Intelligent Action Filter</source>
        <translation>&amp;Intelligenter Aktionsfilter</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Show only tasks marked as Actions with start date in the past</source>
        <translation>Nur Aktionen mit Starttermin in der Vergangenheit anzeigen</translation>
    </message>
    <message>
        <source>&amp;Actions only</source>
        <translation>Nur &amp;Aktionen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Show only tasks marked as Actions in current list</source>
        <translation>Nur Aufgaben vom Typ Aktion in der aktuellen Liste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Information only</source>
        <translation>Nur &amp;Informationen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation>Ctrl+Shift+I</translation>
    </message>
    <message>
        <source>Show only tasks marked as Information in current list</source>
        <translation>Nur Aufgaben vom Typ Information in der aktuellen Liste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Decisions only</source>
        <translation>Nur &amp;Entscheidungen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Show only tasks marked as Decision in current list</source>
        <translation>Nur Aufgaben vom Typ Entscheidung in der aktuellen Liste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Urgent/Important</source>
        <translation>&amp;Dringend/Wichtig</translation>
    </message>
    <message>
        <source>Order item list by Flagged, Priority, Date</source>
        <translation>Liste nach Markierung, Priorität, Datum ordnen</translation>
    </message>
    <message>
        <source>&amp;Priority</source>
        <translation>&amp;Priorität</translation>
    </message>
    <message>
        <source>Order item list by Priority, Date</source>
        <translation>Liste nach Priorität, Datum ordnen</translation>
    </message>
    <message>
        <source>&amp;Most Recent</source>
        <translation>&amp;Neueste</translation>
    </message>
    <message>
        <source>Newest entries first</source>
        <translation>Neueste Einträge zuerst</translation>
    </message>
    <message>
        <source>&amp;Due Next</source>
        <translation>&amp;Nächste fällig</translation>
    </message>
    <message>
        <source>Order by Due Date descending</source>
        <translation>Nach Endtermin absteigend ordnen</translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation>&amp;Alphabetisch</translation>
    </message>
    <message>
        <source>Order by Alphabet ascending (A-Z)</source>
        <translation>Alphabetisch aufsteigend ordnen (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuell</translation>
    </message>
    <message>
        <source>Order manually</source>
        <translation>Manuell ordnen</translation>
    </message>
    <message>
        <source>Expand &amp;All Projects</source>
        <translation>&amp;Alle Projekte aufklappen</translation>
    </message>
    <message>
        <source>Show all Projects and Subprojects in the Library</source>
        <translation>Alle Projekte und Unterprojekte in der Bibliothek anzeigen</translation>
    </message>
    <message>
        <source>&amp;Expand Active</source>
        <translation>&amp;Aktive aufklappen</translation>
    </message>
    <message>
        <source>Expand only Active Projects and Subprojects in the Library</source>
        <translation>Nur aktive Projekte und Unterprojekte in der Bibliothek aufklappen</translation>
    </message>
    <message>
        <source>&amp;Collapse Subprojects</source>
        <translation>Unterprojekte &amp;zuklappen</translation>
    </message>
    <message>
        <source>Show only the Top Level Projects. Subprojects are Collapsed</source>
        <translation>Nur die obersten Projekte anzeigen. Unterprojekte sind zugeklappt</translation>
    </message>
    <message>
        <source>Expand &amp;All Contexts</source>
        <translation>&amp;Alle Kontexte aufklappen</translation>
    </message>
    <message>
        <source>Show all Contexts and Subcontexts in the Library</source>
        <translation>Alle Kontexte und Unterkontexte in der Bibliothek anzeigen</translation>
    </message>
    <message>
        <source>&amp;Collapse Subcontexts</source>
        <translation>Unterkontexte &amp;zuklappen</translation>
    </message>
    <message>
        <source>Show only the Top Level Contexts. Subcontexts are Collapsed</source>
        <translation>Nur die obersten Kontexte anzeigen. Unterkontexte sind zugeklappt</translation>
    </message>
    <message>
        <source>&amp;Reload and Sort</source>
        <translation>&amp;Neu laden und sortieren</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Reloads and all projects, contexts and items in current list and re-applies sorting</source>
        <translation>Lädt alle Projekte, Kontexte und Elemente der aktuellen Liste neu und sortiert erneut</translation>
    </message>
    <message>
        <source>&amp;Show Completed</source>
        <translation>&amp;Erledigte anzeigen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Shows completed items in current list</source>
        <translation>Zeigt erledigte Elemente in der aktuellen Liste</translation>
    </message>
    <message>
        <source>&amp;Show Structure</source>
        <translation>&amp;Struktur anzeigen</translation>
    </message>
    <message>
        <source>Shows subtasks as structure (indented)</source>
        <translation>Zeigt Unteraufgaben als Struktur (eingerückt)</translation>
    </message>
    <message>
        <source>In-Place Sub&amp;projects</source>
        <translation>Unter&amp;projekte einbeziehen</translation>
    </message>
    <message>
        <source>Include tasks from subprojects in the current task list</source>
        <translation>Aufgaben aus Unterprojekten in die aktuelle Aufgabenliste einbeziehen</translation>
    </message>
    <message>
        <source>In-Place &amp;Subcontexts</source>
        <translation>Unter&amp;kontexte einbeziehen</translation>
    </message>
    <message>
        <source>Include tasks from subcontexts in the current task list</source>
        <translation>Aufgaben aus Unterkontexten in die aktuelle Aufgabenliste einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Enter Full Screen...</source>
        <translation>&amp;Vollbild...</translation>
    </message>
    <message>
        <source>Show Tollibar in Full Screen Mode</source>
        <translation>Tollibar im Vollbildmodus anzeigen</translation>
    </message>
    <message>
        <source>&amp;Flag Folder</source>
        <translation>Ordner &amp;markieren</translation>
    </message>
    <message>
        <source>Flag/Unflag the currently selected Project</source>
        <translation>Gewähltes Projekt markieren/Markierung aufheben</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projekt</translation>
    </message>
    <message>
        <source>Set the Project Type to Generic Project</source>
        <translation>Projekttyp auf allgemeines Projekt setzen</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>Set the Project Type to Generic Folder</source>
        <translation>Projekttyp auf allgemeinen Ordner setzen</translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <translation>&amp;Besprechung</translation>
    </message>
    <message>
        <source>Set the Project Type to Meeting</source>
        <translation>Projekttyp auf Besprechung setzen</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>Set the Project status to Green</source>
        <translation>Projektstatus auf Grün setzen</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Gelb</translation>
    </message>
    <message>
        <source>Set the Project status to Yellow</source>
        <translation>Projektstatus auf Gelb setzen</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rot</translation>
    </message>
    <message>
        <source>Set the Project status to Red</source>
        <translation>Projektstatus auf Rot setzen</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Aktiv</translation>
    </message>
    <message>
        <source>Set the Project run status to Active</source>
        <translation>Laufstatus des Projekts auf Aktiv setzen</translation>
    </message>
    <message>
        <source>&amp;On Hold</source>
        <translation>&amp;Angehalten</translation>
    </message>
    <message>
        <source>Set the Project run status to On Hold</source>
        <translation>Laufstatus des Projekts auf Angehalten setzen</translation>
    </message>
    <message>
        <source>&amp;Canceled</source>
        <translation>A&amp;bgebrochen</translation>
    </message>
    <message>
        <source>Set the Project run status to Canceled</source>
        <translation>Laufstatus des Projekts auf Abgebrochen setzen</translation>
    </message>
    <message>
        <source>Set the Project run status to Completed</source>
        <translation>Laufstatus des Projekts auf Erledigt setzen</translation>
    </message>
    <message>
        <source>&amp;Save as Template...</source>
        <translation>Als &amp;Vorlage speichern...</translation>
    </message>
    <message>
        <source>Export the currently selected Project as Template</source>
        <translation>Gewähltes Projekt als Vorlage exportieren</translation>
    </message>
    <message>
        <source>&amp;Add Collection/Context</source>
        <translation>Sammlung/Kontext &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Adds a new Collection/Context to the currently selected Level</source>
        <translation>Fügt der gewählten Ebene eine neue Sammlung/einen neuen Kontext hinzu</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Collection/Sub-Context</source>
        <translation>Neue Unter&amp;sammlung/neuen Unterkontext hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K</source>
        <translation>Ctrl+Shift+K</translation>
    </message>
    <message>
        <source>Adds a new Collection/Context in the currently selected Project</source>
        <translation>Fügt dem gewählten Projekt eine neue Sammlung/einen neuen Kontext hinzu</translation>
    </message>
    <message>
        <source>&amp;Remove Project/Context</source>
        <translation>Projekt/Kontext &amp;entfernen</translation>
    </message>
    <message>
        <source>Deletes the currently selected Collection/Context and all Sub-Collections/Sub-Contexts</source>
        <translation>Löscht die gewählte Sammlung/den gewählten Kontext und alle Untersammlungen/Unterkontexte</translation>
    </message>
    <message>
        <source>&amp;Add Task (Auto-Level)</source>
        <translation>&amp;Aufgabe hinzufügen (Auto-Ebene)</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection. Task type is derived from the Project Defaults</source>
        <translation>Fügt der gewählten Sammlung eine neue Aufgabe hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>&amp;Add Task at Sublevel</source>
        <translation>Aufgabe auf &amp;Unterebene hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection below the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Fügt der gewählten Sammlung unter der gewählten Aufgabe eine neue Aufgabe hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>&amp;Add Task at Current Level</source>
        <translation>Aufgabe auf &amp;aktueller Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection as sibling of the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Fügt der gewählten Sammlung eine neue Aufgabe neben der gewählten Aufgabe hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>&amp;Add Task at Top Level</source>
        <translation>Aufgabe auf &amp;oberster Ebene hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection at Top Level. Task type is derived from the Project Defaults</source>
        <translation>Fügt der gewählten Sammlung eine neue Aufgabe auf oberster Ebene hinzu. Der Aufgabentyp folgt den Projektvorgaben</translation>
    </message>
    <message>
        <source>&amp;Add Action</source>
        <translation>&amp;Aktion hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Action Item to the currently selected Collection</source>
        <translation>Fügt der gewählten Sammlung eine neue Aktion hinzu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>&amp;Add Information</source>
        <translation>&amp;Information hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Information Item to the currently selected Collection</source>
        <translation>Fügt der gewählten Sammlung eine neue Information hinzu</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Add Decision</source>
        <translation>&amp;Entscheidung hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Decision Item to the currently selected Collection</source>
        <translation>Fügt der gewählten Sammlung eine neue Entscheidung hinzu</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Item</source>
        <translation>Neues &amp;Unterelement hinzufügen</translation>
    </message>
    <message>
        <source>Adds a new Sub-Item in the currently selected Item</source>
        <translation>Fügt dem gewählten Element ein neues Unterelement hinzu</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>Element &amp;löschen</translation>
    </message>
    <message>
        <source>Deletes the currently selected Item and all Sub-Items</source>
        <translation>Löscht das gewählte Element und alle Unterelemente</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Element löschen</translation>
    </message>
    <message>
        <source>&amp;Delete Tag from Item</source>
        <translation>&amp;Schlagwort vom Element löschen</translation>
    </message>
    <message>
        <source>Deletes the currently selected Tag from the currently selected Item</source>
        <translation>Löscht das gewählte Schlagwort vom gewählten Element</translation>
    </message>
    <message>
        <source>&amp;Re-Enable First Run</source>
        <translation>&amp;Ersten Start erneut zeigen</translation>
    </message>
    <message>
        <source>Shows the First Run info and overlay again</source>
        <translation>Zeigt die Hinweise des ersten Starts erneut an</translation>
    </message>
    <message>
        <source>&amp;Check for Updates...</source>
        <translation>Nach &amp;Updates suchen...</translation>
    </message>
    <message>
        <source>Checks online for updates</source>
        <translation>Sucht online nach Updates</translation>
    </message>
    <message>
        <source>&amp;Online Manuals</source>
        <translation>&amp;Online-Handbücher</translation>
    </message>
    <message>
        <source>Opens the Tollibar Online Manual in your default Web Browser</source>
        <translation>Öffnet das Tollibar-Online-Handbuch in Ihrem Standard-Webbrowser</translation>
    </message>
    <message>
        <source>&amp;Create Tutorial Entries</source>
        <translation>Tutorial-Einträge &amp;erstellen</translation>
    </message>
    <message>
        <source>Creates Projects, Contexts and Tasks for the Tutorial</source>
        <translation>Erstellt Projekte, Kontexte und Aufgaben für das Tutorial</translation>
    </message>
    <message>
        <source>&amp;Show Tutorial</source>
        <translation>&amp;Tutorial anzeigen</translation>
    </message>
    <message>
        <source>Short tutorials to show you the basic features of Tollibar (Web)</source>
        <translation>Kurze Anleitungen zu den Grundfunktionen von Tollibar (Web)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>Show Tollibar Keyboard Shortcuts</source>
        <translation>Tollibar-Tastenkürzel anzeigen</translation>
    </message>
    <message>
        <source>&amp;Contact Us (Email)</source>
        <translation>&amp;Kontakt (E-Mail)</translation>
    </message>
    <message>
        <source>Send us an email to report problems or tell us about your ideas and feature requests for Tollibar</source>
        <translation>Senden Sie uns eine E-Mail, um Probleme zu melden oder uns Ihre Ideen und Wünsche für Tollibar mitzuteilen</translation>
    </message>
    <message>
        <source>&amp;Recommend to Friends (Email)</source>
        <translation>&amp;Freunden empfehlen (E-Mail)</translation>
    </message>
    <message>
        <source>Send your friends and colleagues an email and tell them about Tollibar</source>
        <translation>Senden Sie Freunden und Kollegen eine E-Mail über Tollibar</translation>
    </message>
    <message>
        <source>&amp;Rate Tollibar on Mac AppStore</source>
        <translation>Tollibar im Mac AppStore &amp;bewerten</translation>
    </message>
    <message>
        <source>Write a review or rate Tollibar on the Mac AppStore</source>
        <translation>Tollibar im Mac AppStore rezensieren oder bewerten</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Online-Support</translation>
    </message>
    <message>
        <source>Open a support ticket to request free assistance</source>
        <translation>Ein Support-Ticket für kostenlose Hilfe eröffnen</translation>
    </message>
    <message>
        <source>Tollibar for Mac</source>
        <translation>Tollibar für Mac</translation>
    </message>
    <message>
        <source>Display more information about Tollibar for Mac in your Web Browser</source>
        <translation>Mehr über Tollibar für Mac in Ihrem Webbrowser anzeigen</translation>
    </message>
    <message>
        <source>Tollibar for Windows</source>
        <translation>Tollibar für Windows</translation>
    </message>
    <message>
        <source>Display more information about Tollibar for Windows in your Web Browser</source>
        <translation>Mehr über Tollibar für Windows in Ihrem Webbrowser anzeigen</translation>
    </message>
    <message>
        <source>Tollibar for iOS</source>
        <translation>Tollibar für iOS</translation>
    </message>
    <message>
        <source>Display more information about Tollibar for iPhone and iPad in your Web Browser</source>
        <translation>Mehr über Tollibar für iPhone und iPad in Ihrem Webbrowser anzeigen</translation>
    </message>
    <message>
        <source>Kandrovell NIMBA4</source>
        <translation>Kandrovell NIMBA4</translation>
    </message>
    <message>
        <source>Access Kandrovell NIMBA4 online in your Web Browser</source>
        <translation>Kandrovell NIMBA4 online in Ihrem Webbrowser öffnen</translation>
    </message>
    <message>
        <source>&amp;Empty Trash...</source>
        <translation>&amp;Papierkorb leeren...</translation>
    </message>
    <message>
        <source>Removes all entry from the trash permanently</source>
        <translation>Entfernt alle Einträge endgültig aus dem Papierkorb</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash...</source>
        <translation>Alle &amp;erledigten in den Papierkorb...</translation>
    </message>
    <message>
        <source>Moves all completed Items to the trash</source>
        <translation>Verschiebt alle erledigten Elemente in den Papierkorb</translation>
    </message>
    <message>
        <source>&amp;Move all Overdue to Today...</source>
        <translation>Alle &amp;überfälligen auf heute...</translation>
    </message>
    <message>
        <source>Sets the next review date for all overdue tasks to Today</source>
        <translation>Setzt die Wiedervorlage aller überfälligen Aufgaben auf heute</translation>
    </message>
    <message>
        <source>Share Project...</source>
        <translation>Projekt teilen...</translation>
    </message>
    <message>
        <source>Share project with other users of Kandrovell NIMBA4</source>
        <translation>Projekt mit anderen Nutzern von Kandrovell NIMBA4 teilen</translation>
    </message>
    <message>
        <source>Send Item By Email...</source>
        <translation>Element per E-Mail senden...</translation>
    </message>
    <message>
        <source>Sends currently selected Item by Email</source>
        <translation>Sendet das gewählte Element per E-Mail</translation>
    </message>
    <message>
        <source>Send Email (Item)</source>
        <translation>E-Mail senden (Element)</translation>
    </message>
    <message>
        <source>Send Task List By Email...</source>
        <translation>Aufgabenliste per E-Mail senden...</translation>
    </message>
    <message>
        <source>Sends currently selected List by Email</source>
        <translation>Sendet die gewählte Liste per E-Mail</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Create Report...</source>
        <translation>Bericht erstellen...</translation>
    </message>
    <message>
        <source>Create a report from the currently displayed task list</source>
        <translation>Einen Bericht aus der angezeigten Aufgabenliste erstellen</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>Export as Image...</source>
        <translation>Als Bild exportieren...</translation>
    </message>
    <message>
        <source>Exports the currently diplayed task list or diagram to an image file</source>
        <translation>Exportiert die angezeigte Aufgabenliste oder das Diagramm in eine Bilddatei</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Minimize window to Dock</source>
        <translation>Fenster in das Dock minimieren</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>&amp;Task Inspector</source>
        <translation>&amp;Aufgabeninspektor</translation>
    </message>
    <message>
        <source>Display/Hide Details Input Panel for selected Tasks</source>
        <translation>Detailbereich der gewählten Aufgaben ein-/ausblenden</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Aufgabendetails</translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation>&amp;Schnelleingabe</translation>
    </message>
    <message>
        <source>Display/Hide Quick Add Window</source>
        <translation>Schnelleingabe-Fenster ein-/ausblenden</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnelleingabe</translation>
    </message>
    <message>
        <source>Task added to Inbox</source>
        <translation>Aufgabe zum Eingang hinzugefügt</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation>Eingang: heute zur Wiedervorlage</translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation>Eingang: morgen zur Wiedervorlage</translation>
    </message>
    <message>
        <source>URL added to </source>
        <translation>URL hinzugefügt zu </translation>
    </message>
    <message>
        <source>Tollibar for Windows Support Request</source>
        <translation>Supportanfrage zu Tollibar für Windows</translation>
    </message>
    <message>
        <source>Hi Tollibar Support Team,</source>
        <translation>Hallo Tollibar-Support-Team,</translation>
    </message>
    <message>
        <source>I have some questions/comments about Tollibar:</source>
        <translation>ich habe Fragen/Anmerkungen zu Tollibar:</translation>
    </message>
    <message>
        <source>Try Kandrovell to manage your tasks!</source>
        <translation>Probieren Sie Kandrovell für Ihre Aufgaben!</translation>
    </message>
    <message>
        <source>Hi,

I am using Tollibar to manage my tasks and projects and I think you will like it too.

Tollibar is available for iPhone, iPad, Windows and Mac.

Get it from </source>
        <translation>Hallo,

ich verwalte meine Aufgaben und Projekte mit Tollibar und glaube, dass es dir auch gefallen wird.

Tollibar gibt es für iPhone, iPad, Windows und Mac.

Erhältlich unter </translation>
    </message>
    <message>
        <source>Sync Server not started</source>
        <translation>Sync-Server nicht gestartet</translation>
    </message>
    <message>
        <source>The WiFi Sync Server has not been started. Please check that no firewall or security solution is blocking Tollibar from waiting for incoming network connections or turn off the WiFi Sync Server.</source>
        <translation>Der WLAN-Sync-Server wurde nicht gestartet. Bitte prüfen Sie, ob eine Firewall oder Sicherheitssoftware Tollibar daran hindert, auf eingehende Netzwerkverbindungen zu warten, oder schalten Sie den WLAN-Sync-Server aus.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Fehler: </translation>
    </message>
    <message>
        <source>Tollibar:Win %1</source>
        <translation>Tollibar:Win %1</translation>
    </message>
    <message>
        <source>The database server cannot be reached; changes are not stored and lists may be out of date until it is back.</source>
        <translation>Der Datenbankserver ist nicht erreichbar; Änderungen werden nicht gespeichert und Listen sind womöglich veraltet, bis er wieder da ist.</translation>
    </message>
    <message>
        <source>The new task &quot;%1&quot; is not stored.</source>
        <translation>Die neue Aufgabe „%1“ ist nicht gespeichert.</translation>
    </message>
    <message>
        <source>The new task &quot;%1&quot; was not stored while the database server could not be reached.</source>
        <translation>Die neue Aufgabe „%1“ wurde nicht gespeichert, solange der Datenbankserver nicht erreichbar war.</translation>
    </message>
    <message>
        <source>You may only read this database; changes are not stored.</source>
        <translation>Sie dürfen diese Datenbank nur lesen; Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>This project was deleted on another computer.</source>
        <translation>Dieses Projekt wurde an einem anderen Computer gelöscht.</translation>
    </message>
    <message>
        <source>The database server cannot be reached; this list cannot be read until it is back.</source>
        <translation>Der Datenbankserver ist nicht erreichbar; diese Liste kann erst gelesen werden, wenn er wieder da ist.</translation>
    </message>
    <message>
        <source>Pick up Beamer</source>
        <translation>Beamer abholen</translation>
    </message>
    <message>
        <source>Meeting with the Team</source>
        <translation>Besprechung mit dem Team</translation>
    </message>
    <message>
        <source>Prepare Tax Review</source>
        <translation>Steuerprüfung vorbereiten</translation>
    </message>
    <message>
        <source>A device at %1 tried to synchronise without being paired.</source>
        <translation>Ein Gerät unter %1 hat versucht, ohne Kopplung zu synchronisieren.</translation>
    </message>
    <message>
        <source>Opening the imported list</source>
        <translation>Die importierte Liste wird geöffnet</translation>
    </message>
    <message>
        <source>This task was deleted on another computer.</source>
        <translation>Diese Aufgabe wurde an einem anderen Computer gelöscht.</translation>
    </message>
</context>
<context>
    <name>MapExtContextSettingsInspector</name>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Top Level Context</source>
        <translation>Oberster Kontext</translation>
    </message>
    <message>
        <source>Part of </source>
        <translation>Teil von </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>ZIP</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Ereignis</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Erstellt: </translation>
    </message>
</context>
<context>
    <name>MapExtDashboardSettingsInspector</name>
    <message>
        <source>Show statistics panels</source>
        <translation>Statistikbereiche anzeigen</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Wochenstatistik</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Tagesstatistik</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation>Aktuelles Jahr</translation>
    </message>
    <message>
        <source>Current Quarter</source>
        <translation>Aktuelles Quartal</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation>Aktuelle Woche</translation>
    </message>
    <message>
        <source>Panel Settings</source>
        <translation>Bereichseinstellungen</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elemente</translation>
    </message>
    <message>
        <source>4 Items</source>
        <translation>4 Elemente</translation>
    </message>
    <message>
        <source>6 Items</source>
        <translation>6 Elemente</translation>
    </message>
    <message>
        <source>8 Items</source>
        <translation>8 Elemente</translation>
    </message>
    <message>
        <source>Show default panels</source>
        <translation>Standardbereiche anzeigen</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Dringend und wichtig</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
</context>
<context>
    <name>MapExtInspector</name>
    <message>
        <source>Created: </source>
        <translation>Erstellt: </translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Fortschrittsverlauf</translation>
    </message>
</context>
<context>
    <name>MapExtInspectorTrafficLightPicker</name>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
</context>
<context>
    <name>MapExtProgressHistoryItemView</name>
    <message>
        <source>by </source>
        <translation>von </translation>
    </message>
</context>
<context>
    <name>MapExtProjectSettingsInspector</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Zeitleiste</translation>
    </message>
    <message>
        <source>Review: </source>
        <translation>Wiedervorlage: </translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Beginn: </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Ende: </translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Beteiligte</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Inhaber:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Gremium:</translation>
    </message>
    <message>
        <source>Manager:</source>
        <translation>Manager:</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Team:</translation>
    </message>
    <message>
        <source>Part of </source>
        <translation>Teil von </translation>
    </message>
    <message>
        <source>Top Level Project</source>
        <translation>Oberstes Projekt</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Standardansicht</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>View Style</source>
        <translation>Ansichtsstil</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Mindmap</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation>Eisenhower</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Dashboard</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Inherit</source>
        <translation>Erben</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>AID</source>
        <translation>AID</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Entscheidung</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Verantwortlich:</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Rechenschaftspflichtig:</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Konsultiert:</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informiert:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Erstellt: </translation>
    </message>
</context>
<context>
    <name>MapExtScopeBar</name>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Bereich:</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>MapExtSearchFieldInput</name>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
</context>
<context>
    <name>MapExtTopBar</name>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Neueste</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Nächste fällig</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabetisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation>Eisenhower</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Nicht gruppiert</translation>
    </message>
    <message>
        <source>By Project</source>
        <translation>Nach Projekt</translation>
    </message>
    <message>
        <source>1 Column</source>
        <translation>1 Spalte</translation>
    </message>
    <message>
        <source>2 Columns</source>
        <translation>2 Spalten</translation>
    </message>
    <message>
        <source>3 Columns</source>
        <translation>3 Spalten</translation>
    </message>
    <message>
        <source>Shared with Others</source>
        <translation>Mit anderen geteilt</translation>
    </message>
    <message>
        <source>Project Manager Access </source>
        <translation>Zugriff Projektmanager </translation>
    </message>
    <message>
        <source>Team Member Access </source>
        <translation>Zugriff Teammitglied </translation>
    </message>
    <message>
        <source> (Read Only) </source>
        <translation> (nur lesen) </translation>
    </message>
    <message>
        <source>&gt; </source>
        <translation>&gt; </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Urgent&amp;Important</source>
        <translation>Dringend&amp;Wichtig</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Date Set</source>
        <translation>Datum gesetzt</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Nur lesen</translation>
    </message>
</context>
<context>
    <name>MenuGridItemView</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MenuGridView</name>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Starttermin</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Endtermin</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Schnellzugriff</translation>
    </message>
</context>
<context>
    <name>ModernSettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>MyDayIntroOverlay</name>
    <message>
        <source>Drag to Reorder and create Subtasks</source>
        <translation>Ziehen zum Umordnen und für Unteraufgaben</translation>
    </message>
    <message>
        <source>Tap and hold to start drag mode. Drop on another task to make it a subtask</source>
        <translation>Tippen und halten, um das Ziehen zu beginnen. Auf einer anderen Aufgabe ablegen, um sie zur Unteraufgabe zu machen</translation>
    </message>
    <message>
        <source>Drop any task on another task to make it a subtask</source>
        <translation>Legen Sie eine Aufgabe auf einer anderen ab, um sie zur Unteraufgabe zu machen</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Work with Kanban Swimlanes</source>
        <translation>Mit Kanban-Spalten arbeiten</translation>
    </message>
    <message>
        <source>Know what to do next</source>
        <translation>Wissen, was als Nächstes zu tun ist</translation>
    </message>
    <message>
        <source>Upcoming Tasks by Time, Context or Project</source>
        <translation>Anstehende Aufgaben nach Zeit, Kontext oder Projekt</translation>
    </message>
    <message>
        <source>List, Mind Map or WBS</source>
        <translation>Liste, Mindmap oder PSP</translation>
    </message>
    <message>
        <source>Display any project as list, mind map or work breakdown structure</source>
        <translation>Jedes Projekt als Liste, Mindmap oder Projektstrukturplan anzeigen</translation>
    </message>
    <message>
        <source>Project Templates</source>
        <translation>Projektvorlagen</translation>
    </message>
    <message>
        <source>Start with an empty project, use pre-defined templates, or re-use your own projects as templates</source>
        <translation>Beginnen Sie mit einem leeren Projekt, mit vordefinierten Vorlagen oder nutzen Sie eigene Projekte als Vorlagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PickerAttachments</name>
    <message>
        <source>Save all</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>No Attachments</source>
        <translation>Keine Anhänge</translation>
    </message>
</context>
<context>
    <name>PickerAuthorize</name>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1: Kontrolliert, nicht eingestuft</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2: Eingeschränkt</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3: Vertraulich</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4: Geheim</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5: Streng geheim</translation>
    </message>
    <message>
        <source>L99: Universal</source>
        <translation>L99: Universell</translation>
    </message>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0: Nicht eingestuft</translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation>AUTORISIEREN</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SICHERHEIT</translation>
    </message>
    <message>
        <source>AUTHORIZED</source>
        <translation>AUTORISIERT</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>DE-AUTHORIZE</source>
        <translation>AUTORISIERUNG AUFHEBEN</translation>
    </message>
    <message>
        <source>Problem authenticating?</source>
        <translation>Probleme bei der Anmeldung?</translation>
    </message>
</context>
<context>
    <name>PickerBackgroundImage</name>
    <message>
        <source>Background Image</source>
        <translation>Hintergrundbild</translation>
    </message>
</context>
<context>
    <name>PickerBackgroundImageSelectionGrid</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Day Sky 1</source>
        <translation>Taghimmel 1</translation>
    </message>
    <message>
        <source>Day Sky 2</source>
        <translation>Taghimmel 2</translation>
    </message>
    <message>
        <source>Day Sky 3</source>
        <translation>Taghimmel 3</translation>
    </message>
    <message>
        <source>Night Sky 1</source>
        <translation>Nachthimmel 1</translation>
    </message>
    <message>
        <source>Night Sky 2</source>
        <translation>Nachthimmel 2</translation>
    </message>
    <message>
        <source>Night Sky 3</source>
        <translation>Nachthimmel 3</translation>
    </message>
    <message>
        <source>Night Sky 4</source>
        <translation>Nachthimmel 4</translation>
    </message>
    <message>
        <source>Gold 1</source>
        <translation>Gold 1</translation>
    </message>
    <message>
        <source>Gold 2</source>
        <translation>Gold 2</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavendel</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Berg</translation>
    </message>
    <message>
        <source>Raindrops 1</source>
        <translation>Regentropfen 1</translation>
    </message>
    <message>
        <source>Raindrops 2</source>
        <translation>Regentropfen 2</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Sea 1</source>
        <translation>Meer 1</translation>
    </message>
    <message>
        <source>Sea 2</source>
        <translation>Meer 2</translation>
    </message>
    <message>
        <source>Cherry Trees</source>
        <translation>Kirschbäume</translation>
    </message>
    <message>
        <source>Desert</source>
        <translation>Wüste</translation>
    </message>
    <message>
        <source>Desk 1</source>
        <translation>Schreibtisch 1</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Büro</translation>
    </message>
    <message>
        <source>Seoul</source>
        <translation>Seoul</translation>
    </message>
    <message>
        <source>Paris</source>
        <translation>Paris</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Hong Kong</source>
        <translation>Hongkong</translation>
    </message>
    <message>
        <source>London</source>
        <translation>London</translation>
    </message>
    <message>
        <source>Vintage Steelblue</source>
        <translation>Vintage Stahlblau</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Notizblock</translation>
    </message>
</context>
<context>
    <name>PickerCalendarDate</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerCalendarHelperJS</name>
    <message>
        <source>No Reminder</source>
        <translation>Keine Erinnerung</translation>
    </message>
    <message>
        <source>Reminder on </source>
        <translation>Erinnerung am </translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation>Kein Starttermin</translation>
    </message>
    <message>
        <source>Start on </source>
        <translation>Beginn am </translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation>Kein Endtermin</translation>
    </message>
    <message>
        <source>Due on </source>
        <translation>Fällig am </translation>
    </message>
</context>
<context>
    <name>PickerCloudInvitationBrowserDelegate</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Entfernen bestätigen</translation>
    </message>
</context>
<context>
    <name>PickerCloudLogin</name>
    <message>
        <source>Please confirm that you have read and accept Kandrovell&apos;s &lt;a href=&quot;%1&quot;&gt;Terms of Service&lt;/a&gt;</source>
        <translation>Bitte bestätigen Sie, dass Sie die &lt;a href=&quot;%1&quot;&gt;Nutzungsbedingungen&lt;/a&gt; von Kandrovell gelesen haben und akzeptieren</translation>
    </message>
    <message>
        <source>Email not valid.</source>
        <translation>E-Mail-Adresse ungültig.</translation>
    </message>
    <message>
        <source>Password not valid.</source>
        <translation>Passwort ungültig.</translation>
    </message>
    <message>
        <source>Confirmation not valid.</source>
        <translation>Bestätigung ungültig.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match.</source>
        <translation>Die Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>Terms not accepted.</source>
        <translation>Nutzungsbedingungen nicht akzeptiert.</translation>
    </message>
    <message>
        <source>KANDROVELL NIMBA4</source>
        <translation>KANDROVELL NIMBA4</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Passwort vergessen?</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>ANMELDEN</translation>
    </message>
    <message>
        <source>confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>REGISTRIEREN</translation>
    </message>
    <message>
        <source>GET ADDRESS</source>
        <translation>ADRESSE ABRUFEN</translation>
    </message>
    <message>
        <source>Task-by-Mail &gt;</source>
        <translation>Aufgaben per Mail &gt;</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>ABMELDEN</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>In die Zwischenablage kopiert</translation>
    </message>
    <message>
        <source>TASK BY MAIL</source>
        <translation>AUFGABEN PER E-MAIL</translation>
    </message>
    <message>
        <source>Any Email sent to your personal Task-by-Mail address is automatically converted to a new task in your Inbox.</source>
        <translation>Jede E-Mail an Ihre persönliche Adresse für Aufgaben per E-Mail wird automatisch zu einer neuen Aufgabe in Ihrem Eingang.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Create Mail</source>
        <translation>E-Mail erstellen</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Einladungen</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
</context>
<context>
    <name>PickerCloudOptionsLink</name>
    <message>
        <source>Network Options</source>
        <translation>Netzwerkoptionen</translation>
    </message>
</context>
<context>
    <name>PickerCloudRowConfirmation</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PickerCloudShare</name>
    <message>
        <source>Name too short.</source>
        <translation>Name zu kurz.</translation>
    </message>
    <message>
        <source>Email not valid.</source>
        <translation>E-Mail-Adresse ungültig.</translation>
    </message>
    <message>
        <source>Invitation to self.</source>
        <translation>Einladung an Sie selbst.</translation>
    </message>
    <message>
        <source>Already invited.</source>
        <translation>Bereits eingeladen.</translation>
    </message>
    <message>
        <source>KANDROVELL NIMBA4</source>
        <translation>KANDROVELL NIMBA4</translation>
    </message>
    <message>
        <source>PROJECT MEMBERS</source>
        <translation>PROJEKTMITGLIEDER</translation>
    </message>
    <message>
        <source>INVITE &gt;</source>
        <translation>EINLADEN &gt;</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>EINLADEN</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>Teammitglied</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Projektleitung</translation>
    </message>
    <message>
        <source>INVITE NOW!</source>
        <translation>JETZT EINLADEN!</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT SHAREABLE&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;This list cannot be shared with other users.</source>
        <translation>&lt;b&gt;NICHT TEILBAR&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Diese Liste kann nicht mit anderen Benutzern geteilt werden.</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Please log in with Kandrovell NIMBA4 first.</source>
        <translation>&lt;b&gt;NICHT ANGEMELDET&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Bitte melden Sie sich zuerst bei Kandrovell NIMBA4 an.</translation>
    </message>
</context>
<context>
    <name>PickerCloudShareMemberBrowserDelegate</name>
    <message>
        <source>TM</source>
        <translation>TM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
</context>
<context>
    <name>PickerColorCode</name>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
</context>
<context>
    <name>PickerContextInline</name>
    <message>
        <source>No context available</source>
        <translation>Kein Kontext verfügbar</translation>
    </message>
</context>
<context>
    <name>PickerDefaultThemesSelectionGrid</name>
    <message>
        <source>Single</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>PickerDuration</name>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Drag up/down to select</source>
        <translation>Zum Auswählen nach oben/unten ziehen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PickerDurationInline</name>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerDurationTumbler</name>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerKanbanInline</name>
    <message>
        <source>No swim lane available</source>
        <translation>Keine Spalte verfügbar</translation>
    </message>
</context>
<context>
    <name>PickerProjectInline</name>
    <message>
        <source>No project available</source>
        <translation>Kein Projekt verfügbar</translation>
    </message>
</context>
<context>
    <name>PickerRepeat</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PickerRepeatInline</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <source>1</source>
        <translation>2</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>24</source>
        <translation>24</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>26</source>
        <translation>26</translation>
    </message>
    <message>
        <source>27</source>
        <translation>27</translation>
    </message>
    <message>
        <source>28</source>
        <translation>28</translation>
    </message>
    <message>
        <source>29</source>
        <translation>29</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>31</source>
        <translation>31</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2.</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3.</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4.</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5.</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerReviewDate</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateInline</name>
    <message>
        <source>Reminder Time</source>
        <translation>Erinnerungszeit</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateInlineForRT</name>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateTumbler</name>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerSearchBar</name>
    <message>
        <source>Search or create...</source>
        <translation>Suchen oder anlegen...</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevel</name>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Drag up/down to select</source>
        <translation>Zum Auswählen nach oben/unten ziehen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevelInline</name>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0: Nicht eingestuft</translation>
    </message>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1: Kontrolliert, nicht eingestuft</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2: Eingeschränkt</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3: Vertraulich</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4: Geheim</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5: Streng geheim</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
</context>
<context>
    <name>PickerSubtasksInline</name>
    <message>
        <source>No subtasks available</source>
        <translation>Keine Unteraufgaben verfügbar</translation>
    </message>
</context>
<context>
    <name>PickerUIStyle2</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light Glass</source>
        <translation>Helles Glas</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Dunkles Glas</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Mindmap</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation>Eisenhower</translation>
    </message>
    <message>
        <source>Apply Theme</source>
        <translation>Design anwenden</translation>
    </message>
    <message>
        <source>Customize Theme</source>
        <translation>Design anpassen</translation>
    </message>
    <message>
        <source>Default Themes</source>
        <translation>Standard-Designs</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspektoren</translation>
    </message>
    <message>
        <source>Default view for</source>
        <translation>Standardansicht für</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Task List Load Style</source>
        <translation>Ladestil der Aufgabenliste</translation>
    </message>
    <message>
        <source>Mind Map Load Style</source>
        <translation>Ladestil der Mindmap</translation>
    </message>
    <message>
        <source>Node Size</source>
        <translation>Knotengröße</translation>
    </message>
    <message>
        <source>Node Style</source>
        <translation>Knotenstil</translation>
    </message>
    <message>
        <source>WBS Load Style</source>
        <translation>Ladestil des PSP</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>PickerUIStyleLoadStyleSection</name>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 Zeilen</translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation>3 Zeilen</translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation>4 Zeilen</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Eckig</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>PopOver4Picker</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PreferencesHandler</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Clean Up Database</source>
        <translation>Datenbank bereinigen</translation>
    </message>
    <message>
        <source>Clean Up your database file and reduce file size. This action cannot be undone or interrupted once it is started.</source>
        <translation>Bereinigen Sie Ihre Datenbankdatei und verringern Sie ihre Größe. Einmal gestartet, kann dies weder rückgängig gemacht noch unterbrochen werden.</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation>Datenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Delete everything from your database and reset to start. This action cannot be undone.</source>
        <translation>Alles aus Ihrer Datenbank löschen und auf den Anfang zurücksetzen. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Database and create Tour</source>
        <translation>Datenbank zurücksetzen und Tour anlegen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Database Folder does not exist</source>
        <translation>Datenbankordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Database folder does not exist. It seems the database file or location has been modified outside Tollibar. Please create a new database or select an existing database.</source>
        <translation>Der gewählte Datenbankordner existiert nicht. Offenbar wurden die Datenbankdatei oder ihr Ort außerhalb von Tollibar geändert. Bitte legen Sie eine neue Datenbank an oder wählen Sie eine vorhandene.</translation>
    </message>
    <message>
        <source>Backup Folder does not exist</source>
        <translation>Sicherungsordner existiert nicht</translation>
    </message>
    <message>
        <source>The currently selected Backup folder does not exist. It will be automatically created when you create a backup.</source>
        <translation>Der gewählte Sicherungsordner existiert nicht. Er wird automatisch angelegt, wenn Sie eine Sicherung erstellen.</translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Nächste Aktionen</translation>
    </message>
    <message>
        <source>Urgent &amp; Important</source>
        <translation>Dringend &amp; wichtig</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Nach Dauer</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Projekt-Dashboard</translation>
    </message>
    <message>
        <source>REVIEW MORE</source>
        <translation>MEHR PRÜFEN</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Dringend</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Wichtig</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Priorisiert</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>QUICK ACCESS</source>
        <translation>SCHNELLZUGRIFF</translation>
    </message>
    <message>
        <source>JOINED PROJECTS</source>
        <translation>BEIGETRETENE PROJEKTE</translation>
    </message>
    <message>
        <source>ARCHIVES</source>
        <translation>ARCHIVE</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>ERLEDIGT</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>PAPIERKORB</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Oberste Ebene</translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation>Rückstand</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation>+2 Tage</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Nächste Woche</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Dringend und wichtig</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Irgendwann</translation>
    </message>
</context>
<context>
    <name>ProtectionNotice</name>
    <message>
        <source>1 task hidden by protection</source>
        <translation>1 Aufgabe durch Schutzstufe verborgen</translation>
    </message>
    <message>
        <source>%1 tasks hidden by protection</source>
        <translation>%1 Aufgaben durch Schutzstufe verborgen</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorisieren</translation>
    </message>
</context>
<context>
    <name>RibbonBackstage</name>
    <message>
        <source>Made by Kandrovell, for plans of every size</source>
        <translation>Von Kandrovell, für Pläne jeder Größe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageBackPanel</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageInfoMenu</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Diese App bewerten</translation>
    </message>
    <message>
        <source>External Links</source>
        <translation>Externe Links</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>/support.php</source>
        <translation>/support.php</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Datenschutz</translation>
    </message>
    <message>
        <source>/privacy.php</source>
        <translation>/privacy.php</translation>
    </message>
</context>
<context>
    <name>RibbonBackstagePrintMenu</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Print and Export</source>
        <translation>Drucken und Exportieren</translation>
    </message>
    <message>
        <source>To Printer</source>
        <translation>An Drucker</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageSettingsMenu</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>AUFGABEN</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHEK</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>TEILEN</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>ANSICHT</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>DEBUG</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Unteraufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Schnelleingabe</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Anhang hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Aufgabenstil</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Auto-Sortierung</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatisieren</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation>Besprechung hinzufügen</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Kontext hinzufügen</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Expand active</source>
        <translation>Aktive aufklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Add from Template</source>
        <translation>Aus Vorlage hinzufügen</translation>
    </message>
    <message>
        <source>Online Templates</source>
        <translation>Online-Vorlagen</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Projekt teilen</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Reveal Template Folder</source>
        <translation>Vorlagenordner anzeigen</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Bericht erstellen</translation>
    </message>
    <message>
        <source>As CSV</source>
        <translation>Als CSV</translation>
    </message>
    <message>
        <source>As Image</source>
        <translation>Als Bild</translation>
    </message>
    <message>
        <source>As Email</source>
        <translation>Als E-Mail</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Mindmap</translation>
    </message>
    <message>
        <source>Work Breakdown Structure</source>
        <translation>Projektstrukturplan</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation>Eisenhower</translation>
    </message>
    <message>
        <source>Gantt</source>
        <translation>Gantt</translation>
    </message>
    <message>
        <source>Zoom Scale</source>
        <translation>Zoomstufe</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autorisieren</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Manual (Web)</source>
        <translation>Handbuch (Web)</translation>
    </message>
    <message>
        <source>Support (Web)</source>
        <translation>Support (Web)</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Bewerten</translation>
    </message>
    <message>
        <source>Kandrovell Cloud</source>
        <translation>Kandrovell Cloud</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Clear Rating</source>
        <translation>Bewertung löschen</translation>
    </message>
    <message>
        <source>Clear Sorting (Project)</source>
        <translation>Sortierung löschen (Projekt)</translation>
    </message>
    <message>
        <source>Clear Sorting (All)</source>
        <translation>Sortierung löschen (alle)</translation>
    </message>
</context>
<context>
    <name>RibbonBarForNotes</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>AUSWAHL</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>EINFÜGEN</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Textkörper</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum &amp; Uhrzeit</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Ausrücken</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Einrücken</translation>
    </message>
</context>
<context>
    <name>RichTextFormat</name>
    <message>
        <source>Open Link</source>
        <translation>Link öffnen</translation>
    </message>
    <message>
        <source>Open this address?</source>
        <translation>Diese Adresse öffnen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>SettingsHosts</name>
    <message>
        <source>Project Settings</source>
        <translation>Projekteinstellungen</translation>
    </message>
    <message>
        <source>Context Settings</source>
        <translation>Kontexteinstellungen</translation>
    </message>
    <message>
        <source>Dashboard Settings</source>
        <translation>Dashboard-Einstellungen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionAppIconBadge</name>
    <message>
        <source>App Icon Badge</source>
        <translation>App-Symbol-Kennzeichen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>SettingsOptionBarStyleRow</name>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Light Glass</source>
        <translation>Helles Glas</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Dunkles Glas</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
</context>
<context>
    <name>SettingsOptionDefaultViewRow</name>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Aufgabenliste</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Mindmap</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>PSP</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Eisenhower</source>
        <translation>Eisenhower</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewEnabled</name>
    <message>
        <source>OSX Calendar</source>
        <translation>OSX-Kalender</translation>
    </message>
    <message>
        <source>iOS Calendar</source>
        <translation>iOS-Kalender</translation>
    </message>
    <message>
        <source>Android Calendar</source>
        <translation>Android-Kalender</translation>
    </message>
    <message>
        <source>Calendar Preview</source>
        <translation>Kalendervorschau</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewPeriode</name>
    <message>
        <source>Calendar Preview Period</source>
        <translation>Zeitraum der Kalendervorschau</translation>
    </message>
    <message>
        <source>5 days</source>
        <translation>5 Tage</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 Wochen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewSelection</name>
    <message>
        <source>Filter Calendars</source>
        <translation>Kalender filtern</translation>
    </message>
    <message>
        <source>Display All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Manual Selection</source>
        <translation>Manuelle Auswahl</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLanguageSelection</name>
    <message>
        <source>UI Language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLanguageSelectionEnabled</name>
    <message>
        <source>Language Selection</source>
        <translation>Sprachauswahl</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarAutohide</name>
    <message>
        <source>Hide on Select</source>
        <translation>Bei Auswahl ausblenden</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Manuell ausblenden</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automatisch ausblenden</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibraryUIFontSize</name>
    <message>
        <source>Library Font Size</source>
        <translation>Schriftgröße der Bibliothek</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibraryUITabSize</name>
    <message>
        <source>Library Tab Size</source>
        <translation>Reitergröße der Bibliothek</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPAddress</name>
    <message>
        <source>Proxy Address</source>
        <translation>Proxy-Adresse</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPPort</name>
    <message>
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginPassword</name>
    <message>
        <source>Proxy Password</source>
        <translation>Proxy-Passwort</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginSelector</name>
    <message>
        <source>Requires Login</source>
        <translation>Mit Anmeldung</translation>
    </message>
    <message>
        <source>No Login</source>
        <translation>Ohne Anmeldung</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginUser</name>
    <message>
        <source>Proxy User</source>
        <translation>Proxy-Benutzer</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigType</name>
    <message>
        <source>Proxy Type</source>
        <translation>Proxy-Typ</translation>
    </message>
    <message>
        <source>HTTP/HTTPS</source>
        <translation>HTTP/HTTPS</translation>
    </message>
    <message>
        <source>SOCKS5</source>
        <translation>SOCKS5</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxySelector</name>
    <message>
        <source>Proxy Server</source>
        <translation>Proxy-Server</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkSyncDevice</name>
    <message>
        <source>%1 (last exchange: %2)</source>
        <translation>%1 (letzter Abgleich: %2)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkWiFiServer</name>
    <message>
        <source>WiFi Sync Server</source>
        <translation>WLAN-Sync-Server</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsIncludeTimelineDueDate</name>
    <message>
        <source>Due Date</source>
        <translation>Endtermin</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsIncludeTimelineStartDate</name>
    <message>
        <source>Start Date</source>
        <translation>Starttermin</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Vorauswahl</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>Überfällig</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>Anstehend</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation>+2 Tage</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextByDurationPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Vorauswahl</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Offen</translation>
    </message>
    <message>
        <source>10 mins</source>
        <translation>10 Min.</translation>
    </message>
    <message>
        <source>30 mins</source>
        <translation>30 Min.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 Stunden</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 Tage</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySavePassword</name>
    <message>
        <source>Set new Password</source>
        <translation>Neues Passwort festlegen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySetOrChangePassword</name>
    <message>
        <source>Universal Password</source>
        <translation>Universalpasswort</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Passwort festlegen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackup</name>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Jetzt sichern</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageDatabase</name>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Anlegen...</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageLastBackup</name>
    <message>
        <source>Last Backup: </source>
        <translation>Letzte Sicherung: </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageResetAndCreateTour</name>
    <message>
        <source>Reset and create Tour</source>
        <translation>Zurücksetzen und Tour anlegen</translation>
    </message>
    <message>
        <source>Reset &amp; Tour</source>
        <translation>Zurücksetzen &amp; Tour</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageResetDatabase</name>
    <message>
        <source>Reset Database</source>
        <translation>Datenbank zurücksetzen</translation>
    </message>
    <message>
        <source>Reset Now</source>
        <translation>Jetzt zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageVacuumDatabase</name>
    <message>
        <source>Clean Up</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Clean Up Now</source>
        <translation>Jetzt bereinigen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistActionBarUIStyle</name>
    <message>
        <source>Action Bar</source>
        <translation>Aktionsleiste</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistColorMarkerStyle</name>
    <message>
        <source>Color Marker</source>
        <translation>Farbmarkierung</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDateTimeSelectorUIStyle</name>
    <message>
        <source>Date/Duration Filter</source>
        <translation>Datums-/Dauerfilter</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultEditor</name>
    <message>
        <source>Default Editor</source>
        <translation>Standard-Editor</translation>
    </message>
    <message>
        <source>Inline Editor</source>
        <translation>Inline-Editor</translation>
    </message>
    <message>
        <source>Details Inspector</source>
        <translation>Detailinspektor</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultViewInbox</name>
    <message>
        <source>Inbox</source>
        <translation>Eingang</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultViewProjects</name>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutohide</name>
    <message>
        <source>Hide on Task deselect</source>
        <translation>Beim Abwählen ausblenden</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Manuell ausblenden</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Automatisch ausblenden</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutoshow</name>
    <message>
        <source>Show on Task select</source>
        <translation>Beim Auswählen anzeigen</translation>
    </message>
    <message>
        <source>Manual Show</source>
        <translation>Manuell anzeigen</translation>
    </message>
    <message>
        <source>Auto Show</source>
        <translation>Automatisch anzeigen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorUIStyle</name>
    <message>
        <source>Task Inspector</source>
        <translation>Aufgabeninspektor</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNodeStyle</name>
    <message>
        <source>Node Style</source>
        <translation>Knotenstil</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Eckig</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNotePreviewLines</name>
    <message>
        <source>Note Preview</source>
        <translation>Notizvorschau</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 Zeilen</translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation>3 Zeilen</translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation>4 Zeilen</translation>
    </message>
    <message>
        <source>5 Lines</source>
        <translation>5 Zeilen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNoteShowOnLoad</name>
    <message>
        <source>Auto Preview Note</source>
        <translation>Notiz automatisch zeigen</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistTopBarUIStyle</name>
    <message>
        <source>Top Bar</source>
        <translation>Obere Leiste</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistValueSelectionUIStyle</name>
    <message>
        <source>Value Selection</source>
        <translation>Werteauswahl</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>In Place</source>
        <translation>Vor Ort</translation>
    </message>
    <message>
        <source>Popover</source>
        <translation>Popover</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonAutoHideOnSmallScreen</name>
    <message>
        <source>Hide on small screen</source>
        <translation>Auf kleinem Bildschirm ausblenden</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Auto-Ausblenden</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Beim Start anzeigen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Merken</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIScalingEnabled</name>
    <message>
        <source>UI Scaling</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIScalingSelection</name>
    <message>
        <source>UI Scale Factor</source>
        <translation>Skalierungsfaktor</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1x</translation>
    </message>
    <message>
        <source>1.5x</source>
        <translation>1,5x</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2x</translation>
    </message>
    <message>
        <source>3x</source>
        <translation>3x</translation>
    </message>
    <message>
        <source>4x</source>
        <translation>4x</translation>
    </message>
</context>
<context>
    <name>SettingsPanelFrame</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
</context>
<context>
    <name>SettingsPanelGeneral</name>
    <message>
        <source>Ribbon UI</source>
        <translation>Menüband</translation>
    </message>
    <message>
        <source>App Icon</source>
        <translation>App-Symbol</translation>
    </message>
    <message>
        <source>UI Scaling</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Restart for scaling changes to take effect.</source>
        <translation>Neu starten, damit die Skalierung wirksam wird.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Restart for language changes to take effect.</source>
        <translation>Neu starten, damit die Sprache wirksam wird.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelIntegration</name>
    <message>
        <source>Calendar Preview Options</source>
        <translation>Optionen der Kalendervorschau</translation>
    </message>
    <message>
        <source>Calendar Integration only works if you allow access for Calendars and Reminders in iOS Settings &gt; Privacy.</source>
        <translation>Die Kalenderintegration funktioniert nur, wenn Sie in den iOS-Einstellungen &gt; Datenschutz den Zugriff auf Kalender und Erinnerungen erlauben.</translation>
    </message>
    <message>
        <source>Calendar Sidebar Behaviour</source>
        <translation>Verhalten der Kalenderleiste</translation>
    </message>
    <message>
        <source>Calendar Selection</source>
        <translation>Kalenderauswahl</translation>
    </message>
</context>
<context>
    <name>SettingsPanelLibrary</name>
    <message>
        <source>Display Theme Options</source>
        <translation>Design-Optionen</translation>
    </message>
    <message>
        <source>Library Sidebar Behaviour</source>
        <translation>Verhalten der Bibliotheksleiste</translation>
    </message>
</context>
<context>
    <name>SettingsPanelNetwork</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Proxy-Einstellungen</translation>
    </message>
    <message>
        <source>Manual Proxy Configuration</source>
        <translation>Manuelle Proxy-Konfiguration</translation>
    </message>
    <message>
        <source>Local Network Sync</source>
        <translation>Sync im lokalen Netz</translation>
    </message>
</context>
<context>
    <name>SettingsPanelReview</name>
    <message>
        <source>Next Actions</source>
        <translation>Nächste Aktionen</translation>
    </message>
    <message>
        <source>Include Tasks by Timeline</source>
        <translation>Aufgaben nach Zeitleiste einbeziehen</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Nach Dauer</translation>
    </message>
</context>
<context>
    <name>SettingsPanelSecurity</name>
    <message>
        <source>Current password does not match.</source>
        <translation>Das aktuelle Passwort stimmt nicht.</translation>
    </message>
    <message>
        <source>Password confirmation does not match.</source>
        <translation>Die Passwortbestätigung stimmt nicht überein.</translation>
    </message>
    <message>
        <source>Password updated.</source>
        <translation>Passwort aktualisiert.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Aktuelles Passwort</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Passwort bestätigen</translation>
    </message>
</context>
<context>
    <name>SettingsPanelStorage</name>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Backup and Reorg</source>
        <translation>Sicherung und Reorganisation</translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation>Datenbank zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SettingsPanelTasklist</name>
    <message>
        <source>Task Edit Options</source>
        <translation>Optionen der Aufgabenbearbeitung</translation>
    </message>
    <message>
        <source>UI Style</source>
        <translation>Oberflächenstil</translation>
    </message>
    <message>
        <source>Task Inspector Behaviour</source>
        <translation>Verhalten des Aufgabeninspektors</translation>
    </message>
    <message>
        <source>Value Selection UI Style</source>
        <translation>Stil der Werteauswahl</translation>
    </message>
</context>
<context>
    <name>SettingsSections</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Task View</source>
        <translation>Aufgabenansicht</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Wiedervorlage</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Speicher</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
</context>
<context>
    <name>SideBarRight</name>
    <message>
        <source>Project is read-only.</source>
        <translation>Das Projekt ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Kein Element ausgewählt.</translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation>Tippen zum Ausblenden.</translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation>Klicken zum Ausblenden.</translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation>Mehrere Elemente ausgewählt.</translation>
    </message>
    <message>
        <source>Task Details Inspector</source>
        <translation>Aufgaben-Detailinspektor</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Aufgabendetails</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Startdateien werden geladen...</translation>
    </message>
</context>
<context>
    <name>SubtasksModel</name>
    <message>
        <source>untitled</source>
        <translation>ohne Titel</translation>
    </message>
</context>
<context>
    <name>SyncServer</name>
    <message>
        <source>New Sync Partner</source>
        <translation>Neuer Sync-Partner</translation>
    </message>
    <message>
        <source>Allow the device %1 at %2 to synchronise with this database? Code: %3</source>
        <translation>Darf das Gerät %1 unter %2 mit dieser Datenbank synchronisieren? Code: %3</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TemplateBrowser</name>
    <message>
        <source>Select Template</source>
        <translation>Vorlage wählen</translation>
    </message>
    <message>
        <source>Included</source>
        <comment>Project Templates</comment>
        <translation>Mitgeliefert</translation>
    </message>
    <message>
        <source>User Defined</source>
        <comment>Project Templates</comment>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Online</source>
        <comment>Project Templates</comment>
        <translation>Online</translation>
    </message>
    <message>
        <source>No User Defined Templates available.</source>
        <translation>Keine eigenen Vorlagen vorhanden.</translation>
    </message>
    <message>
        <source>No Online Templates available.</source>
        <translation>Keine Online-Vorlagen vorhanden.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionFontSize</name>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionListTypeSelector</name>
    <message>
        <source>List Type</source>
        <translation>Listentyp</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Checkliste</translation>
    </message>
    <message>
        <source>Tasklist</source>
        <translation>Aufgabenliste</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionNoteSize</name>
    <message>
        <source>Note Size</source>
        <translation>Notizgröße</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionPrintNow</name>
    <message>
        <source>Print Now</source>
        <translation>Jetzt drucken</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Startdateien werden geladen...</translation>
    </message>
</context>
<context>
    <name>WriteQueue</name>
    <message>
        <source>The new task &quot;%1&quot; is not stored: the database refused it.</source>
        <translation>Die neue Aufgabe „%1“ ist nicht gespeichert: Die Datenbank hat sie abgelehnt.</translation>
    </message>
    <message>
        <source>The new task &quot;%1&quot; is not stored: the database stayed busy.</source>
        <translation>Die neue Aufgabe „%1“ ist nicht gespeichert: Die Datenbank blieb belegt.</translation>
    </message>
    <message>
        <source>The change to the task &quot;%1&quot; is not stored: the database refused it.</source>
        <translation>Die Änderung der Aufgabe „%1“ ist nicht gespeichert: Die Datenbank hat sie abgelehnt.</translation>
    </message>
    <message>
        <source>The change to the task &quot;%1&quot; is not stored: the database stayed busy.</source>
        <translation>Die Änderung der Aufgabe „%1“ ist nicht gespeichert: Die Datenbank blieb belegt.</translation>
    </message>
    <message>
        <source>A change is not stored: the database refused it.</source>
        <translation>Eine Änderung ist nicht gespeichert: Die Datenbank hat sie abgelehnt.</translation>
    </message>
    <message>
        <source>A change is not stored: the database stayed busy.</source>
        <translation>Eine Änderung ist nicht gespeichert: Die Datenbank blieb belegt.</translation>
    </message>
</context>
<context>
    <name>XdgShellRegistrar</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder for the desktop&apos;s files cannot be made.</source>
        <translation>Der Ordner für die Dateien des Desktops kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading...</source>
        <translation>Lädt...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Establishing Database Connections...</source>
        <translation>Datenbankverbindungen werden hergestellt...</translation>
    </message>
    <message>
        <source>Loading Resources...</source>
        <translation>Ressourcen werden geladen...</translation>
    </message>
    <message>
        <source>Loading Preferences...</source>
        <translation>Einstellungen werden geladen...</translation>
    </message>
    <message>
        <source>Setting up the main window...</source>
        <translation>Hauptfenster wird eingerichtet...</translation>
    </message>
</context>
<context>
    <name>mainOSX</name>
    <message>
        <source>Loading...</source>
        <translation>Lädt...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>mainWindows</name>
    <message>
        <source>Loading...</source>
        <translation>Lädt...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>mainWindowsRT</name>
    <message>
        <source>Loading...</source>
        <translation>Lädt...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
</TS>
