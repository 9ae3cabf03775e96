/*
 * Copies the stored values of one project or context from the model into the properties of its
 * settings inspector. The record is the one named by _currentProjectUID, and small helpers first
 * turn stored text into local dates, numbers and a cleaned note. The order matters: the loading
 * flag goes up, the properties and the project's pills are written, kInitUIFromValues makes the
 * inspector take them over, and then the flag goes down. reloadValuesForCurrentSettingsInspector()
 * chooses the inspector by the overlay that is open, and the pills can also be reloaded alone.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"
#include "platform/htmlsanitizer.h"
#include "views/map/documentnames.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>

using namespace MapDocuments;

// The values of the project and context settings inspectors for the shown
// list, and their role pills. Every fill is bracketed by itemIsLoading, so
// the inspectors write nothing back while they are filled.

namespace {

// One group of pills in the project inspector: the role it lists, the object its pills are put in
// and the property that receives their number.
struct PillRow
{
    const char *role;
    DocumentObject area;
    const char *count;
};

// loadRACIForProjectSettings() walks this table from top to bottom, so a new group needs a row
// here and no further code there. The row with the empty role fills the context pills.
const PillRow kPillRows[] = {
    {"O", MapExtProjectSettingsInspector::kRaciOPills, MapExtProjectSettingsInspector::kRaciOPillCount},
    {"B", MapExtProjectSettingsInspector::kRaciBPills, MapExtProjectSettingsInspector::kRaciBPillCount},
    {"P", MapExtProjectSettingsInspector::kRaciPPills, MapExtProjectSettingsInspector::kRaciPPillCount},
    {"T", MapExtProjectSettingsInspector::kRaciTPills, MapExtProjectSettingsInspector::kRaciTPillCount},
    {"", MapExtProjectSettingsInspector::kDefaultsContextPills,
     MapExtProjectSettingsInspector::kDefaultsContextPillCount},
    {"R", MapExtProjectSettingsInspector::kDefaultsRaciRPills, MapExtProjectSettingsInspector::kDefaultsRaciRPillCount},
    {"A", MapExtProjectSettingsInspector::kDefaultsRaciAPills, MapExtProjectSettingsInspector::kDefaultsRaciAPillCount},
    {"C", MapExtProjectSettingsInspector::kDefaultsRaciCPills, MapExtProjectSettingsInspector::kDefaultsRaciCPillCount},
    {"I", MapExtProjectSettingsInspector::kDefaultsRaciIPills, MapExtProjectSettingsInspector::kDefaultsRaciIPillCount},
};

// Pairs a property of the context inspector with the column its text is read from. The column name
// is handed to the model as it stands, so a misspelt one is not noticed when compiling.
struct ContextField
{
    const char *property;
    const char *column;
};

const ContextField kContextFields[] = {
    {MapExtContextSettingsInspector::kContextAdrEmail, "adr_email"},
    {MapExtContextSettingsInspector::kContextAdrAcronym, "adr_acronym"},
    {MapExtContextSettingsInspector::kContextAdrName, "adr_name"},
    {MapExtContextSettingsInspector::kContextAdrLastname, "adr_lastname"},
    {MapExtContextSettingsInspector::kContextAdrPhone, "adr_phone"},
    {MapExtContextSettingsInspector::kContextAdrCompany, "adr_company"},
    {MapExtContextSettingsInspector::kContextAdrDivision, "adr_division"},
    {MapExtContextSettingsInspector::kContextAdrTeam, "adr_team"},
    {MapExtContextSettingsInspector::kContextAdrStreet, "adr_street"},
    {MapExtContextSettingsInspector::kContextAdrZip, "adr_zip"},
    {MapExtContextSettingsInspector::kContextAdrCity, "adr_city"},
    {MapExtContextSettingsInspector::kContextAdrCountry, "adr_country"},
    {MapExtContextSettingsInspector::kContextLocationName, "location_name"},
    {MapExtContextSettingsInspector::kContextLatitude, "location_latitude"},
    {MapExtContextSettingsInspector::kContextLongitude, "location_longitude"},
};

// The order is fixed: setProjectDates() writes the date text to the first name, then year, month
// and day to the other three. Swapping two entries would put a number in the wrong property
// without any error.
const char *const kStartDate[4]
    = {MapExtProjectSettingsInspector::kProjectStartDTS, MapExtProjectSettingsInspector::kProjectStartYear,
       MapExtProjectSettingsInspector::kProjectStartMonth, MapExtProjectSettingsInspector::kProjectStartDay};
const char *const kEndDate[4]
    = {MapExtProjectSettingsInspector::kProjectEndDTS, MapExtProjectSettingsInspector::kProjectEndYear,
       MapExtProjectSettingsInspector::kProjectEndMonth, MapExtProjectSettingsInspector::kProjectEndDay};

// An empty date stays an empty text and never reaches the converter, so a project without a date
// shows none.
QString dateText(const QString &stored)
{
    return stored.isEmpty() ? QString() : KDHelper::sqlDateToLocaleString(stored);
}

// Year, month from 0 and day of a stored date in local time; 0, 0, 0 for none.
QVector<int> dateParts(const QString &stored)
{
    // Converted to local time before it is split, as the day can change with the zone: 23:30 UTC
    // on 31 December is already 1 January two hours further east, giving month 0 and day 1 of the
    // next year.
    const QDateTime local = KDHelper::sqlStringToDateTime(stored).toLocalTime();
    // The three zeros can't be mistaken for a real date: month 0 alone would be January, but a
    // valid QDate has neither a year 0 nor a day 0.
    if (stored.isEmpty() || !local.isValid())
        return {0, 0, 0};
    return {local.date().year(), local.date().month() - 1, local.date().day()};
}

// A number column read as text. The inspector declares these values as
// numbers and drops a text it cannot read as one, so an empty value would
// leave the previous record's there: empty or missing is 0.
int storedNumber(const QString &stored)
{
    // toInt() answers 0 for whatever it can't read as a whole number, so "3" becomes 3 while "3.5"
    // and an empty text both become 0.
    return stored.toInt();
}

// The note as the inspectors' previews show it: cleaned of everything that
// loads from outside, and without the pictures whose source that dropped,
// which a rich text would look for at the document's own address.
QString shownNote(const QString &note)
{
    // Matches an img tag that has no src attribute before its closing bracket. The blank required
    // in front of src matters: a tag with only data-src counts as having no source and is removed.
    // The pattern is static, so it is built once and not for each note.
    static const QRegularExpression sourceless(QStringLiteral("<img(?![^>]*\\ssrc=)[^>]*>"),
                                               QRegularExpression::CaseInsensitiveOption);
    // The order can't be turned round: a picture loses its source in sanitize(), and only then
    // does the pattern match it.
    return HtmlSanitizer::sanitize(note).remove(sourceless);
}

// The dashboard's tiles as stored; a list never stored holds no project.
bool dashboardListsProject(const QString &uid)
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    if (!settings.contains(QStringLiteral("projectDashboardTileCount")))
        return false;
    bool listed = false;
    const int size = settings.beginReadArray(QStringLiteral("projectDashboardTiles"));
    // The flag ends the loop at the first match instead of a return, so that endArray() still
    // closes the array that beginReadArray() opened.
    for (int i = 0; i < size && !listed; ++i) {
        settings.setArrayIndex(i);
        listed = settings.value(QStringLiteral("dashboardTile")).toString() == uid;
    }
    settings.endArray();
    return listed;
}
}

// The names come as a reference to an array of exactly four, so a table of another length does not
// compile. The text and the three parts are made from the same stored value; an empty one gives an
// empty text and three zeros.
void AIActionMapWidget::setProjectDates(QQuickItem *details, const char *const (&properties)[4],
                                        const QString &stored) const
{
    const QVector<int> parts = dateParts(stored);
    setOnItem(details, properties[0], dateText(stored));
    setOnItem(details, properties[1], parts.at(0));
    setOnItem(details, properties[2], parts.at(1));
    setOnItem(details, properties[3], parts.at(2));
}

void AIActionMapWidget::reloadValuesForProjectSettingsInspector()
{
    QQuickItem *details = itemWithName(SettingsHosts::kProjectDetails);
    // Leaves before the loading flag is raised, so an early return can't strand the inspector in
    // its loading state. Any return added further down would have to lower the flag itself.
    if (!details || !_model)
        return;
    const QString uid = _currentProjectUID;
    const QString parent = _model->getProjectParentUIDForProjectUID(uid);
    const QString note = _model->getProjectCommentForProjectUID(uid);
    setOnItem(details, MapExtProjectSettingsInspector::kItemIsLoading, true);
    setOnItem(details, MapExtProjectSettingsInspector::kProjectUID, uid);
    // The title is the one the top bar shows, read through currentTitle(), and not a fresh read
    // from the model as for the parent's title below.
    setOnItem(details, MapExtProjectSettingsInspector::kProjectTitle, currentTitle());
    setOnItem(details, MapExtProjectSettingsInspector::kProjectParentUID, parent);
    setOnItem(details, MapExtProjectSettingsInspector::kProjectParentTitle,
              _model->getProjectNameForProjectUID(parent, true));
    setOnItem(details, MapExtProjectSettingsInspector::kProjectIsFlagged,
              storedNumber(_model->getProjectFlaggedForProjectUID(uid)));
    setOnItem(details, MapExtProjectSettingsInspector::kProjectRunStatus,
              _model->getProjectRunstatusForProjectUID(uid));
    setOnItem(details, MapExtProjectSettingsInspector::kProjectStatus, _model->getProjectStatusForProjectUID(uid));
    // The marker alone: the bits above it are the list's view type.
    setOnItem(details, MapExtProjectSettingsInspector::kProjectBackgroundColor,
              _model->getProjectViewSettingsForProjectUID(uid) & 0xF);
    setOnItem(details, MapExtProjectSettingsInspector::kProjectCategory,
              storedNumber(_model->getProjectCategoryForProjectUID(uid)));
    // Judged by the stored note, not by the cleaned one, so a note that consists only of dropped
    // pictures still counts as a note although its preview is empty.
    setOnItem(details, MapExtProjectSettingsInspector::kProjectHasNote, !note.isEmpty());
    // A synced or template note may point at remote pictures; the preview
    // shows none of them. The stored note stays as it is.
    setOnItem(details, MapExtProjectSettingsInspector::kProjectNote, shownNote(note));
    setOnItem(details, MapExtProjectSettingsInspector::kProjectReviewDTS,
              dateText(_model->getProjectReviewDTSForProjectUID(uid)));
    setProjectDates(details, kStartDate, _model->getProjectStartDTSForProjectUID(uid));
    setProjectDates(details, kEndDate, _model->getProjectEndDTSForProjectUID(uid));
    // These two are kept in the settings under a key that ends in the project's uid, not in the
    // model. A project that never had one stored gets 0.
    setOnItem(details, MapExtProjectSettingsInspector::kProjectDefaultViewStyleBehaviour,
              settingValue(QStringLiteral("DefaultViewStyleEnabledForProject-") + uid, 0).toInt());
    setOnItem(details, MapExtProjectSettingsInspector::kProjectDefaultViewStyle,
              settingValue(QStringLiteral("DefaultViewStyleForProject-") + uid, 0).toInt());
    setOnItem(details, MapExtProjectSettingsInspector::kProjectDefaultsBehaviour,
              _model->getProjectDefaultsBehaviourForProjectUID(uid));
    setOnItem(details, MapExtProjectSettingsInspector::kDefaultsTaskPriority,
              storedNumber(_model->getDefaultTaskPriorityForProjectUID(uid)));
    setOnItem(details, MapExtProjectSettingsInspector::kDefaultsTaskAIDType,
              storedNumber(_model->getDefaultTaskTypeForProjectUID(uid)));
    setOnItem(details, MapExtProjectSettingsInspector::kProjectCreatedDTS,
              dateText(_model->getProjectCreatedDTSForProjectUID(uid)));
    setOnItem(details, MapExtProjectSettingsInspector::kProjectModifiedDTS,
              dateText(_model->getProjectModifiedDTSForProjectUID(uid)));
    // The pills belong inside the fill, so false is passed: with true the method would run
    // kInitUIFromValues and lower the loading flag while the dashboard value below is still unset.
    loadRACIForProjectSettings(false);
    setOnItem(details, MapExtProjectSettingsInspector::kDisplayProjectOnDashboard, dashboardListsProject(uid));
    // Runs after the last property is written and before the flag goes down. Earlier, the
    // inspector would set itself up from values of the previous record.
    invokeOnItem(details, MapExtProjectSettingsInspector::kInitUIFromValues);
    setOnItem(details, MapExtProjectSettingsInspector::kItemIsLoading, false);
}

void AIActionMapWidget::reloadValuesForContextSettingsInspector()
{
    QQuickItem *details = itemWithName(SettingsHosts::kContextDetails);
    if (!details || !_model)
        return;
    // The same member names the shown list in both inspectors; here its value is used as a
    // context's uid.
    const QString uid = _currentProjectUID;
    const QString parent = _model->getContextParentUIDForContextUID(uid);
    const QString note = _model->getContextCommentForContextUID(uid);
    setOnItem(details, MapExtContextSettingsInspector::kItemIsLoading, true);
    setOnItem(details, MapExtContextSettingsInspector::kContextUID, uid);
    setOnItem(details, MapExtContextSettingsInspector::kContextTitle, _model->getContextNameForContextUID(uid));
    setOnItem(details, MapExtContextSettingsInspector::kContextParentUID, parent);
    setOnItem(details, MapExtContextSettingsInspector::kContextParentTitle,
              _model->getContextNameForContextUID(parent));
    setOnItem(details, MapExtContextSettingsInspector::kContextIsFlagged,
              storedNumber(_model->getContextFlaggedForContextUID(uid)));
    setOnItem(details, MapExtContextSettingsInspector::kContextType, _model->getContextTypeForContextUID(uid));
    setOnItem(details, MapExtContextSettingsInspector::kContextBackgroundColor,
              _model->getContextViewSettingsForContextUID(uid));
    setOnItem(details, MapExtContextSettingsInspector::kContextStatus, _model->getContextStatusForContextUID(uid));
    // The plain text columns need no conversion and go through the table, so a further one needs
    // only a new row there. Fields that need a number, a date or cleaning are written one by one.
    for (const ContextField &field : kContextFields)
        setOnItem(details, field.property,
                  _model->getContextStringFieldForContextUID(uid, QString::fromLatin1(field.column)));
    setOnItem(details, MapExtContextSettingsInspector::kContextHasNote, !note.isEmpty());
    // Cleaned in the same way as a project's note; only the preview gets this text, and the
    // model's note is not written.
    setOnItem(details, MapExtContextSettingsInspector::kContextNote, shownNote(note));
    setOnItem(details, MapExtContextSettingsInspector::kContextCreatedDTS,
              dateText(_model->getContextCreatedDTSForContextUID(uid)));
    setOnItem(details, MapExtContextSettingsInspector::kContextModifiedDTS,
              dateText(_model->getContextModifiedDTSForContextUID(uid)));
    invokeOnItem(details, MapExtContextSettingsInspector::kInitUIFromValues);
    setOnItem(details, MapExtContextSettingsInspector::kItemIsLoading, false);
}

void AIActionMapWidget::reloadValuesForCurrentSettingsInspector()
{
    // 1 stands for the project inspector and 2 for the context inspector. Any other answer,
    // including the 0 that an empty result converts to, reloads nothing.
    const int overlay = invokeOnItem(_sceneRoot, MapExtContainer::kCurrentSettingsOverlay).toInt();
    if (overlay == 1)
        reloadValuesForProjectSettingsInspector();
    else if (overlay == 2)
        reloadValuesForContextSettingsInspector();
}

// Only a shown project inspector gets its pills.
void AIActionMapWidget::loadRACIForProjectSettings(bool autoInit)
{
    QQuickItem *details = itemWithName(SettingsHosts::kProjectDetails);
    // A hidden inspector returns here even with autoInit, so neither kInitUIFromValues nor the
    // lowering of the loading flag takes place. Its pills and counts keep their earlier state
    // until a call made while it is visible.
    if (!details || !readOnItem(details, MapExtProjectSettingsInspector::kVisible).toBool())
        return;
    for (const PillRow &row : kPillRows) {
        // The call both fills the area with its pills and returns their number, so the count
        // written next always belongs to the pills just made.
        const int count
            = reloadContextsForNode(details, _currentProjectUID, row.area, QString::fromLatin1(row.role), false, true);
        setOnItem(details, row.count, count);
    }
    // With autoInit this method closes the fill itself. It never raises the loading flag, so
    // raising it beforehand is up to the caller.
    if (!autoInit)
        return;
    invokeOnItem(details, MapExtProjectSettingsInspector::kInitUIFromValues);
    setOnItem(details, MapExtProjectSettingsInspector::kItemIsLoading, false);
}

// Reloads pills and counts only; the inspector is not initialised again and its loading flag is
// left alone.
void AIActionMapWidget::loadRACIForProjectSettings()
{
    loadRACIForProjectSettings(false);
}

// A picker still open would otherwise outlast the inspector, so all of them are closed. The two
// handlers below do the same for their inspectors.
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

// The position is cut to whole pixels. Without the host item the answer is 0, which a caller can't
// tell from an inspector sitting at the top.
int AIActionMapWidget::projectSettingsInspectorY() const
{
    const QQuickItem *inspector = itemWithName(SettingsHosts::kProjectHost);
    return inspector ? int(inspector->y()) : 0;
}
