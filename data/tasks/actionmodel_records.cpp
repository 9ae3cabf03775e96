// Single fields of projects and contexts: the reads of the inspectors and
// the top bar, and their setters.

#include "data/tasks/actionmodel.h"

#include "data/db/connectioncache.h"
#include "data/values/kdhelper.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Reads and writes single columns of aiprojects and aicontexts rows, found by their uid. Most
// getters pass a column name to readField and return its text or, through toNumber, an int; most
// setters pass text to writeRecord, which hands it to writeFields, while dates go through
// writeDate. Uids of built-in lists and review perspectives are told apart by their text, and some
// getters answer for them before any query. The publish flag is also kept in a per-connection
// cache, and the node values of many projects are fetched in one batch that follows the same rules
// as the single reads.
const QString kProjects = QStringLiteral("aiprojects");
const QString kContexts = QStringLiteral("aicontexts");

// Tests the prefix only and minds case; an empty uid is not built-in. All the perspectives listed
// below begin with INTERNAL, so they pass here too, but a GLOBAL uid is built-in without being a
// perspective.
bool isBuiltIn(const QString &uid)
{
    return uid.startsWith(QLatin1String("GLOBAL")) || uid.startsWith(QLatin1String("INTERNAL"));
}

// Perspectives have no project row; their settings read as unset.
bool isReviewPerspective(const QString &uid)
{
    // Built at the first call and shared afterwards. The whole uid must match: a perspective left
    // out of this set would have its category, flag and status looked up in the table instead of
    // reading as unset.
    static const QSet<QString> perspectives = {
        QStringLiteral("INTERNAL REVIEW OVERDUE"), QStringLiteral("INTERNAL PROJECT DASHBOARD"),
        QStringLiteral("INTERNAL REVIEW NEXT STEPS"), QStringLiteral("INTERNAL REVIEW TODAY"),
        QStringLiteral("INTERNAL REVIEW TOMORROW"), QStringLiteral("INTERNAL REVIEW +2 DAYS"),
        QStringLiteral("INTERNAL REVIEW THIS WEEK"), QStringLiteral("INTERNAL REVIEW NEXT WEEK"),
        QStringLiteral("INTERNAL REVIEW DURATION"), QStringLiteral("INTERNAL REVIEW FLAGGED"),
        QStringLiteral("INTERNAL REVIEW IMPORTANT"), QStringLiteral("INTERNAL REVIEW URGENT"),
        QStringLiteral("INTERNAL REVIEW URGENT AND IMPORTANT"), QStringLiteral("INTERNAL REVIEW PRIORITY"),
        QStringLiteral("INTERNAL REVIEW REPEATING"), QStringLiteral("INTERNAL REVIEW SOMEDAY"),
        QStringLiteral("INTERNAL REVIEW EVERYTHING")};
    return perspectives.contains(uid);
}

// The text fields of a context that callers may name.
const QSet<QString> &contextTextFields()
{
    // A column name cannot be bound as a value in SQL, so names coming from callers are checked
    // against this fixed set before they reach readField. The comparison minds case.
    static const QSet<QString> fields = {
        QStringLiteral("subject"), QStringLiteral("comment"), QStringLiteral("adr_email"),
        QStringLiteral("adr_acronym"), QStringLiteral("adr_name"), QStringLiteral("adr_lastname"),
        QStringLiteral("adr_phone"), QStringLiteral("adr_company"), QStringLiteral("adr_division"),
        QStringLiteral("adr_team"), QStringLiteral("adr_street"), QStringLiteral("adr_zip"),
        QStringLiteral("adr_city"), QStringLiteral("adr_state"), QStringLiteral("adr_country"),
        QStringLiteral("adr_ab_uid"), QStringLiteral("adr_ab_device"), QStringLiteral("location_name"),
        QStringLiteral("location_latitude"), QStringLiteral("location_longitude"), QStringLiteral("location_altitude"),
        QStringLiteral("location_street"), QStringLiteral("location_city"), QStringLiteral("location_zip"),
        QStringLiteral("location_country"), QStringLiteral("location_state")};
    return fields;
}

