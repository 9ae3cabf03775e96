/*
 * Passes each inspector edit through a guard, writes it to the task model and then makes the views
 * catch up. That last step has two forms: the invalidated signals, which carry the uid to
 * listeners, or a direct reload of the inspector's values. Renames made in the library take
 * another path, through the project or context list model, and then refresh the shown list
 * themselves. The sorting commands change the task model and finish as a drag does.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "data/tasks/actionmodel.h"
#include "data/values/kdhelper.h"

// Properties of projects and contexts written by their inspectors, the
// library's in-place rename and the sorting commands. A property of a
// read-only shared project, or of no uid, is left alone; the two view
// style choices live in the settings and are kept even then.

namespace {
// The project's uid is appended to both prefixes, so each project has its own pair of settings:
// uid 42 gives DefaultViewStyleEnabledForProject-42 and DefaultViewStyleForProject-42.
const QString kViewStyleEnabledKey = QStringLiteral("DefaultViewStyleEnabledForProject-");
const QString kViewStyleKey = QStringLiteral("DefaultViewStyleForProject-");
}

// A blank name would leave a row with no name in the library.
bool AIActionMapWidget::refusesProjectName(const QString &name) const
{
    // True means the name is refused and the caller must not write it; the two texts are the title
    // and message handed on for that case.
    return refusedAsBlank(name, tr("Empty Project Name"), tr("Please enter a project name."));
}

bool AIActionMapWidget::refusesContextName(const QString &name) const
{
    return refusedAsBlank(name, tr("Empty Context Name"), tr("Please enter a context name."));
}

// The setters use _model without a test of their own because this guard covers it, so a new setter
// must call it first. Read-only is judged by the widget's _readOnly flag, not looked up for the
// uid passed in.
bool AIActionMapWidget::mayChangeProperties(const QString &uid) const
{
    return !_readOnly && !uid.isEmpty() && _model;
}

void AIActionMapWidget::setNameForProject(const QString &projectuid, const QString &name)
{
    if (!mayChangeProperties(projectuid))
        return;
    // Tested after the guard, so a name that could not be written anyway is never judged. On
    // refusal the inspector's values are loaded again, since its field may still show the rejected
    // text.
    if (refusesProjectName(name)) {
        reloadValuesForProjectSettingsInspector();
        return;
    }
    _model->setProjectNameForProjectUID(projectuid, name);
    // Emitted after the write, so that a listener reading the model at once meets the state the
    // write left. The same order holds in the other setters that emit.
    emit projectInvalidated(projectuid);
    // Only the two name setters run this as well; the other properties stop at the signal or at
    // the inspector's reload.
    initTopBar();
}

void AIActionMapWidget::setNameForContext(const QString &contextuid, const QString &name)
{
    if (!mayChangeProperties(contextuid))
        return;
    if (refusesContextName(name)) {
        reloadValuesForContextSettingsInspector();
        return;
    }
    _model->setContextNameForContextUID(contextuid, name);
    emit contextInvalidated(contextuid);
    initTopBar();
}

// Only the address and place fields are written; any other name is refused
// by the task model.
void AIActionMapWidget::setTextFieldForContext(const QString &contextuid, const QString &field, const QString &name)
{
    if (!mayChangeProperties(contextuid))
        return;
    _model->setContextStringFieldForContextUID(contextuid, field, name);
    // The inspector is loaded again whether or not the model took the field, so it shows what is
    // stored rather than what was typed.
    reloadValuesForContextSettingsInspector();
}

void AIActionMapWidget::setCategoryForProject(const QString &projectuid, int category)
{
    if (!mayChangeProperties(projectuid))
        return;
    _model->setProjectCategoryForProjectUID(projectuid, category);
    emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setRunStatusForProject(const QString &projectuid, int status)
{
    if (!mayChangeProperties(projectuid))
        return;
    _model->setProjectRunStatusForProjectUID(projectuid, status);
    emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setStatusForProject(const QString &projectuid, int status)
{
    if (!mayChangeProperties(projectuid))
        return;
    _model->setProjectStatusForProjectUID(projectuid, status);
    emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setFlaggedForProject(const QString &projectuid, bool flagged)
{
    if (!mayChangeProperties(projectuid))
        return;
    _model->setFlagForProjectUID(projectuid, flagged);
    emit projectInvalidated(projectuid);
}

// The marker is the low four bits; the view type above them stays.
void AIActionMapWidget::setViewSettingsForProject(const QString &projectuid, int colorcode)
{
    if (!mayChangeProperties(projectuid))
        return;
    // The setter takes the whole view settings value, so the stored one is read first and only its
    // marker part replaced: marker 3 merged into 0x52 gives 0x53. Writing colorcode alone would
    // lose the view type.
    _model->setProjectViewSettingsForProjectUID(
        projectuid,
        KDHelper::mergeColorMarkerIntoViewSettings(colorcode, _model->getProjectViewSettingsForProjectUID(projectuid)));
    emit projectInvalidated(projectuid);
}

void AIActionMapWidget::setStatusForContext(const QString &contextuid, int contexttype)
{
    if (!mayChangeProperties(contextuid))
        return;
    _model->setContextStatusForContextUID(contextuid, contexttype);
    emit contextInvalidated(contextuid);
}

void AIActionMapWidget::setTypeForContext(const QString &contextuid, int contexttype)
{
    if (!mayChangeProperties(contextuid))
        return;
    _model->setContextTypeForContextUID(contextuid, contexttype);
    emit contextInvalidated(contextuid);
}

void AIActionMapWidget::setFlaggedForContext(const QString &contextuid, bool flagged)
{
    if (!mayChangeProperties(contextuid))
        return;
    _model->setFlagForContextUID(contextuid, flagged);
    emit contextInvalidated(contextuid);
}

void AIActionMapWidget::setViewSettingsForContext(const QString &contextuid, int contexttype)
{
    if (!mayChangeProperties(contextuid))
        return;
    // Handed to the model as given, without the merge that the project's setter does here.
    _model->setContextViewSettingsForContextUID(contextuid, contexttype);
    emit contextInvalidated(contextuid);
}

void AIActionMapWidget::setDefaultsBehaviourForProject(const QString &projectuid, int category)
{
    if (!mayChangeProperties(projectuid))
        return;
    _model->setProjectDefaultsBehaviourForProjectUID(projectuid, category);
    // The three task defaults reload the inspector directly and emit no projectInvalidated, unlike
    // the project's status or category.
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultsTaskAIDTypeForProject(const QString &projectuid, int category)
{
    if (!mayChangeProperties(projectuid))
        return;
    _model->setDefaultTaskTypeForProjectUID(projectuid, category);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultsTaskPriorityForProject(const QString &projectuid, int category)
{
    if (!mayChangeProperties(projectuid))
        return;
    _model->setDefaultTaskPriorityForProjectUID(projectuid, category);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultViewStyleEnabledForProject(const QString &projectuid, int newSegment)
{
    // Neither _readOnly nor _model matters here, as nothing is written to the project itself. An
    // empty uid must stop, because the value would land under the bare prefix, which belongs to no
    // project.
    if (projectuid.isEmpty())
        return;
    setSettingValue(kViewStyleEnabledKey + projectuid, newSegment);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::setDefaultViewStyleForProject(const QString &projectuid, int newSegment)
{
    if (projectuid.isEmpty())
        return;
    setSettingValue(kViewStyleKey + projectuid, newSegment);
    reloadValuesForProjectSettingsInspector();
}

void AIActionMapWidget::updateProjectTitle(const QString &uid, const QString &title)
{
    // Nothing in an inspector is reloaded on refusal, unlike in setNameForProject; the method just
    // ends with the stored title unchanged.
    if (refusesProjectName(title))
        return;
    // With no project model or an unknown uid the index is invalid, and the method ends before the
    // menu is closed or a list reloaded.
    const QModelIndex row = projectModel() ? projectModel()->indexForUID(uid) : QModelIndex();
    if (!row.isValid())
        return;
    // The title is written to column 0 of the found row, whichever column the look-up returned.
    projectModel()->setData(row.sibling(row.row(), 0), title, Qt::EditRole);
    // The focus list is a separate model that may hold the same project, so its row is read again
    // after the write; a project not in it is skipped.
    if (_focusModel) {
        const QModelIndex focusRow = _focusModel->indexForUID(uid);
        if (focusRow.isValid())
            _focusModel->reloadIndex(focusRow);
    }
    hideContextMenu();
    // The full reload is the fallback for when renameShownListInPlace returns false. Without a
    // shown list neither is tried, because the test of _model comes first.
    if (_model && !renameShownListInPlace(uid))
        reloadFromModel(_model, true);
}

void AIActionMapWidget::updateContextTitle(const QString &uid, const QString &title)
{
    if (refusesContextName(title))
        return;
    const QModelIndex row = contextModel() ? contextModel()->indexForUID(uid) : QModelIndex();
    if (!row.isValid())
        return;
    contextModel()->setData(row.sibling(row.row(), 0), title, Qt::EditRole);
    hideContextMenu();
    // Contexts have no in-place attempt: a shown list is reloaded after each successful look-up
    // and write request.
    if (_model)
        reloadFromModel(_model, true);
}

void AIActionMapWidget::clearSortingForAll()
{
    if (!_model)
        return;
    // Covers the manual order everywhere, while clearSortingForCurrentProject limits it to
    // _currentProjectUID. Both then reload the list, since the rows on screen still stand in the
    // order just removed.
    _model->removeManualSortingForAll();
    reloadAfterDrag();
}

void AIActionMapWidget::clearSortingForCurrentProject()
{
    if (!_model)
        return;
    _model->removeManualSortingForProject(_currentProjectUID);
    reloadAfterDrag();
}
