/*
 * Builds the context menu for one row of the project list and carries out its commands.
 * createContextMenuForUID stores the uid and the row's kind, chooses the entries by kind and
 * connects them to the slots here. Those slots run later and work on the stored m_uid, so a new
 * menu redirects them to its own row. Type, status and colour commands write a model column and
 * emit projectStatusChanged; the others just emit a signal and leave the work to the receiver. The
 * check marks are read from the same columns that the slots write.
 */
#include "views/dock/aiprojectdockcontextmenuproxy.h"

#include "data/library/projectlistmodel.h"
#include "data/values/kdhelper.h"

#include <QMenu>
#include <QVector>

namespace {

// Marker 0 plus the seven named colours that colorMarkerSelected numbers from 1 to 7.
const int kMarkers = 8;

using P = AIProjectDockContextMenuProxy;

// One checkable entry: its text, the proxy slot it triggers and whether it starts checked.
struct CheckEntry
{
    QString text;
    void (P::*slot)();
    bool checked;
};

void addCheckEntries(P *proxy, QMenu *menu, const QVector<CheckEntry> &entries)
{
    for (const CheckEntry &entry : entries) {
        QAction *action = menu->addAction(entry.text);
        action->setCheckable(true);
        // QAction emits triggered on activation and not on setChecked, so building a menu never
        // writes to the model. The entries form no exclusive group; their marks show the column
        // values at the time the menu was built.
        action->setChecked(entry.checked);
        QObject::connect(action, &QAction::triggered, proxy, entry.slot);
    }
}

} // namespace

AIProjectDockContextMenuProxy::AIProjectDockContextMenuProxy(QObject *parent)
    : QObject(parent)
{
}

void AIProjectDockContextMenuProxy::setModel(ProjectListModel *model)
{
    m_model = model;
}

ProjectListModel *AIProjectDockContextMenuProxy::model() const
{
    return m_model;
}

// The display text of the uid's row in that column; empty without a row.
QString AIProjectDockContextMenuProxy::rowValue(int column) const
{
    if (!m_model)
        return QString();
    // The row is looked up by m_uid on every call and no index is kept, so rows may move between
    // building the menu and using it.
    const QModelIndex row = m_model->indexForUID(m_uid);
    return row.isValid() ? row.sibling(row.row(), column).data(Qt::DisplayRole).toString() : QString();
}

QMenu *AIProjectDockContextMenuProxy::createContextMenuForUID(const QString &uid)
{
    // The menu has no parent, so the caller owns it and has to delete it.
    auto *menu = new QMenu();
    // Must be set before rowValue is called, which takes the uid from this member.
    m_uid = uid;
    // The kind is kept because delSelectedItemFromContextMenu sends it along later. Without a
    // model it is "n/a", and without a row it is empty; both end in the plain add entries.
    m_kind = m_model ? rowValue(ProjectListModel::TypeColumn) : QStringLiteral("n/a");
    const QString &kind = m_kind;
    if (kind == QLatin1String("C"))
        addContextEntries(menu);
    else if (kind == QLatin1String("P"))
        addProjectEntries(menu);
    else if (kind == QLatin1String("F"))
        addFixedListEntries(menu);
    else
        addAddEntries(menu);
    // Properties are offered for the user's own entries. An empty uid, as well as one that starts
    // with GLOBAL or INTERNAL, gets none.
    if (!uid.isEmpty() && !uid.startsWith(QLatin1String("GLOBAL")) && !uid.startsWith(QLatin1String("INTERNAL"))) {
        menu->addSeparator();
        connect(menu->addAction(tr("Properties...")), &QAction::triggered, this, &P::showInspectorFromContextMenu);
    }
    return menu;
}

// Always enabled, whatever the row.
void AIProjectDockContextMenuProxy::addAddEntries(QMenu *menu)
{
    connect(menu->addAction(tr("Add Project")), &QAction::triggered, this, &P::addProjectSelected);
    connect(menu->addAction(tr("Add Project from Template...")), &QAction::triggered, this,
            &P::addProjectFromTemplateSelected);
    connect(menu->addAction(tr("Add Context")), &QAction::triggered, this, &P::addContextSelected);
}

void AIProjectDockContextMenuProxy::addContextEntries(QMenu *menu)
{
    connect(menu->addAction(tr("Rename")), &QAction::triggered, this, &P::editSelectedItem);
    menu->addSeparator();
    addColorMenu(menu);
    menu->addSeparator();
    addAddEntries(menu);
    menu->addSeparator();
    connect(menu->addAction(tr("&Delete Context")), &QAction::triggered, this, &P::delSelectedItemFromContextMenu);
}

void AIProjectDockContextMenuProxy::addProjectEntries(QMenu *menu)
{
    connect(menu->addAction(tr("Rename")), &QAction::triggered, this, &P::editSelectedItem);
    menu->addSeparator();
    addAddEntries(menu);
    menu->addSeparator();
    addTypeMenu(menu);
    addStatusMenu(menu);
    addColorMenu(menu);
    menu->addSeparator();
    connect(menu->addAction(tr("&Delete Project")), &QAction::triggered, this, &P::delSelectedItemFromContextMenu);
}