// The address and place fields the context inspector writes; no other
// column is written by name.
const QSet<QString> &contextWritableTextFields()
{
    // Narrower than the readable set, and each name here is in that one too. The subject and the
    // comment are left out because they have setters of their own.
    static const QSet<QString> fields = {
        QStringLiteral("adr_email"), QStringLiteral("adr_acronym"), QStringLiteral("adr_name"),
        QStringLiteral("adr_lastname"), QStringLiteral("adr_phone"), QStringLiteral("adr_company"),
        QStringLiteral("adr_division"), QStringLiteral("adr_team"), QStringLiteral("adr_street"),
        QStringLiteral("adr_zip"), QStringLiteral("adr_city"), QStringLiteral("adr_country"),
        QStringLiteral("location_name"), QStringLiteral("location_latitude"), QStringLiteral("location_longitude")};
    return fields;
}

// Goes through text, so a column stored as text or as a number reads alike: "3" and 3 both give 3.
// Null, empty or non-numeric content gives 0, which callers cannot tell from a stored 0.
int toNumber(const QVariant &value)
{
    return value.toString().toInt();
}

} // namespace

// Wraps the one column and the one uid into the lists that writeFields takes and passes its result
// on.
bool ActionModel::writeRecord(const QString &table, const QString &uid, const QString &column, const QVariant &value)
{
    return writeFields(table, {{column, value}}, {uid});
}

// --- project reads ---

QString ActionModel::getProjectCommentForProjectUID(const QString &uid) const
{
    return readField(kProjects, QStringLiteral("comment"), uid).toString();
}

// The date getters return the column's text unparsed; a null column reads as an empty string.
QString ActionModel::getProjectCreatedDTSForProjectUID(const QString &uid) const
{
    return readField(kProjects, QStringLiteral("created_dt"), uid).toString();
}

QString ActionModel::getProjectModifiedDTSForProjectUID(const QString &uid) const
{
    return readField(kProjects, QStringLiteral("modified_dt"), uid).toString();
}

QString ActionModel::getProjectStartDTSForProjectUID(const QString &uid) const
{
    return readField(kProjects, QStringLiteral("start_dt"), uid).toString();
}

QString ActionModel::getProjectEndDTSForProjectUID(const QString &uid) const
{
    return readField(kProjects, QStringLiteral("end_dt"), uid).toString();
}

QString ActionModel::getProjectReviewDTSForProjectUID(const QString &uid) const
{
    return readField(kProjects, QStringLiteral("review_dt"), uid).toString();
}

// Built-in lists get a null string without a query, so a walk up the parents ends at them.
QString ActionModel::getProjectParentUIDForProjectUID(const QString &uid) const
{
    return isBuiltIn(uid) ? QString() : readField(kProjects, QStringLiteral("super_uid"), uid).toString();
}

// Only perspectives are skipped here, not all built-in lists: a GLOBAL uid still has its category
// read from its row. The flagged, runstatus and status reads draw the same line.
QString ActionModel::getProjectCategoryForProjectUID(const QString &uid) const
{
    return isReviewPerspective(uid) ? QString() : readField(kProjects, QStringLiteral("category"), uid).toString();
}

QString ActionModel::getProjectFlaggedForProjectUID(const QString &uid) const
{
    return isReviewPerspective(uid) ? QString() : readField(kProjects, QStringLiteral("flagged"), uid).toString();
}

// A perspective gives -1, while a row whose column is empty gives 0, so callers can tell the two
// apart.
int ActionModel::getProjectRunstatusForProjectUID(const QString &uid) const
{
    return isReviewPerspective(uid) ? -1 : toNumber(readField(kProjects, QStringLiteral("runstatus"), uid));
}

int ActionModel::getProjectStatusForProjectUID(const QString &uid) const
{
    return isReviewPerspective(uid) ? -1 : toNumber(readField(kProjects, QStringLiteral("status"), uid));
}

// Has no perspective test, so it never answers -1 on its own account.
// setProjectMergedViewTypeForProjectUID takes this number as the base it merges into.
int ActionModel::getProjectViewSettingsForProjectUID(const QString &uid) const
{
    return toNumber(readField(kProjects, QStringLiteral("viewsettings"), uid));
}

int ActionModel::getProjectDefaultsBehaviourForProjectUID(const QString &uid) const
{
    return toNumber(readField(kProjects, QStringLiteral("defaults_behaviour"), uid));
}

QString ActionModel::getDefaultTaskPriorityForProjectUID(const QString &uid) const
{
    return readField(kProjects, QStringLiteral("task_priority"), uid).toString();
}

