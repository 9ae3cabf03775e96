<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AIAboutDialog</name>
    <message>
        <source>About this App</source>
        <translation>À propos de cette application</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>AIActionDetailsLineInput</name>
    <message>
        <source>Click to select date</source>
        <translation>Cliquez pour choisir une date</translation>
    </message>
    <message>
        <source>Click to select context</source>
        <translation>Cliquez pour choisir un contexte</translation>
    </message>
    <message>
        <source>Click to select security level</source>
        <translation>Cliquez pour choisir un niveau de sécurité</translation>
    </message>
    <message>
        <source>Click to select repetition</source>
        <translation>Cliquez pour choisir une répétition</translation>
    </message>
</context>
<context>
    <name>AIActionDockContextMenuProxy</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Task Inspector</source>
        <translation>Inspecteur de tâche</translation>
    </message>
    <message>
        <source>Note Editor</source>
        <translation>Éditeur de notes</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Définir la durée</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Définir l&apos;avancement</translation>
    </message>
    <message>
        <source>Add Attachment...</source>
        <translation>Ajouter une pièce jointe...</translation>
    </message>
    <message>
        <source>Save Attachments...</source>
        <translation>Enregistrer les pièces jointes...</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Aller au projet</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Add Action</source>
        <translation>Ajouter une action</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Set Next Review</source>
        <translation>Définir la prochaine révision</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>By Days</source>
        <translation>Par jours</translation>
    </message>
    <message>
        <source>+%1 Day - %2</source>
        <translation>+%1 jour - %2</translation>
    </message>
    <message>
        <source>+%1 Days - %2</source>
        <translation>+%1 jours - %2</translation>
    </message>
    <message>
        <source>By Weeks</source>
        <translation>Par semaines</translation>
    </message>
    <message>
        <source>+%1 Week - %2</source>
        <translation>+%1 semaine - %2</translation>
    </message>
    <message>
        <source>+%1 Weeks - %2</source>
        <translation>+%1 semaines - %2</translation>
    </message>
    <message>
        <source>By Months</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>+%1 Month - %2</source>
        <translation>+%1 mois - %2</translation>
    </message>
    <message>
        <source>+%1 Months - %2</source>
        <translation>+%1 mois - %2</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Item Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Item Type</source>
        <translation>Type d&apos;élément</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Marqueur de couleur</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>10 min</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>15 min</source>
        <translation>15 min</translation>
    </message>
    <message>
        <source>20 min</source>
        <translation>20 min</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>45 min</source>
        <translation>45 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>1,5 hours</source>
        <translation>1,5 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>3 hours</source>
        <translation>3 heures</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>6 hours</source>
        <translation>6 heures</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 jours</translation>
    </message>
    <message>
        <source>3 days</source>
        <translation>3 jours</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>00% - Not started</source>
        <translation>00% - Pas commencé</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05% - Commencé</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10% - En cours</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20% - En cours</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30% - En cours</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40% - En cours</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50% - À moitié fait</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60% - En cours</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70% - En cours</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80% - En cours</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90% - Presque terminé</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95% - En finition</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100% - Terminé</translation>
    </message>
    <message>
        <source>12 AM</source>
        <translation>00 h</translation>
    </message>
    <message>
        <source>01 AM</source>
        <translation>01 h</translation>
    </message>
    <message>
        <source>02 AM</source>
        <translation>02 h</translation>
    </message>
    <message>
        <source>03 AM</source>
        <translation>03 h</translation>
    </message>
    <message>
        <source>04 AM</source>
        <translation>04 h</translation>
    </message>
    <message>
        <source>05 AM</source>
        <translation>05 h</translation>
    </message>
    <message>
        <source>06 AM</source>
        <translation>06 h</translation>
    </message>
    <message>
        <source>07 AM</source>
        <translation>07 h</translation>
    </message>
    <message>
        <source>08 AM</source>
        <translation>08 h</translation>
    </message>
    <message>
        <source>09 AM</source>
        <translation>09 h</translation>
    </message>
    <message>
        <source>10 AM</source>
        <translation>10 h</translation>
    </message>
    <message>
        <source>11 AM</source>
        <translation>11 h</translation>
    </message>
    <message>
        <source>12 PM</source>
        <translation>12 h</translation>
    </message>
    <message>
        <source>01 PM</source>
        <translation>13 h</translation>
    </message>
    <message>
        <source>02 PM</source>
        <translation>14 h</translation>
    </message>
    <message>
        <source>03 PM</source>
        <translation>15 h</translation>
    </message>
    <message>
        <source>04 PM</source>
        <translation>16 h</translation>
    </message>
    <message>
        <source>05 PM</source>
        <translation>17 h</translation>
    </message>
    <message>
        <source>06 PM</source>
        <translation>18 h</translation>
    </message>
    <message>
        <source>07 PM</source>
        <translation>19 h</translation>
    </message>
    <message>
        <source>08 PM</source>
        <translation>20 h</translation>
    </message>
    <message>
        <source>09 PM</source>
        <translation>21 h</translation>
    </message>
    <message>
        <source>10 PM</source>
        <translation>22 h</translation>
    </message>
    <message>
        <source>11 PM</source>
        <translation>23 h</translation>
    </message>
</context>
<context>
    <name>AIActionDockWidget</name>
    <message>
        <source>Saving the report</source>
        <translation>Enregistrement du rapport</translation>
    </message>
    <message>
        <source>Saving the list as CSV</source>
        <translation>Enregistrement de la liste en CSV</translation>
    </message>
    <message>
        <source>the list changed while it was saved</source>
        <translation>la liste a changé pendant son enregistrement</translation>
    </message>
    <message>
        <source>This list is too long to send as mail text; export it as CSV or a report instead.</source>
        <translation>Cette liste est trop longue pour être envoyée comme texte d’e-mail ; exportez-la plutôt en CSV ou en rapport.</translation>
    </message>
    <message>
        <source>The file could not be attached: %1</source>
        <translation>Le fichier n&apos;a pas pu être joint : %1</translation>
    </message>
    <message>
        <source>Error adding attachment</source>
        <translation>Erreur lors de l&apos;ajout de la pièce jointe</translation>
    </message>
    <message>
        <source>Error Processing Drop</source>
        <translation>Erreur lors du dépôt</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
    <message>
        <source>PNG Image</source>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>CSV (Comma separated)</source>
        <translation>CSV (séparé par des virgules)</translation>
    </message>
    <message>
        <source>Export not available</source>
        <translation>Exportation non disponible</translation>
    </message>
    <message>
        <source>Lists cannot be saved as %1 files. Save them as CSV, as a picture or as a report.</source>
        <translation>Les listes ne peuvent pas être enregistrées en fichiers %1. Enregistrez-les en CSV, en image ou en rapport.</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be written: %2</source>
        <translation>Le fichier « %1 » n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Empty Trash</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete all items from the Trash? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer définitivement tous les éléments de la corbeille ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Move all Completed items to Trash</source>
        <translation>Mettre tous les éléments terminés à la corbeille</translation>
    </message>
    <message>
        <source>Do you really want to move all Completed items to the Trash? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment mettre tous les éléments terminés à la corbeille ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Your flagged Tasks</source>
        <translation>Vos tâches marquées</translation>
    </message>
    <message>
        <source>Your important Tasks</source>
        <translation>Vos tâches importantes</translation>
    </message>
    <message>
        <source>Your urgent Tasks</source>
        <translation>Vos tâches urgentes</translation>
    </message>
    <message>
        <source>Your urgent and important Tasks</source>
        <translation>Vos tâches urgentes et importantes</translation>
    </message>
    <message>
        <source>Your High Priority Tasks</source>
        <translation>Vos tâches de haute priorité</translation>
    </message>
    <message>
        <source>Your Repeating Tasks</source>
        <translation>Vos tâches répétitives</translation>
    </message>
    <message>
        <source>All your open tasks</source>
        <translation>Toutes vos tâches ouvertes</translation>
    </message>
    <message>
        <source>Your Project Dashboard</source>
        <translation>Votre tableau des projets</translation>
    </message>
    <message>
        <source>Your Inbox tasks</source>
        <translation>Vos tâches de la boîte de réception</translation>
    </message>
    <message>
        <source>


Tasks forwarded from Kandrovell
Get it from </source>
        <translation>


Tâches transmises depuis Kandrovell
Disponible sur </translation>
    </message>
    <message>
        <source>Your Tasks for </source>
        <translation>Vos tâches pour </translation>
    </message>
    <message>
        <source>Your Tasks for Duration </source>
        <translation>Vos tâches pour la durée </translation>
    </message>
    <message>
        <source>Your tasks for </source>
        <translation>Vos tâches pour </translation>
    </message>
    <message>
        <source>Task forwarded from Kandrovell</source>
        <translation>Tâche transmise depuis Kandrovell</translation>
    </message>
    <message>
        <source>Get it from </source>
        <translation>Disponible sur </translation>
    </message>
    <message>
        <source>Mail not sent</source>
        <translation>Courriel non envoyé</translation>
    </message>
    <message>
        <source>The mail program did not take the message. A very long list can be more than it accepts; send a shorter list or export it as CSV.</source>
        <translation>Le programme de messagerie n&apos;a pas accepté le message. Une liste très longue peut dépasser ce qu&apos;il accepte ; envoyez une liste plus courte ou exportez-la en CSV.</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Report not created</source>
        <translation>Rapport non créé</translation>
    </message>
    <message>
        <source>No report folder is set.</source>
        <translation>Aucun dossier de rapports n&apos;est défini.</translation>
    </message>
    <message>
        <source>The report folder &quot;%1&quot; could not be created.</source>
        <translation>Le dossier de rapports « %1 » n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The report would be written outside the folder &quot;%1&quot;.</source>
        <translation>Le rapport serait écrit hors du dossier « %1 ».</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>The template has no marker %1.</source>
        <translation>Le modèle n&apos;a pas de marqueur %1.</translation>
    </message>
    <message>
        <source>The marker %1 comes too early in the template.</source>
        <translation>Le marqueur %1 apparaît trop tôt dans le modèle.</translation>
    </message>
    <message>
        <source>Review: %1</source>
        <translation>Révision : %1</translation>
    </message>
    <message>
        <source>Due: %1</source>
        <translation>Échéance : %1</translation>
    </message>
