#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"

#include <QQuickItem>
#include <QSettings>

// The values of the project and context settings inspectors for the shown
// list, and their role pills. Every fill is bracketed by itemIsLoading, so
// the inspectors write nothing back while they are filled.

namespace {
const QString kProjectDetails = QStringLiteral("mapExtPSInspectorDetails");
const QString kContextDetails = QStringLiteral("mapExtCSInspectorDetails");

struct PillRow
{
    const char *role;
    const char *area;
    const char *count;
};

const PillRow kPillRows[] = {
    {"O", "extProjectInspectorRACI_O_PillRect", "raci_O_PillCount"},
    {"B", "extProjectInspectorRACI_B_PillRect", "raci_B_PillCount"},
    {"P", "extProjectInspectorRACI_P_PillRect", "raci_P_PillCount"},
    {"T", "extProjectInspectorRACI_T_PillRect", "raci_T_PillCount"},
    {"", "extInspectorDefaultsContextPillRect", "defaultsContextPillCount"},
    {"R", "extProjectInspectorDefaultsRACI_R_PillRect", "defaults_raci_R_PillCount"},
    {"A", "extProjectInspectorDefaultsRACI_A_PillRect", "defaults_raci_A_PillCount"},
    {"C", "extProjectInspectorDefaultsRACI_C_PillRect", "defaults_raci_C_PillCount"},
    {"I", "extProjectInspectorDefaultsRACI_I_PillRect", "defaults_raci_I_PillCount"},
};

struct ContextField
{
    const char *property;
    const char *column;
};

const ContextField kContextFields[] = {
    {"context_adr_email", "adr_email"},         {"context_adr_acronym", "adr_acronym"},
    {"context_adr_name", "adr_name"},           {"context_adr_lastname", "adr_lastname"},
    {"context_adr_phone", "adr_phone"},         {"context_adr_company", "adr_company"},
    {"context_adr_division", "adr_division"},   {"context_adr_team", "adr_team"},
    {"context_adr_street", "adr_street"},       {"context_adr_zip", "adr_zip"},
    {"context_adr_city", "adr_city"},           {"context_adr_country", "adr_country"},
    {"context_location_name", "location_name"}, {"context_latitude", "location_latitude"},
    {"context_longitude", "location_longitude"},
};

QString dateText(const QString &stored)
{
    return stored.isEmpty() ? QString() : KDHelper::sqlDateToLocaleString(stored);
}

// Year, month from 0 and day of a stored date in local time; 0, 0, 0 for none.
QVector<int> dateParts(const QString &stored)
{
    const QDateTime local = KDHelper::sqlStringToDateTime(stored).toLocalTime();
    if (stored.isEmpty() || !local.isValid())
        return {0, 0, 0};
    return {local.date().year(), local.date().month() - 1, local.date().day()};
}

// The dashboard's tiles as stored; a list never stored holds no project.
bool dashboardListsProject(const QString &uid)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    if (!settings.contains(QStringLiteral("projectDashboardTileCount")))
        return false;
    bool listed = false;
    const int size = settings.beginReadArray(QStringLiteral("projectDashboardTiles"));
    for (int i = 0; i < size && !listed; ++i) {
        settings.setArrayIndex(i);
        listed = settings.value(QStringLiteral("dashboardTile")).toString() == uid;
    }
    settings.endArray();
    return listed;
}
}

void AIActionMapWidget::setProjectDates(QQuickItem *details, const char *prefix, const QString &stored) const
{
    const QByteArray name(prefix);
    const QVector<int> parts = dateParts(stored);
    setOnItem(details, (name + "DTS").constData(), dateText(stored));
    setOnItem(details, (name + "Year").constData(), parts.at(0));
    setOnItem(details, (name + "Month").constData(), parts.at(1));
    setOnItem(details, (name + "Day").constData(), parts.at(2));
}