void AIProjectDockContextMenuProxy::addFixedListEntries(QMenu *menu)
{
    addAddEntries(menu);
    menu->addSeparator();
    const QString uid = rowValue(ProjectListModel::IDColumn);
    // The two bulk commands belong to one list each; other fixed lists end with the add entries.
    if (uid == QLatin1String("GLOBAL COMPLETED"))
        connect(menu->addAction(tr("&Move all Completed to Trash")), &QAction::triggered, this,
                &P::moveAllCompletedToTrashFromContextMenu);
    if (uid == QLatin1String("GLOBAL DELETED"))
        connect(menu->addAction(tr("&Empty Trash")), &QAction::triggered, this, &P::emptyTrashFromContextMenu);
}

void AIProjectDockContextMenuProxy::addTypeMenu(QMenu *menu)
{
    QMenu *type = menu->addMenu(tr("Folder Type"));
    const QString category = rowValue(ProjectListModel::CategoryColumn);
    // Flagged stands apart from the types below because it is a toggle of its own and can be
    // combined with any of them.
    addCheckEntries(this, type,
                    {{tr("Flagged"), &P::setSelectedFolderTypeToggleFlagging,
                      rowValue(ProjectListModel::FlaggedColumn) == QLatin1String("1")}});
    type->addSeparator();
    // Project is the fallback: "0", an empty value or any other text than "1" and "2" checks it,
    // so exactly one type is marked.
    addCheckEntries(this, type,
                    {{tr("Project"), &P::setSelectedFolderTypeProject,
                      category != QLatin1String("1") && category != QLatin1String("2")},
                     {tr("Folder"), &P::setSelectedFolderTypeFolder, category == QLatin1String("1")},
                     {tr("Meeting"), &P::setSelectedFolderTypeMeeting, category == QLatin1String("2")}});
}

void AIProjectDockContextMenuProxy::addStatusMenu(QMenu *menu)
{
    QMenu *status = menu->addMenu(tr("Status"));
    const QString light = rowValue(ProjectListModel::StatusColumn);
    const QString run = rowValue(ProjectListModel::RunStatusColumn);
    // Green is the fallback in the same way: "2" marks Red, "1" Yellow, and everything else Green.
    addCheckEntries(this, status,
                    {{tr("Red"), &P::setSelectedFolderStatusRed, light == QLatin1String("2")},
                     {tr("Yellow"), &P::setSelectedFolderStatusYellow, light == QLatin1String("1")},
                     {tr("Green"), &P::setSelectedFolderStatusGreen,
                      light != QLatin1String("1") && light != QLatin1String("2")}});
    status->addSeparator();
    // An empty or unknown run status counts as Active, so one of the four entries is always
    // marked.
    const bool known = run == QLatin1String("1") || run == QLatin1String("2") || run == QLatin1String("3");
    addCheckEntries(this, status,
                    {{tr("Active"), &P::setSelectedFolderStatusActive, !known},
                     {tr("On Hold"), &P::setSelectedFolderStatusOnHold, run == QLatin1String("1")},
                     {tr("Cancelled"), &P::setSelectedFolderStatusCancelled, run == QLatin1String("2")},
                     {tr("Completed"), &P::setSelectedFolderStatusCompleted, run == QLatin1String("3")}});
}

void AIProjectDockContextMenuProxy::addColorMenu(QMenu *menu)
{
    QMenu *colors = menu->addMenu(tr("Color Marker"));
    // The marker sits in the low 4 bits. A value of 35 (0x23) gives marker 3, the fourth entry;
    // text that is not a number gives 0. Values from 8 to 15 highlight no entry.
    const int current = rowValue(ProjectListModel::ViewSettingsColumn).toInt() & 0xF;
    for (int marker = 0; marker < kMarkers; ++marker) {
        QAction *entry = colors->addAction(KDHelper::colorMarkerName(marker));
        entry->setIcon(KDHelper::createColorMarkerIcon(KDHelper::hexColorForColorMarker(marker), marker == current));
        // Some platforms hide icons in menus by default; without this the colours would not show
        // there.
        entry->setIconVisibleInMenu(true);
    }
    // One connection on the menu serves all markers, since QMenu::triggered passes on the chosen
    // action.
    connect(colors, &QMenu::triggered, this, &P::colorMarkerSelected);
}