</context>
<context>
    <name>AIActionMapWidget</name>
    <message>
        <source>Saving the picture</source>
        <translation>Enregistrement de l&apos;image</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Web Link</source>
        <translation>Lien web</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Files (*.*)</source>
        <translation>Fichiers (*.*)</translation>
    </message>
    <message>
        <source>Error adding attachment</source>
        <translation>Erreur lors de l&apos;ajout de la pièce jointe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The file does not exist, or it is a link that leads to nothing: </source>
        <translation>Le fichier n&apos;existe pas, ou c&apos;est un lien qui ne mène nulle part : </translation>
    </message>
    <message>
        <source>Only a file can be attached, not a folder, a pipe or a device: </source>
        <translation>Seul un fichier peut être joint, pas un dossier, un tube ni un périphérique : </translation>
    </message>
    <message>
        <source>Add Web Link</source>
        <translation>Ajouter un lien web</translation>
    </message>
    <message>
        <source>Enter the URL of your Web Link.</source>
        <translation>Saisissez l&apos;URL de votre lien web.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Error adding web link attachment</source>
        <translation>Erreur lors de l&apos;ajout du lien web</translation>
    </message>
    <message>
        <source>Delete Attachment</source>
        <translation>Supprimer la pièce jointe</translation>
    </message>
    <message>
        <source>Are you sure you want to permanently delete this attachment? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment supprimer définitivement cette pièce jointe ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save Attachments to</source>
        <translation>Enregistrer les pièces jointes dans</translation>
    </message>
    <message>
        <source>Save attachments</source>
        <translation>Enregistrer les pièces jointes</translation>
    </message>
    <message>
        <source>Error saving attachments</source>
        <translation>Erreur lors de l&apos;enregistrement des pièces jointes</translation>
    </message>
    <message>
        <source>Attachments saved</source>
        <translation>Pièces jointes enregistrées</translation>
    </message>
    <message>
        <source>Your attachments have been saved successfully at </source>
        <translation>Vos pièces jointes ont été enregistrées dans </translation>
    </message>
    <message>
        <source>An error occurred while saving attachments. Please check write privileges and available space.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement des pièces jointes. Vérifiez les droits d&apos;écriture et l&apos;espace disponible.</translation>
    </message>
    <message>
        <source>Manage Account (Web)</source>
        <translation>Gérer le compte (web)</translation>
    </message>
    <message>
        <source>Reset Sync (Full Resync)</source>
        <translation>Réinitialiser la synchro (complète)</translation>
    </message>
    <message>
        <source>Reset Sync</source>
        <translation>Réinitialiser la synchro</translation>
    </message>
    <message>
        <source>This will reset your current sync status and re-sync all tasks from the Cloud. This can take some time (depending on the number of tasks).</source>
        <translation>Ceci réinitialise votre état de synchronisation et resynchronise toutes les tâches depuis le cloud. Cela peut prendre du temps (selon le nombre de tâches).</translation>
    </message>
    <message>
        <source>You are completing a template</source>
        <translation>Vous terminez un modèle</translation>
    </message>
    <message>
        <source>This is a repeat template. By completing this entry all occurences will be marked as completed.</source>
        <translation>Ceci est un modèle de répétition. En terminant cette entrée, toutes les occurrences seront marquées comme terminées.</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Open subtasks found</source>
        <translation>Sous-tâches ouvertes trouvées</translation>
    </message>
    <message>
        <source>There are still open subtasks for one of the tasks you want to complete.&lt;br&gt;&lt;br&gt;Complete open subtasks first.</source>
        <translation>L&apos;une des tâches que vous voulez terminer a encore des sous-tâches ouvertes.&lt;br&gt;&lt;br&gt;Terminez d&apos;abord les sous-tâches ouvertes.</translation>
    </message>
    <message>
        <source>There are still open subtasks for the task you want to complete.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Complete&apos; to automatically mark all open subtasks as completed. This action cannot be undone.</source>
        <translation>La tâche que vous voulez terminer a encore des sous-tâches ouvertes.&lt;br&gt;&lt;br&gt;Cliquez sur &apos;Terminer tout&apos; pour marquer toutes les sous-tâches ouvertes comme terminées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Auto-Complete</source>
        <translation>Terminer tout</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>No Task Selected</source>
        <translation>Aucune tâche sélectionnée</translation>
    </message>
    <message>
        <source>Select a task before pressing delete to remove it.</source>
        <translation>Sélectionnez une tâche avant d&apos;appuyer sur Suppr pour la supprimer.</translation>
    </message>
    <message>
        <source>Delete multiple items</source>
        <translation>Supprimer plusieurs éléments</translation>
    </message>
    <message>
        <source>There are multiple items selected for deletion.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Delete&apos; to automatically delete all selected tasks and open subtasks. This action cannot be undone.</source>
        <translation>Plusieurs éléments sont sélectionnés pour la suppression.&lt;br&gt;&lt;br&gt;Cliquez sur &apos;Supprimer tout&apos; pour supprimer toutes les tâches sélectionnées et leurs sous-tâches ouvertes. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Auto-Delete</source>
        <translation>Supprimer tout</translation>
    </message>
    <message>
        <source>Undeleted subtasks found</source>
        <translation>Sous-tâches non supprimées trouvées</translation>
    </message>
    <message>
        <source>There are still undeleted subtasks for the task you want to delete.&lt;br&gt;&lt;br&gt;Click &apos;Auto-Delete&apos; to automatically delete all open subtasks. This action cannot be undone.</source>
        <translation>La tâche que vous voulez supprimer a encore des sous-tâches non supprimées.&lt;br&gt;&lt;br&gt;Cliquez sur &apos;Supprimer tout&apos; pour supprimer toutes les sous-tâches ouvertes. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>You are deleting a repeat template</source>
        <translation>Vous supprimez un modèle de répétition</translation>
    </message>
    <message>
        <source>This is a repeat template. By deleting this entry all occurences will be marked as deleted.</source>
        <translation>Ceci est un modèle de répétition. En supprimant cette entrée, toutes les occurrences seront marquées comme supprimées.</translation>
    </message>
    <message>
        <source>Delete Template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation>Boîte de réception : révision aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Inbox for review overdue</source>
        <translation>Boîte de réception : révision en retard</translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation>Boîte de réception : révision demain</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Added to </source>
        <translation>Ajouté à </translation>
    </message>
    <message>
        <source>Error Processing Drop</source>
        <translation>Erreur lors du dépôt</translation>
    </message>
    <message>
        <source>shortcutswin.html</source>
        <translation>shortcutswin_fr.html</translation>
    </message>
    <message>
        <source>Remove Kanban List</source>
        <translation>Supprimer la liste Kanban</translation>
    </message>
    <message>
        <source>This swimlane contains tasks. You can &apos;Complete&apos; them, move them to the &apos;Backlog&apos; or cancel. This action cannot be undone.</source>
        <translation>Cette colonne contient des tâches. Vous pouvez les &apos;Terminer&apos;, les déplacer vers le &apos;Backlog&apos; ou annuler. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation>Backlog</translation>
    </message>
    <message>
        <source>Rename List</source>
        <translation>Renommer la liste</translation>
    </message>
    <message>
        <source>Complete all Tasks in List</source>
        <translation>Terminer toutes les tâches de la liste</translation>
    </message>
    <message>
        <source>Delete List</source>
        <translation>Supprimer la liste</translation>
    </message>
    <message>
        <source>This action cannot be undone.</source>
        <translation>Cette action est irréversible.</translation>
    </message>
    <message>
        <source>This Project contains Sub-Projects that will also be deleted.</source>
        <translation>Ce projet contient des sous-projets qui seront également supprimés.</translation>
    </message>
    <message>
        <source>This Project still has items and Sub-Projects. All items in this project and all Sub-Projects will also be deleted.</source>
        <translation>Ce projet contient encore des éléments et des sous-projets. Tous les éléments de ce projet et tous les sous-projets seront également supprimés.</translation>
    </message>
    <message>
        <source>This Project still has items. All items in this project will also be deleted.</source>
        <translation>Ce projet contient encore des éléments. Tous les éléments de ce projet seront également supprimés.</translation>
    </message>
    <message>
        <source>Delete Project</source>
        <translation>Supprimer le projet</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Project? </source>
        <translation>Voulez-vous vraiment supprimer définitivement le projet sélectionné ? </translation>
    </message>
    <message>
        <source>This Context contains Sub-Contexts that will also be deleted.</source>
        <translation>Ce contexte contient des sous-contextes qui seront également supprimés.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items and has Sub-Contexts. The context assignments will be removed and Sub-Contexts deleted. The items can still be accessed through their Project.</source>
        <translation>Ce contexte est encore attribué à des éléments et a des sous-contextes. Les attributions seront retirées et les sous-contextes supprimés. Les éléments restent accessibles par leur projet.</translation>
    </message>
    <message>
        <source>This Context is still assigned to Items. The context assignments will also be removed. The items can still be accessed through their Project.</source>
        <translation>Ce contexte est encore attribué à des éléments. Les attributions seront également retirées. Les éléments restent accessibles par leur projet.</translation>
    </message>
    <message>
        <source>Delete Context</source>
        <translation>Supprimer le contexte</translation>
    </message>
    <message>
        <source>Do you really want to permanently delete the selected Context? </source>
        <translation>Voulez-vous vraiment supprimer définitivement le contexte sélectionné ? </translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Urgent et important</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Clear comment</source>
        <translation>Effacer le commentaire</translation>
    </message>
    <message>
        <source>Do you really want to clear the comment field for this task? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment effacer le commentaire de cette tâche ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Do you really want to clear this comment field? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment effacer ce commentaire ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Share Inbox</source>
        <translation>Partager la boîte de réception</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Partager le projet</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>OT</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Duplicate Task</source>
        <translation>Dupliquer la tâche</translation>
    </message>
    <message>
        <source>Go to Project</source>
        <translation>Aller au projet</translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>Convertir en projet</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Non groupé</translation>
    </message>
    <message>
        <source>By Project</source>
        <translation>Par projet</translation>
    </message>
    <message>
        <source>1 Column, 100%</source>
        <translation>1 colonne, 100%</translation>
    </message>
    <message>
        <source>2 Columns, 50%</source>
        <translation>2 colonnes, 50%</translation>
    </message>
    <message>
        <source>2 Columns, 80%</source>
        <translation>2 colonnes, 80%</translation>
    </message>
    <message>
        <source>2 Columns, 100%</source>
        <translation>2 colonnes, 100%</translation>
    </message>
    <message>
        <source>3 Columns, 50%</source>
        <translation>3 colonnes, 50%</translation>
    </message>
    <message>
        <source>3 Columns, 80%</source>
        <translation>3 colonnes, 80%</translation>
    </message>
    <message>
        <source>3 Columns, 100%</source>
        <translation>3 colonnes, 100%</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Plus récents</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Échéance proche</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Move all Overdue to Today...</source>
        <translation>Tout le retard à aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>Move all Completed to Trash...</source>
        <translation>Terminés à la corbeille...</translation>
    </message>
    <message>
        <source>Empty Trash...</source>
        <translation>Vider la corbeille...</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Ajouter un projet depuis un modèle...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>Add Subproject</source>
        <translation>Ajouter un sous-projet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Enregistrer comme modèle...</translation>
    </message>
    <message>
        <source>Add Subcontext</source>
        <translation>Ajouter un sous-contexte</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>Importer une carte mentale (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>Importer une carte mentale (.mmap)...</translation>
    </message>
    <message>
        <source>Import from CSV File (.csv)...</source>
        <translation>Importer un fichier CSV (.csv)...</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Red Traffic Light</source>
        <translation>Feu rouge</translation>
    </message>
    <message>
        <source>Yellow Traffic Light</source>
        <translation>Feu orange</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Review (Optional)</source>
        <translation>Avis (facultatif)</translation>
    </message>
    <message>
        <source>Email for Reply (Optional)</source>
        <translation>Courriel pour la réponse (facultatif)</translation>
    </message>
    <message>
        <source>Please rate this version in the app store as well: ratings there start from zero with every new version.&lt;br&gt;&lt;br&gt;Reviews in the store cannot be answered. For error reports and feature wishes please write to %1.</source>
        <translation>Veuillez aussi évaluer cette version dans la boutique d&apos;applications : les notes y repartent de zéro à chaque nouvelle version.&lt;br&gt;&lt;br&gt;Les avis de la boutique ne peuvent pas recevoir de réponse. Pour signaler une erreur ou proposer une idée, écrivez à %1.</translation>
    </message>
    <message>
        <source>Send Rating</source>
        <translation>Envoyer l&apos;évaluation</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TÂCHES</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHÈQUE</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>PARTAGER</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>AFFICHAGE</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Détaillé</translation>
    </message>
    <message>
        <source>Most recent</source>
        <translation>Plus récents</translation>
    </message>
    <message>
        <source>No Filter</source>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <source>Intelligent Action</source>
        <translation>Action intelligente</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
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
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Add Project from included Template failed</source>
        <translation>Échec de l&apos;ajout du projet depuis le modèle fourni</translation>
    </message>
    <message>
        <source>There was an issue opening the template. Please check your installation or select a different template.</source>
        <translation>L&apos;ouverture du modèle a posé un problème. Vérifiez votre installation ou choisissez un autre modèle.</translation>
    </message>
    <message>
        <source>Add Project from Template failed</source>
        <translation>Échec de l&apos;ajout du projet depuis le modèle</translation>
    </message>
    <message>
        <source>The selected file does not seem to be a valid template. Please check your selection.</source>
        <translation>Le fichier choisi ne semble pas être un modèle valide. Vérifiez votre choix.</translation>
    </message>
    <message>
        <source>Save Template</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Enter the name of your new Project Template.</source>
        <translation>Saisissez le nom de votre nouveau modèle de projet.</translation>
    </message>
    <message>
        <source>Save as Template failed</source>
        <translation>Échec de l&apos;enregistrement comme modèle</translation>
    </message>
    <message>
        <source>The selected project could not be saved as template. Please check your selection. </source>
        <translation>Le projet choisi n&apos;a pas pu être enregistré comme modèle. Vérifiez votre choix. </translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Hide Panel</source>
        <translation>Masquer le panneau</translation>
    </message>
    <message>
        <source>Password does not match any Authentication Level. Please verify.</source>
        <translation>Le mot de passe ne correspond à aucun niveau d&apos;accès. Vérifiez-le.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Save Attachment</source>
        <translation>Enregistrer la pièce jointe</translation>
    </message>
    <message>
        <source>Set as Thumbnail (WWW)</source>
        <translation>Définir comme vignette (WWW)</translation>
    </message>
    <message>
        <source>Set as Thumbnail (PIC)</source>
        <translation>Définir comme vignette (IMAGE)</translation>
    </message>
    <message>
        <source>Set as Thumbnail (FILE)</source>
        <translation>Définir comme vignette (FICHIER)</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Premier trimestre</translation>
    </message>
    <message>
        <source>Second Quarter</source>
        <translation>Deuxième trimestre</translation>
    </message>
    <message>
        <source>Third Quarter</source>
        <translation>Troisième trimestre</translation>
    </message>
    <message>
        <source>Fourth Quarter</source>
        <translation>Quatrième trimestre</translation>
    </message>
    <message>
        <source>Q1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>Q2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>Q3</source>
        <translation>T3</translation>
    </message>
    <message>
        <source>Q4</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Statistiques quotidiennes</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Statistiques hebdomadaires</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation>Semaine en cours</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Mois en cours</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation>Année en cours</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Année dernière</translation>
    </message>
    <message>
        <source>Rate %1</source>
        <translation>Évaluer %1</translation>
    </message>
    <message>
        <source>Empty Project Name</source>
        <translation>Nom de projet vide</translation>
    </message>
    <message>
        <source>Please enter a project name.</source>
        <translation>Veuillez saisir un nom de projet.</translation>
    </message>
    <message>
        <source>Empty Context Name</source>
        <translation>Nom de contexte vide</translation>
    </message>
    <message>
        <source>Please enter a context name.</source>
        <translation>Veuillez saisir un nom de contexte.</translation>
    </message>
    <message>
        <source>Empty Template Name</source>
        <translation>Nom de modèle vide</translation>
    </message>
    <message>
        <source>Please enter a template name.</source>
        <translation>Veuillez saisir un nom de modèle.</translation>
    </message>
    <message>
        <source>Import Outlook Tasks...</source>
        <translation>Importer les tâches Outlook...</translation>
    </message>
    <message>
        <source>Import Google Tasks...</source>
        <translation>Importer Google Tasks...</translation>
    </message>
    <message>
        <source>No password for this level</source>
        <translation>Aucun mot de passe pour ce niveau</translation>
    </message>
    <message>
        <source>No password unlocks %1</source>
        <translation>Aucun mot de passe ne déverrouille %1</translation>
    </message>
    <message>
        <source>A task at this level is hidden from every list and count until a password of the level, of a higher one or the Universal password is given in Authorize. Set a password in the Security settings first; until then the task keeps the level it has.</source>
        <translation>Une tâche de ce niveau est masquée dans toutes les listes et tous les compteurs jusqu’à ce qu’un mot de passe de ce niveau, d’un niveau supérieur ou le mot de passe universel soit saisi dans Autoriser. Définissez d’abord un mot de passe dans les paramètres de sécurité ; d’ici là, la tâche garde son niveau actuel.</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>Paramètres de sécurité</translation>
    </message>
</context>
<context>
    <name>AIAlertViewer</name>
    <message>
        <source>Alert</source>
        <translation>Alerte</translation>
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
        <translation>AM</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
</context>
<context>
    <name>AICalendarPickerJS</name>
    <message>
        <source>No Reminder</source>
        <translation>Aucun rappel</translation>
    </message>
    <message>
        <source>Reminder on </source>
        <translation>Rappel le </translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation>Aucune date de début</translation>
    </message>
    <message>
        <source>Start on </source>
        <translation>Début le </translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation>Aucune échéance</translation>
    </message>
    <message>
        <source>Due on </source>
        <translation>Échéance le </translation>
    </message>
</context>
<context>
    <name>AICloudActivity</name>
    <message>
        <source>INVITATIONS</source>
        <translation>INVITATIONS</translation>
    </message>
    <message>
        <source>NO INVITATIONS</source>
        <translation>AUCUNE INVITATION</translation>
    </message>
    <message>
        <source>KANDROVELL NIMBA4</source>
        <translation>KANDROVELL NIMBA4</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;Please log in first.</source>
        <translation>&lt;b&gt;NON CONNECTÉ&lt;/b&gt;&lt;br/&gt;Veuillez d’abord vous connecter.</translation>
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
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmer la suppression</translation>
    </message>
</context>
<context>
    <name>AICloudLoginInspectorHandler</name>
    <message>
        <source>Logout from Cloud</source>
        <translation>Se déconnecter du cloud</translation>
    </message>
    <message>
        <source>Do you want to logout and stop syncing your tasks with the Cloud?</source>
        <translation>Voulez-vous vous déconnecter et arrêter la synchronisation de vos tâches avec le cloud ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>No reply on login request. Check your network connection and Proxy setup.</source>
        <translation>Aucune réponse à la demande de connexion. Vérifiez votre connexion réseau et la configuration du proxy.</translation>
    </message>
    <message>
        <source>Please verify your login credentials.</source>
        <translation>Veuillez vérifier vos identifiants de connexion.</translation>
    </message>
    <message>
        <source>Login failed. Please verify your login credentials.</source>
        <translation>Échec de la connexion. Veuillez vérifier vos identifiants de connexion.</translation>
    </message>
    <message>
        <source>Cloud Login Successful</source>
        <translation>Connexion au Cloud réussie</translation>
    </message>
    <message>
        <source>What do you want to do with your local data?</source>
        <translation>Que voulez-vous faire de vos données locales ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Signup successful. Please log in.</source>
        <translation>Inscription réussie. Veuillez vous connecter.</translation>
    </message>
    <message>
        <source>User already exists.</source>
        <translation>Cet utilisateur existe déjà.</translation>
    </message>
    <message>
        <source>User creation failed.</source>
        <translation>La création de l’utilisateur a échoué.</translation>
    </message>
    <message>
        <source>Error signing up: </source>
        <translation>Erreur lors de l’inscription : </translation>
    </message>
    <message>
        <source>Error retrieving Task-by-Mail Address.</source>
        <translation>Erreur lors de la récupération de l’adresse Task-by-Mail.</translation>
    </message>
    <message>
        <source>Address retrieved.</source>
        <translation>Adresse récupérée.</translation>
    </message>
</context>
<context>
    <name>AICommentInspector</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>UNPIN</source>
        <translation>DÉTACHER</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>ÉPINGLER</translation>
    </message>
</context>
<context>
    <name>AICommentInspectorHandler</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>AIGoogleImport</name>
    <message>
        <source>GOOGLE TASKS IMPORT</source>
        <translation>IMPORTATION GOOGLE TASKS</translation>
    </message>
</context>
<context>
    <name>AIInspectorContextPicker</name>
    <message>
        <source>&lt;b&gt;RACI: Responsible&lt;/b&gt;&lt;br/&gt;Set the responsible for this task.</source>
        <translation>&lt;b&gt;RACI : Réalisateur&lt;/b&gt;&lt;br/&gt;Désignez le responsable de cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Accountable&lt;/b&gt;&lt;br/&gt;Set the accountable for this task.</source>
        <translation>&lt;b&gt;RACI : Approbateur&lt;/b&gt;&lt;br/&gt;Désignez l&apos;approbateur de cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Consulted&lt;/b&gt;&lt;br/&gt;Set the consulted for this task.</source>
        <translation>&lt;b&gt;RACI : Consulté&lt;/b&gt;&lt;br/&gt;Désignez qui est consulté pour cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;RACI: Informed&lt;/b&gt;&lt;br/&gt;Set the informed for this task.</source>
        <translation>&lt;b&gt;RACI : Informé&lt;/b&gt;&lt;br/&gt;Désignez qui est informé de cette tâche.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Context&lt;/b&gt;&lt;br/&gt;Assign one or more contexts (people, locations, events).</source>
        <translation>&lt;b&gt;Contexte&lt;/b&gt;&lt;br/&gt;Attribuez un ou plusieurs contextes (personnes, lieux, événements).</translation>
    </message>
</context>
<context>
    <name>AIProgressPicker</name>
    <message>
        <source>00% - Not started</source>
        <translation>00% - Pas commencé</translation>
    </message>
    <message>
        <source>05% - Started</source>
        <translation>05% - Commencé</translation>
    </message>
    <message>
        <source>10% - Ongoing</source>
        <translation>10% - En cours</translation>
    </message>
    <message>
        <source>20% - Ongoing</source>
        <translation>20% - En cours</translation>
    </message>
    <message>
        <source>30% - Ongoing</source>
        <translation>30% - En cours</translation>
    </message>
    <message>
        <source>40% - Ongoing</source>
        <translation>40% - En cours</translation>
    </message>
    <message>
        <source>50% - Half done</source>
        <translation>50% - À moitié fait</translation>
    </message>
    <message>
        <source>60% - Ongoing</source>
        <translation>60% - En cours</translation>
    </message>
    <message>
        <source>70% - Ongoing</source>
        <translation>70% - En cours</translation>
    </message>
    <message>
        <source>80% - Ongoing</source>
        <translation>80% - En cours</translation>
    </message>
    <message>
        <source>90% - Nearly completed</source>
        <translation>90% - Presque terminé</translation>
    </message>
    <message>
        <source>95% - Finishing</source>
        <translation>95% - En finition</translation>
    </message>
    <message>
        <source>100% - Completed</source>
        <translation>100% - Terminé</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <source>Clear Progress</source>
        <translation>Effacer l&apos;avancement</translation>
    </message>
    <message>
        <source>Set Progress</source>
        <translation>Définir l&apos;avancement</translation>
    </message>
</context>
<context>
    <name>AIProjectDockContextMenuProxy</name>
    <message>
        <source>Properties...</source>
        <translation>Propriétés...</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Project from Template...</source>
        <translation>Ajouter un projet depuis un modèle...</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete Context</source>
        <translation>&amp;Supprimer le contexte</translation>
    </message>
    <message>
        <source>&amp;Delete Project</source>
        <translation>&amp;Supprimer le projet</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash</source>
        <translation>&amp;Terminés à la corbeille</translation>
    </message>
    <message>
        <source>&amp;Empty Trash</source>
        <translation>&amp;Vider la corbeille</translation>
    </message>
    <message>
        <source>Folder Type</source>
        <translation>Type de dossier</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Color Marker</source>
        <translation>Marqueur de couleur</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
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
        <translation>Ajouter à : </translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Quick Add Window</source>
        <translation>Fenêtre de saisie rapide</translation>
    </message>
    <message>
        <source>Empty Task Title</source>
        <translation>Titre de tâche vide</translation>
    </message>
    <message>
        <source>Please enter a task title. Quick Add will not create tasks with empty titles.</source>
        <translation>Veuillez saisir un titre de tâche. La saisie rapide ne crée pas de tâches sans titre.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AIQuickAddTitleInput</name>
    <message>
        <source>Tap to add task</source>
        <translation>Touchez pour ajouter une tâche</translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation>Cliquez pour ajouter une tâche</translation>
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
        <translation>Commencez ici...</translation>
    </message>
    <message>
        <source>Add tasks to your currently selected project or the inbox.</source>
        <translation>Ajoutez des tâches au projet sélectionné ou à la boîte de réception.</translation>
    </message>
</context>
<context>
    <name>ActionBar</name>
    <message>
        <source>Duplicate Task</source>
        <translation>Dupliquer la tâche</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Share with Workgroup</source>
        <translation>Partager avec le groupe de travail</translation>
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
        <translation>Lien web</translation>
    </message>
    <message>
        <source>SSL Link</source>
        <translation>Lien SSL</translation>
    </message>
    <message>
        <source>Mail Link</source>
        <translation>Lien courriel</translation>
    </message>
    <message>
        <source>iCal Link</source>
        <translation>Lien iCal</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>File size for attachment exceeds file size limit of </source>
        <translation>La taille du fichier joint dépasse la limite de </translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>open input file failed.</source>
        <translation>Échec de l&apos;ouverture du fichier d&apos;entrée.</translation>
    </message>
    <message>
        <source>could not open input file: </source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;entrée : </translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation>Backlog</translation>
    </message>
    <message>
        <source>Add List</source>
        <translation>Ajouter une liste</translation>
    </message>
    <message>
        <source>Repeat Templates</source>
        <translation>Modèles de répétition</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>CORBEILLE</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Tableau des projets</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation>+2 jours</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Semaine prochaine</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Par durée</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Urgent et important</translation>
    </message>
    <message>
        <source>By Priority</source>
        <translation>Par priorité</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Répétitives</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Recently Completed</source>
        <translation>Terminées récemment</translation>
    </message>
</context>
<context>
    <name>CalendarBarList</name>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvertes</translation>
    </message>
    <message>
        <source>Mins</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Longer</source>
        <translation>Plus long</translation>
    </message>
</context>
<context>
    <name>CalendarCommonJS</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Su</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Mo</source>
        <translation>Lu</translation>
    </message>
    <message>
        <source>Tu</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>We</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>Th</source>
        <translation>Je</translation>
    </message>
    <message>
        <source>Fr</source>
        <translation>Ve</translation>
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
        <translation>Niveau supérieur</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
</context>
<context>
    <name>DBHandler</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Application Sync Reset Completed</source>
        <translation>Synchro de l&apos;application réinitialisée</translation>
    </message>
    <message>
        <source>Your Application&apos;s sync status has been successfully reset. Please keep in mind that the next sync with this Application will re-transfer all data to the Cloud.</source>
        <translation>L&apos;état de synchronisation de votre application a été réinitialisé. Notez que la prochaine synchronisation de cette application retransférera toutes les données vers le cloud.</translation>
    </message>
    <message>
        <source>Application Sync Reset Failed</source>
        <translation>Échec de la réinitialisation de la synchro</translation>
    </message>
    <message>
        <source>There has been an error resetting your Application&apos;s Cloud sync data. Please check your provided credentials.</source>
        <translation>Une erreur s&apos;est produite lors de la réinitialisation des données de synchronisation cloud de votre application. Vérifiez vos identifiants.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The server address is not valid: the port must be a number from 1 to 65535.</source>
        <translation>L&apos;adresse du serveur n&apos;est pas valide : le port doit être un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>Database file: %1</source>
        <translation>Fichier de base de données : %1</translation>
    </message>
    <message>
        <source>The file does not exist.</source>
        <translation>Le fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Server: %1, database: %2, user: %3</source>
        <translation>Serveur : %1, base de données : %2, utilisateur : %3</translation>
    </message>
    <message>
        <source>The file is not a database.</source>
        <translation>Le fichier n&apos;est pas une base de données.</translation>
    </message>
    <message>
        <source>The settings name no known database engine (%1).</source>
        <translation>Les réglages ne désignent aucun moteur de base de données connu (%1).</translation>
    </message>
    <message>
        <source>The database could not be brought to the current version.</source>
        <translation>La base de données n&apos;a pas pu être mise à jour vers la version actuelle.</translation>
    </message>
    <message>
        <source>The tables of the new database could not be made.</source>
        <translation>Les tables de la nouvelle base de données n&apos;ont pas pu être créées.</translation>
    </message>
    <message>
        <source>Database Not Accessible</source>
        <translation>Base de données inaccessible</translation>
    </message>
    <message>
        <source>The server refused the user or the password.
%1
The server&apos;s answer: %2

Give the password and Retry, or select or create a database file; the server settings are kept.</source>
        <translation>Le serveur a refusé l&apos;utilisateur ou le mot de passe.
%1
Réponse du serveur : %2

Saisissez le mot de passe et choisissez Réessayer, ou sélectionnez ou créez un fichier de base de données ; les réglages du serveur sont conservés.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>The server address in the settings cannot be used, so no connection was tried.
%1
The program&apos;s own check: %2

Change the port in the setting prefDBServerAddress (host:port, in %3) to the port the server listens on and Retry, or select or create a database file; the server settings are kept.</source>
        <translation>L&apos;adresse du serveur indiquée dans les réglages est inutilisable ; aucune connexion n&apos;a donc été tentée.
%1
Vérification faite par le programme lui-même : %2

Remplacez le port du réglage prefDBServerAddress (hôte:port, dans %3) par le port sur lequel le serveur écoute et choisissez Réessayer, ou sélectionnez ou créez un fichier de base de données ; les réglages du serveur sont conservés.</translation>
    </message>
    <message>
        <source>The database on the server cannot be opened.
%1
The server&apos;s answer: %2

Retry once the server runs, or select or create a database file; the server settings are kept.</source>
        <translation>La base de données du serveur ne peut pas être ouverte.
%1
Réponse du serveur : %2

Choisissez Réessayer une fois le serveur démarré, ou sélectionnez ou créez un fichier de base de données ; les réglages du serveur sont conservés.</translation>
    </message>
    <message>
        <source>Your previously selected database file cannot be accessed. Please select the file location (if you moved the file) or create a new database file.
If you get this message after upgrading make sure you installed the correct edition.</source>
        <translation>Le fichier de base de données sélectionné précédemment est inaccessible. Veuillez indiquer l&apos;emplacement du fichier (si vous l&apos;avez déplacé) ou créer un nouveau fichier de base de données.
Si ce message apparaît après une mise à jour, vérifiez que vous avez installé la bonne édition.</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
</context>
<context>
    <name>DailyBriefing</name>
    <message>
        <source>Daily Briefing</source>
        <translation>Briefing du jour</translation>
    </message>
    <message>
        <source>You have no events today.</source>
        <translation>Vous n&apos;avez aucun événement aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>You have one event today.</source>
        <translation>Vous avez un événement aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>You have %1 events today.</source>
        <translation>Vous avez %1 événements aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>Tap to access your daily briefing.</source>
        <translation>Touchez pour ouvrir votre briefing du jour.</translation>
    </message>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Your first event is </source>
        <translation>Votre premier événement est </translation>
    </message>
    <message>
        <source>at</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>DashboardFrame</name>
    <message>
        <source>Last 13 Weeks</source>
        <translation>13 dernières semaines</translation>
    </message>
    <message>
        <source>Last 7 Days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Année dernière</translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation>Année en cours</translation>
    </message>
    <message>
        <source>Current Quarter</source>
        <translation>Trimestre en cours</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Mois en cours</translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation>Semaine en cours</translation>
    </message>
    <message>
        <source>Top %1</source>
        <translation>Top %1</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
</context>
<context>
    <name>DashboardGraphCompletion</name>
    <message>
        <source>Completed: </source>
        <translation>Terminées : </translation>
    </message>
    <message>
        <source>Open: </source>
        <translation>Ouvertes : </translation>
    </message>
</context>
<context>
    <name>DatePickerLists</name>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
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
        <translation>Évaluer </translation>
    </message>
</context>
<context>
    <name>DeckTabBar</name>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Contextes</translation>
    </message>
</context>
<context>
    <name>FieldPickerSet</name>
    <message>
        <source>Set Start Date</source>
        <translation>Définir la date de début</translation>
    </message>
    <message>
        <source>Set Due Date</source>
        <translation>Définir l&apos;échéance</translation>
    </message>
    <message>
        <source>Set Reminder</source>
        <translation>Définir un rappel</translation>
    </message>
    <message>
        <source>Repeat Reminder</source>
        <translation>Répéter le rappel</translation>
    </message>
    <message>
        <source>Set Responsible</source>
        <translation>Définir le réalisateur</translation>
    </message>
    <message>
        <source>Set Accountable</source>
        <translation>Définir l&apos;approbateur</translation>
    </message>
    <message>
        <source>Set Consulted</source>
        <translation>Définir les consultés</translation>
    </message>
    <message>
        <source>Set Informed</source>
        <translation>Définir les informés</translation>
    </message>
    <message>
        <source>Set Context</source>
        <translation>Définir le contexte</translation>
    </message>
    <message>
        <source>Set Duration</source>
        <translation>Définir la durée</translation>
    </message>
    <message>
        <source>Set Protection Level</source>
        <translation>Définir le niveau de protection</translation>
    </message>
    <message>
        <source>Set Project</source>
        <translation>Définir le projet</translation>
    </message>
    <message>
        <source>Set Kanban Swim Lane</source>
        <translation>Définir la colonne Kanban</translation>
    </message>
    <message>
        <source>Subtasks</source>
        <translation>Sous-tâches</translation>
    </message>
</context>
<context>
    <name>FileBrowser</name>
    <message>
        <source>Save To</source>
        <translation>Enregistrer dans</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FilterBarPeriod</name>
    <message>
        <source>until %1</source>
        <translation>jusqu’au %1</translation>
    </message>
</context>
<context>
    <name>HTMLEditorItem</name>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create Link</source>
        <translation>Créer un lien</translation>
    </message>
</context>
<context>
    <name>InfoPanelAbout</name>
    <message>
        <source>About this Device</source>
        <translation>À propos de cet appareil</translation>
    </message>
    <message>
        <source>Density </source>
        <translation>Densité </translation>
    </message>
    <message>
        <source> for scale factor </source>
        <translation> pour le facteur d&apos;échelle </translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Device Properties</source>
        <translation>Propriétés de l&apos;appareil</translation>
    </message>
    <message>
        <source>Language </source>
        <translation>Langue </translation>
    </message>
</context>
<context>
    <name>InspectorAttachmentsRow</name>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
    <message>
        <source>1 Attachment</source>
        <translation>1 pièce jointe</translation>
    </message>
    <message>
        <source> Attachments</source>
        <translation> pièces jointes</translation>
    </message>
</context>
<context>
    <name>InspectorContextsRow</name>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
</context>
<context>
    <name>InspectorFirstRows</name>
    <message>
        <source>Item deleted. </source>
        <translation>Élément supprimé. </translation>
    </message>
    <message>
        <source>Click to restore.</source>
        <translation>Cliquez pour restaurer.</translation>
    </message>
    <message>
        <source>Tap to restore.</source>
        <translation>Touchez pour restaurer.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
</context>
<context>
    <name>InspectorMenus</name>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Attachment</source>
        <translation>Pièce jointe</translation>
    </message>
</context>
<context>
    <name>InspectorNoteRow</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>InspectorPeopleRow</name>
    <message>
        <source>Responsible:</source>
        <translation>Réalisateur :</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Approbateur :</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Consulté :</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informé :</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
</context>
<context>
    <name>InspectorProgressRow</name>
    <message>
        <source>Add Comment</source>
        <translation>Ajouter un commentaire</translation>
    </message>
</context>
<context>
    <name>InspectorReviewDateRow</name>
    <message>
        <source>Review Date</source>
        <translation>Date de révision</translation>
    </message>
    <message>
        <source>Repeat: </source>
        <translation>Répétition : </translation>
    </message>
</context>
<context>
    <name>InspectorSubtasksRow</name>
    <message>
        <source>Subtasks</source>
        <translation>Sous-tâches</translation>
    </message>
    <message>
        <source>No Subtasks</source>
        <translation>Aucune sous-tâche</translation>
    </message>
</context>
<context>
    <name>InspectorTimelineRow</name>
    <message>
        <source>Start: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Fin : </translation>
    </message>
    <message>
        <source>Duration: </source>
        <translation>Durée : </translation>
    </message>
    <message>
        <source>Progress: </source>
        <translation>Avancement : </translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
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
        <translation>Glisser pour réorganiser</translation>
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
        <translation>Début </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Échéance </translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Glisser pour réorganiser</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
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
        <translation>Les noms sont limités à %1 caractères.</translation>
    </message>
</context>
<context>
    <name>ItemViewTree</name>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Undelete</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Start </source>
        <translation>Début </translation>
    </message>
    <message>
        <source>Due </source>
        <translation>Échéance </translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Glisser pour réorganiser</translation>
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
        <translation>AUJOURD&apos;HUI</translation>
    </message>
    <message>
        <source>TOMORROW</source>
        <translation>DEMAIN</translation>
    </message>
    <message>
        <source>All day</source>
        <translation>Toute la journée</translation>
    </message>
    <message>
        <source>All day</source>
        <comment>Calendar View</comment>
        <translation>Toute la journée</translation>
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
        <translation>d</translation>
    </message>
</context>
<context>
    <name>KDDBHelper</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>OPEN TEMPLATE FILE: </source>
        <translation>OUVERTURE DU FICHIER MODÈLE : </translation>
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
        <translation>Annuler</translation>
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
        <translation>Annuler</translation>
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
        <translation>Gestionnaire de rapports</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Report Path:</source>
        <translation>Chemin du rapport :</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>User Defined Template...</source>
        <translation>Modèle personnalisé...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Report Template does not exist</source>
        <translation>Le modèle de rapport n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected Report Template does not exist. Please check your installation.</source>
        <translation>Le modèle de rapport sélectionné n&apos;existe pas. Vérifiez votre installation.</translation>
    </message>
    <message>
        <source>Report Template file not found</source>
        <translation>Fichier du modèle de rapport introuvable</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be found. Please check your installation.</source>
        <translation>Le fichier du modèle de rapport sélectionné est introuvable. Vérifiez votre installation.</translation>
    </message>
    <message>
        <source>Choose User Defined Template</source>
        <translation>Choisir un modèle personnalisé</translation>
    </message>
    <message>
        <source>User defined file does not contain template</source>
        <translation>Le fichier personnalisé ne contient pas de modèle</translation>
    </message>
    <message>
        <source>The currently selected Report Template file cannot be used. Please check the selected template file.</source>
        <translation>Le fichier du modèle de rapport sélectionné est inutilisable. Vérifiez le fichier modèle choisi.</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Report Folder does not exist</source>
        <translation>Le dossier de rapports n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected folder to save your reports does not exist. It will be automatically created when you create a report.</source>
        <translation>Le dossier choisi pour vos rapports n&apos;existe pas. Il sera créé automatiquement à la création d&apos;un rapport.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>KDGoogleTasksImportManager</name>
    <message>
        <source>Google Tasks Import</source>
        <translation>Importation Google Tasks</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Starting Import.&lt;br/&gt;Please Wait</source>
        <translation>Début de l&apos;importation.&lt;br/&gt;Veuillez patienter</translation>
    </message>
    <message>
        <source>Import Completed.&lt;br/&gt;Your Google Tasks have been added to the Library.</source>
        <translation>Importation terminée.&lt;br/&gt;Vos Google Tasks ont été ajoutées à la bibliothèque.</translation>
    </message>
    <message>
        <source>Import Failed.&lt;br/&gt;Please check your connection and try again.</source>
        <translation>Échec de l&apos;importation.&lt;br/&gt;Vérifiez votre connexion et réessayez.</translation>
    </message>
</context>
<context>
    <name>KDHelper</name>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>SUN</source>
        <translation>DIM</translation>
    </message>
    <message>
        <source>MON</source>
        <translation>LUN</translation>
    </message>
    <message>
        <source>TUE</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>WED</source>
        <translation>MER</translation>
    </message>
    <message>
        <source>THU</source>
        <translation>JEU</translation>
    </message>
    <message>
        <source>FRI</source>
        <translation>VEN</translation>
    </message>
    <message>
        <source>SAT</source>
        <translation>SAM</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Controlled Unclassified</source>
        <translation>Contrôlé non classifié</translation>
    </message>
    <message>
        <source>Restricted</source>
        <translation>Diffusion restreinte</translation>
    </message>
    <message>
        <source>Confidential</source>
        <translation>Confidentiel</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Secret</translation>
    </message>
    <message>
        <source>Top Secret</source>
        <translation>Très secret</translation>
    </message>
    <message>
        <source>Unclassified</source>
        <translation>Non classifié</translation>
    </message>
    <message>
        <source>Error Processing Drop</source>
        <translation>Erreur lors du dépôt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Every %1 days</source>
        <translation>Tous les %1 jours</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every %1 weeks on</source>
        <translation>Toutes les %1 semaines le</translation>
    </message>
    <message>
        <source>Every week on</source>
        <translation>Chaque semaine le</translation>
    </message>
    <message>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth</source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>Every %1 months on the %2</source>
        <translation>Tous les %1 mois le %2</translation>
    </message>
    <message>
        <source>Every month on the %1</source>
        <translation>Chaque mois le %1</translation>
    </message>
    <message>
        <source>Every %1 years on the %2</source>
        <translation>Tous les %1 ans le %2</translation>
    </message>
    <message>
        <source>Every year on the %1</source>
        <translation>Chaque année le %1</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> de %1</translation>
    </message>
    <message>
        <source>Read Only Access</source>
        <translation>Accès en lecture seule</translation>
    </message>
    <message>
        <source>This is a Shared Project. The Project Owner has allowed you to read, but not update tasks directly. For task updates contact the Project Owner.</source>
        <translation>Ceci est un projet partagé. Son propriétaire vous permet de lire les tâches, mais pas de les modifier directement. Pour toute modification, contactez le propriétaire du projet.</translation>
    </message>
</context>
<context>
    <name>KDImportManager</name>
    <message>
        <source>Importing tasks</source>
        <translation>Importation des tâches</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>CSV File (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Select MindMap (*.mm)</source>
        <translation>Choisir une carte mentale (*.mm)</translation>
    </message>
    <message>
        <source>MindMap (*.mm)</source>
        <translation>Carte mentale (*.mm)</translation>
    </message>
    <message>
        <source>Select MindMap (*.mmap)</source>
        <translation>Choisir une carte mentale (*.mmap)</translation>
    </message>
    <message>
        <source>MindMap (*.mmap)</source>
        <translation>Carte mentale (*.mmap)</translation>
    </message>
    <message>
        <source>OmniFocus CSV Export (*.csv)</source>
        <translation>Export CSV OmniFocus (*.csv)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>MindManager Import</source>
        <translation>Importation MindManager</translation>
    </message>
    <message>
        <source>This file is not a task list in the expected columns.</source>
        <translation>Ce fichier n’est pas une liste de tâches dans les colonnes attendues.</translation>
    </message>
    <message>
        <source>Values not read as dates: %1. Each is kept in the note of its task.</source>
        <translation>Valeurs non lues comme dates : %1. Chacune est conservée dans la note de sa tâche.</translation>
    </message>
    <message>
        <source>This map could not be read.</source>
        <translation>Cette carte n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>The file ends inside a quoted field, which begins on line %1: the file may have been cut off, or a quote is not closed. Nothing was imported.</source>
        <translation>Le fichier se termine à l&apos;intérieur d&apos;un champ entre guillemets, qui commence à la ligne %1 : le fichier a peut-être été tronqué, ou un guillemet n&apos;est pas fermé. Rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>KDLoadRemindersFromDatabase</name>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>No project assigned.</source>
        <translation>Aucun projet attribué.</translation>
    </message>
    <message>
        <source>No description available.</source>
        <translation>Aucune description disponible.</translation>
    </message>
</context>
<context>
    <name>KDMessageBox</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Informative Text</source>
        <translation>Texte informatif</translation>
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
        <translation>Intégration du calendrier désactivée. Touchez pour modifier les réglages.</translation>
    </message>
    <message>
        <source>Calendar integration disabled. Click to change settings.</source>
        <translation>Intégration du calendrier désactivée. Cliquez pour modifier les réglages.</translation>
    </message>
    <message>
        <source>No calendar connected</source>
        <translation>Aucun calendrier connecté</translation>
    </message>
</context>
<context>
    <name>KDMyDayDTSPanel</name>
    <message>
        <source>SUNDAY</source>
        <translation>DIMANCHE</translation>
    </message>
    <message>
        <source>MONDAY</source>
        <translation>LUNDI</translation>
    </message>
    <message>
        <source>TUESDAY</source>
        <translation>MARDI</translation>
    </message>
    <message>
        <source>WEDNESDAY</source>
        <translation>MERCREDI</translation>
    </message>
    <message>
        <source>THURSDAY</source>
        <translation>JEUDI</translation>
    </message>
    <message>
        <source>FRIDAY</source>
        <translation>VENDREDI</translation>
    </message>
    <message>
        <source>SATURDAY</source>
        <translation>SAMEDI</translation>
    </message>
</context>
<context>
    <name>KDMyDayOverlay</name>
    <message>
        <source>LOADING</source>
        <translation>CHARGEMENT</translation>
    </message>
</context>
<context>
    <name>KDMyDayQOTDPanel</name>
    <message>
        <source>Good Evening!</source>
        <translation>Bonsoir !</translation>
    </message>
    <message>
        <source>Good Afternoon!</source>
        <translation>Bon après-midi !</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Bienvenue !</translation>
    </message>
    <message>
        <source>Good Morning!</source>
        <translation>Bonjour !</translation>
    </message>
</context>
<context>
    <name>KDMyDayQuickAddPanel</name>
    <message>
        <source>Tap for quick add</source>
        <translation>Touchez pour une saisie rapide</translation>
    </message>
    <message>
        <source>Click to add task</source>
        <translation>Cliquez pour ajouter une tâche</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
</context>
<context>
    <name>KDMyDayTabBar</name>
    <message>
        <source>CALENDAR</source>
        <translation>CALENDRIER</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TÂCHES</translation>
    </message>
</context>
<context>
    <name>KDMyDayTaskPanel</name>
    <message>
        <source>TODAY</source>
        <translation>AUJOURD&apos;HUI</translation>
    </message>
    <message>
        <source>INBOX</source>
        <translation>RÉCEPTION</translation>
    </message>
    <message>
        <source>OVERDUE</source>
        <translation>EN RETARD</translation>
    </message>
    <message>
        <source>No tasks</source>
        <translation>Aucune tâche</translation>
    </message>
</context>
<context>
    <name>KDMyDayTitleRow</name>
    <message>
        <source>Daily Briefing</source>
        <translation>Briefing du jour</translation>
    </message>
</context>
<context>
    <name>KDPrintManager</name>
    <message>
        <source>Saving the list as PDF</source>
        <translation>Enregistrement de la liste en PDF</translation>
    </message>
    <message>
        <source>Printing the list</source>
        <translation>Impression de la liste</translation>
    </message>
    <message>
        <source>Preparing the print preview</source>
        <translation>Préparation de l’aperçu avant impression</translation>
    </message>
    <message>
        <source>Tollibar Print Manager</source>
        <translation>Gestionnaire d&apos;impression Tollibar</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>Tasksheet</source>
        <translation>Fiche de tâches</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>Contraste élevé</translation>
    </message>
    <message>
        <source>List Type:</source>
        <translation>Type de liste :</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Taille de police :</translation>
    </message>
    <message>
        <source>Note Size:</source>
        <translation>Taille des notes :</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The file cannot be written.</source>
        <translation>Le fichier ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The PDF file was not saved</source>
        <translation>Le fichier PDF n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: %2</source>
        <translation>« %1 » : %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Print Document</source>
        <translation>Imprimer le document</translation>
    </message>
</context>
<context>
    <name>KDQMLHelper</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Rate on Store</source>
        <translation>Évaluer dans la boutique</translation>
    </message>
    <message>
        <source>Rate on AppStore</source>
        <translation>Évaluer sur l&apos;AppStore</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>Boutique</translation>
    </message>
</context>
<context>
    <name>KDTextEditorHandler</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>KDTextInputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Tutorial entries already exist</source>
        <translation>Les entrées du tutoriel existent déjà</translation>
    </message>
    <message>
        <source>The tutorial entries cannot be created in a database more than once. There are already entries in this database from the tutorial. To start it again you have to create a new database (Preferences &gt; Storage).</source>
        <translation>Les entrées du tutoriel ne peuvent être créées qu&apos;une fois par base de données. Cette base contient déjà des entrées du tutoriel. Pour le recommencer, créez une nouvelle base de données (Préférences &gt; Stockage).</translation>
    </message>
    <message>
        <source>Tutorial entries created</source>
        <translation>Entrées du tutoriel créées</translation>
    </message>
    <message>
        <source>The tutorial entries have been created in the Tollibar database. To start the tutorial click on &apos;Tutorial&apos; below or select it from the Help menu at any time.</source>
        <translation>Les entrées du tutoriel ont été créées dans la base de données Tollibar. Pour commencer le tutoriel, cliquez sur &apos;Tutoriel&apos; ci-dessous ou choisissez-le à tout moment dans le menu Aide.</translation>
    </message>
    <message>
        <source>Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The tutorial entries could not be read from %1.</source>
        <translation>Les entrées du tutoriel n&apos;ont pas pu être lues depuis %1.</translation>
    </message>
</context>
<context>
    <name>KDUpdateManager</name>
    <message>
        <source>Update Check</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Latest release installed</source>
        <translation>Dernière version installée</translation>
    </message>
    <message>
        <source>You are using the latest release. There is currently no update available.</source>
        <translation>Vous utilisez la dernière version. Aucune mise à jour n&apos;est disponible pour le moment.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Newer release available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>You are using release %1. The current release available is %2.&lt;br&gt;&lt;br&gt;Click &apos;Download&apos; to download the current release using your web browser. For more information on changes introduced with the new release, click &apos;Info&apos;.</source>
        <translation>Vous utilisez la version %1. La version actuelle est la %2.&lt;br&gt;&lt;br&gt;Cliquez sur &apos;Télécharger&apos; pour télécharger la version actuelle avec votre navigateur. Pour en savoir plus sur les nouveautés, cliquez sur &apos;Info&apos;.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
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
        <translation>Échec de la mise à jour de la base de registre pour la clé &apos;%s&apos;.</translation>
    </message>
    <message>
        <source>Error in setting Registry values</source>
        <translation>Erreur lors de l&apos;écriture des valeurs du registre</translation>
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
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>KanbanSwimLaneFrame</name>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
    <message>
        <source>Add Task</source>
        <translation>Ajouter une tâche</translation>
    </message>
    <message>
        <source>Drag to rearrange</source>
        <translation>Glisser pour réorganiser</translation>
    </message>
</context>
<context>
    <name>ListPickers</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Style des tâches</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Tri automatique</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatiser</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>Manage Cloud</source>
        <translation>Gérer le cloud</translation>
    </message>
    <message>
        <source>Sort Projects</source>
        <translation>Trier les projets</translation>
    </message>
    <message>
        <source>Sort Contexts</source>
        <translation>Trier les contextes</translation>
    </message>
    <message>
        <source>Focus Actions</source>
        <translation>Actions du focus</translation>
    </message>
    <message>
        <source>Project Actions</source>
        <translation>Actions du projet</translation>
    </message>
    <message>
        <source>Context Actions</source>
        <translation>Actions du contexte</translation>
    </message>
    <message>
        <source>Dashboard Actions</source>
        <translation>Actions du tableau de bord</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>View Style</source>
        <translation>Style d&apos;affichage</translation>
    </message>
    <message>
        <source>Group Style</source>
        <translation>Regroupement</translation>
    </message>
    <message>
        <source>Column Style</source>
        <translation>Style des colonnes</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Swimlane Actions</source>
        <translation>Actions de colonne</translation>
    </message>
    <message>
        <source>Zoom Scale</source>
        <translation>Niveau de zoom</translation>
    </message>
</context>
<context>
    <name>LocaleHelper</name>
    <message>
        <source>dddd, MMMM d</source>
        <translation>dddd d MMMM</translation>
    </message>
    <message>
        <source>ddd d</source>
        <translation>ddd d</translation>
    </message>
    <message>
        <source>MMMM yyyy</source>
        <translation>MMMM yyyy</translation>
    </message>
    <message>
        <source>d</source>
        <translation>d</translation>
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
        <translation>Aujourd&apos;hui</translation>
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
        <translation>%1 : %2 %</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainWindowQMLIntegrated</name>
    <message>
        <source>PNG Images (*.png);;JPG Images (*.jpg);;Text files (*.txt);;XML files (*.xml)</source>
        <translation>Images PNG (*.png);;Images JPG (*.jpg);;Fichiers texte (*.txt);;Fichiers XML (*.xml)</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>PASTED: </source>
        <translation>COLLÉ : </translation>
    </message>
    <message>
        <source>No Task Selected</source>
        <translation>Aucune tâche sélectionnée</translation>
    </message>
    <message>
        <source>Select a task before pressing duplicate to create a copy.</source>
        <translation>Sélectionnez une tâche avant d&apos;appuyer sur Dupliquer pour en créer une copie.</translation>
    </message>
    <message>
        <source>Select a task before pressing delete to remove it.</source>
        <translation>Sélectionnez une tâche avant d&apos;appuyer sur Suppr pour la supprimer.</translation>
    </message>
    <message>
        <source>Convert to Project</source>
        <translation>Convertir en projet</translation>
    </message>
    <message>
        <source>Convert Tasks to Project</source>
        <translation>Convertir des tâches en projet</translation>
    </message>
    <message>
        <source>You need to select the top level task that has to be converted to a project.&lt;br/&gt;&lt;br/&gt;All subtasks will be moved to the new project automatically.</source>
        <translation>Sélectionnez la tâche de premier niveau à convertir en projet.&lt;br/&gt;&lt;br/&gt;Toutes les sous-tâches seront déplacées automatiquement dans le nouveau projet.</translation>
    </message>
    <message>
        <source>Convert Task with Subtasks to Project</source>
        <translation>Convertir la tâche et ses sous-tâches en projet</translation>
    </message>
    <message>
        <source>Convert Task to Project</source>
        <translation>Convertir la tâche en projet</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project and move all subtasks (including completed and deleted) to the new Project. This action cannot be undone.</source>
        <translation>La tâche sélectionnée sera convertie en nouveau projet et toutes ses sous-tâches (y compris terminées et supprimées) y seront déplacées. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>This action will convert the selected task into a new project. This action cannot be undone.</source>
        <translation>La tâche sélectionnée sera convertie en nouveau projet. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Move all Overdue items to Today</source>
        <translation>Reporter tous les éléments en retard à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Do you really want to reschedule the next review of all overdue items for today? This action cannot be undone.</source>
        <translation>Voulez-vous vraiment replanifier la prochaine révision de tous les éléments en retard à aujourd&apos;hui ? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Move to Today</source>
        <translation>Reporter à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Import Outlook Tasks</source>
        <translation>Importer les tâches Outlook</translation>
    </message>
    <message>
        <source>Click &apos;Import Default&apos; to import from the Outlook default tasks folder. If you created your own task folders, click &apos;Select Folder&apos; and switch to Outlook to select your top level task folder. All subfolders are automatically imported.</source>
        <translation>Cliquez sur &apos;Importer par défaut&apos; pour importer depuis le dossier de tâches par défaut d&apos;Outlook. Si vous avez créé vos propres dossiers de tâches, cliquez sur &apos;Choisir un dossier&apos; et passez à Outlook pour choisir votre dossier de tâches de premier niveau. Tous les sous-dossiers sont importés automatiquement.</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Import Default</source>
        <translation>Importer par défaut</translation>
    </message>
    <message>
        <source>Outlook Tasks Import</source>
        <translation>Importation des tâches Outlook</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Show details about this application</source>
        <translation>Afficher les détails de cette application</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>Ctrl+,</source>
        <translation>Ctrl+,</translation>
    </message>
    <message>
        <source>Set Preferences for this application</source>
        <translation>Définir les préférences de cette application</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Create a new Tollibar Window</source>
        <translation>Ouvrir une nouvelle fenêtre Tollibar</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Add &amp;Project</source>
        <translation>Ajouter un &amp;projet</translation>
    </message>
    <message>
        <source>Ctrl+Shift+M</source>
        <translation>Ctrl+Shift+M</translation>
    </message>
    <message>
        <source>Create a new Project</source>
        <translation>Créer un nouveau projet</translation>
    </message>
    <message>
        <source>Add Project from &amp;Template...</source>
        <translation>Ajouter un projet depuis un &amp;modèle...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Add &amp;Context</source>
        <translation>Ajouter un &amp;contexte</translation>
    </message>
    <message>
        <source>Ctrl+Shift+J</source>
        <translation>Ctrl+Shift+J</translation>
    </message>
    <message>
        <source>Create a new Context</source>
        <translation>Créer un nouveau contexte</translation>
    </message>
    <message>
        <source>Import from CSV File (.csv)...</source>
        <translation>Importer un fichier CSV (.csv)...</translation>
    </message>
    <message>
        <source>Import Tasks and Projects from other Applications</source>
        <translation>Importer des tâches et des projets d&apos;autres applications</translation>
    </message>
    <message>
        <source>Import from OSX Reminders...</source>
        <translation>Importer depuis les Rappels OSX...</translation>
    </message>
    <message>
        <source>Import Tasks from OSX Reminders</source>
        <translation>Importer les tâches des Rappels OSX</translation>
    </message>
    <message>
        <source>Import Tasks from Outlook...</source>
        <translation>Importer les tâches d&apos;Outlook...</translation>
    </message>
    <message>
        <source>Import Tasks from Outlook Tasks</source>
        <translation>Importer les tâches depuis Outlook</translation>
    </message>
    <message>
        <source>Import from Google Tasks...</source>
        <translation>Importer depuis Google Tasks...</translation>
    </message>
    <message>
        <source>Import Tasks from Google Tasks</source>
        <translation>Importer les tâches depuis Google Tasks</translation>
    </message>
    <message>
        <source>Import MindMap (.mm)...</source>
        <translation>Importer une carte mentale (.mm)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mm Format (FreeMind and others)</source>
        <translation>Importer une carte mentale au format .mm (FreeMind et autres)</translation>
    </message>
    <message>
        <source>Import MindMap (.mmap)...</source>
        <translation>Importer une carte mentale (.mmap)...</translation>
    </message>
    <message>
        <source>Import MindMap in .mmap Format (MindManager and others)</source>
        <translation>Importer une carte mentale au format .mmap (MindManager et autres)</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>&amp;Page Setup...</source>
        <translation>Mise en &amp;page...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Show Page Setup dialog to configure Print output</source>
        <translation>Afficher la boîte de mise en page pour l&apos;impression</translation>
    </message>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print current List</source>
        <translation>Imprimer la liste actuelle</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Quit the Application</source>
        <translation>Quitter l&apos;application</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <translation>Rétablir la dernière action annulée</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cou&amp;per</translation>
    </message>
    <message>
        <source>Cut current selection to Pasteboard</source>
        <translation>Couper la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy current selection to Pasteboard</source>
        <translation>Copier la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste content of Pasteboard</source>
        <translation>Coller le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste as Task</source>
        <translation>Coller comme &amp;tâche</translation>
    </message>
    <message>
        <source>Ctrl+Alt++</source>
        <translation>Ctrl+Alt++</translation>
    </message>
    <message>
        <source>Create a new task with the content of the Pasteboard</source>
        <translation>Créer une nouvelle tâche avec le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>Ctrl+Shift++</source>
        <translation>Ctrl+Shift++</translation>
    </message>
    <message>
        <source>Duplicate selected item</source>
        <translation>Dupliquer l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Select all items in the current list</source>
        <translation>Sélectionner tous les éléments de la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Deselect</source>
        <translation>&amp;Désélectionner</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Deselect the current selection</source>
        <translation>Annuler la sélection actuelle</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the current selection</source>
        <translation>Supprimer la sélection actuelle</translation>
    </message>
    <message>
        <source>&amp;Add Attachment...</source>
        <translation>&amp;Ajouter une pièce jointe...</translation>
    </message>
    <message>
        <source>Add a file as attachment to the current selection</source>
        <translation>Ajouter un fichier en pièce jointe à la sélection actuelle</translation>
    </message>
    <message>
        <source>Convert to Project...</source>
        <translation>Convertir en projet...</translation>
    </message>
    <message>
        <source>Convert the currently selected task to a new Project and move subtasks</source>
        <translation>Convertir la tâche sélectionnée en nouveau projet et déplacer les sous-tâches</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Activate the Search Field to find entries</source>
        <translation>Activer le champ de recherche pour trouver des entrées</translation>
    </message>
    <message>
        <source>Show On Hold</source>
        <translation>Afficher en attente</translation>
    </message>
    <message>
        <source>Show/Hide paused Projects in the Library</source>
        <translation>Afficher/masquer les projets en attente dans la bibliothèque</translation>
    </message>
    <message>
        <source>Show Cancelled</source>
        <translation>Afficher annulés</translation>
    </message>
    <message>
        <source>Show/Hide canceled Projects in the Library</source>
        <translation>Afficher/masquer les projets annulés dans la bibliothèque</translation>
    </message>
    <message>
        <source>Show Completed</source>
        <translation>Afficher terminés</translation>
    </message>
    <message>
        <source>Show/Hide completed Projects in the Library</source>
        <translation>Afficher/masquer les projets terminés dans la bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Inbox</source>
        <translation>&amp;Boîte de réception</translation>
    </message>
    <message>
        <source>Ctrl+1</source>
        <translation>Ctrl+1</translation>
    </message>
    <message>
        <source>Show Inbox in Tollibar window</source>
        <translation>Afficher la boîte de réception dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps</source>
        <translation>&amp;Réviser les prochaines étapes</translation>
    </message>
    <message>
        <source>Ctrl+2</source>
        <translation>Ctrl+2</translation>
    </message>
    <message>
        <source>Show Review Next Steps in Tollibar window</source>
        <translation>Afficher les prochaines étapes dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Project Dashboard</source>
        <translation>&amp;Tableau des projets</translation>
    </message>
    <message>
        <source>Ctrl+3</source>
        <translation>Ctrl+3</translation>
    </message>
    <message>
        <source>Show Project Dashboard in Tollibar window</source>
        <translation>Afficher le tableau des projets dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Review Next Steps for Today</source>
        <translation>Prochaines étapes d&apos;au&amp;jourd&apos;hui</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Show Today in Review Next Steps view in Tollibar window</source>
        <translation>Afficher Aujourd&apos;hui des prochaines étapes dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Review by Duration</source>
        <translation>Réviser par &amp;durée</translation>
    </message>
    <message>
        <source>Ctrl+4</source>
        <translation>Ctrl+4</translation>
    </message>
    <message>
        <source>Show Review by Duration in Tollibar window</source>
        <translation>Afficher la révision par durée dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Review Flagged</source>
        <translation>Réviser les &amp;marquées</translation>
    </message>
    <message>
        <source>Show Review Flagged in Tollibar window</source>
        <translation>Afficher les tâches marquées dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Review Everything</source>
        <translation>Réviser &amp;tout</translation>
    </message>
    <message>
        <source>Show Review Everything in Tollibar window</source>
        <translation>Afficher tout dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Review by Priority</source>
        <translation>Réviser par p&amp;riorité</translation>
    </message>
    <message>
        <source>Show Review by Priority in Tollibar window</source>
        <translation>Afficher la révision par priorité dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Review Repeating</source>
        <translation>Réviser les ré&amp;pétitives</translation>
    </message>
    <message>
        <source>Show Review Repeating in Tollibar window</source>
        <translation>Afficher les tâches répétitives dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Projects</source>
        <translation>&amp;Projets</translation>
    </message>
    <message>
        <source>Ctrl+5</source>
        <translation>Ctrl+5</translation>
    </message>
    <message>
        <source>Show Projects in Tollibar window</source>
        <translation>Afficher les projets dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Contexts</source>
        <translation>&amp;Contextes</translation>
    </message>
    <message>
        <source>Ctrl+6</source>
        <translation>Ctrl+6</translation>
    </message>
    <message>
        <source>Show Contexts in Tollibar window</source>
        <translation>Afficher les contextes dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Completed</source>
        <translation>&amp;Terminé</translation>
    </message>
    <message>
        <source>Ctrl+7</source>
        <translation>Ctrl+7</translation>
    </message>
    <message>
        <source>Show Completed in Tollibar window</source>
        <translation>Afficher Terminé dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;Trash</source>
        <translation>&amp;Corbeille</translation>
    </message>
    <message>
        <source>Ctrl+8</source>
        <translation>Ctrl+8</translation>
    </message>
    <message>
        <source>Show Trash in Tollibar window</source>
        <translation>Afficher la corbeille dans la fenêtre Tollibar</translation>
    </message>
    <message>
        <source>&amp;AID Filter Off</source>
        <translation>Filtre AID &amp;désactivé</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Turn off AID Filter in current list</source>
        <translation>Désactiver le filtre AID dans la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Intelligent Action Filter</source>
        <translation>Filtre d&apos;action &amp;intelligent</translation>
    </message>
    <message>
        <source>Ctrl+Shift+L</source>
        <translation>Ctrl+Shift+L</translation>
    </message>
    <message>
        <source>Show only tasks marked as Actions with start date in the past</source>
        <translation>Afficher seulement les actions dont la date de début est passée</translation>
    </message>
    <message>
        <source>&amp;Actions only</source>
        <translation>&amp;Actions seulement</translation>
    </message>
    <message>
        <source>Ctrl+Shift+A</source>
        <translation>Ctrl+Shift+A</translation>
    </message>
    <message>
        <source>Show only tasks marked as Actions in current list</source>
        <translation>Afficher seulement les tâches de type Action dans la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Information only</source>
        <translation>&amp;Informations seulement</translation>
    </message>
    <message>
        <source>Ctrl+Shift+I</source>
        <translation>Ctrl+Shift+I</translation>
    </message>
    <message>
        <source>Show only tasks marked as Information in current list</source>
        <translation>Afficher seulement les tâches de type Information dans la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Decisions only</source>
        <translation>&amp;Décisions seulement</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Show only tasks marked as Decision in current list</source>
        <translation>Afficher seulement les tâches de type Décision dans la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Urgent/Important</source>
        <translation>&amp;Urgent/Important</translation>
    </message>
    <message>
        <source>Order item list by Flagged, Priority, Date</source>
        <translation>Trier la liste par marque, priorité, date</translation>
    </message>
    <message>
        <source>&amp;Priority</source>
        <translation>&amp;Priorité</translation>
    </message>
    <message>
        <source>Order item list by Priority, Date</source>
        <translation>Trier la liste par priorité, date</translation>
    </message>
    <message>
        <source>&amp;Most Recent</source>
        <translation>Plus &amp;récents</translation>
    </message>
    <message>
        <source>Newest entries first</source>
        <translation>Entrées les plus récentes d&apos;abord</translation>
    </message>
    <message>
        <source>&amp;Due Next</source>
        <translation>Échéance &amp;proche</translation>
    </message>
    <message>
        <source>Order by Due Date descending</source>
        <translation>Trier par échéance décroissante</translation>
    </message>
    <message>
        <source>&amp;Alphabet</source>
        <translation>&amp;Alphabétique</translation>
    </message>
    <message>
        <source>Order by Alphabet ascending (A-Z)</source>
        <translation>Trier par ordre alphabétique croissant (A-Z)</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Manuel</translation>
    </message>
    <message>
        <source>Order manually</source>
        <translation>Trier manuellement</translation>
    </message>
    <message>
        <source>Expand &amp;All Projects</source>
        <translation>Déplier &amp;tous les projets</translation>
    </message>
    <message>
        <source>Show all Projects and Subprojects in the Library</source>
        <translation>Afficher tous les projets et sous-projets dans la bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Expand Active</source>
        <translation>Déplier les &amp;actifs</translation>
    </message>
    <message>
        <source>Expand only Active Projects and Subprojects in the Library</source>
        <translation>Déplier seulement les projets et sous-projets actifs dans la bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Collapse Subprojects</source>
        <translation>&amp;Replier les sous-projets</translation>
    </message>
    <message>
        <source>Show only the Top Level Projects. Subprojects are Collapsed</source>
        <translation>Afficher seulement les projets de premier niveau. Les sous-projets sont repliés</translation>
    </message>
    <message>
        <source>Expand &amp;All Contexts</source>
        <translation>Déplier &amp;tous les contextes</translation>
    </message>
    <message>
        <source>Show all Contexts and Subcontexts in the Library</source>
        <translation>Afficher tous les contextes et sous-contextes dans la bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Collapse Subcontexts</source>
        <translation>&amp;Replier les sous-contextes</translation>
    </message>
    <message>
        <source>Show only the Top Level Contexts. Subcontexts are Collapsed</source>
        <translation>Afficher seulement les contextes de premier niveau. Les sous-contextes sont repliés</translation>
    </message>
    <message>
        <source>&amp;Reload and Sort</source>
        <translation>&amp;Recharger et trier</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Reloads and all projects, contexts and items in current list and re-applies sorting</source>
        <translation>Recharge tous les projets, contextes et éléments de la liste actuelle et réapplique le tri</translation>
    </message>
    <message>
        <source>&amp;Show Completed</source>
        <translation>Afficher les &amp;terminés</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Shows completed items in current list</source>
        <translation>Affiche les éléments terminés dans la liste actuelle</translation>
    </message>
    <message>
        <source>&amp;Show Structure</source>
        <translation>Afficher la &amp;structure</translation>
    </message>
    <message>
        <source>Shows subtasks as structure (indented)</source>
        <translation>Affiche les sous-tâches en structure (en retrait)</translation>
    </message>
    <message>
        <source>In-Place Sub&amp;projects</source>
        <translation>Inclure les sous-&amp;projets</translation>
    </message>
    <message>
        <source>Include tasks from subprojects in the current task list</source>
        <translation>Inclure les tâches des sous-projets dans la liste de tâches actuelle</translation>
    </message>
    <message>
        <source>In-Place &amp;Subcontexts</source>
        <translation>Inclure les sous-&amp;contextes</translation>
    </message>
    <message>
        <source>Include tasks from subcontexts in the current task list</source>
        <translation>Inclure les tâches des sous-contextes dans la liste de tâches actuelle</translation>
    </message>
    <message>
        <source>&amp;Enter Full Screen...</source>
        <translation>&amp;Plein écran...</translation>
    </message>
    <message>
        <source>Show Tollibar in Full Screen Mode</source>
        <translation>Afficher Tollibar en plein écran</translation>
    </message>
    <message>
        <source>&amp;Flag Folder</source>
        <translation>&amp;Marquer le dossier</translation>
    </message>
    <message>
        <source>Flag/Unflag the currently selected Project</source>
        <translation>Marquer/démarquer le projet sélectionné</translation>
    </message>
    <message>
        <source>&amp;Project</source>
        <translation>&amp;Projet</translation>
    </message>
    <message>
        <source>Set the Project Type to Generic Project</source>
        <translation>Définir le type du projet sur Projet générique</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>Set the Project Type to Generic Folder</source>
        <translation>Définir le type du projet sur Dossier générique</translation>
    </message>
    <message>
        <source>&amp;Meeting</source>
        <translation>&amp;Réunion</translation>
    </message>
    <message>
        <source>Set the Project Type to Meeting</source>
        <translation>Définir le type du projet sur Réunion</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Vert</translation>
    </message>
    <message>
        <source>Set the Project status to Green</source>
        <translation>Définir l&apos;état du projet sur Vert</translation>
    </message>
    <message>
        <source>&amp;Yellow</source>
        <translation>&amp;Jaune</translation>
    </message>
    <message>
        <source>Set the Project status to Yellow</source>
        <translation>Définir l&apos;état du projet sur Jaune</translation>
    </message>
    <message>
        <source>&amp;Red</source>
        <translation>&amp;Rouge</translation>
    </message>
    <message>
        <source>Set the Project status to Red</source>
        <translation>Définir l&apos;état du projet sur Rouge</translation>
    </message>
    <message>
        <source>&amp;Active</source>
        <translation>&amp;Actif</translation>
    </message>
    <message>
        <source>Set the Project run status to Active</source>
        <translation>Définir l&apos;avancement du projet sur Actif</translation>
    </message>
    <message>
        <source>&amp;On Hold</source>
        <translation>En &amp;attente</translation>
    </message>
    <message>
        <source>Set the Project run status to On Hold</source>
        <translation>Définir l&apos;avancement du projet sur En attente</translation>
    </message>
    <message>
        <source>&amp;Canceled</source>
        <translation>A&amp;nnulé</translation>
    </message>
    <message>
        <source>Set the Project run status to Canceled</source>
        <translation>Définir l&apos;avancement du projet sur Annulé</translation>
    </message>
    <message>
        <source>Set the Project run status to Completed</source>
        <translation>Définir l&apos;avancement du projet sur Terminé</translation>
    </message>
    <message>
        <source>&amp;Save as Template...</source>
        <translation>Enregistrer comme &amp;modèle...</translation>
    </message>
    <message>
        <source>Export the currently selected Project as Template</source>
        <translation>Exporter le projet sélectionné comme modèle</translation>
    </message>
    <message>
        <source>&amp;Add Collection/Context</source>
        <translation>&amp;Ajouter une collection/un contexte</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Adds a new Collection/Context to the currently selected Level</source>
        <translation>Ajoute une nouvelle collection/un nouveau contexte au niveau sélectionné</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Collection/Sub-Context</source>
        <translation>Ajouter une &amp;sous-collection/un sous-contexte</translation>
    </message>
    <message>
        <source>Ctrl+Shift+K</source>
        <translation>Ctrl+Shift+K</translation>
    </message>
    <message>
        <source>Adds a new Collection/Context in the currently selected Project</source>
        <translation>Ajoute une nouvelle collection/un nouveau contexte dans le projet sélectionné</translation>
    </message>
    <message>
        <source>&amp;Remove Project/Context</source>
        <translation>&amp;Retirer le projet/contexte</translation>
    </message>
    <message>
        <source>Deletes the currently selected Collection/Context and all Sub-Collections/Sub-Contexts</source>
        <translation>Supprime la collection/le contexte sélectionné et toutes les sous-collections/sous-contextes</translation>
    </message>
    <message>
        <source>&amp;Add Task (Auto-Level)</source>
        <translation>&amp;Ajouter une tâche (niveau auto)</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche à la collection sélectionnée. Le type de tâche suit les valeurs par défaut du projet</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>&amp;Add Task at Sublevel</source>
        <translation>Ajouter une tâche au &amp;sous-niveau</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection below the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche à la collection sélectionnée sous la tâche sélectionnée. Le type de tâche suit les valeurs par défaut du projet</translation>
    </message>
    <message>
        <source>&amp;Add Task at Current Level</source>
        <translation>Ajouter une tâche au niveau a&amp;ctuel</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection as sibling of the currently selected task. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche à la collection sélectionnée au même niveau que la tâche sélectionnée. Le type de tâche suit les valeurs par défaut du projet</translation>
    </message>
    <message>
        <source>&amp;Add Task at Top Level</source>
        <translation>Ajouter une tâche au niveau &amp;supérieur</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Adds a new Task to the currently selected Collection at Top Level. Task type is derived from the Project Defaults</source>
        <translation>Ajoute une nouvelle tâche au niveau supérieur de la collection sélectionnée. Le type de tâche suit les valeurs par défaut du projet</translation>
    </message>
    <message>
        <source>&amp;Add Action</source>
        <translation>Ajouter une &amp;action</translation>
    </message>
    <message>
        <source>Adds a new Action Item to the currently selected Collection</source>
        <translation>Ajoute une nouvelle action à la collection sélectionnée</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>&amp;Add Information</source>
        <translation>Ajouter une &amp;information</translation>
    </message>
    <message>
        <source>Adds a new Information Item to the currently selected Collection</source>
        <translation>Ajoute une nouvelle information à la collection sélectionnée</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>&amp;Add Decision</source>
        <translation>Ajouter une &amp;décision</translation>
    </message>
    <message>
        <source>Adds a new Decision Item to the currently selected Collection</source>
        <translation>Ajoute une nouvelle décision à la collection sélectionnée</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>&amp;Add New Sub-Item</source>
        <translation>Ajouter un &amp;sous-élément</translation>
    </message>
    <message>
        <source>Adds a new Sub-Item in the currently selected Item</source>
        <translation>Ajoute un nouveau sous-élément dans l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>&amp;Delete Item</source>
        <translation>&amp;Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>Deletes the currently selected Item and all Sub-Items</source>
        <translation>Supprime l&apos;élément sélectionné et tous ses sous-éléments</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;élément</translation>
    </message>
    <message>
        <source>&amp;Delete Tag from Item</source>
        <translation>Supprimer l&apos;&amp;étiquette de l&apos;élément</translation>
    </message>
    <message>
        <source>Deletes the currently selected Tag from the currently selected Item</source>
        <translation>Supprime l&apos;étiquette sélectionnée de l&apos;élément sélectionné</translation>
    </message>
    <message>
        <source>&amp;Re-Enable First Run</source>
        <translation>&amp;Réafficher le premier démarrage</translation>
    </message>
    <message>
        <source>Shows the First Run info and overlay again</source>
        <translation>Affiche de nouveau les indications du premier démarrage</translation>
    </message>
    <message>
        <source>&amp;Check for Updates...</source>
        <translation>Rechercher des &amp;mises à jour...</translation>
    </message>
    <message>
        <source>Checks online for updates</source>
        <translation>Recherche des mises à jour en ligne</translation>
    </message>
    <message>
        <source>&amp;Online Manuals</source>
        <translation>&amp;Manuels en ligne</translation>
    </message>
    <message>
        <source>Opens the Tollibar Online Manual in your default Web Browser</source>
        <translation>Ouvre le manuel en ligne de Tollibar dans votre navigateur par défaut</translation>
    </message>
    <message>
        <source>&amp;Create Tutorial Entries</source>
        <translation>&amp;Créer les entrées du tutoriel</translation>
    </message>
    <message>
        <source>Creates Projects, Contexts and Tasks for the Tutorial</source>
        <translation>Crée des projets, contextes et tâches pour le tutoriel</translation>
    </message>
    <message>
        <source>&amp;Show Tutorial</source>
        <translation>Afficher le &amp;tutoriel</translation>
    </message>
    <message>
        <source>Short tutorials to show you the basic features of Tollibar (Web)</source>
        <translation>Courts tutoriels sur les fonctions de base de Tollibar (web)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>Show Tollibar Keyboard Shortcuts</source>
        <translation>Afficher les raccourcis clavier de Tollibar</translation>
    </message>
    <message>
        <source>&amp;Contact Us (Email)</source>
        <translation>&amp;Nous contacter (courriel)</translation>
    </message>
    <message>
        <source>Send us an email to report problems or tell us about your ideas and feature requests for Tollibar</source>
        <translation>Envoyez-nous un courriel pour signaler un problème ou nous faire part de vos idées et souhaits pour Tollibar</translation>
    </message>
    <message>
        <source>&amp;Recommend to Friends (Email)</source>
        <translation>&amp;Recommander à des amis (courriel)</translation>
    </message>
    <message>
        <source>Send your friends and colleagues an email and tell them about Tollibar</source>
        <translation>Envoyez un courriel à vos amis et collègues pour leur parler de Tollibar</translation>
    </message>
    <message>
        <source>&amp;Rate Tollibar on Mac AppStore</source>
        <translation>É&amp;valuer Tollibar sur le Mac AppStore</translation>
    </message>
    <message>
        <source>Write a review or rate Tollibar on the Mac AppStore</source>
        <translation>Rédiger un avis ou évaluer Tollibar sur le Mac AppStore</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Assistance en ligne</translation>
    </message>
    <message>
        <source>Open a support ticket to request free assistance</source>
        <translation>Ouvrir un ticket d&apos;assistance pour une aide gratuite</translation>
    </message>
    <message>
        <source>Tollibar for Mac</source>
        <translation>Tollibar pour Mac</translation>
    </message>
    <message>
        <source>Display more information about Tollibar for Mac in your Web Browser</source>
        <translation>Afficher plus d&apos;informations sur Tollibar pour Mac dans votre navigateur</translation>
    </message>
    <message>
        <source>Tollibar for Windows</source>
        <translation>Tollibar pour Windows</translation>
    </message>
    <message>
        <source>Display more information about Tollibar for Windows in your Web Browser</source>
        <translation>Afficher plus d&apos;informations sur Tollibar pour Windows dans votre navigateur</translation>
    </message>
    <message>
        <source>Tollibar for iOS</source>
        <translation>Tollibar pour iOS</translation>
    </message>
    <message>
        <source>Display more information about Tollibar for iPhone and iPad in your Web Browser</source>
        <translation>Afficher plus d&apos;informations sur Tollibar pour iPhone et iPad dans votre navigateur</translation>
    </message>
    <message>
        <source>Kandrovell NIMBA4</source>
        <translation>Kandrovell NIMBA4</translation>
    </message>
    <message>
        <source>Access Kandrovell NIMBA4 online in your Web Browser</source>
        <translation>Accéder à Kandrovell NIMBA4 en ligne dans votre navigateur</translation>
    </message>
    <message>
        <source>&amp;Empty Trash...</source>
        <translation>&amp;Vider la corbeille...</translation>
    </message>
    <message>
        <source>Removes all entry from the trash permanently</source>
        <translation>Supprime définitivement toutes les entrées de la corbeille</translation>
    </message>
    <message>
        <source>&amp;Move all Completed to Trash...</source>
        <translation>Mettre tous les &amp;terminés à la corbeille...</translation>
    </message>
    <message>
        <source>Moves all completed Items to the trash</source>
        <translation>Met tous les éléments terminés à la corbeille</translation>
    </message>
    <message>
        <source>&amp;Move all Overdue to Today...</source>
        <translation>Reporter tout le &amp;retard à aujourd&apos;hui...</translation>
    </message>
    <message>
        <source>Sets the next review date for all overdue tasks to Today</source>
        <translation>Fixe à aujourd&apos;hui la prochaine révision de toutes les tâches en retard</translation>
    </message>
    <message>
        <source>Share Project...</source>
        <translation>Partager le projet...</translation>
    </message>
    <message>
        <source>Share project with other users of Kandrovell NIMBA4</source>
        <translation>Partager le projet avec d&apos;autres utilisateurs de Kandrovell NIMBA4</translation>
    </message>
    <message>
        <source>Send Item By Email...</source>
        <translation>Envoyer l&apos;élément par courriel...</translation>
    </message>
    <message>
        <source>Sends currently selected Item by Email</source>
        <translation>Envoie l&apos;élément sélectionné par courriel</translation>
    </message>
    <message>
        <source>Send Email (Item)</source>
        <translation>Envoyer un courriel (élément)</translation>
    </message>
    <message>
        <source>Send Task List By Email...</source>
        <translation>Envoyer la liste de tâches par courriel...</translation>
    </message>
    <message>
        <source>Sends currently selected List by Email</source>
        <translation>Envoie la liste sélectionnée par courriel</translation>
    </message>
    <message>
        <source>Send by Email</source>
        <translation>Envoyer par courriel</translation>
    </message>
    <message>
        <source>Create Report...</source>
        <translation>Créer un rapport...</translation>
    </message>
    <message>
        <source>Create a report from the currently displayed task list</source>
        <translation>Créer un rapport à partir de la liste de tâches affichée</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>Export as Image...</source>
        <translation>Exporter en image...</translation>
    </message>
    <message>
        <source>Exports the currently diplayed task list or diagram to an image file</source>
        <translation>Exporte la liste de tâches ou le diagramme affiché dans un fichier image</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>Minimize window to Dock</source>
        <translation>Réduire la fenêtre dans le Dock</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>&amp;Task Inspector</source>
        <translation>&amp;Inspecteur de tâche</translation>
    </message>
    <message>
        <source>Display/Hide Details Input Panel for selected Tasks</source>
        <translation>Afficher/masquer le panneau de détails des tâches sélectionnées</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Détails de la tâche</translation>
    </message>
    <message>
        <source>&amp;Quick Add</source>
        <translation>&amp;Saisie rapide</translation>
    </message>
    <message>
        <source>Display/Hide Quick Add Window</source>
        <translation>Afficher/masquer la fenêtre de saisie rapide</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Saisie rapide</translation>
    </message>
    <message>
        <source>Task added to Inbox</source>
        <translation>Tâche ajoutée à la boîte de réception</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Inbox for review today</source>
        <translation>Boîte de réception : révision aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Inbox for review tomorrow</source>
        <translation>Boîte de réception : révision demain</translation>
    </message>
    <message>
        <source>URL added to </source>
        <translation>URL ajoutée à </translation>
    </message>
    <message>
        <source>Tollibar for Windows Support Request</source>
        <translation>Demande d&apos;assistance Tollibar pour Windows</translation>
    </message>
    <message>
        <source>Hi Tollibar Support Team,</source>
        <translation>Bonjour l&apos;équipe d&apos;assistance Tollibar,</translation>
    </message>
    <message>
        <source>I have some questions/comments about Tollibar:</source>
        <translation>j&apos;ai des questions ou remarques sur Tollibar :</translation>
    </message>
    <message>
        <source>Try Kandrovell to manage your tasks!</source>
        <translation>Essayez Kandrovell pour gérer vos tâches !</translation>
    </message>
    <message>
        <source>Hi,

I am using Tollibar to manage my tasks and projects and I think you will like it too.

Tollibar is available for iPhone, iPad, Windows and Mac.

Get it from </source>
        <translation>Bonjour,

j&apos;utilise Tollibar pour gérer mes tâches et mes projets et je pense qu&apos;il te plaira aussi.

Tollibar est disponible pour iPhone, iPad, Windows et Mac.

Disponible sur </translation>
    </message>
    <message>
        <source>Sync Server not started</source>
        <translation>Serveur de synchro non démarré</translation>
    </message>
    <message>
        <source>The WiFi Sync Server has not been started. Please check that no firewall or security solution is blocking Tollibar from waiting for incoming network connections or turn off the WiFi Sync Server.</source>
        <translation>Le serveur de synchro WiFi n&apos;a pas démarré. Vérifiez qu&apos;aucun pare-feu ni logiciel de sécurité n&apos;empêche Tollibar d&apos;attendre des connexions réseau entrantes, ou désactivez le serveur de synchro WiFi.</translation>
    </message>
    <message>
        <source>Error: </source>
        <translation>Erreur : </translation>
    </message>
    <message>
        <source>Tollibar:Win %1</source>
        <translation>Tollibar:Win %1</translation>
    </message>
    <message>
        <source>The database server cannot be reached; changes are not stored and lists may be out of date until it is back.</source>
        <translation>Le serveur de base de données est injoignable ; les modifications ne sont pas enregistrées et les listes peuvent être périmées jusqu’à son retour.</translation>
    </message>
    <message>
        <source>The new task &quot;%1&quot; is not stored.</source>
        <translation>La nouvelle tâche « %1 » n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The new task &quot;%1&quot; was not stored while the database server could not be reached.</source>
        <translation>La nouvelle tâche « %1 » n&apos;a pas été enregistrée pendant que le serveur de base de données était injoignable.</translation>
    </message>
    <message>
        <source>You may only read this database; changes are not stored.</source>
        <translation>Vous pouvez seulement lire cette base de données ; les modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>This project was deleted on another computer.</source>
        <translation>Ce projet a été supprimé sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>The database server cannot be reached; this list cannot be read until it is back.</source>
        <translation>Le serveur de base de données est injoignable ; cette liste ne pourra être lue qu’à son retour.</translation>
    </message>
    <message>
        <source>Pick up Beamer</source>
        <translation>Récupérer le vidéoprojecteur</translation>
    </message>
    <message>
        <source>Meeting with the Team</source>
        <translation>Réunion avec l&apos;équipe</translation>
    </message>
    <message>
        <source>Prepare Tax Review</source>
        <translation>Préparer le contrôle fiscal</translation>
    </message>
    <message>
        <source>A device at %1 tried to synchronise without being paired.</source>
        <translation>Un appareil à l’adresse %1 a tenté de se synchroniser sans être associé.</translation>
    </message>
    <message>
        <source>Opening the imported list</source>
        <translation>Ouverture de la liste importée</translation>
    </message>
    <message>
        <source>This task was deleted on another computer.</source>
        <translation>Cette tâche a été supprimée sur un autre ordinateur.</translation>
    </message>
</context>
<context>
    <name>MapExtContextSettingsInspector</name>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Top Level Context</source>
        <translation>Contexte de premier niveau</translation>
    </message>
    <message>
        <source>Part of </source>
        <translation>Partie de </translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Alias</source>
        <translation>Alias</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Rue</translation>
    </message>
    <message>
        <source>ZIP</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Generic</source>
        <translation>Générique</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Créé : </translation>
    </message>
</context>
<context>
    <name>MapExtDashboardSettingsInspector</name>
    <message>
        <source>Show statistics panels</source>
        <translation>Afficher les panneaux de statistiques</translation>
    </message>
    <message>
        <source>Weekly Statistics</source>
        <translation>Statistiques hebdomadaires</translation>
    </message>
    <message>
        <source>Daily Statistics</source>
        <translation>Statistiques quotidiennes</translation>
    </message>
    <message>
        <source>Last Year</source>
        <translation>Année dernière</translation>
    </message>
    <message>
        <source>Current Year</source>
        <translation>Année en cours</translation>
    </message>
    <message>
        <source>Current Quarter</source>
        <translation>Trimestre en cours</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Mois en cours</translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation>Semaine en cours</translation>
    </message>
    <message>
        <source>Panel Settings</source>
        <translation>Réglages des panneaux</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>4 Items</source>
        <translation>4 éléments</translation>
    </message>
    <message>
        <source>6 Items</source>
        <translation>6 éléments</translation>
    </message>
    <message>
        <source>8 Items</source>
        <translation>8 éléments</translation>
    </message>
    <message>
        <source>Show default panels</source>
        <translation>Afficher les panneaux par défaut</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Urgent et important</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
</context>
<context>
    <name>MapExtInspector</name>
    <message>
        <source>Created: </source>
        <translation>Créé : </translation>
    </message>
    <message>
        <source>Progress History</source>
        <translation>Historique de l&apos;avancement</translation>
    </message>
</context>
<context>
    <name>MapExtInspectorTrafficLightPicker</name>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
</context>
<context>
    <name>MapExtProgressHistoryItemView</name>
    <message>
        <source>by </source>
        <translation>par </translation>
    </message>
</context>
<context>
    <name>MapExtProjectSettingsInspector</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>On Hold</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>Chronologie</translation>
    </message>
    <message>
        <source>Review: </source>
        <translation>Révision : </translation>
    </message>
    <message>
        <source>Start: </source>
        <translation>Début : </translation>
    </message>
    <message>
        <source>End: </source>
        <translation>Fin : </translation>
    </message>
    <message>
        <source>Participants</source>
        <translation>Participants</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Propriétaire :</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Comité :</translation>
    </message>
    <message>
        <source>Manager:</source>
        <translation>Responsable :</translation>
    </message>
    <message>
        <source>Team:</source>
        <translation>Équipe :</translation>
    </message>
    <message>
        <source>Part of </source>
        <translation>Partie de </translation>
    </message>
    <message>
        <source>Top Level Project</source>
        <translation>Projet de premier niveau</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Vue par défaut</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>View Style</source>
        <translation>Style d&apos;affichage</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Carte mentale</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>OT</translation>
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
        <translation>Tableau de bord</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Inherit</source>
        <translation>Hériter</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>AID</source>
        <translation>AID</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Decision</source>
        <translation>Décision</translation>
    </message>
    <message>
        <source>Context</source>
        <translation>Contexte</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Responsible:</source>
        <translation>Réalisateur :</translation>
    </message>
    <message>
        <source>Accountable:</source>
        <translation>Approbateur :</translation>
    </message>
    <message>
        <source>Consulted:</source>
        <translation>Consulté :</translation>
    </message>
    <message>
        <source>Informed:</source>
        <translation>Informé :</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Réunion</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Created: </source>
        <translation>Créé : </translation>
    </message>
</context>
<context>
    <name>MapExtScopeBar</name>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Scope:</source>
        <translation>Portée :</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Contextes</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>MapExtSearchFieldInput</name>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
</context>
<context>
    <name>MapExtTopBar</name>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Most Recent</source>
        <translation>Plus récents</translation>
    </message>
    <message>
        <source>Due Next</source>
        <translation>Échéance proche</translation>
    </message>
    <message>
        <source>Alphabet</source>
        <translation>Alphabétique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Diagramme</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>OT</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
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
        <translation>Non groupé</translation>
    </message>
    <message>
        <source>By Project</source>
        <translation>Par projet</translation>
    </message>
    <message>
        <source>1 Column</source>
        <translation>1 colonne</translation>
    </message>
    <message>
        <source>2 Columns</source>
        <translation>2 colonnes</translation>
    </message>
    <message>
        <source>3 Columns</source>
        <translation>3 colonnes</translation>
    </message>
    <message>
        <source>Shared with Others</source>
        <translation>Partagé avec d&apos;autres</translation>
    </message>
    <message>
        <source>Project Manager Access </source>
        <translation>Accès chef de projet </translation>
    </message>
    <message>
        <source>Team Member Access </source>
        <translation>Accès membre de l&apos;équipe </translation>
    </message>
    <message>
        <source> (Read Only) </source>
        <translation> (lecture seule) </translation>
    </message>
    <message>
        <source>&gt; </source>
        <translation>&gt; </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvertes</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Urgent&amp;Important</source>
        <translation>Urgent&amp;Important</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Date Set</source>
        <translation>Date définie</translation>
    </message>
    <message>
        <source>No Date</source>
        <translation>Sans date</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Sans limite</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>Lecture seule</translation>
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
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>MenuGridView</name>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Contexts</source>
        <translation>Contextes</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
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
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Accès rapide</translation>
    </message>
</context>
<context>
    <name>ModernSettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>MyDayIntroOverlay</name>
    <message>
        <source>Drag to Reorder and create Subtasks</source>
        <translation>Glisser pour réorganiser et créer des sous-tâches</translation>
    </message>
    <message>
        <source>Tap and hold to start drag mode. Drop on another task to make it a subtask</source>
        <translation>Touchez longuement pour glisser. Déposez sur une autre tâche pour en faire une sous-tâche</translation>
    </message>
    <message>
        <source>Drop any task on another task to make it a subtask</source>
        <translation>Déposez une tâche sur une autre pour en faire une sous-tâche</translation>
    </message>
    <message>
        <source>Kanban</source>
        <translation>Kanban</translation>
    </message>
    <message>
        <source>Work with Kanban Swimlanes</source>
        <translation>Travailler avec les colonnes Kanban</translation>
    </message>
    <message>
        <source>Know what to do next</source>
        <translation>Savoir quoi faire ensuite</translation>
    </message>
    <message>
        <source>Upcoming Tasks by Time, Context or Project</source>
        <translation>Tâches à venir par date, contexte ou projet</translation>
    </message>
    <message>
        <source>List, Mind Map or WBS</source>
        <translation>Liste, carte mentale ou OT</translation>
    </message>
    <message>
        <source>Display any project as list, mind map or work breakdown structure</source>
        <translation>Afficher tout projet en liste, carte mentale ou organigramme des tâches</translation>
    </message>
    <message>
        <source>Project Templates</source>
        <translation>Modèles de projet</translation>
    </message>
    <message>
        <source>Start with an empty project, use pre-defined templates, or re-use your own projects as templates</source>
        <translation>Commencez par un projet vide, utilisez des modèles prédéfinis ou réutilisez vos propres projets comme modèles</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PickerAttachments</name>
    <message>
        <source>Save all</source>
        <translation>Tout enregistrer</translation>
    </message>
    <message>
        <source>No Attachments</source>
        <translation>Aucune pièce jointe</translation>
    </message>
</context>
<context>
    <name>PickerAuthorize</name>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1 : Contrôlé non classifié</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2 : Diffusion restreinte</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3 : Confidentiel</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4 : Secret</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5 : Très secret</translation>
    </message>
    <message>
        <source>L99: Universal</source>
        <translation>L99 : Universel</translation>
    </message>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0 : Non classifié</translation>
    </message>
    <message>
        <source>AUTHORIZE</source>
        <translation>AUTORISER</translation>
    </message>
    <message>
        <source>SECURITY</source>
        <translation>SÉCURITÉ</translation>
    </message>
    <message>
        <source>AUTHORIZED</source>
        <translation>AUTORISÉ</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>DE-AUTHORIZE</source>
        <translation>RETIRER L&apos;AUTORISATION</translation>
    </message>
    <message>
        <source>Problem authenticating?</source>
        <translation>Un problème d&apos;authentification ?</translation>
    </message>
</context>
<context>
    <name>PickerBackgroundImage</name>
    <message>
        <source>Background Image</source>
        <translation>Image de fond</translation>
    </message>
</context>
<context>
    <name>PickerBackgroundImageSelectionGrid</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Day Sky 1</source>
        <translation>Ciel de jour 1</translation>
    </message>
    <message>
        <source>Day Sky 2</source>
        <translation>Ciel de jour 2</translation>
    </message>
    <message>
        <source>Day Sky 3</source>
        <translation>Ciel de jour 3</translation>
    </message>
    <message>
        <source>Night Sky 1</source>
        <translation>Ciel de nuit 1</translation>
    </message>
    <message>
        <source>Night Sky 2</source>
        <translation>Ciel de nuit 2</translation>
    </message>
    <message>
        <source>Night Sky 3</source>
        <translation>Ciel de nuit 3</translation>
    </message>
    <message>
        <source>Night Sky 4</source>
        <translation>Ciel de nuit 4</translation>
    </message>
    <message>
        <source>Gold 1</source>
        <translation>Or 1</translation>
    </message>
    <message>
        <source>Gold 2</source>
        <translation>Or 2</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavande</translation>
    </message>
    <message>
        <source>Mountain</source>
        <translation>Montagne</translation>
    </message>
    <message>
        <source>Raindrops 1</source>
        <translation>Gouttes de pluie 1</translation>
    </message>
    <message>
        <source>Raindrops 2</source>
        <translation>Gouttes de pluie 2</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Sea 1</source>
        <translation>Mer 1</translation>
    </message>
    <message>
        <source>Sea 2</source>
        <translation>Mer 2</translation>
    </message>
    <message>
        <source>Cherry Trees</source>
        <translation>Cerisiers</translation>
    </message>
    <message>
        <source>Desert</source>
        <translation>Désert</translation>
    </message>
    <message>
        <source>Desk 1</source>
        <translation>Bureau 1</translation>
    </message>
    <message>
        <source>Office</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Seoul</source>
        <translation>Séoul</translation>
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
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>London</source>
        <translation>Londres</translation>
    </message>
    <message>
        <source>Vintage Steelblue</source>
        <translation>Bleu acier vintage</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Notepad</source>
        <translation>Bloc-notes</translation>
    </message>
</context>
<context>
    <name>PickerCalendarDate</name>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerCalendarHelperJS</name>
    <message>
        <source>No Reminder</source>
        <translation>Aucun rappel</translation>
    </message>
    <message>
        <source>Reminder on </source>
        <translation>Rappel le </translation>
    </message>
    <message>
        <source>Start Date not set</source>
        <translation>Aucune date de début</translation>
    </message>
    <message>
        <source>Start on </source>
        <translation>Début le </translation>
    </message>
    <message>
        <source>Due Date not set</source>
        <translation>Aucune échéance</translation>
    </message>
    <message>
        <source>Due on </source>
        <translation>Échéance le </translation>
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
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmer le retrait</translation>
    </message>
</context>
<context>
    <name>PickerCloudLogin</name>
    <message>
        <source>Please confirm that you have read and accept Kandrovell&apos;s &lt;a href=&quot;%1&quot;&gt;Terms of Service&lt;/a&gt;</source>
        <translation>Veuillez confirmer que vous avez lu et que vous acceptez les &lt;a href=&quot;%1&quot;&gt;conditions d&apos;utilisation&lt;/a&gt; de Kandrovell</translation>
    </message>
    <message>
        <source>Email not valid.</source>
        <translation>Adresse e-mail non valide.</translation>
    </message>
    <message>
        <source>Password not valid.</source>
        <translation>Mot de passe non valide.</translation>
    </message>
    <message>
        <source>Confirmation not valid.</source>
        <translation>Confirmation non valide.</translation>
    </message>
    <message>
        <source>Passwords don&apos;t match.</source>
        <translation>Les mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>Terms not accepted.</source>
        <translation>Conditions d&apos;utilisation non acceptées.</translation>
    </message>
    <message>
        <source>KANDROVELL NIMBA4</source>
        <translation>KANDROVELL NIMBA4</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Inscription</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <source>Forgot Password?</source>
        <translation>Mot de passe oublié ?</translation>
    </message>
    <message>
        <source>LOG IN</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>confirm password</source>
        <translation>confirmer le mot de passe</translation>
    </message>
    <message>
        <source>REGISTER</source>
        <translation>S&apos;INSCRIRE</translation>
    </message>
    <message>
        <source>GET ADDRESS</source>
        <translation>OBTENIR L&apos;ADRESSE</translation>
    </message>
    <message>
        <source>Task-by-Mail &gt;</source>
        <translation>Tâches par e-mail &gt;</translation>
    </message>
    <message>
        <source>LOG OUT</source>
        <translation>SE DÉCONNECTER</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>TASK BY MAIL</source>
        <translation>TÂCHES PAR E-MAIL</translation>
    </message>
    <message>
        <source>Any Email sent to your personal Task-by-Mail address is automatically converted to a new task in your Inbox.</source>
        <translation>Tout e-mail envoyé à votre adresse personnelle de tâches par e-mail devient automatiquement une nouvelle tâche dans votre boîte de réception.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Create Mail</source>
        <translation>Créer un e-mail</translation>
    </message>
    <message>
        <source>Invitations</source>
        <translation>Invitations</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
</context>
<context>
    <name>PickerCloudOptionsLink</name>
    <message>
        <source>Network Options</source>
        <translation>Options réseau</translation>
    </message>
</context>
<context>
    <name>PickerCloudRowConfirmation</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PickerCloudShare</name>
    <message>
        <source>Name too short.</source>
        <translation>Nom trop court.</translation>
    </message>
    <message>
        <source>Email not valid.</source>
        <translation>Adresse e-mail non valide.</translation>
    </message>
    <message>
        <source>Invitation to self.</source>
        <translation>Invitation à vous-même.</translation>
    </message>
    <message>
        <source>Already invited.</source>
        <translation>Déjà invité.</translation>
    </message>
    <message>
        <source>KANDROVELL NIMBA4</source>
        <translation>KANDROVELL NIMBA4</translation>
    </message>
    <message>
        <source>PROJECT MEMBERS</source>
        <translation>MEMBRES DU PROJET</translation>
    </message>
    <message>
        <source>INVITE &gt;</source>
        <translation>INVITER &gt;</translation>
    </message>
    <message>
        <source>INVITE</source>
        <translation>INVITER</translation>
    </message>
    <message>
        <source>email address</source>
        <translation>adresse e-mail</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>Team Member</source>
        <translation>Membre de l&apos;équipe</translation>
    </message>
    <message>
        <source>Project Manager</source>
        <translation>Chef de projet</translation>
    </message>
    <message>
        <source>INVITE NOW!</source>
        <translation>INVITER MAINTENANT !</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT SHAREABLE&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;This list cannot be shared with other users.</source>
        <translation>&lt;b&gt;NON PARTAGEABLE&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Cette liste ne peut pas être partagée avec d&apos;autres utilisateurs.</translation>
    </message>
    <message>
        <source>&lt;b&gt;NOT LOGGED IN&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Please log in with Kandrovell NIMBA4 first.</source>
        <translation>&lt;b&gt;NON CONNECTÉ&lt;/b&gt;&lt;br/&gt;&lt;br/&gt;Veuillez d&apos;abord vous connecter à Kandrovell NIMBA4.</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Confirm Delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
</context>
<context>
    <name>PickerColorCode</name>
    <message>
        <source>Background Color</source>
        <translation>Couleur de fond</translation>
    </message>
</context>
<context>
    <name>PickerContextInline</name>
    <message>
        <source>No context available</source>
        <translation>Aucun contexte disponible</translation>
    </message>
</context>
<context>
    <name>PickerDefaultThemesSelectionGrid</name>
    <message>
        <source>Single</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Détaillé</translation>
    </message>
</context>
<context>
    <name>PickerDuration</name>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Drag up/down to select</source>
        <translation>Glisser vers le haut/bas pour choisir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>PickerDurationInline</name>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerDurationTumbler</name>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source> mins</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerKanbanInline</name>
    <message>
        <source>No swim lane available</source>
        <translation>Aucune colonne disponible</translation>
    </message>
</context>
<context>
    <name>PickerProjectInline</name>
    <message>
        <source>No project available</source>
        <translation>Aucun projet disponible</translation>
    </message>
</context>
<context>
    <name>PickerRepeat</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>PickerRepeatInline</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>décembre</translation>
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
        <translation>Jour</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>2e</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>3e</translation>
    </message>
    <message>
        <source>4th</source>
        <translation>4e</translation>
    </message>
    <message>
        <source>5th</source>
        <translation>5e</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Semaines</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerReviewDate</name>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateInline</name>
    <message>
        <source>Reminder Time</source>
        <translation>Heure du rappel</translation>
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
        <translation>Min</translation>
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
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerReviewDateTumbler</name>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerSearchBar</name>
    <message>
        <source>Search or create...</source>
        <translation>Rechercher ou créer...</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevel</name>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Drag up/down to select</source>
        <translation>Glisser vers le haut/bas pour choisir</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>PickerSecurityLevelInline</name>
    <message>
        <source>L0: Unclassified</source>
        <translation>L0 : Non classifié</translation>
    </message>
    <message>
        <source>L1: Controlled Unclassified</source>
        <translation>L1 : Contrôlé non classifié</translation>
    </message>
    <message>
        <source>L2: Restricted</source>
        <translation>L2 : Diffusion restreinte</translation>
    </message>
    <message>
        <source>L3: Confidential</source>
        <translation>L3 : Confidentiel</translation>
    </message>
    <message>
        <source>L4: Secret</source>
        <translation>L4 : Secret</translation>
    </message>
    <message>
        <source>L5: Top Secret</source>
        <translation>L5 : Très secret</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
</context>
<context>
    <name>PickerSubtasksInline</name>
    <message>
        <source>No subtasks available</source>
        <translation>Aucune sous-tâche disponible</translation>
    </message>
</context>
<context>
    <name>PickerUIStyle2</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Light Glass</source>
        <translation>Verre clair</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Verre sombre</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Carte mentale</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>OT</translation>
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
        <translation>Appliquer le thème</translation>
    </message>
    <message>
        <source>Customize Theme</source>
        <translation>Personnaliser le thème</translation>
    </message>
    <message>
        <source>Default Themes</source>
        <translation>Thèmes par défaut</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspecteurs</translation>
    </message>
    <message>
        <source>Default view for</source>
        <translation>Vue par défaut pour</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Task List Load Style</source>
        <translation>Style de chargement de la liste</translation>
    </message>
    <message>
        <source>Mind Map Load Style</source>
        <translation>Style de chargement de la carte mentale</translation>
    </message>
    <message>
        <source>Node Size</source>
        <translation>Taille des nœuds</translation>
    </message>
    <message>
        <source>Node Style</source>
        <translation>Style des nœuds</translation>
    </message>
    <message>
        <source>WBS Load Style</source>
        <translation>Style de chargement de l&apos;OT</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>PickerUIStyleLoadStyleSection</name>
    <message>
        <source>Node</source>
        <translation>Nœud</translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Single Line</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 lignes</translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation>3 lignes</translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation>4 lignes</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>Marqueur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
</context>
<context>
    <name>PopOver4Picker</name>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>PreferencesHandler</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Clean Up Database</source>
        <translation>Nettoyer la base de données</translation>
    </message>
    <message>
        <source>Clean Up your database file and reduce file size. This action cannot be undone or interrupted once it is started.</source>
        <translation>Nettoyez votre fichier de base de données et réduisez sa taille. Une fois lancée, cette action ne peut être ni annulée ni interrompue.</translation>
    </message>
    <message>
        <source>Clean Up</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation>Réinitialiser la base de données</translation>
    </message>
    <message>
        <source>Delete everything from your database and reset to start. This action cannot be undone.</source>
        <translation>Supprimer tout le contenu de votre base de données et revenir au départ. Cette action est irréversible.</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset Database and create Tour</source>
        <translation>Réinitialiser la base et créer la visite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Database Folder does not exist</source>
        <translation>Le dossier de la base de données n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected Database folder does not exist. It seems the database file or location has been modified outside Tollibar. Please create a new database or select an existing database.</source>
        <translation>Le dossier de base de données sélectionné n&apos;existe pas. Le fichier ou son emplacement semble avoir été modifié en dehors de Tollibar. Créez une nouvelle base de données ou choisissez-en une existante.</translation>
    </message>
    <message>
        <source>Backup Folder does not exist</source>
        <translation>Le dossier de sauvegarde n&apos;existe pas</translation>
    </message>
    <message>
        <source>The currently selected Backup folder does not exist. It will be automatically created when you create a backup.</source>
        <translation>Le dossier de sauvegarde sélectionné n&apos;existe pas. Il sera créé automatiquement lors d&apos;une sauvegarde.</translation>
    </message>
</context>
<context>
    <name>ProjectListModel</name>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>REVIEW</source>
        <translation>RÉVISION</translation>
    </message>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>Urgent &amp; Important</source>
        <translation>Urgent et important</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Par durée</translation>
    </message>
    <message>
        <source>Project Dashboard</source>
        <translation>Tableau des projets</translation>
    </message>
    <message>
        <source>REVIEW MORE</source>
        <translation>PLUS DE RÉVISIONS</translation>
    </message>
    <message>
        <source>Urgent</source>
        <translation>Urgent</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>Important</translation>
    </message>
    <message>
        <source>Prioritized</source>
        <translation>Prioritaires</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Répétitives</translation>
    </message>
    <message>
        <source>Everything</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>QUICK ACCESS</source>
        <translation>ACCÈS RAPIDE</translation>
    </message>
    <message>
        <source>JOINED PROJECTS</source>
        <translation>PROJETS REJOINTS</translation>
    </message>
    <message>
        <source>ARCHIVES</source>
        <translation>ARCHIVES</translation>
    </message>
    <message>
        <source>COMPLETED</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>TRASH</source>
        <translation>CORBEILLE</translation>
    </message>
    <message>
        <source>Top Level</source>
        <translation>Niveau supérieur</translation>
    </message>
    <message>
        <source>Backlog</source>
        <translation>Backlog</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation>+2 jours</translation>
    </message>
    <message>
        <source>This Week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Next Week</source>
        <translation>Semaine prochaine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Flagged</source>
        <translation>Marqué</translation>
    </message>
    <message>
        <source>Urgent and Important</source>
        <translation>Urgent et important</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Someday</source>
        <translation>Un jour</translation>
    </message>
</context>
<context>
    <name>ProtectionNotice</name>
    <message>
        <source>1 task hidden by protection</source>
        <translation>1 tâche masquée par la protection</translation>
    </message>
    <message>
        <source>%1 tasks hidden by protection</source>
        <translation>%1 tâches masquées par la protection</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autoriser</translation>
    </message>
</context>
<context>
    <name>RibbonBackstage</name>
    <message>
        <source>Made by Kandrovell, for plans of every size</source>
        <translation>Par Kandrovell, pour des plans de toute taille</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageBackPanel</name>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageInfoMenu</name>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>About this App</source>
        <translation>À propos de cette application</translation>
    </message>
    <message>
        <source>Rate this App</source>
        <translation>Évaluer cette application</translation>
    </message>
    <message>
        <source>External Links</source>
        <translation>Liens externes</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>/support.php</source>
        <translation>/support.php</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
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
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Print and Export</source>
        <translation>Imprimer et exporter</translation>
    </message>
    <message>
        <source>To Printer</source>
        <translation>Vers l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>RibbonBackstageSettingsMenu</name>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
</context>
<context>
    <name>RibbonBar</name>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>TASKS</source>
        <translation>TÂCHES</translation>
    </message>
    <message>
        <source>LIBRARY</source>
        <translation>BIBLIOTHÈQUE</translation>
    </message>
    <message>
        <source>SHARE</source>
        <translation>PARTAGER</translation>
    </message>
    <message>
        <source>VIEW</source>
        <translation>AFFICHAGE</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>DEBUG</source>
        <translation>DÉBOGAGE</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Add Subtask</source>
        <translation>Ajouter une sous-tâche</translation>
    </message>
    <message>
        <source>Quick Add</source>
        <translation>Saisie rapide</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Add Attachment</source>
        <translation>Ajouter une pièce jointe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Task Style</source>
        <translation>Style des tâches</translation>
    </message>
    <message>
        <source>Auto Sort</source>
        <translation>Tri automatique</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Automate</source>
        <translation>Automatiser</translation>
    </message>
    <message>
        <source>Add Project</source>
        <translation>Ajouter un projet</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Add Meeting</source>
        <translation>Ajouter une réunion</translation>
    </message>
    <message>
        <source>Add Context</source>
        <translation>Ajouter un contexte</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Tout déplier</translation>
    </message>
    <message>
        <source>Expand active</source>
        <translation>Déplier les actifs</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Tout replier</translation>
    </message>
    <message>
        <source>Add from Template</source>
        <translation>Ajouter depuis un modèle</translation>
    </message>
    <message>
        <source>Online Templates</source>
        <translation>Modèles en ligne</translation>
    </message>
    <message>
        <source>Share Project</source>
        <translation>Partager le projet</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Reveal Template Folder</source>
        <translation>Afficher le dossier des modèles</translation>
    </message>
    <message>
        <source>Create Report</source>
        <translation>Créer un rapport</translation>
    </message>
    <message>
        <source>As CSV</source>
        <translation>En CSV</translation>
    </message>
    <message>
        <source>As Image</source>
        <translation>En image</translation>
    </message>
    <message>
        <source>As Email</source>
        <translation>Par courriel</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Carte mentale</translation>
    </message>
    <message>
        <source>Work Breakdown Structure</source>
        <translation>Organigramme des tâches</translation>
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
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>Authorize</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <source>Manual (Web)</source>
        <translation>Manuel (web)</translation>
    </message>
    <message>
        <source>Support (Web)</source>
        <translation>Assistance (web)</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Kandrovell Cloud</source>
        <translation>Kandrovell Cloud</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Clear Rating</source>
        <translation>Effacer l&apos;évaluation</translation>
    </message>
    <message>
        <source>Clear Sorting (Project)</source>
        <translation>Effacer le tri (projet)</translation>
    </message>
    <message>
        <source>Clear Sorting (All)</source>
        <translation>Effacer le tri (tous)</translation>
    </message>
</context>
<context>
    <name>RibbonBarForNotes</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ACCUEIL</translation>
    </message>
    <message>
        <source>SELECTION</source>
        <translation>SÉLECTION</translation>
    </message>
    <message>
        <source>TEXT</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>INSERT</source>
        <translation>INSERTION</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Heading</source>
        <translation>Intertitre</translation>
    </message>
    <message>
        <source>Body</source>
        <translation>Corps</translation>
    </message>
    <message>
        <source>Bulleted List</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Numbered List</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underlined</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Diminuer le retrait</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Augmenter le retrait</translation>
    </message>
</context>
<context>
    <name>RichTextFormat</name>
    <message>
        <source>Open Link</source>
        <translation>Ouvrir le lien</translation>
    </message>
    <message>
        <source>Open this address?</source>
        <translation>Ouvrir cette adresse ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>SettingsHosts</name>
    <message>
        <source>Project Settings</source>
        <translation>Réglages du projet</translation>
    </message>
    <message>
        <source>Context Settings</source>
        <translation>Réglages du contexte</translation>
    </message>
    <message>
        <source>Dashboard Settings</source>
        <translation>Réglages du tableau de bord</translation>
    </message>
</context>
<context>
    <name>SettingsOptionAppIconBadge</name>
    <message>
        <source>App Icon Badge</source>
        <translation>Badge de l&apos;icône</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
</context>
<context>
    <name>SettingsOptionBarStyleRow</name>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Light Glass</source>
        <translation>Verre clair</translation>
    </message>
    <message>
        <source>Dark Glass</source>
        <translation>Verre sombre</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
</context>
<context>
    <name>SettingsOptionDefaultViewRow</name>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Task List</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Mind Map</source>
        <translation>Carte mentale</translation>
    </message>
    <message>
        <source>WBS</source>
        <translation>OT</translation>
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
        <translation>Calendrier OSX</translation>
    </message>
    <message>
        <source>iOS Calendar</source>
        <translation>Calendrier iOS</translation>
    </message>
    <message>
        <source>Android Calendar</source>
        <translation>Calendrier Android</translation>
    </message>
    <message>
        <source>Calendar Preview</source>
        <translation>Aperçu du calendrier</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewPeriode</name>
    <message>
        <source>Calendar Preview Period</source>
        <translation>Période d&apos;aperçu du calendrier</translation>
    </message>
    <message>
        <source>5 days</source>
        <translation>5 jours</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 semaine</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 semaines</translation>
    </message>
</context>
<context>
    <name>SettingsOptionIntegratonCalPreviewSelection</name>
    <message>
        <source>Filter Calendars</source>
        <translation>Filtrer les calendriers</translation>
    </message>
    <message>
        <source>Display All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Manual Selection</source>
        <translation>Sélection manuelle</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLanguageSelection</name>
    <message>
        <source>UI Language</source>
        <translation>Langue de l&apos;interface</translation>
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
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarAutohide</name>
    <message>
        <source>Hide on Select</source>
        <translation>Masquer à la sélection</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Masquer manuellement</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquer automatiquement</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibrarySidebarShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibraryUIFontSize</name>
    <message>
        <source>Library Font Size</source>
        <translation>Taille de police de la bibliothèque</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>SettingsOptionLibraryUITabSize</name>
    <message>
        <source>Library Tab Size</source>
        <translation>Taille des onglets de la bibliothèque</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPAddress</name>
    <message>
        <source>Proxy Address</source>
        <translation>Adresse du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigIPPort</name>
    <message>
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginPassword</name>
    <message>
        <source>Proxy Password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginSelector</name>
    <message>
        <source>Requires Login</source>
        <translation>Connexion requise</translation>
    </message>
    <message>
        <source>No Login</source>
        <translation>Sans connexion</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigLoginUser</name>
    <message>
        <source>Proxy User</source>
        <translation>Utilisateur du proxy</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkProxyConfigType</name>
    <message>
        <source>Proxy Type</source>
        <translation>Type de proxy</translation>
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
        <translation>Serveur proxy</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkSyncDevice</name>
    <message>
        <source>%1 (last exchange: %2)</source>
        <translation>%1 (dernier échange : %2)</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNetworkWiFiServer</name>
    <message>
        <source>WiFi Sync Server</source>
        <translation>Serveur de synchro WiFi</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsIncludeTimelineDueDate</name>
    <message>
        <source>Due Date</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsIncludeTimelineStartDate</name>
    <message>
        <source>Start Date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextActionsPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Présélection</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Upcoming</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Tomorrow</source>
        <translation>Demain</translation>
    </message>
    <message>
        <source>+2 Days</source>
        <translation>+2 jours</translation>
    </message>
</context>
<context>
    <name>SettingsOptionNextByDurationPreselection</name>
    <message>
        <source>Preselection</source>
        <translation>Présélection</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvertes</translation>
    </message>
    <message>
        <source>10 mins</source>
        <translation>10 min</translation>
    </message>
    <message>
        <source>30 mins</source>
        <translation>30 min</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>2 hours</source>
        <translation>2 heures</translation>
    </message>
    <message>
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>2 days</source>
        <translation>2 jours</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySavePassword</name>
    <message>
        <source>Set new Password</source>
        <translation>Définir un nouveau mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsOptionSecuritySetOrChangePassword</name>
    <message>
        <source>Universal Password</source>
        <translation>Mot de passe universel</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageBackup</name>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>Sauvegarder</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageDatabase</name>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Reveal</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageLastBackup</name>
    <message>
        <source>Last Backup: </source>
        <translation>Dernière sauvegarde : </translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageResetAndCreateTour</name>
    <message>
        <source>Reset and create Tour</source>
        <translation>Réinitialiser et créer la visite</translation>
    </message>
    <message>
        <source>Reset &amp; Tour</source>
        <translation>Réinit. et visite</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageResetDatabase</name>
    <message>
        <source>Reset Database</source>
        <translation>Réinitialiser la base de données</translation>
    </message>
    <message>
        <source>Reset Now</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionStorageVacuumDatabase</name>
    <message>
        <source>Clean Up</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Clean Up Now</source>
        <translation>Nettoyer</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistActionBarUIStyle</name>
    <message>
        <source>Action Bar</source>
        <translation>Barre d&apos;actions</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistColorMarkerStyle</name>
    <message>
        <source>Color Marker</source>
        <translation>Marqueur de couleur</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fond</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDateTimeSelectorUIStyle</name>
    <message>
        <source>Date/Duration Filter</source>
        <translation>Filtre date/durée</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultEditor</name>
    <message>
        <source>Default Editor</source>
        <translation>Éditeur par défaut</translation>
    </message>
    <message>
        <source>Inline Editor</source>
        <translation>Éditeur en ligne</translation>
    </message>
    <message>
        <source>Details Inspector</source>
        <translation>Inspecteur de détails</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultViewInbox</name>
    <message>
        <source>Inbox</source>
        <translation>Boîte de réception</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistDefaultViewProjects</name>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutohide</name>
    <message>
        <source>Hide on Task deselect</source>
        <translation>Masquer à la désélection</translation>
    </message>
    <message>
        <source>Manual Hide</source>
        <translation>Masquer manuellement</translation>
    </message>
    <message>
        <source>Auto Hide</source>
        <translation>Masquer automatiquement</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorAutoshow</name>
    <message>
        <source>Show on Task select</source>
        <translation>Afficher à la sélection</translation>
    </message>
    <message>
        <source>Manual Show</source>
        <translation>Afficher manuellement</translation>
    </message>
    <message>
        <source>Auto Show</source>
        <translation>Afficher automatiquement</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistInspectorUIStyle</name>
    <message>
        <source>Task Inspector</source>
        <translation>Inspecteur de tâche</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNodeStyle</name>
    <message>
        <source>Node Style</source>
        <translation>Style des nœuds</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondi</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNotePreviewLines</name>
    <message>
        <source>Note Preview</source>
        <translation>Aperçu des notes</translation>
    </message>
    <message>
        <source>2 Lines</source>
        <translation>2 lignes</translation>
    </message>
    <message>
        <source>3 Lines</source>
        <translation>3 lignes</translation>
    </message>
    <message>
        <source>4 Lines</source>
        <translation>4 lignes</translation>
    </message>
    <message>
        <source>5 Lines</source>
        <translation>5 lignes</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistNoteShowOnLoad</name>
    <message>
        <source>Auto Preview Note</source>
        <translation>Aperçu auto des notes</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistTopBarUIStyle</name>
    <message>
        <source>Top Bar</source>
        <translation>Barre supérieure</translation>
    </message>
</context>
<context>
    <name>SettingsOptionTasklistValueSelectionUIStyle</name>
    <message>
        <source>Value Selection</source>
        <translation>Choix des valeurs</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>In Place</source>
        <translation>Sur place</translation>
    </message>
    <message>
        <source>Popover</source>
        <translation>Fenêtre contextuelle</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonAutoHideOnSmallScreen</name>
    <message>
        <source>Hide on small screen</source>
        <translation>Masquer sur petit écran</translation>
    </message>
    <message>
        <source>Auto-Hide</source>
        <translation>Masquage auto</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIRibbonShowOnStartup</name>
    <message>
        <source>Show on Startup</source>
        <translation>Afficher au démarrage</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Remember</source>
        <translation>Mémoriser</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIScalingEnabled</name>
    <message>
        <source>UI Scaling</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
</context>
<context>
    <name>SettingsOptionUIScalingSelection</name>
    <message>
        <source>UI Scale Factor</source>
        <translation>Facteur d&apos;échelle</translation>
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
        <translation>RETOUR</translation>
    </message>
</context>
<context>
    <name>SettingsPanelGeneral</name>
    <message>
        <source>Ribbon UI</source>
        <translation>Ruban</translation>
    </message>
    <message>
        <source>App Icon</source>
        <translation>Icône de l&apos;application</translation>
    </message>
    <message>
        <source>UI Scaling</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Restart for scaling changes to take effect.</source>
        <translation>Redémarrez pour appliquer la mise à l&apos;échelle.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Restart for language changes to take effect.</source>
        <translation>Redémarrez pour appliquer la langue.</translation>
    </message>
</context>
<context>
    <name>SettingsPanelIntegration</name>
    <message>
        <source>Calendar Preview Options</source>
        <translation>Options de l&apos;aperçu du calendrier</translation>
    </message>
    <message>
        <source>Calendar Integration only works if you allow access for Calendars and Reminders in iOS Settings &gt; Privacy.</source>
        <translation>L&apos;intégration du calendrier ne fonctionne que si vous autorisez l&apos;accès aux calendriers et rappels dans Réglages iOS &gt; Confidentialité.</translation>
    </message>
    <message>
        <source>Calendar Sidebar Behaviour</source>
        <translation>Comportement du volet calendrier</translation>
    </message>
    <message>
        <source>Calendar Selection</source>
        <translation>Choix des calendriers</translation>
    </message>
</context>
<context>
    <name>SettingsPanelLibrary</name>
    <message>
        <source>Display Theme Options</source>
        <translation>Options du thème</translation>
    </message>
    <message>
        <source>Library Sidebar Behaviour</source>
        <translation>Comportement du volet bibliothèque</translation>
    </message>
</context>
<context>
    <name>SettingsPanelNetwork</name>
    <message>
        <source>Proxy Settings</source>
        <translation>Réglages du proxy</translation>
    </message>
    <message>
        <source>Manual Proxy Configuration</source>
        <translation>Configuration manuelle du proxy</translation>
    </message>
    <message>
        <source>Local Network Sync</source>
        <translation>Synchro sur le réseau local</translation>
    </message>
</context>
<context>
    <name>SettingsPanelReview</name>
    <message>
        <source>Next Actions</source>
        <translation>Prochaines actions</translation>
    </message>
    <message>
        <source>Include Tasks by Timeline</source>
        <translation>Inclure les tâches par chronologie</translation>
    </message>
    <message>
        <source>By Duration</source>
        <translation>Par durée</translation>
    </message>
</context>
<context>
    <name>SettingsPanelSecurity</name>
    <message>
        <source>Current password does not match.</source>
        <translation>Le mot de passe actuel ne correspond pas.</translation>
    </message>
    <message>
        <source>Password confirmation does not match.</source>
        <translation>La confirmation du mot de passe ne correspond pas.</translation>
    </message>
    <message>
        <source>Password updated.</source>
        <translation>Mot de passe mis à jour.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Current Password</source>
        <translation>Mot de passe actuel</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Confirm Password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
</context>
<context>
    <name>SettingsPanelStorage</name>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Backup and Reorg</source>
        <translation>Sauvegarde et réorganisation</translation>
    </message>
    <message>
        <source>Reset Database</source>
        <translation>Réinitialiser la base de données</translation>
    </message>
</context>
<context>
    <name>SettingsPanelTasklist</name>
    <message>
        <source>Task Edit Options</source>
        <translation>Options d&apos;édition des tâches</translation>
    </message>
    <message>
        <source>UI Style</source>
        <translation>Style de l&apos;interface</translation>
    </message>
    <message>
        <source>Task Inspector Behaviour</source>
        <translation>Comportement de l&apos;inspecteur de tâche</translation>
    </message>
    <message>
        <source>Value Selection UI Style</source>
        <translation>Style du choix des valeurs</translation>
    </message>
</context>
<context>
    <name>SettingsSections</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Task View</source>
        <translation>Vue des tâches</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Révision</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Stockage</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Intégration</translation>
    </message>
</context>
<context>
    <name>SideBarRight</name>
    <message>
        <source>Project is read-only.</source>
        <translation>Le projet est en lecture seule.</translation>
    </message>
    <message>
        <source>No item selected.</source>
        <translation>Aucun élément sélectionné.</translation>
    </message>
    <message>
        <source>Tap to hide.</source>
        <translation>Touchez pour masquer.</translation>
    </message>
    <message>
        <source>Click to hide.</source>
        <translation>Cliquez pour masquer.</translation>
    </message>
    <message>
        <source>Multiple items selected.</source>
        <translation>Plusieurs éléments sélectionnés.</translation>
    </message>
    <message>
        <source>Task Details Inspector</source>
        <translation>Inspecteur des détails de tâche</translation>
    </message>
    <message>
        <source>Task Details</source>
        <translation>Détails de la tâche</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Chargement des fichiers de démarrage...</translation>
    </message>
</context>
<context>
    <name>SubtasksModel</name>
    <message>
        <source>untitled</source>
        <translation>sans titre</translation>
    </message>
</context>
<context>
    <name>SyncServer</name>
    <message>
        <source>New Sync Partner</source>
        <translation>Nouveau partenaire de synchro</translation>
    </message>
    <message>
        <source>Allow the device %1 at %2 to synchronise with this database? Code: %3</source>
        <translation>Autoriser l&apos;appareil %1 à %2 à se synchroniser avec cette base de données ? Code : %3</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TemplateBrowser</name>
    <message>
        <source>Select Template</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>Included</source>
        <comment>Project Templates</comment>
        <translation>Fournis</translation>
    </message>
    <message>
        <source>User Defined</source>
        <comment>Project Templates</comment>
        <translation>Personnalisés</translation>
    </message>
    <message>
        <source>Online</source>
        <comment>Project Templates</comment>
        <translation>En ligne</translation>
    </message>
    <message>
        <source>No User Defined Templates available.</source>
        <translation>Aucun modèle personnalisé disponible.</translation>
    </message>
    <message>
        <source>No Online Templates available.</source>
        <translation>Aucun modèle en ligne disponible.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionFontSize</name>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionListTypeSelector</name>
    <message>
        <source>List Type</source>
        <translation>Type de liste</translation>
    </message>
    <message>
        <source>Checklist</source>
        <translation>Liste de contrôle</translation>
    </message>
    <message>
        <source>Tasklist</source>
        <translation>Liste de tâches</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionNoteSize</name>
    <message>
        <source>Note Size</source>
        <translation>Taille des notes</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>ToPrinterOptionPrintNow</name>
    <message>
        <source>Print Now</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>Welcome</name>
    <message>
        <source>Loading Startup Files...</source>
        <translation>Chargement des fichiers de démarrage...</translation>
    </message>
</context>
<context>
    <name>WriteQueue</name>
    <message>
        <source>The new task &quot;%1&quot; is not stored: the database refused it.</source>
        <translation>La nouvelle tâche « %1 » n’est pas enregistrée : la base de données l’a refusée.</translation>
    </message>
    <message>
        <source>The new task &quot;%1&quot; is not stored: the database stayed busy.</source>
        <translation>La nouvelle tâche « %1 » n’est pas enregistrée : la base de données est restée occupée.</translation>
    </message>
    <message>
        <source>The change to the task &quot;%1&quot; is not stored: the database refused it.</source>
        <translation>La modification de la tâche « %1 » n’est pas enregistrée : la base de données l’a refusée.</translation>
    </message>
    <message>
        <source>The change to the task &quot;%1&quot; is not stored: the database stayed busy.</source>
        <translation>La modification de la tâche « %1 » n’est pas enregistrée : la base de données est restée occupée.</translation>
    </message>
    <message>
        <source>A change is not stored: the database refused it.</source>
        <translation>Une modification n’est pas enregistrée : la base de données l’a refusée.</translation>
    </message>
    <message>
        <source>A change is not stored: the database stayed busy.</source>
        <translation>Une modification n’est pas enregistrée : la base de données est restée occupée.</translation>
    </message>
</context>
<context>
    <name>XdgShellRegistrar</name>
    <message>
        <source>Cannot create the folder %1.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
    <message>
        <source>The folder for the desktop&apos;s files cannot be made.</source>
        <translation>Le dossier des fichiers du bureau ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Establishing Database Connections...</source>
        <translation>Connexion aux bases de données...</translation>
    </message>
    <message>
        <source>Loading Resources...</source>
        <translation>Chargement des ressources...</translation>
    </message>
    <message>
        <source>Loading Preferences...</source>
        <translation>Chargement des préférences...</translation>
    </message>
    <message>
        <source>Setting up the main window...</source>
        <translation>Préparation de la fenêtre principale...</translation>
    </message>
</context>
<context>
    <name>mainOSX</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>mainWindows</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>mainWindowsRT</name>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
</TS>