QString ActionModel::getDefaultTaskProtectionLevelForProjectUID(const QString &uid) const
{
    return readField(kProjects, QStringLiteral("protectionlevel"), uid).toString();
}

QString ActionModel::getDefaultTaskTypeForProjectUID(const QString &uid) const
{
    return readField(kProjects, QStringLiteral("task_type"), uid).toString();
}

// Gives "I" for built-in lists, "S" for joined projects and "P" for everything else. The built-in
// test comes first and saves the query.
QString ActionModel::getProjectTypeForProjectUID(const QString &uid) const
{
    if (isBuiltIn(uid))
        return QStringLiteral("I");
    // Only emptiness counts: a stored "0" would also make the project a joined one.
    const bool joined = !readField(kProjects, QStringLiteral("informonprogress"), uid).toString().isEmpty();
    return joined ? QStringLiteral("S") : QStringLiteral("P");
}

// Asked at every selection (the menus and the shown task's read-only
// state): kept for the connection while the data stays as it was.
int ActionModel::getProjectJoinedPublishFlagForProjectUID(const QString &uid) const
{
    if (isBuiltIn(uid))
        return -1;
    // The cache may be null; then the lookup and the insert are both skipped and each call reads
    // the table.
    ConnectionCache *cache = ConnectionCache::ofDataAsTheyAre(m_db);
    // The fixed first line of the key keeps this flag apart from other values that may be kept
    // under the same uid.
    const QString key = QStringLiteral("joined publish flag\n") + uid;
    if (cache) {
        const std::any kept = cache->value(key);
        // The pointer form of any_cast gives null for an empty or differently typed value instead
        // of throwing, so a miss falls through to the read. A kept -1 is a hit like any other.
        if (const int *flag = std::any_cast<int>(&kept))
            return *flag;
    }
    // Stays -1 for a project that is not joined. A joined one with an empty publish_flag gives 0,
    // so the two cases remain distinct.
    int flag = -1;
    if (!readField(kProjects, QStringLiteral("informonprogress"), uid).toString().isEmpty())
        flag = toNumber(readField(kProjects, QStringLiteral("publish_flag"), uid));
    // The -1 is kept too, which spares unjoined projects the repeated query. The value must go in
    // as an int, or the any_cast above would never find it.
    if (cache)
        cache->insert(key, flag);
    return flag;
}

// As the single reads: of several rows with one uid the last one wins, a
// built-in list's name is its own, a perspective has no category and only
// a joined project (one with informonprogress) has a publish flag.
QHash<QString, ActionModel::ProjectNodeValues> ActionModel::getProjectNodeValuesForUIDs(const QStringList &uids) const
{
    // Rows arrive by rising id and insert replaces an earlier entry: with ids 3 and 9 under one
    // uid, the row of 9 remains. The loop below reads the columns by position, so the order in the
    // select must match the indexes 1 to 4.
    QHash<QString, QSqlRecord> rows;
    readForUIDs(uids,
                QStringLiteral("select uid, name, category, informonprogress, publish_flag from aiprojects "
                               "where uid in (%1) order by id"),
                [&](const QSqlQuery &query) { rows.insert(query.value(0).toString(), query.record()); });
    QHash<QString, ProjectNodeValues> values;
    for (const QString &uid : uids) {
        // A uid without a row gets an empty record whose values read as empty strings, so each
        // requested uid still has an entry in the result.
        const QSqlRecord row = rows.value(uid);
        ProjectNodeValues value;
        // Null, not empty, means that the uid has no special name; only then is the name taken
        // from the row.
        const QString special = specialListName(uid, false);
        value.name = special.isNull() ? row.value(1).toString() : special;
        value.category = isReviewPerspective(uid) ? QString() : row.value(2).toString();
        // The same two conditions as in getProjectJoinedPublishFlagForProjectUID. When they fail,
        // the flag keeps the initial value its type gives it.
        if (!isBuiltIn(uid) && !row.value(3).toString().isEmpty())
            value.joinedPublishFlag = toNumber(row.value(4));
        values.insert(uid, value);
    }
    return values;
}