// Writes the column when the uid has a row; announces the uid whenever a
// tree is set.
void AIProjectDockContextMenuProxy::updateSelectedItemColumn(int column, const QVariant &value)
{
    if (!m_model)
        return;
    const QModelIndex row = m_model->indexForUID(m_uid);
    // Sibling access keeps the row and its parent and changes just the column, which also works
    // for nested rows.
    if (row.isValid())
        m_model->setData(row.sibling(row.row(), column), value, Qt::EditRole);
    // Comes after the write, so receivers that read the model find the new value.
    emit projectStatusChanged(m_uid);
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeToggleFlagging()
{
    if (m_model) {
        const QModelIndex row = m_model->indexForUID(m_uid);
        if (row.isValid()) {
            // The new value depends on the old one, so this does not go through
            // updateSelectedItemColumn. Anything other than "1", an empty value included, becomes
            // "1".
            const QModelIndex flag = row.sibling(row.row(), ProjectListModel::FlaggedColumn);
            m_model->setData(flag, flag.data().toString() == QLatin1String("1") ? QStringLiteral("0")
                                                                                 : QStringLiteral("1"),
                             Qt::EditRole);
        }
    }
    // Sent in every case, even without a model or a row.
    emit projectStatusChanged(m_uid);
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeProject()
{
    // These three values have to agree with the tests in addTypeMenu, or the wrong type is checked
    // the next time the menu opens.
    updateSelectedItemColumn(ProjectListModel::CategoryColumn, QStringLiteral("0"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeFolder()
{
    updateSelectedItemColumn(ProjectListModel::CategoryColumn, QStringLiteral("1"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderTypeMeeting()
{
    updateSelectedItemColumn(ProjectListModel::CategoryColumn, QStringLiteral("2"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusGreen()
{
    // Green writes "0", which addStatusMenu recognises by its being neither "1" nor "2".
    updateSelectedItemColumn(ProjectListModel::StatusColumn, QStringLiteral("0"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusYellow()
{
    updateSelectedItemColumn(ProjectListModel::StatusColumn, QStringLiteral("1"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusRed()
{
    updateSelectedItemColumn(ProjectListModel::StatusColumn, QStringLiteral("2"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusActive()
{
    // "0" is outside the three values that addStatusMenu knows, and so reads back as Active.
    updateSelectedItemColumn(ProjectListModel::RunStatusColumn, QStringLiteral("0"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusOnHold()
{
    updateSelectedItemColumn(ProjectListModel::RunStatusColumn, QStringLiteral("1"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusCancelled()
{
    updateSelectedItemColumn(ProjectListModel::RunStatusColumn, QStringLiteral("2"));
}

void AIProjectDockContextMenuProxy::setSelectedFolderStatusCompleted()
{
    updateSelectedItemColumn(ProjectListModel::RunStatusColumn, QStringLiteral("3"));
}

void AIProjectDockContextMenuProxy::exportSelectedFolder()
{
    emit exportSelectedProject();
}

// The marker goes into the low 4 bits; the list's view type above stays.
void AIProjectDockContextMenuProxy::colorMarkerSelected(QAction *markerAction)
{
    // An unknown uid stops here, so unlike the other column commands this one sends no signal for
    // it.
    if (!m_model || !markerAction || !m_model->indexForUID(m_uid).isValid())
        return;
    // The order is the numbering: a name's marker is its position plus one. QT_TR_NOOP only marks
    // the text for translation; tr() in the loop translates it.
    const char *const names[] = {QT_TR_NOOP("Yellow"), QT_TR_NOOP("Red"),  QT_TR_NOOP("Brown"),
                                 QT_TR_NOOP("Green"),  QT_TR_NOOP("Blue"), QT_TR_NOOP("Pink"),
                                 QT_TR_NOOP("Magenta")};
    // Stays 0 when no name matches, which is how the entry without a colour is handled.
    int marker = 0;
    for (int i = 0; i < 7; ++i) {
        // The match is on the displayed text, so these translated names must equal those from
        // KDHelper::colorMarkerName. "Blue" is found at i = 4 and gives marker 5.
        if (markerAction->text() == tr(names[i]))
            marker = i + 1;
    }
    // Read afresh, because the column also holds the view type and the merge needs the whole
    // current value.
    const int viewSettings = rowValue(ProjectListModel::ViewSettingsColumn).toInt();
    updateSelectedItemColumn(ProjectListModel::ViewSettingsColumn,
                             KDHelper::mergeColorMarkerIntoViewSettings(marker, viewSettings));
}

void AIProjectDockContextMenuProxy::showInspectorFromContextMenu()
{
    emit showInspector(m_uid);
}

void AIProjectDockContextMenuProxy::shareOnCloudFromContextMenu()
{
    emit shareOnCloud();
}

void AIProjectDockContextMenuProxy::delSelectedItemFromContextMenu()
{
    // Sends the kind found when the menu was built, such as "C" for a context or "P" for a
    // project, so the receiver need not look it up.
    emit delSelectedItem(m_uid, m_kind);
}

void AIProjectDockContextMenuProxy::emptyTrashFromContextMenu()
{
    emit emptyTrash();
}

void AIProjectDockContextMenuProxy::moveAllCompletedToTrashFromContextMenu()
{
    emit moveAllCompletedToTrash();
}

void AIProjectDockContextMenuProxy::editSelectedItem()
{
    // Needs no model: the receiver gets the uid for which the menu was built.
    emit editCurrentItem(m_uid);
}

void AIProjectDockContextMenuProxy::addProjectSelected()
{
    emit addProject();
}

void AIProjectDockContextMenuProxy::addProjectFromTemplateSelected()
{
    emit addProjectFromTemplate();
}

void AIProjectDockContextMenuProxy::addContextSelected()
{
    emit addContext();
}