void AIActionMapWidget::reloadValuesForProjectSettingsInspector()
{
    QQuickItem *details = itemWithName(kProjectDetails);
    if (!details || !_model)
        return;
    const QString uid = _currentProjectUID;
    const QString parent = _model->getProjectParentUIDForProjectUID(uid);
    const QString note = _model->getProjectCommentForProjectUID(uid);
    setOnItem(details, "itemIsLoading", true);
    setOnItem(details, "projectUID", uid);
    setOnItem(details, "projectTitle", currentTitle());
    setOnItem(details, "projectParentUID", parent);
    setOnItem(details, "projectParentTitle", _model->getProjectNameForProjectUID(parent, true));
    setOnItem(details, "projectIsFlagged", _model->getProjectFlaggedForProjectUID(uid));
    setOnItem(details, "projectRunStatus", _model->getProjectRunstatusForProjectUID(uid));
    setOnItem(details, "projectStatus", _model->getProjectStatusForProjectUID(uid));
    setOnItem(details, "projectBackgroundColor", _model->getProjectViewSettingsForProjectUID(uid));
    setOnItem(details, "projectCategory", _model->getProjectCategoryForProjectUID(uid));
    setOnItem(details, "projectHasNote", !note.isEmpty());
    setOnItem(details, "projectNote", note);
    setOnItem(details, "projectReviewDTS", dateText(_model->getProjectReviewDTSForProjectUID(uid)));
    setProjectDates(details, "projectStart", _model->getProjectStartDTSForProjectUID(uid));
    setProjectDates(details, "projectEnd", _model->getProjectEndDTSForProjectUID(uid));
    setOnItem(details, "projectDefaultViewStyleBehaviour",
              settingValue(QStringLiteral("DefaultViewStyleEnabledForProject-") + uid, 0).toInt());
    setOnItem(details, "projectDefaultViewStyle",
              settingValue(QStringLiteral("DefaultViewStyleForProject-") + uid, 0).toInt());
    setOnItem(details, "projectDefaultsBehaviour", _model->getProjectDefaultsBehaviourForProjectUID(uid));
    setOnItem(details, "defaults_taskPriority", _model->getDefaultTaskPriorityForProjectUID(uid));
    setOnItem(details, "defaults_taskAIDType", _model->getDefaultTaskTypeForProjectUID(uid));
    setOnItem(details, "projectCreatedDTS", dateText(_model->getProjectCreatedDTSForProjectUID(uid)));
    setOnItem(details, "projectModifiedDTS", dateText(_model->getProjectModifiedDTSForProjectUID(uid)));
    loadRACIForProjectSettings(false);
    setOnItem(details, "displayProjectOnDashboard", dashboardListsProject(uid));
    invokeOnItem(details, "initUIFromValues");
    setOnItem(details, "itemIsLoading", false);
}

void AIActionMapWidget::reloadValuesForContextSettingsInspector()
{
    QQuickItem *details = itemWithName(kContextDetails);
    if (!details || !_model)
        return;
    const QString uid = _currentProjectUID;
    const QString parent = _model->getContextParentUIDForContextUID(uid);
    const QString note = _model->getContextCommentForContextUID(uid);
    setOnItem(details, "itemIsLoading", true);
    setOnItem(details, "contextUID", uid);
    setOnItem(details, "contextTitle", _model->getContextNameForContextUID(uid));
    setOnItem(details, "contextParentUID", parent);
    setOnItem(details, "contextParentTitle", _model->getContextNameForContextUID(parent));
    setOnItem(details, "contextIsFlagged", _model->getContextFlaggedForContextUID(uid));
    setOnItem(details, "contextType", _model->getContextTypeForContextUID(uid));
    setOnItem(details, "contextBackgroundColor", _model->getContextViewSettingsForContextUID(uid));
    setOnItem(details, "contextStatus", _model->getContextStatusForContextUID(uid));
    for (const ContextField &field : kContextFields)
        setOnItem(details, field.property,
                  _model->getContextStringFieldForContextUID(uid, QString::fromLatin1(field.column)));
    setOnItem(details, "contextHasNote", !note.isEmpty());
    setOnItem(details, "contextNote", note);
    setOnItem(details, "contextCreatedDTS", dateText(_model->getContextCreatedDTSForContextUID(uid)));
    setOnItem(details, "contextModifiedDTS", dateText(_model->getContextModifiedDTSForContextUID(uid)));
    loadRACIForProjectSettings(false);
    invokeOnItem(details, "initUIFromValues");
    setOnItem(details, "itemIsLoading", false);
}

void AIActionMapWidget::reloadValuesForCurrentSettingsInspector()
{
    const int overlay = readOnItem(_sceneRoot, "currentSettingsOverlay").toInt();
    if (overlay == 1)
        reloadValuesForProjectSettingsInspector();
    else if (overlay == 2)
        reloadValuesForContextSettingsInspector();
}

// Only a shown project inspector gets its pills.
void AIActionMapWidget::loadRACIForProjectSettings(bool autoInit)
{
    QQuickItem *details = itemWithName(kProjectDetails);
    if (!details || !readOnItem(details, "visible").toBool())
        return;
    for (const PillRow &row : kPillRows) {
        const int count = reloadContextsForNode(details, _currentProjectUID, QString::fromLatin1(row.area),
                                                QString::fromLatin1(row.role), false, true);
        setOnItem(details, row.count, count);
    }
    if (!autoInit)
        return;
    invokeOnItem(details, "initUIFromValues");
    setOnItem(details, "itemIsLoading", false);
}

void AIActionMapWidget::loadRACIForProjectSettings()
{
    loadRACIForProjectSettings(false);
}

void AIActionMapWidget::projectSettingsInpectorDidHide()
{
    closeAllPickers(nullptr, false);
}

void AIActionMapWidget::contextSettingsInpectorDidHide()
{
    closeAllPickers(nullptr, false);
}

void AIActionMapWidget::dashboardSettingsInpectorDidHide()
{
    closeAllPickers(nullptr, false);
}

int AIActionMapWidget::projectSettingsInspectorY() const
{
    const QQuickItem *inspector = itemWithName(QStringLiteral("mapExtPSInspector"));
    return inspector ? int(inspector->y()) : 0;
}