// Returns one character as text, or a null string when there is no member access. For a joined
// project the text's length decides: "PROJECT" has 7 characters and gives "1", while "PROJECT;3"
// has 9 and gives its last character, "3".
QString ActionModel::getProjectShareAccessLevelForProjectUID(const QString &uid) const
{
    // The coalesce lets members whose deleted_flag is null count as not deleted; a plain
    // comparison with 0 would drop them.
    const QString access = getValueForSQL(QStringLiteral("select accesstype from aisyncmembers where accessuid=? "
                                                         "and coalesce(deleted_flag, 0) = 0 order by id"),
                                          {uid})
                               .toString();
    if (access.isEmpty())
        return QString();
    // For a project that is not joined the answer is "2", whatever the access text says.
    if (readField(kProjects, QStringLiteral("informonprogress"), uid).toString().isEmpty())
        return QStringLiteral("2");
    // A joined member's access is "PROJECT;<digit>" once chosen.
    return access.length() > 7 ? access.right(1) : QStringLiteral("1");
}

// --- context reads ---

QString ActionModel::getContextCommentForContextUID(const QString &uid) const
{
    return readField(kContexts, QStringLiteral("comment"), uid).toString();
}

QString ActionModel::getContextCreatedDTSForContextUID(const QString &uid) const
{
    return readField(kContexts, QStringLiteral("created_dt"), uid).toString();
}

QString ActionModel::getContextModifiedDTSForContextUID(const QString &uid) const
{
    return readField(kContexts, QStringLiteral("modified_dt"), uid).toString();
}

QString ActionModel::getContextFlaggedForContextUID(const QString &uid) const
{
    return readField(kContexts, QStringLiteral("flagged"), uid).toString();
}

QString ActionModel::getContextParentUIDForContextUID(const QString &uid) const
{
    return isBuiltIn(uid) ? QString() : readField(kContexts, QStringLiteral("super_uid"), uid).toString();
}

// Contexts have no perspective case, so an unset status is 0 here, never -1.
int ActionModel::getContextStatusForContextUID(const QString &uid) const
{
    return toNumber(readField(kContexts, QStringLiteral("status"), uid));
}

int ActionModel::getContextTypeForContextUID(const QString &uid) const
{
    return toNumber(readField(kContexts, QStringLiteral("type"), uid));
}

int ActionModel::getContextViewSettingsForContextUID(const QString &uid) const
{
    return toNumber(readField(kContexts, QStringLiteral("viewsettings"), uid));
}

// A field outside the readable set gives a null string without a query, which looks the same to
// the caller as an unset field.
QString ActionModel::getContextStringFieldForContextUID(const QString &uid, const QString &field) const
{
    return contextTextFields().contains(field) ? readField(kContexts, field, uid).toString() : QString();
}

// --- project setters ---

bool ActionModel::setProjectNameForProjectUID(const QString &uid, const QString &name)
{
    // The built-in lists keep their names.
    if (uid.isEmpty() || isBuiltIn(uid))
        return false;
    return writeRecord(kProjects, uid, QStringLiteral("name"), name);
}

// Takes the title before the uid, the reverse of the other setters. Both are strings, so swapped
// arguments would compile.
bool ActionModel::setProjectTitleForProjectUID(const QString &title, const QString &uid, bool invalidatesModel)
{
    // A failed write leaves the loaded items alone and sends no signal.
    if (!writeRecord(kProjects, uid, QStringLiteral("name"), title))
        return false;
    // The items are reloaded before layoutChanged, so that views answering the signal find the new
    // title. Without invalidatesModel the reload still happens, but no signal is sent from here.
    reloadItems();
    if (invalidatesModel)
        emit layoutChanged();
    return true;
}

bool ActionModel::setProjectCommentForProjectUID(const QString &uid, const QString &comment)
{
    return writeRecord(kProjects, uid, QStringLiteral("comment"), comment);
}

// Numbers are handed over as decimal text, so 3 goes in as "3"; the category getter returns text,
// and toNumber turns such text back into an int for the numeric getters.
bool ActionModel::setProjectCategoryForProjectUID(const QString &uid, int category)
{
    return writeRecord(kProjects, uid, QStringLiteral("category"), QString::number(category));
}

bool ActionModel::setProjectRunStatusForProjectUID(const QString &uid, int runstatus)
{
    return writeRecord(kProjects, uid, QStringLiteral("runstatus"), QString::number(runstatus));
}

bool ActionModel::setProjectStatusForProjectUID(const QString &uid, int status)
{
    return writeRecord(kProjects, uid, QStringLiteral("status"), QString::number(status));
}

// Replaces the whole number. To change only the view type inside it, use
// setProjectMergedViewTypeForProjectUID.
bool ActionModel::setProjectViewSettingsForProjectUID(const QString &uid, int value)
{
    return writeRecord(kProjects, uid, QStringLiteral("viewsettings"), QString::number(value));
}

bool ActionModel::setProjectDefaultsBehaviourForProjectUID(const QString &uid, int value)
{
    return writeRecord(kProjects, uid, QStringLiteral("defaults_behaviour"), QString::number(value));
}

bool ActionModel::setDefaultTaskPriorityForProjectUID(const QString &uid, int priority)
{
    return writeRecord(kProjects, uid, QStringLiteral("task_priority"), QString::number(priority));
}

bool ActionModel::setDefaultTaskTypeForProjectUID(const QString &uid, int taskType)
{
    return writeRecord(kProjects, uid, QStringLiteral("task_type"), QString::number(taskType));
}

// Clearing the flag writes "0", not null, so readers must compare the text rather than test it for
// emptiness.
bool ActionModel::setFlagForProjectUID(const QString &uid, bool flag)
{
    return writeRecord(kProjects, uid, QStringLiteral("flagged"), flag ? QStringLiteral("1") : QStringLiteral("0"));
}

bool ActionModel::setProjectStartDTSForProjectUID(const QString &uid, const QString &date)
{
    return writeDate(kProjects, QStringLiteral("start_dt"), date, {uid});
}

// Turns the date into SQL text and forwards it to the string overload, so both forms share one
// write path.
bool ActionModel::setProjectStartDTSForProjectUID(const QString &uid, const QDateTime &date)
{
    return setProjectStartDTSForProjectUID(uid, KDHelper::dateTimeToSQLString(date));
}

bool ActionModel::setProjectEndDTSForProjectUID(const QString &uid, const QString &date)
{
    return writeDate(kProjects, QStringLiteral("end_dt"), date, {uid});
}

bool ActionModel::setProjectEndDTSForProjectUID(const QString &uid, const QDateTime &date)
{
    return setProjectEndDTSForProjectUID(uid, KDHelper::dateTimeToSQLString(date));
}

bool ActionModel::setProjectReviewDTSForProjectUID(const QString &uid, const QString &date)
{
    return writeDate(kProjects, QStringLiteral("review_dt"), date, {uid});
}

// Reads the current settings, merges the view type into them and writes the full number back, so
// the read has to come first. It returns nothing, so callers do not learn whether the update
// succeeded.
void ActionModel::setProjectMergedViewTypeForProjectUID(const QString &uid, int viewType)
{
    const int merged = KDHelper::mergeViewTypeIntoViewSettings(viewType, getProjectViewSettingsForProjectUID(uid));
    runCommand(QStringLiteral("update aiprojects set viewsettings=? where uid=?"), {QString::number(merged), uid});
}

// --- context setters ---

bool ActionModel::setContextNameForContextUID(const QString &uid, const QString &name)
{
    // A context's name is stored in the column subject, whereas a project's is in name.
    return writeRecord(kContexts, uid, QStringLiteral("subject"), name);
}

bool ActionModel::setContextCommentForContextUID(const QString &uid, const QString &comment)
{
    return writeRecord(kContexts, uid, QStringLiteral("comment"), comment);
}

bool ActionModel::setContextStatusForContextUID(const QString &uid, int status)
{
    return writeRecord(kContexts, uid, QStringLiteral("status"), QString::number(status));
}

bool ActionModel::setContextTypeForContextUID(const QString &uid, int contextType)
{
    return writeRecord(kContexts, uid, QStringLiteral("type"), QString::number(contextType));
}

// Overwrites the whole settings number; nothing is merged with the stored one.
bool ActionModel::setContextViewSettingsForContextUID(const QString &uid, int value)
{
    return writeRecord(kContexts, uid, QStringLiteral("viewsettings"), QString::number(value));
}

bool ActionModel::setFlagForContextUID(const QString &uid, bool flag)
{
    return writeRecord(kContexts, uid, QStringLiteral("flagged"), flag ? QStringLiteral("1") : QStringLiteral("0"));
}

// The check runs first, so a field outside the writable set gives false and nothing is written:
// "adr_city" passes, "subject" does not. A failed write gives false as well, so the result does
// not tell which of the two happened.
bool ActionModel::setContextStringFieldForContextUID(const QString &uid, const QString &field, const QString &value)
{
    return contextWritableTextFields().contains(field) && writeRecord(kContexts, uid, field, value);
}
