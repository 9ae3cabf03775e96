/*
 * Lets QML tests run the program's documents against objects that log the calls they get and,
 * where a document needs one, give a prepared answer. A document's call lands in an invokable
 * method or slot, which hands its name and arguments to the common base; the base appends the
 * entry, signals it, and control returns to the method, which may then read a stored answer. Those
 * answers sit in members that tests fill through setters, and the setters made for tests leave no
 * entry. Emptying the log keeps the answers, so a test that changed one has to put it back.
 */
#pragma once

#include <QDateTime>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QWindow>

#include "data/values/productidentity.h"
#include "views/map/pickers/datepickerlists.h"

// Stand-ins for the controller objects the documents call by name. Each call
// is kept with its arguments so a QML test can check what a document asked
// for, in order.
class RecordingObject : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Every call as { name: "...", args: [...] }, oldest first.
    Q_INVOKABLE QVariantList calls() const { return m_calls; }
    // Built from the same log as calls() at each request, so the two lists match index by index.
    // It suits a check of the order alone, such as hide followed by endEdit; the arguments have to
    // be read from calls().
    Q_INVOKABLE QStringList callNames() const;
    // Empties the log and nothing else. Answers kept by a subclass, such as a picker list or the
    // pin state, survive, so they carry over into the next test that uses the same object.
    Q_INVOKABLE void clear() { m_calls.clear(); }

signals:
    // Sent as each call is kept: a test may answer a call the way the
    // controller would, before the document's handler goes on.
    void recorded(const QString &name, const QVariantList &args);

protected:
    // Not invokable, so documents and tests reach the log through the methods that stand for
    // controller calls. Each of those passes its name as a literal, and nothing ties the literal
    // to the method: a rename has to change both, or the log goes on showing the former name. Left
    // out, args is an empty list, so a call without arguments still has an args entry, of length
    // 0.
    void record(const QString &name, const QVariantList &args = {});

private:
    // Each entry is a QVariantMap with the keys name and args, which QML reads as an object.
    // calls() returns the list by value, so a copy a test took earlier doesn't grow with later
    // calls.
    QVariantList m_calls;
};

// QtHandler: the window object of the quick-add window and the scene
// controller of the main window; the members carry the controller's names
// and argument counts.
class RecordingQtHandler : public RecordingObject
{
    Q_OBJECT
public:
    using RecordingObject::RecordingObject;

    // The double parameters keep fractional positions in the log; an int parameter would cut 12.5
    // down to 12. No window moves, so a test reads a drag from the series of entries.
    Q_INVOKABLE void startMoveTrigger(double x, double y) { record(QStringLiteral("startMoveTrigger"), {x, y}); }
    Q_INVOKABLE void moveTrigger(double x, double y) { record(QStringLiteral("moveTrigger"), {x, y}); }
    Q_INVOKABLE void reviewDataChanged() { record(QStringLiteral("reviewDataChanged")); }
    // Logged without touching a window. The method of the same name in RecordingPopOverHandler is
    // the one that hides one.
    Q_INVOKABLE void hide() { record(QStringLiteral("hide")); }
    Q_INVOKABLE void copyTextToClipboard(const QString &text) { record(QStringLiteral("copyTextToClipboard"), {text}); }
    // The cloud activity pop-over's rows answer through their window's handler.
    Q_INVOKABLE void acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
    {
        // The member uid stands at index 0 and the database name at index 1. The pop-over handler
        // and the cloud login handler log the same two values in the same order, so one expected
        // entry fits all three objects.
        record(QStringLiteral("acceptInvitation"), {aisyncmembers_uid, targetdbname});
    }
    Q_INVOKABLE void declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
    {
        record(QStringLiteral("declineInvitation"), {aisyncmembers_uid, targetdbname});
    }
    Q_INVOKABLE void removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
    {
        record(QStringLiteral("removeInvitation"), {aisyncmembers_uid, targetdbname});
    }

    // The stand-alone pop-overs' results.
    Q_INVOKABLE void progressAssignmentChanged(int percent)
    {
        record(QStringLiteral("progressAssignmentChanged"), {percent});
    }
    Q_INVOKABLE void scopeSelected(int index) { record(QStringLiteral("scopeSelected"), {index}); }

    // The quick-add window's own commands.
    Q_INVOKABLE void closeAllPicker() { record(QStringLiteral("closeAllPicker")); }
    Q_INVOKABLE void quickAddTaskRequested(const QString &title, const QString &comment)
    {
        record(QStringLiteral("quickAddTaskRequested"), {title, comment});
    }
    Q_INVOKABLE void removeQuickAddTemps() { record(QStringLiteral("removeQuickAddTemps")); }

    // The note window's pin switch, move strip and resize grip.
    Q_INVOKABLE bool isWindowPinned() const { return m_windowPinned; }
    // Sets the state a test starts from and leaves no entry, unlike pinWindow and unpinWindow.
    Q_INVOKABLE void setWindowPinned(bool pinned) { m_windowPinned = pinned; }
    Q_INVOKABLE void pinWindow()
    {
        // Logged before the flag changes: a listener on recorded that asks isWindowPinned during
        // this call still gets the former state, and whatever it sets through setWindowPinned is
        // overwritten on return.
        record(QStringLiteral("pinWindow"));
        m_windowPinned = true;
    }
    Q_INVOKABLE void unpinWindow()
    {
        record(QStringLiteral("unpinWindow"));
        m_windowPinned = false;
    }
    Q_INVOKABLE void startResizeTrigger(double x, double y) { record(QStringLiteral("startResizeTrigger"), {x, y}); }
    Q_INVOKABLE void resizeTrigger(double x, double y) { record(QStringLiteral("resizeTrigger"), {x, y}); }

    // The scene controller's side of the main window document.
    Q_INVOKABLE void closeAllPickers() { record(QStringLiteral("closeAllPickers")); }
    Q_INVOKABLE void closingWindow() { record(QStringLiteral("closingWindow")); }
    Q_INVOKABLE void _addAttachmentWithPathToItem(const QString &file, const QString &itemUID)
    {
        record(QStringLiteral("_addAttachmentWithPathToItem"), {file, itemUID});
    }
    Q_INVOKABLE void _saveAttachmentsForSelectionWithPath(const QString &folder)
    {
        record(QStringLiteral("_saveAttachmentsForSelectionWithPath"), {folder});
    }
    // The thumbnail page view's answer.
    Q_INVOKABLE void _setAttachmentAsThumbnailForCurrentTaskLoaderFinised(const QString &taskUID,
                                                                         const QVariant &thumbnail,
                                                                         const QVariant &item)
    {
        // QML finds an invokable by its name at run time, so the spelling has to stay as the
        // documents call it; a changed one would compile here and fail only when the document
        // runs. The thumbnail and the item are QVariants and go into the log unconverted.
        record(QStringLiteral("_setAttachmentAsThumbnailForCurrentTaskLoaderFinised"), {taskUID, thumbnail, item});
    }
    Q_INVOKABLE void importProjectFromTemplateFileRequested(const QString &file)
    {
        record(QStringLiteral("importProjectFromTemplateFileRequested"), {file});
    }
    Q_INVOKABLE void importProjectFromIncludedTemplateRequested(const QString &templateName)
    {
        record(QStringLiteral("importProjectFromIncludedTemplateRequested"), {templateName});
    }

    // The scene controller's side of the main container document.
    Q_INVOKABLE void mapSizeChanged() { record(QStringLiteral("mapSizeChanged")); }
    // keysUpPressed and keysDownPressed each come in two forms. The engine picks one by the number
    // of arguments, and the log tells them apart by the length of args: 2 with the modifiers, 0
    // without. In callNames() both forms look alike.
    Q_INVOKABLE void keysUpPressed(bool shiftModifier, bool altModifier)
    {
        record(QStringLiteral("keysUpPressed"), {shiftModifier, altModifier});
    }
    Q_INVOKABLE void keysDownPressed(bool shiftModifier, bool altModifier)
    {
        record(QStringLiteral("keysDownPressed"), {shiftModifier, altModifier});
    }
    Q_INVOKABLE void keysUpPressed() { record(QStringLiteral("keysUpPressed")); }
    Q_INVOKABLE void keysDownPressed() { record(QStringLiteral("keysDownPressed")); }
    Q_INVOKABLE void keysEditPressed() { record(QStringLiteral("keysEditPressed")); }
    Q_INVOKABLE void keysDeletePressed() { record(QStringLiteral("keysDeletePressed")); }
    Q_INVOKABLE void keysEscapePressed() { record(QStringLiteral("keysEscapePressed")); }
    Q_INVOKABLE void keysHomePressed() { record(QStringLiteral("keysHomePressed")); }
    Q_INVOKABLE void keysEndPressed() { record(QStringLiteral("keysEndPressed")); }
    Q_INVOKABLE void keysSelectAll() { record(QStringLiteral("keysSelectAll")); }
    Q_INVOKABLE void regularKeyPressed(const QString &text) { record(QStringLiteral("regularKeyPressed"), {text}); }
    Q_INVOKABLE void addContext() { record(QStringLiteral("addContext")); }
    // Logs an empty argument list. The ribbon's form further down takes a category and logs it
    // under the same name, so a test that cares which one was called looks at the length of args.
    Q_INVOKABLE void addProject() { record(QStringLiteral("addProject")); }
    // Answers what a test set with setSwimLaneSnapX, else swipeX.
    Q_INVOKABLE int kanbanSwimLaneSnapXForSwipeX(int swipeX, int direction, int adjustToViewportWidth)
    {
        record(QStringLiteral("kanbanSwimLaneSnapXForSwipeX"), {swipeX, direction, adjustToViewportWidth});
        // A negative member means that nothing is set. With the start value -1 a swipe at 240 is
        // answered with 240; after setSwimLaneSnapX(300) the answer is 300 for every swipe. 0
        // counts as a set position, and a negative position can't be given as an answer. The
        // direction and the viewport flag are logged but have no influence.
        return m_swimLaneSnapX < 0 ? swipeX : m_swimLaneSnapX;
    }
    // Passing any negative number makes the handler echo the swipe position again.
    Q_INVOKABLE void setSwimLaneSnapX(int x) { m_swimLaneSnapX = x; }
    // Answers what a test set with setWideDevice (wide until then).
    Q_INVOKABLE bool isWideDevice()
    {
        // The entry is made first and the flag read second. A listener on recorded runs in between
        // when it is connected directly, so it can call setWideDevice and change the answer to
        // this very call. The other recorded questions that read a member after logging give the
        // test the same chance.
        record(QStringLiteral("isWideDevice"));
        return m_wideDevice;
    }
    Q_INVOKABLE void setWideDevice(bool wide) { m_wideDevice = wide; }

    // The right side bar and its task inspector.
    Q_INVOKABLE void endEdit(bool success) { record(QStringLiteral("endEdit"), {success}); }
    // The date pickers' lists, answered as the controller answers them and
    // not recorded; the locale decides the 12-hour clock.
    // An empty name goes back to the default locale.
    Q_INVOKABLE void useLocale(const QString &name) { m_locale = name.isEmpty() ? QLocale() : QLocale(name); }
    // Hands on a constant of DatePickerLists through a method, because a document can call an
    // invokable but can't read a plain C++ constant.
    Q_INVOKABLE int dayPickerMaxDelta() const { return DatePickerLists::maxDelta; }
    Q_INVOKABLE QStringList dayPickerModel() const
    {
        // Passes the clock's time at the moment of the call, so the same question asked on two
        // days may get different rows. A test that needs a fixed result has to work out its
        // expectation from the current date too.
        return DatePickerLists::days(QDateTime::currentDateTime(), m_locale);
    }
    Q_INVOKABLE QStringList dayPickerModel_Years(int yearmin, int yearmax) const
    {
        return DatePickerLists::years(yearmin, yearmax);
    }
    Q_INVOKABLE QStringList dayPickerModel_Months() const { return DatePickerLists::months(); }
    Q_INVOKABLE QStringList dayPickerModel_Days(int year, int month) const
    {
        return DatePickerLists::daysOfMonth(year, month);
    }
    Q_INVOKABLE bool dayPickerModel_HasAMPM() const { return DatePickerLists::hasAMPM(m_locale); }
    Q_INVOKABLE QStringList dayPickerModel_Hours() const
    {
        // Asks hasAMPM with the same locale as dayPickerModel_HasAMPM does, so the hour rows and
        // the question whether there is an AM/PM column agree, also after useLocale has changed
        // the locale.
        return DatePickerLists::hours(DatePickerLists::hasAMPM(m_locale));
    }
    Q_INVOKABLE QStringList dayPickerModel_Minutes() const { return DatePickerLists::minutes(); }
    Q_INVOKABLE QStringList dayPickerModel_AMPM() const { return DatePickerLists::ampm(); }
    Q_INVOKABLE QStringList durationPickerModel_Days() const { return DatePickerLists::durationDays(); }
    Q_INVOKABLE QStringList durationPickerModel_Hours() const { return DatePickerLists::durationHours(); }
    // Shares the minute rows of the date picker (dayPickerModel_Minutes), while the days and hours
    // of a duration have lists of their own.
    Q_INVOKABLE QStringList durationPickerModel_Minutes() const { return DatePickerLists::minutes(); }
    // The locale set with useLocale is not handed over here. Through this handler it reaches the
    // day list, the AM/PM question and the hour list; years, months, minutes and these names are
    // asked for without it.
    Q_INVOKABLE QString weekdayHRForCode(int code) const { return DatePickerLists::weekdayName(code); }
    Q_INVOKABLE QString monthHRForCode(int code) const { return DatePickerLists::monthName(code); }
    Q_INVOKABLE void reviewDatePickerSetDate(int year, int month, int day, int hour, int minutes)
    {
        // The five numbers are logged as they come, without a range check or a shift of the month,
        // so the entry shows whether the document counts months from 0 or from 1.
        record(QStringLiteral("reviewDatePickerSetDate"), {year, month, day, hour, minutes});
    }
    Q_INVOKABLE void reviewDatePickerTumblerSetDate(int dateIndex, int hourIndex, int minuteIndex)
    {
        // Three numbers, against five in reviewDatePickerSetDate. Nothing turns them into a date
        // here, so a test that wants one has to look the rows up in the lists the picker was
        // given.
        record(QStringLiteral("reviewDatePickerTumblerSetDate"), {dateIndex, hourIndex, minuteIndex});
    }
    Q_INVOKABLE void reviewDatePickerClearDate() { record(QStringLiteral("reviewDatePickerClearDate")); }
    Q_INVOKABLE void inspectorStatusChanged(bool display) { record(QStringLiteral("inspectorStatusChanged"), {display}); }
    Q_INVOKABLE void loadInspectorValues() { record(QStringLiteral("loadInspectorValues")); }
    Q_INVOKABLE void loadInspectorUIStyle() { record(QStringLiteral("loadInspectorUIStyle")); }
    // updateIndex is a QVariant, so a model index or another value the document holds goes into
    // the log without being forced into one type. No item changes: a test that wants the document
    // to show the new state has to supply it.
    Q_INVOKABLE void setImportantForItem(const QVariant &updateIndex, bool important)
    {
        record(QStringLiteral("setImportantForItem"), {updateIndex, important});
    }
    Q_INVOKABLE void setUrgentForItem(const QVariant &updateIndex, bool urgent)
    {
        record(QStringLiteral("setUrgentForItem"), {updateIndex, urgent});
    }
    Q_INVOKABLE void qmlShareCurrentTaskButtonPressed() { record(QStringLiteral("qmlShareCurrentTaskButtonPressed")); }
    // The task inspector's own calls; the picker questions answer without
    // a record.
    Q_INVOKABLE void saveCachedUpdate() { record(QStringLiteral("saveCachedUpdate")); }
    Q_INVOKABLE void hideContextMenu() { record(QStringLiteral("hideContextMenu")); }
    // Leaves no entry, so a document may ask often without lengthening the log. The answer doesn't
    // follow the other calls: closeAllPickers is logged but leaves this flag alone, and a test
    // that plays the controller calls setAnyPickerVisible(false) itself.
    Q_INVOKABLE bool isAnyPickerVisible() const { return m_anyPickerVisible; }
    Q_INVOKABLE void setAnyPickerVisible(bool visible) { m_anyPickerVisible = visible; }
    // The scene controller answers 0; a test may ask for another corner.
    Q_INVOKABLE int pickerButtonRadius() const { return m_pickerButtonRadius; }
    Q_INVOKABLE void setPickerButtonRadius(int radius) { m_pickerButtonRadius = radius; }
    // The account pop-over's forgotten password.
    Q_INVOKABLE void manageCloudOpenInWebPage(const QString &email)
    {
        record(QStringLiteral("manageCloudOpenInWebPage"), {email});
    }
    Q_INVOKABLE QVariantList attachmentModel(const QString &uid)
    {
        record(QStringLiteral("attachmentModel"), {uid});
        // The same rows answer for every uid; the uid is only logged. A test with several tasks
        // can swap the list from a listener on recorded, which runs before this line.
        return m_attachmentModel;
    }
    // Replaces the whole list without a signal, so a document sees the new rows when it asks the
    // next time.
    Q_INVOKABLE void setAttachmentModel(const QVariantList &entries) { m_attachmentModel = entries; }
    Q_INVOKABLE void resetContextModelForSelector(const QString &selector, const QString &contextType)
    {
        record(QStringLiteral("resetContextModelForSelector"), {selector, contextType});
    }
    // Can be called with four or five arguments, yet logs five either way:
    // displayForParentSelection is false when the document leaves it out. Together with the
    // two-argument form above, this name occurs in the log with args of length 2 or 5, not 4.
    Q_INVOKABLE void resetContextModelForSelector(const QString &selector, const QString &contextType,
                                                  const QString &filter, bool displayForTask,
                                                  bool displayForParentSelection = false)
    {
        record(QStringLiteral("resetContextModelForSelector"),
               {selector, contextType, filter, displayForTask, displayForParentSelection});
    }
    Q_INVOKABLE void setContextModelInvalidated() { record(QStringLiteral("setContextModelInvalidated")); }
    // The new parent comes first and the context that moves second: putting c1 under c2 is logged
    // as c2, c1.
    Q_INVOKABLE void moveAIContextToAIContext(const QString &parentContextUID, const QString &contextUID)
    {
        record(QStringLiteral("moveAIContextToAIContext"), {parentContextUID, contextUID});
    }
    Q_INVOKABLE void resetSubtasksModelForSelector(const QString &selector, const QString &itemUID,
                                                   const QString &projectUID, const QString &text)
    {
        record(QStringLiteral("resetSubtasksModelForSelector"), {selector, itemUID, projectUID, text});
    }
    // This name has three forms spread over the class, with 1, 2 and 4 arguments, and
    // resetKanbanModelForSelector has two, with 1 and 2. None of them uses default values, so the
    // length of args shows which form the document called.
    Q_INVOKABLE void resetProjectModelForSelector(const QString &selector)
    {
        record(QStringLiteral("resetProjectModelForSelector"), {selector});
    }
    Q_INVOKABLE void resetKanbanModelForSelector(const QString &selector)
    {
        record(QStringLiteral("resetKanbanModelForSelector"), {selector});
    }
    // A new list for each opening: "automate list 1", "automate list 2" ...
    Q_INVOKABLE QStringList taskAutomateActionList()
    {
        record(QStringLiteral("taskAutomateActionList"));
        // The counter is raised before it is used, so the handler's first answer ends in 1. It
        // lives as long as the handler, and clear() doesn't restart it; a test therefore compares
        // two answers with each other, or takes the first one as its base, when earlier tests may
        // have asked already.
        return {QStringLiteral("automate list %1").arg(++m_automateLists)};
    }

    // The task field pickers and the container's overlays.
    Q_INVOKABLE void dateChanged(const QString &field, const QString &sqldts, bool updateProject = false)
    {
        // A document that passes two arguments still produces three logged ones, the last being
        // false. The pop-over handler's method of the same name logs two, so an expected entry
        // can't be carried over from one handler to the other as it is.
        record(QStringLiteral("dateChanged"), {field, sqldts, updateProject});
    }
    Q_INVOKABLE void repeatStringChanged(const QString &repeatString)
    {
        record(QStringLiteral("repeatStringChanged"), {repeatString});
    }
    Q_INVOKABLE void selectedItemDurationChanged(int minutes)
    {
        record(QStringLiteral("selectedItemDurationChanged"), {minutes});
    }
    Q_INVOKABLE void calendarPickerSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay)
    {
        record(QStringLiteral("calendarPickerSetDate"), {fieldIndex, dateYear, dateMonth, dateDay});
    }
    Q_INVOKABLE void calendarPickerClearDate(const QString &fieldIndex)
    {
        // Clearing is a call of its own and not a date made of zeros. Its single argument stands
        // at the index where calendarPickerSetDate has its field, so both can be filtered by
        // args[0].
        record(QStringLiteral("calendarPickerClearDate"), {fieldIndex});
    }
    Q_INVOKABLE void selectedItemProtectionLevelChanged(int level)
    {
        record(QStringLiteral("selectedItemProtectionLevelChanged"), {level});
    }
    Q_INVOKABLE void addProgress(const QString &uid, int percent, const QString &results)
    {
        record(QStringLiteral("addProgress"), {uid, percent, results});
    }
    Q_INVOKABLE void contextAssignmentChanged(const QString &uid)
    {
        record(QStringLiteral("contextAssignmentChanged"), {uid});
    }
    Q_INVOKABLE void contextAssignmentForCurrentProjectChanged(const QString &contextType)
    {
        record(QStringLiteral("contextAssignmentForCurrentProjectChanged"), {contextType});
    }
    Q_INVOKABLE void filterDisplayContentBy(const QString &selector, const QString &contextType, const QString &text,
                                            bool displayForTask)
    {
        record(QStringLiteral("filterDisplayContentBy"), {selector, contextType, text, displayForTask});
    }
    Q_INVOKABLE void filterSubtasksDisplayContentBy(const QString &selector, const QString &itemUID,
                                                    const QString &projectUID, const QString &text)
    {
        record(QStringLiteral("filterSubtasksDisplayContentBy"), {selector, itemUID, projectUID, text});
    }
    Q_INVOKABLE void refreshSubtasksOfSelector(const QString &selector)
    {
        record(QStringLiteral("refreshSubtasksOfSelector"), {selector});
    }
    Q_INVOKABLE void resetProjectModelForSelector(const QString &selector, const QString &filter)
    {
        record(QStringLiteral("resetProjectModelForSelector"), {selector, filter});
    }
    Q_INVOKABLE void resetKanbanModelForSelector(const QString &selector, const QString &filter)
    {
        record(QStringLiteral("resetKanbanModelForSelector"), {selector, filter});
    }
    Q_INVOKABLE void resetProjectModelForSelector(const QString &selector, const QString &filter, bool includeInbox,
                                                  bool includeTopLevel)
    {
        record(QStringLiteral("resetProjectModelForSelector"), {selector, filter, includeInbox, includeTopLevel});
    }
    Q_INVOKABLE void setProjectModelInvalidated() { record(QStringLiteral("setProjectModelInvalidated")); }
    Q_INVOKABLE void setKanbanModelInvalidated() { record(QStringLiteral("setKanbanModelInvalidated")); }
    // As with contexts, the parent comes first and the moved project second. The item moves below
    // are the other way round and start with what is moved, so expected arguments can't be copied
    // between them.
    Q_INVOKABLE void moveAIProjectToAIProject(const QString &parentProjectUID, const QString &projectUID)
    {
        record(QStringLiteral("moveAIProjectToAIProject"), {parentProjectUID, projectUID});
    }
    Q_INVOKABLE void moveAIItemToAIProject(const QString &rowuid, const QString &projectuid,
                                           const QString &oldprojectuid)
    {
        // The order is item, target, source: moving t1 from p1 to p2 is logged as t1, p2, p1.
        // moveAIItemToKanbanSwimLane keeps the same order with lanes in place of projects.
        record(QStringLiteral("moveAIItemToAIProject"), {rowuid, projectuid, oldprojectuid});
    }
    Q_INVOKABLE void moveAIItemToKanbanSwimLane(const QString &taskuid, const QString &moveToSwimLaneUID,
                                                const QString &moveFromSwimLaneUID)
    {
        record(QStringLiteral("moveAIItemToKanbanSwimLane"), {taskuid, moveToSwimLaneUID, moveFromSwimLaneUID});
    }
    Q_INVOKABLE void addSubtaskForTask(const QString &projectUID, const QString &superUID, const QString &title)
    {
        record(QStringLiteral("addSubtaskForTask"), {projectUID, superUID, title});
    }
    Q_INVOKABLE void completeItem(const QString &itemUID, bool autoCompleteSubs)
    {
        record(QStringLiteral("completeItem"), {itemUID, autoCompleteSubs});
    }
    // The flag points the other way than in completeItem: there it concerns the sub items, here
    // the super items. Both sit at index 1 of args, so a check has to look at the name along with
    // the value.
    Q_INVOKABLE void uncompleteItem(const QString &itemUID, bool autoUncompleteSupers)
    {
        record(QStringLiteral("uncompleteItem"), {itemUID, autoUncompleteSupers});
    }
    Q_INVOKABLE void updateNativeStatusBarColor() { record(QStringLiteral("updateNativeStatusBarColor")); }
    Q_INVOKABLE void _grabToFileCompleted(const QString &filePath)
    {
        record(QStringLiteral("_grabToFileCompleted"), {filePath});
    }
    // Writes the picture as the controller would, so a test sees what the
    // document grabbed.
    Q_INVOKABLE bool _saveGrabbedPicture(const QImage &picture, const QString &filePath)
    {
        // Only the path is logged; a test that wants to see the picture reads the file back.
        // During the recorded signal this call hasn't written it yet.
        record(QStringLiteral("_saveGrabbedPicture"), {filePath});
        // The format is fixed, so the file is a PNG whatever ending the path has. save answers
        // false for a null picture or a path that can't be written, and the document gets that
        // answer unchanged.
        return picture.save(filePath, "PNG");
    }
    // Not logged, and 0 until a test sets a width, so a document that lays itself out by this
    // value has no room to work with by default.
    Q_INVOKABLE int rootObjectWidth() { return m_rootObjectWidth; }
    Q_INVOKABLE void setRootObjectWidth(int width) { m_rootObjectWidth = width; }
    // Answers what a test set with setShortCutHelpText, and records the call.
    Q_INVOKABLE QString shortCutHelpText()
    {
        record(QStringLiteral("shortCutHelpText"));
        return m_helpText;
    }
    Q_INVOKABLE void setShortCutHelpText(const QString &text) { m_helpText = text; }

    // The bars around the task area and the floating buttons.
    Q_INVOKABLE void resetSearch() { record(QStringLiteral("resetSearch")); }
    Q_INVOKABLE void startSearch() { record(QStringLiteral("startSearch")); }
    // The handler keeps no dock state. Toggling, setting and resizing are logged one after the
    // other, and a test that needs to know whether the dock would be visible has to work it out
    // from the order of the entries.
    Q_INVOKABLE void toggleProjectDockVisible() { record(QStringLiteral("toggleProjectDockVisible")); }
    Q_INVOKABLE void setProjectDockVisible(bool visible) { record(QStringLiteral("setProjectDockVisible"), {visible}); }
    Q_INVOKABLE void updateLayoutForProjectDockWidth(int width)
    {
        record(QStringLiteral("updateLayoutForProjectDockWidth"), {width});
    }
    Q_INVOKABLE void saveProjectDockWidth(int width) { record(QStringLiteral("saveProjectDockWidth"), {width}); }
    Q_INVOKABLE void showPreferences(const QString &section) { record(QStringLiteral("showPreferences"), {section}); }

    // The settings inspector hosts.
    Q_INVOKABLE void reloadValuesForProjectSettingsInspector()
    {
        record(QStringLiteral("reloadValuesForProjectSettingsInspector"));
    }
    Q_INVOKABLE void reloadValuesForContextSettingsInspector()
    {
        record(QStringLiteral("reloadValuesForContextSettingsInspector"));
    }
    Q_INVOKABLE void loadProjectDashboardMenuFromSettings() { record(QStringLiteral("loadProjectDashboardMenuFromSettings")); }
    Q_INVOKABLE void projectSettingsInpectorDidHide() { record(QStringLiteral("projectSettingsInpectorDidHide")); }
    Q_INVOKABLE void contextSettingsInpectorDidHide() { record(QStringLiteral("contextSettingsInpectorDidHide")); }
    Q_INVOKABLE void dashboardSettingsInpectorDidHide() { record(QStringLiteral("dashboardSettingsInpectorDidHide")); }
    Q_INVOKABLE void toggleProjectDashboard(int order) { record(QStringLiteral("toggleProjectDashboard"), {order}); }
    Q_INVOKABLE void setDashboardPreviewItems(int items)
    {
        record(QStringLiteral("setDashboardPreviewItems"), {items});
    }
    // The project settings inspector's header.
    Q_INVOKABLE void setNameForProject(const QString &uid, const QString &name)
    {
        // The uid comes first and the new value second, as in the other project setters of this
        // group. Nothing is stored, so a document that reads the value back has to get it from
        // what the test supplies.
        record(QStringLiteral("setNameForProject"), {uid, name});
    }
    Q_INVOKABLE void setFlaggedForProject(const QString &uid, bool flagged)
    {
        record(QStringLiteral("setFlaggedForProject"), {uid, flagged});
    }
    Q_INVOKABLE void setCategoryForProject(const QString &uid, int category)
    {
        record(QStringLiteral("setCategoryForProject"), {uid, category});
    }
    // Its status, note and timeline rows.
    Q_INVOKABLE void setRunStatusForProject(const QString &uid, int status)
    {
        record(QStringLiteral("setRunStatusForProject"), {uid, status});
    }
    Q_INVOKABLE void setViewSettingsForProject(const QString &uid, int colorcode)
    {
        record(QStringLiteral("setViewSettingsForProject"), {uid, colorcode});
    }
    // Takes the same kind of arguments as setRunStatusForProject, a uid and a number. If a
    // document mixed the two up, only the name in the entry would show it.
    Q_INVOKABLE void setStatusForProject(const QString &uid, int status)
    {
        record(QStringLiteral("setStatusForProject"), {uid, status});
    }
    Q_INVOKABLE void showCommentInspectorForProject(const QString &uid)
    {
        record(QStringLiteral("showCommentInspectorForProject"), {uid});
    }
    // One call serves projects and contexts, while showing the note has a separate method for
    // each. The entry doesn't say which kind was meant; a test has to know that from the uid.
    Q_INVOKABLE void clearCommentForProjectOrContext(const QString &uid)
    {
        record(QStringLiteral("clearCommentForProjectOrContext"), {uid});
    }
    // Unlike the setters around it, this call and its clearing partner carry no project uid. The
    // first argument is the field, and the date follows as three separate numbers.
    Q_INVOKABLE void calendarPickerProjectSetDate(const QString &fieldIndex, int dateYear, int dateMonth, int dateDay)
    {
        record(QStringLiteral("calendarPickerProjectSetDate"), {fieldIndex, dateYear, dateMonth, dateDay});
    }
    Q_INVOKABLE void calendarPickerProjectClearDate(const QString &fieldIndex)
    {
        record(QStringLiteral("calendarPickerProjectClearDate"), {fieldIndex});
    }
    // Its view style, dashboard and task defaults rows.
    Q_INVOKABLE void setDefaultViewStyleEnabledForProject(const QString &uid, int newSegment)
    {
        // The choice arrives as a segment number and not as a bool, so an expected entry needs a
        // number at index 1. setDefaultViewStyleForProject takes the same shape under its own
        // name.
        record(QStringLiteral("setDefaultViewStyleEnabledForProject"), {uid, newSegment});
    }
    Q_INVOKABLE void setDefaultViewStyleForProject(const QString &uid, int newSegment)
    {
        record(QStringLiteral("setDefaultViewStyleForProject"), {uid, newSegment});
    }
    Q_INVOKABLE void setProjectDashboard(const QString &uid, bool show)
    {
        record(QStringLiteral("setProjectDashboard"), {uid, show});
    }
    Q_INVOKABLE void setDefaultsBehaviourForProject(const QString &uid, int behaviour)
    {
        record(QStringLiteral("setDefaultsBehaviourForProject"), {uid, behaviour});
    }
    Q_INVOKABLE void setDefaultsTaskPriorityForProject(const QString &uid, int priority)
    {
        record(QStringLiteral("setDefaultsTaskPriorityForProject"), {uid, priority});
    }
    Q_INVOKABLE void setDefaultsTaskAIDTypeForProject(const QString &uid, int type)
    {
        record(QStringLiteral("setDefaultsTaskAIDTypeForProject"), {uid, type});
    }
    // The context settings inspector.
    Q_INVOKABLE void setNameForContext(const QString &uid, const QString &name)
    {
        record(QStringLiteral("setNameForContext"), {uid, name});
    }
    Q_INVOKABLE void setFlaggedForContext(const QString &uid, bool flagged)
    {
        record(QStringLiteral("setFlaggedForContext"), {uid, flagged});
    }
    Q_INVOKABLE void setTypeForContext(const QString &uid, int type)
    {
        record(QStringLiteral("setTypeForContext"), {uid, type});
    }
    Q_INVOKABLE void setViewSettingsForContext(const QString &uid, int colour)
    {
        record(QStringLiteral("setViewSettingsForContext"), {uid, colour});
    }
    Q_INVOKABLE void setStatusForContext(const QString &uid, int status)
    {
        record(QStringLiteral("setStatusForContext"), {uid, status});
    }
    Q_INVOKABLE void setTextFieldForContext(const QString &uid, const QString &field, const QString &text)
    {
        // One method serves several text fields of a context: index 1 says which field, index 2
        // holds the text.
        record(QStringLiteral("setTextFieldForContext"), {uid, field, text});
    }
    Q_INVOKABLE void showCommentInspectorForContext(const QString &uid)
    {
        record(QStringLiteral("showCommentInspectorForContext"), {uid});
    }
    Q_INVOKABLE void setQMLRibbonUIShowExpanded(bool visible)
    {
        record(QStringLiteral("setQMLRibbonUIShowExpanded"), {visible});
    }
    Q_INVOKABLE void qmlAddTopLevelButtonPressed() { record(QStringLiteral("qmlAddTopLevelButtonPressed")); }
    // Logs one argument, while the ribbon's form just below logs none. Merging the two through a
    // default value would lose that difference, because a call without an argument would then be
    // logged with false.
    Q_INVOKABLE void qmlAddButtonPressed(bool autoEdit) { record(QStringLiteral("qmlAddButtonPressed"), {autoEdit}); }

    // The ribbon's panels.
    Q_INVOKABLE void qmlAddButtonPressed() { record(QStringLiteral("qmlAddButtonPressed")); }
    Q_INVOKABLE void qmlQuickAddButtonPressed() { record(QStringLiteral("qmlQuickAddButtonPressed")); }
    Q_INVOKABLE void duplicateCurrentItem() { record(QStringLiteral("duplicateCurrentItem")); }
    Q_INVOKABLE void addAttachmentToCurrentItem() { record(QStringLiteral("addAttachmentToCurrentItem")); }
    Q_INVOKABLE void qmlDeleteButtonPressed() { record(QStringLiteral("qmlDeleteButtonPressed")); }
    Q_INVOKABLE void qmlPerspectiveButtonPressed(int perspective)
    {
        record(QStringLiteral("qmlPerspectiveButtonPressed"), {perspective});
    }
    Q_INVOKABLE void selectLibraryTab(int tab) { record(QStringLiteral("selectLibraryTab"), {tab}); }
    Q_INVOKABLE void addProject(int category) { record(QStringLiteral("addProject"), {category}); }
    Q_INVOKABLE void libraryExpandAll() { record(QStringLiteral("libraryExpandAll")); }
    Q_INVOKABLE void libraryExpandActive() { record(QStringLiteral("libraryExpandActive")); }
    Q_INVOKABLE void libraryCollapseAll() { record(QStringLiteral("libraryCollapseAll")); }
    Q_INVOKABLE void addProjectFromTemplate() { record(QStringLiteral("addProjectFromTemplate")); }
    Q_INVOKABLE void qmlShareButtonPressed() { record(QStringLiteral("qmlShareButtonPressed")); }
    Q_INVOKABLE void exportSelectedProject() { record(QStringLiteral("exportSelectedProject")); }
    Q_INVOKABLE void revealTemplateFolder() { record(QStringLiteral("revealTemplateFolder")); }
    Q_INVOKABLE void qmlExportAsReportButtonPressed() { record(QStringLiteral("qmlExportAsReportButtonPressed")); }
    Q_INVOKABLE void qmlExportAsCSVButtonPressed() { record(QStringLiteral("qmlExportAsCSVButtonPressed")); }
    Q_INVOKABLE void qmlExportAsImageButtonPressed() { record(QStringLiteral("qmlExportAsImageButtonPressed")); }
    Q_INVOKABLE void qmlSendListByMailButtonPressed() { record(QStringLiteral("qmlSendListByMailButtonPressed")); }
    Q_INVOKABLE void qmlExitButtonPressed() { record(QStringLiteral("qmlExitButtonPressed")); }
    // The six view commands are only logged. No current view is kept, so the last of these names
    // in the log is all that tells which view was asked for.
    Q_INVOKABLE void viewAsList() { record(QStringLiteral("viewAsList")); }
    Q_INVOKABLE void viewAsMindMap() { record(QStringLiteral("viewAsMindMap")); }
    Q_INVOKABLE void viewAsWBS() { record(QStringLiteral("viewAsWBS")); }
    Q_INVOKABLE void viewAsKanban() { record(QStringLiteral("viewAsKanban")); }
    Q_INVOKABLE void viewAsEisenhower() { record(QStringLiteral("viewAsEisenhower")); }
    Q_INVOKABLE void viewAsGantt() { record(QStringLiteral("viewAsGantt")); }
    Q_INVOKABLE void qmlShowOnlineManualButtonPressed() { record(QStringLiteral("qmlShowOnlineManualButtonPressed")); }
    Q_INVOKABLE void qmlShowOnlineSupportButtonPressed()
    {
        record(QStringLiteral("qmlShowOnlineSupportButtonPressed"));
    }
    Q_INVOKABLE void rateCurrentVersion(int rating) { record(QStringLiteral("rateCurrentVersion"), {rating}); }
    Q_INVOKABLE void qmlCheckForUpdatesButtonPressed() { record(QStringLiteral("qmlCheckForUpdatesButtonPressed")); }
    Q_INVOKABLE void clearRatingData() { record(QStringLiteral("clearRatingData")); }
    Q_INVOKABLE void clearSortingForCurrentProject() { record(QStringLiteral("clearSortingForCurrentProject")); }
    Q_INVOKABLE void clearSortingForAll() { record(QStringLiteral("clearSortingForAll")); }
    // Answers the factor last set (useScaleFactor or setScaleFactor);
    // the factor arrives as text, as the documents hand it on.
    Q_INVOKABLE double scaleFactor() { return m_scaleFactor; }
    // For the test's start value; no entry is made. A document changes the same member through
    // setScaleFactor, and scaleFactor() answers whichever of the two came last.
    Q_INVOKABLE void useScaleFactor(double factor) { m_scaleFactor = factor; }
    Q_INVOKABLE void setScaleFactor(const QVariant &factor, bool setNeedsReload)
    {
        record(QStringLiteral("setScaleFactor"), {factor, setNeedsReload});
        m_scaleFactor = factor.toDouble();
    }

    // Unlocking: a password a test accepted opens its level, any other
    // gets the controller's message.
    Q_INVOKABLE void acceptPassword(const QString &password, int level) { m_passwords[password] = level; }
    Q_INVOKABLE QString authorizeButtonPressed(const QString &password)
    {
        record(QStringLiteral("authorizeButtonPressed"), {password});
        // An empty answer means success. After acceptPassword("open", 2),
        // authorizeButtonPressed("open") answers with an empty text and the level is 2; "shut"
        // then gets the message and the level stays 2. The check is needed because value() gives 0
        // for an unknown key, so without it a wrong password would lower the level.
        if (!m_passwords.contains(password))
            return QStringLiteral("Password does not match any Authentication Level. Please verify.");
        m_authenticationLevel = m_passwords.value(password);
        return QString();
    }
    Q_INVOKABLE void deauthorizeButtonPressed()
    {
        record(QStringLiteral("deauthorizeButtonPressed"));
        // 0 is also the start value, so this brings the level back to where the handler began. The
        // accepted passwords stay, and each of them opens its level again.
        m_authenticationLevel = 0;
    }
    Q_INVOKABLE int libraryAuthenticationLevel()
    {
        record(QStringLiteral("libraryAuthenticationLevel"));
        return m_authenticationLevel;
    }

    // The list pickers: each list answers what a test set with
    // setPickerList (the list's name with " row" otherwise), each selection
    // what setPickerSelection set (-1 otherwise). Questions and reports are
    // recorded, except the lists the container binds as it is made.
    Q_INVOKABLE void setPickerList(const QString &name, const QVariantList &rows) { m_pickerLists[name] = rows; }
    // The key is the name of the question, such as sortTasksPickerSelection, and not the name of
    // the list it belongs to. Nothing compares the row with the length of that list.
    Q_INVOKABLE void setPickerSelection(const QString &name, int row) { m_pickerSelections[name] = row; }
    Q_INVOKABLE void resetPickerLists()
    {
        // Both tables go together, which brings back the single default row for lists and -1 for
        // selections. The log is left alone, so a test that wants a fresh start in both respects
        // also calls clear().
        m_pickerLists.clear();
        m_pickerSelections.clear();
    }
    Q_INVOKABLE QVariantList tabBarMenuPickerList() { return pickerList(QStringLiteral("tabBarMenuPickerList")); }
    Q_INVOKABLE QVariantList taskStylePickerList() { return pickerList(QStringLiteral("taskStylePickerList")); }
    // Answered through boundPickerList, which makes no entry. A bound list is asked for whenever
    // its binding is evaluated, so logging it would mix entries no user action caused into the
    // log. The selection that belongs to it, sortTasksPickerSelection, is logged all the same.
    Q_INVOKABLE QVariantList sortTasksPickerList() { return boundPickerList(QStringLiteral("sortTasksPickerList")); }
    Q_INVOKABLE QVariantList taskFilterPickerList() { return boundPickerList(QStringLiteral("taskFilterPickerList")); }
    Q_INVOKABLE QVariantList automatePickerList() { return boundPickerList(QStringLiteral("automatePickerList")); }
    Q_INVOKABLE QVariantList importPickerList() { return boundPickerList(QStringLiteral("importPickerList")); }
    Q_INVOKABLE QVariantList scopePickerList() { return pickerList(QStringLiteral("scopePickerList")); }
    // The scope bar's entries and choices.
    Q_INVOKABLE QVariantList currentViewProjectNameList()
    {
        return pickerList(QStringLiteral("currentViewProjectNameList"));
    }
    Q_INVOKABLE QVariantList currentViewContextNameList()
    {
        return pickerList(QStringLiteral("currentViewContextNameList"));
    }
    Q_INVOKABLE void setCurrentFilterSelector(int index) { record(QStringLiteral("setCurrentFilterSelector"), {index}); }
    Q_INVOKABLE void filterProjectByNameList(int index) { record(QStringLiteral("filterProjectByNameList"), {index}); }
    Q_INVOKABLE void filterContextByNameList(int index) { record(QStringLiteral("filterContextByNameList"), {index}); }
    Q_INVOKABLE void toggleSideBarLeftTriggered() { record(QStringLiteral("toggleSideBarLeftTriggered")); }
    Q_INVOKABLE void toggleSideBarRightTriggered() { record(QStringLiteral("toggleSideBarRightTriggered")); }
    Q_INVOKABLE QVariantList projectAutomateActionList()
    {
        return boundPickerList(QStringLiteral("projectAutomateActionList"));
    }
    Q_INVOKABLE QVariantList contextAutomateActionList()
    {
        return boundPickerList(QStringLiteral("contextAutomateActionList"));
    }
    Q_INVOKABLE QVariantList manageCloudPickerList()
    {
        return boundPickerList(QStringLiteral("manageCloudPickerList"));
    }
    Q_INVOKABLE QVariantList sortProjectsPickerList()
    {
        return boundPickerList(QStringLiteral("sortProjectsPickerList"));
    }
    Q_INVOKABLE QVariantList sortContextsPickerList()
    {
        return boundPickerList(QStringLiteral("sortContextsPickerList"));
    }
    Q_INVOKABLE QVariantList focusActionPickerList() { return pickerList(QStringLiteral("focusActionPickerList")); }
    Q_INVOKABLE QVariantList projectsActionPickerList()
    {
        return pickerList(QStringLiteral("projectsActionPickerList"));
    }
    Q_INVOKABLE QVariantList contextsActionPickerList()
    {
        return pickerList(QStringLiteral("contextsActionPickerList"));
    }
    Q_INVOKABLE QVariantList actionBarShowOptionsForSelection(const QString &type, const QString &uid)
    {
        // The type and the uid go into the log but don't choose the rows: one list, set under this
        // method's name, answers for every selection. A test that needs different rows has to
        // change the list between the questions.
        return pickerList(QStringLiteral("actionBarShowOptionsForSelection"), {type, uid});
    }
    Q_INVOKABLE QVariantList actionBarViewStylesForSelection()
    {
        return pickerList(QStringLiteral("actionBarViewStylesForSelection"));
    }
    Q_INVOKABLE QVariantList actionBarGroupingStylesForSelection()
    {
        return pickerList(QStringLiteral("actionBarGroupingStylesForSelection"));
    }
    Q_INVOKABLE QVariantList actionBarColumnStylesForSelection()
    {
        return pickerList(QStringLiteral("actionBarColumnStylesForSelection"));
    }
    Q_INVOKABLE QVariantList actionBarViewFilterForSelection()
    {
        return pickerList(QStringLiteral("actionBarViewFilterForSelection"));
    }
    // Answers -1 until a test sets a row. 0 couldn't mean that nothing is set, because it is the
    // first row of a list.
    Q_INVOKABLE int taskStylePickerSelection() { return pickerSelection(QStringLiteral("taskStylePickerSelection")); }
    Q_INVOKABLE int sortTasksPickerSelection() { return pickerSelection(QStringLiteral("sortTasksPickerSelection")); }
    Q_INVOKABLE int taskFilterPickerSelection()
    {
        return pickerSelection(QStringLiteral("taskFilterPickerSelection"));
    }
    Q_INVOKABLE int sortProjectsPickerSelection()
    {
        return pickerSelection(QStringLiteral("sortProjectsPickerSelection"));
    }
    Q_INVOKABLE int sortContextsPickerSelection()
    {
        return pickerSelection(QStringLiteral("sortContextsPickerSelection"));
    }
    // The choice is logged and not stored, so taskStylePickerSelection goes on giving its former
    // answer. A test that wants the picker to follow calls setPickerSelection itself, for example
    // from a listener on recorded. The same holds for the other selection reports below.
    Q_INVOKABLE void taskStylePickerSelectionChanged(int index)
    {
        record(QStringLiteral("taskStylePickerSelectionChanged"), {index});
    }
    Q_INVOKABLE void sortTasksPickerSelectionChanged(int index)
    {
        record(QStringLiteral("sortTasksPickerSelectionChanged"), {index});
    }
    Q_INVOKABLE void taskFilterPickerSelectionChanged(int index)
    {
        record(QStringLiteral("taskFilterPickerSelectionChanged"), {index});
    }
    Q_INVOKABLE void automatePickerSelectionChanged(int index)
    {
        record(QStringLiteral("automatePickerSelectionChanged"), {index});
    }
    // Carries the action as text, where the reports just before and after it carry a row number. A
    // number passed by a document would be turned into text and show up as such in the entry.
    Q_INVOKABLE void importPickerSelectionChanged(const QString &action)
    {
        record(QStringLiteral("importPickerSelectionChanged"), {action});
    }
    Q_INVOKABLE void scopePickerSelectionChanged(int index)
    {
        record(QStringLiteral("scopePickerSelectionChanged"), {index});
    }
    Q_INVOKABLE void taskAutomateActionListSelectionChanged(const QString &action)
    {
        record(QStringLiteral("taskAutomateActionListSelectionChanged"), {action});
    }
    Q_INVOKABLE void projectAutomateActionListSelectionChanged(const QString &action)
    {
        record(QStringLiteral("projectAutomateActionListSelectionChanged"), {action});
    }
    Q_INVOKABLE void contextAutomateActionListSelectionChanged(const QString &action)
    {
        record(QStringLiteral("contextAutomateActionListSelectionChanged"), {action});
    }
    Q_INVOKABLE void manageCloudPickerSelectionChanged(int index)
    {
        record(QStringLiteral("manageCloudPickerSelectionChanged"), {index});
    }
    Q_INVOKABLE void sortProjectsPickerSelectionChanged(int index)
    {
        record(QStringLiteral("sortProjectsPickerSelectionChanged"), {index});
    }
    Q_INVOKABLE void sortContextsPickerSelectionChanged(int index)
    {
        record(QStringLiteral("sortContextsPickerSelectionChanged"), {index});
    }
    Q_INVOKABLE void focusActionPickerSelectionChanged(int index)
    {
        record(QStringLiteral("focusActionPickerSelectionChanged"), {index});
    }
    Q_INVOKABLE void projectsActionPickerSelectionChanged(int index)
    {
        record(QStringLiteral("projectsActionPickerSelectionChanged"), {index});
    }
    Q_INVOKABLE void contextsActionPickerSelectionChanged(int index)
    {
        record(QStringLiteral("contextsActionPickerSelectionChanged"), {index});
    }
    // The action comes first and the uid second, also in the four reports that follow. The
    // matching question, actionBarShowOptionsForSelection, has the type at index 0 instead, and
    // actionBarViewScalesForSelectionChanged further down sends the action alone.
    Q_INVOKABLE void actionBarShowOptionsForSelectionChanged(const QString &action, const QString &uid)
    {
        record(QStringLiteral("actionBarShowOptionsForSelectionChanged"), {action, uid});
    }
    Q_INVOKABLE void actionBarViewStylesForSelectionChanged(const QString &action, const QString &uid)
    {
        record(QStringLiteral("actionBarViewStylesForSelectionChanged"), {action, uid});
    }
    Q_INVOKABLE void actionBarGroupingStylesForSelectionChanged(const QString &action, const QString &uid)
    {
        record(QStringLiteral("actionBarGroupingStylesForSelectionChanged"), {action, uid});
    }
    Q_INVOKABLE void actionBarColumnStylesForSelectionChanged(const QString &action, const QString &uid)
    {
        record(QStringLiteral("actionBarColumnStylesForSelectionChanged"), {action, uid});
    }
    Q_INVOKABLE void actionBarViewFilterForSelectionChanged(const QString &action, const QString &uid)
    {
        record(QStringLiteral("actionBarViewFilterForSelectionChanged"), {action, uid});
    }

    // The task area's presses, wheel, drag marker and drops.
    Q_INVOKABLE void closeAllPickers(QObject *except, bool includeContextMenu)
    {
        // QVariant can't be built directly from a QObject pointer, so fromValue wraps it, and QML
        // gets the same object back from args. The entry holds a plain pointer: it neither owns
        // the object nor keeps it alive, so a test compares it while the object still exists. This
        // goes for the other object arguments in this class too. A null object still counts, so
        // this form has two arguments and closeAllPickers() none.
        record(QStringLiteral("closeAllPickers"), {QVariant::fromValue(except), includeContextMenu});
    }
    Q_INVOKABLE void deselectAll() { record(QStringLiteral("deselectAll")); }
    Q_INVOKABLE void showContextMenu(int x, int y, int nodeX, int nodeY)
    {
        record(QStringLiteral("showContextMenu"), {x, y, nodeX, nodeY});
    }
    // A separate form and not a default value, so args has length 5 when the document named a
    // target, even a null one, and length 4 when it didn't.
    Q_INVOKABLE void showContextMenu(int x, int y, int nodeX, int nodeY, const QVariant &contextMenuTarget)
    {
        record(QStringLiteral("showContextMenu"), {x, y, nodeX, nodeY, contextMenuTarget});
    }
    Q_INVOKABLE void setFocus() { record(QStringLiteral("setFocus")); }
    // Locking and unlocking aren't counted or paired here. Whether a document releases what it
    // locked shows in the order of the names in the log.
    Q_INVOKABLE void kanbanSwimLanesLockInteractive() { record(QStringLiteral("kanbanSwimLanesLockInteractive")); }
    Q_INVOKABLE void kanbanSwimLanesUnlockInteractive()
    {
        record(QStringLiteral("kanbanSwimLanesUnlockInteractive"));
    }
    Q_INVOKABLE void initDropTargetMarker(int x, int y, QObject *dragNode)
    {
        // The marker is handled through three calls: init, update and remove. Nothing here insists
        // on that order or keeps a marker, so a test checks the sequence with callNames().
        record(QStringLiteral("initDropTargetMarker"), {x, y, QVariant::fromValue(dragNode)});
    }
    Q_INVOKABLE void updateDropTargetMarker(int x, int y, QObject *dragNode)
    {
        record(QStringLiteral("updateDropTargetMarker"), {x, y, QVariant::fromValue(dragNode)});
    }
    Q_INVOKABLE void removeDropTargetMarker() { record(QStringLiteral("removeDropTargetMarker")); }
    Q_INVOKABLE bool featureCheckDebugMode() const { return m_debugMode; }
    Q_INVOKABLE void setDebugMode(bool on) { m_debugMode = on; }
    Q_INVOKABLE void dropItemOnMap(int x, int y, QObject *dragNode, const QString &itemUID, const QString &projectUID)
    {
        record(QStringLiteral("dropItemOnMap"), {x, y, QVariant::fromValue(dragNode), itemUID, projectUID});
    }
    // The library rows' drops name the entry and its model type as well.
    Q_INVOKABLE void dropItemOnMap(int x, int y, QObject *dragNode, const QString &itemUID, const QString &projectUID,
                                   int modelType)
    {
        // Being an overload without a default value, this keeps a missing model type visible: args
        // has length 5 without it and 6 with it, and no number is filled in.
        record(QStringLiteral("dropItemOnMap"), {x, y, QVariant::fromValue(dragNode), itemUID, projectUID, modelType});
    }
    Q_INVOKABLE void dropContextOnMap(int x, int y, const QString &uri)
    {
        record(QStringLiteral("dropContextOnMap"), {x, y, uri});
    }
    Q_INVOKABLE void dropProjectOnMap(int x, int y, const QString &uri)
    {
        record(QStringLiteral("dropProjectOnMap"), {x, y, uri});
    }
    Q_INVOKABLE void dropKDCALOnMap(int x, int y, const QString &uri, const QString &urlname)
    {
        record(QStringLiteral("dropKDCALOnMap"), {x, y, uri, urlname});
    }
    // The project uid and the model type are added as a pair, which takes this name from 4 to 6
    // arguments. The mail drop (2 and 4), the multiple selection (4 and 6) and the promised file
    // (5 and 7) follow the same pattern.
    Q_INVOKABLE void dropKDCALOnMap(int x, int y, const QString &uri, const QString &urlname,
                                    const QString &projectUID, int modelType)
    {
        record(QStringLiteral("dropKDCALOnMap"), {x, y, uri, urlname, projectUID, modelType});
    }
    Q_INVOKABLE void dropOutlookMailOnMap(int x, int y) { record(QStringLiteral("dropOutlookMailOnMap"), {x, y}); }
    Q_INVOKABLE void dropOutlookMailOnMap(int x, int y, const QString &projectUID, int modelType)
    {
        record(QStringLiteral("dropOutlookMailOnMap"), {x, y, projectUID, modelType});
    }
    Q_INVOKABLE void dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids)
    {
        // The count is text, and the uids form one nested list. Two rows dropped at 10, 20 give
        // args of length 4: 10, 20, the text 2 and a list of two uids. Nothing compares the count
        // with the length of the list.
        record(QStringLiteral("dropMultiSelectionUIDsOnMap"), {x, y, count, uids});
    }
    Q_INVOKABLE void dropMultiSelectionUIDsOnMap(int x, int y, const QString &count, const QStringList &uids,
                                                 const QString &projectUID, int modelType)
    {
        record(QStringLiteral("dropMultiSelectionUIDsOnMap"), {x, y, count, uids, projectUID, modelType});
    }
    // The model type as the document passes it.
    Q_INVOKABLE void dropURLOnMap(int x, int y, const QString &uri, const QString &urlname, const QString &projectUID,
                                  const QVariant &modelType, const QString &comment)
    {
        // The int parameter of the other drops converts what it gets; as a QVariant the model type
        // stays recognisable in the log when the document passes text or nothing defined.
        record(QStringLiteral("dropURLOnMap"), {x, y, uri, urlname, projectUID, modelType, comment});
    }
    Q_INVOKABLE void dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype,
                                           const QString &encodedurls)
    {
        record(QStringLiteral("dropPromisedFileOnMap"), {x, y, urlcount, contenttype, encodedurls});
    }
    Q_INVOKABLE void dropPromisedFileOnMap(int x, int y, const QString &urlcount, const QString &contenttype,
                                           const QString &encodedurls, const QString &projectUID, int modelType)
    {
        record(QStringLiteral("dropPromisedFileOnMap"), {x, y, urlcount, contenttype, encodedurls, projectUID, modelType});
    }
    Q_INVOKABLE void dropItemOnKanban(int x, int y, QObject *dropSource, const QString &itemUID,
                                      const QString &projectUID)
    {
        record(QStringLiteral("dropItemOnKanban"), {x, y, QVariant::fromValue(dropSource), itemUID, projectUID});
    }
    Q_INVOKABLE void dropSwimLaneOnKanban(int dragX, int dragY, QObject *dropSource, const QString &swimLaneUID)
    {
        record(QStringLiteral("dropSwimLaneOnKanban"), {dragX, dragY, QVariant::fromValue(dropSource), swimLaneUID});
    }
    Q_INVOKABLE void dropNodeAt(QObject *node, int x, int y, bool adjustNodeDelta)
    {
        record(QStringLiteral("dropNodeAt"), {QVariant::fromValue(node), x, y, adjustNodeDelta});
    }
    // Hands over to the form above and makes no entry of its own, so one document call stays one
    // entry. dropNodeAt(node, 5, 7) is logged as node, 5, 7, true and can't be told from a call
    // that passed true itself.
    Q_INVOKABLE void dropNodeAt(QObject *node, int x, int y) { dropNodeAt(node, x, y, true); }
    // The diagram node's drag over the map.
    Q_INVOKABLE void initMapDragSource(QObject *dragNode)
    {
        // Takes the node alone, where initDropTargetMarker also takes a position. The updates of
        // both kinds of drag have the same three arguments and differ by name.
        record(QStringLiteral("initMapDragSource"), {QVariant::fromValue(dragNode)});
    }
    Q_INVOKABLE void updateMapDropTargetMarker(int x, int y, QObject *dragNode)
    {
        record(QStringLiteral("updateMapDropTargetMarker"), {x, y, QVariant::fromValue(dragNode)});
    }
    Q_INVOKABLE void removeMapDropTargetMarker() { record(QStringLiteral("removeMapDropTargetMarker")); }
    Q_INVOKABLE void dragScrollTrigger(QObject *node, int x, int y, QObject *adjustDragNode)
    {
        // Two objects go into the entry, the node at index 0 and adjustDragNode at index 3. The
        // longer form below keeps these positions and appends three flags, so a check of the first
        // four arguments fits both.
        record(QStringLiteral("dragScrollTrigger"),
               {QVariant::fromValue(node), x, y, QVariant::fromValue(adjustDragNode)});
    }
    // The board card's drag: the lanes laid out with and without a gap.
    Q_INVOKABLE void dragScrollTrigger(QObject *node, int x, int y, QObject *adjustDragNode, bool adjustX,
                                       bool adjustY, bool useRelativePositionInMap)
    {
        record(QStringLiteral("dragScrollTrigger"), {QVariant::fromValue(node), x, y,
                                                     QVariant::fromValue(adjustDragNode), adjustX, adjustY,
                                                     useRelativePositionInMap});
    }
    Q_INVOKABLE void dragStartForKanbanNode(const QString &nodeUID)
    {
        record(QStringLiteral("dragStartForKanbanNode"), {nodeUID});
    }
    // The start names the card and the stop doesn't, so a test matches them by their place in the
    // log.
    Q_INVOKABLE void dragStopForKanbanNode() { record(QStringLiteral("dragStopForKanbanNode")); }
    Q_INVOKABLE void layoutKanbanSwimLaneForNode(QObject *itemView, bool inDragOperation, int dragX, int dragY)
    {
        record(QStringLiteral("layoutKanbanSwimLaneForNode"),
               {QVariant::fromValue(itemView), inDragOperation, dragX, dragY});
    }
    // Logs the view alone. The two overloads keep it visible whether the document spoke of a drag,
    // unlike layoutKanbanSwimLaneForSwimLane, whose default values fill a short call up to four
    // arguments.
    Q_INVOKABLE void layoutKanbanSwimLaneForNode(QObject *itemView)
    {
        record(QStringLiteral("layoutKanbanSwimLaneForNode"), {QVariant::fromValue(itemView)});
    }
    Q_INVOKABLE void dropNodeOnNode(QObject *node, const QString &droponuid, const QString &droponprojectuid)
    {
        record(QStringLiteral("dropNodeOnNode"), {QVariant::fromValue(node), droponuid, droponprojectuid});
    }
    Q_INVOKABLE void hideTaskInspector() { record(QStringLiteral("hideTaskInspector")); }
    // The filter bar's entries and its calendar; each drop begins with the
    // entry's span.
    Q_INVOKABLE void pickerbarSelectionChanged(const QString &action, int index)
    {
        record(QStringLiteral("pickerbarSelectionChanged"), {action, index});
    }
    Q_INVOKABLE void pickerbarCalendarSelectionChanged(const QString &dts)
    {
        record(QStringLiteral("pickerbarCalendarSelectionChanged"), {dts});
    }
    Q_INVOKABLE void dropItemOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                       const QString &itemUID, const QString &projectUID, bool forceReload)
    {
        // The two moments are logged as QDateTime values, so a test compares times and not texts.
        // Both durations are taken as the document sends them; nothing derives them from start and
        // end or checks that they fit.
        record(QStringLiteral("dropItemOnSidebar"),
               {start, end, duration, durationEnd, itemUID, projectUID, forceReload});
    }
    Q_INVOKABLE void dropItemListOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                           const QStringList &itemUIDs, bool forceReload)
    {
        // The uids are one value at index 4 and there is no project uid, so forceReload sits at
        // index 5 here, against index 6 in dropItemOnSidebar.
        record(QStringLiteral("dropItemListOnSidebar"), {start, end, duration, durationEnd, itemUIDs, forceReload});
    }
    Q_INVOKABLE void dropKDCALOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                        const QString &url, const QString &urlname)
    {
        record(QStringLiteral("dropKDCALOnSidebar"), {start, end, duration, durationEnd, url, urlname});
    }
    Q_INVOKABLE void dropURLOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                      const QString &url, const QString &urlname)
    {
        record(QStringLiteral("dropURLOnSidebar"), {start, end, duration, durationEnd, url, urlname});
    }
    Q_INVOKABLE void dropURLOnSidebar(const QDateTime &start, const QDateTime &end, int duration, int durationEnd,
                                      const QString &url, const QString &urlname, const QString &comment)
    {
        // The comment is added at index 6. An empty one still counts, so args has length 7
        // whenever the document used this form and length 6 otherwise.
        record(QStringLiteral("dropURLOnSidebar"), {start, end, duration, durationEnd, url, urlname, comment});
    }
    Q_INVOKABLE void dropPromisedFileOnSidebar(const QDateTime &start, const QDateTime &end, int duration,
                                               int durationEnd, const QString &urlcount, const QString &contenttype,
                                               const QString &encodedurls)
    {
        record(QStringLiteral("dropPromisedFileOnSidebar"),
               {start, end, duration, durationEnd, urlcount, contenttype, encodedurls});
    }
    Q_INVOKABLE QVariantList dashboardShowOptionsForPanelPickerList(const QString &uid)
    {
        return pickerList(QStringLiteral("dashboardShowOptionsForPanelPickerList"), {uid});
    }
    Q_INVOKABLE QVariantList kanbanShowOptionsForSwimLanePickerList(const QString &uid)
    {
        // As with the dashboard panel's question, one list answers for every lane, whatever the
        // uid; the uid only shows in the log which lane was asked about.
        return pickerList(QStringLiteral("kanbanShowOptionsForSwimLanePickerList"), {uid});
    }
    Q_INVOKABLE QVariantList actionBarViewScalesForSelection()
    {
        return pickerList(QStringLiteral("actionBarViewScalesForSelection"));
    }
    Q_INVOKABLE void dashboardShowOptionsForPanelPickerSelectionChanged(const QString &action, const QString &panelUID)
    {
        record(QStringLiteral("dashboardShowOptionsForPanelPickerSelectionChanged"), {action, panelUID});
    }
    Q_INVOKABLE void kanbanShowOptionsForSwimLanePickerSelectionChanged(const QString &action,
                                                                       const QString &swimlaneUID)
    {
        record(QStringLiteral("kanbanShowOptionsForSwimLanePickerSelectionChanged"), {action, swimlaneUID});
    }
    Q_INVOKABLE void kanbanShowOptionsForSwimLanePickerColorSelectionChanged(int index, const QString &swimlaneUID)
    {
        // The colour is reported by its number, while the lane menu's other report sends the
        // action as text. In both, the lane's uid follows at index 1.
        record(QStringLiteral("kanbanShowOptionsForSwimLanePickerColorSelectionChanged"), {index, swimlaneUID});
    }
    // The lane frame: its menu, name, new lane, new task and its drag.
    Q_INVOKABLE void kanbanShowOptionsForSwimLane(const QString &uid)
    {
        record(QStringLiteral("kanbanShowOptionsForSwimLane"), {uid});
    }
    Q_INVOKABLE void renameKanbanSwimLane(const QString &swimLaneUID, const QString &swimLaneTitle)
    {
        record(QStringLiteral("renameKanbanSwimLane"), {swimLaneUID, swimLaneTitle});
    }
    Q_INVOKABLE void createKanbanSwimLane(const QString &swimLaneTitle, const QString &projectUID, QObject *addItem,
                                          bool autoEdit)
    {
        // The title comes first here but second in renameKanbanSwimLane, since this call has no
        // lane uid to begin with. Index 2 holds the object passed as addItem. No lane is made and
        // no model changes.
        record(QStringLiteral("createKanbanSwimLane"),
               {swimLaneTitle, projectUID, QVariant::fromValue(addItem), autoEdit});
    }
    Q_INVOKABLE void addTaskInSwimLane(const QString &swimLaneUID, const QString &projectUID, const QString &title,
                                       QObject *item)
    {
        record(QStringLiteral("addTaskInSwimLane"), {swimLaneUID, projectUID, title, QVariant::fromValue(item)});
    }
    Q_INVOKABLE void dragStartForKanbanSwimLane(const QString &swimLaneUID)
    {
        record(QStringLiteral("dragStartForKanbanSwimLane"), {swimLaneUID});
    }
    Q_INVOKABLE void dragStopForKanbanSwimLane() { record(QStringLiteral("dragStopForKanbanSwimLane")); }
    Q_INVOKABLE void layoutKanbanSwimLaneForSwimLane(QObject *swimLaneView, bool inDragOperation = false,
                                                     int dragX = 0, int dragY = 0)
    {
        // A call with the view alone is logged as view, false, 0, 0. args has four entries either
        // way, so the log can't show whether the document passed the zeros or left them out.
        record(QStringLiteral("layoutKanbanSwimLaneForSwimLane"),
               {QVariant::fromValue(swimLaneView), inDragOperation, dragX, dragY});
    }
    Q_INVOKABLE void dragScrollKanbanSwimLaneTrigger(QObject *node, int x, int y, QObject *adjustDragNode,
                                                     bool adjustX, bool adjustY, bool useRelativePositionInMap)
    {
        // The same seven arguments in the same order as the long dragScrollTrigger; only the name
        // separates a lane's drag from a card's.
        record(QStringLiteral("dragScrollKanbanSwimLaneTrigger"),
               {QVariant::fromValue(node), x, y, QVariant::fromValue(adjustDragNode), adjustX, adjustY,
                useRelativePositionInMap});
    }
    Q_INVOKABLE void actionBarViewScalesForSelectionChanged(const QString &action)
    {
        record(QStringLiteral("actionBarViewScalesForSelectionChanged"), {action});
    }

    // The action bar's cloud anchors; its duplicate and add calls are
    // recorded with the ribbon panels' above.
    Q_INVOKABLE void qmlCloudLoginButtonPressed(double x, double y)
    {
        record(QStringLiteral("qmlCloudLoginButtonPressed"), {x, y});
    }
    Q_INVOKABLE void qmlCloudShareButtonPressed(double x, double y)
    {
        record(QStringLiteral("qmlCloudShareButtonPressed"), {x, y});
    }

    // The library deck: its search, its rating prompt and its renames.
    Q_INVOKABLE void reloadLibrarySectionForSearch(const QString &searchstring)
    {
        record(QStringLiteral("reloadLibrarySectionForSearch"), {searchstring});
    }
    // Answers what a test set with setRateMe (false otherwise); a question,
    // not recorded.
    Q_INVOKABLE bool featureCheckForRateMe() const { return m_rateMe; }
    Q_INVOKABLE void setRateMe(bool on) { m_rateMe = on; }
    // Answers what a test set with setRatingForkOnAppStore, for every
    // rating or for those given to setRatingForkOnAppStoreFor; questions.
    Q_INVOKABLE bool processRatingForkOnAppStore(int rating) const
    {
        // Either source is enough. After setRatingForkOnAppStoreFor([4, 5]) a 4 is answered with
        // true and a 3 with false; once setRatingForkOnAppStore(true) is called as well, the 3
        // gets true too.
        return m_ratingFork || m_ratingForkRatings.contains(rating);
    }
    // Switching this off doesn't clear the ratings given to setRatingForkOnAppStoreFor. For a
    // false answer to every rating, that list has to be empty as well.
    Q_INVOKABLE void setRatingForkOnAppStore(bool on) { m_ratingFork = on; }
    Q_INVOKABLE void setRatingForkOnAppStoreFor(const QVariantList &ratings) { m_ratingForkRatings = ratings; }
    Q_INVOKABLE bool processRatingLinkAppStore() const { return m_ratingLink; }
    Q_INVOKABLE void setRatingLinkAppStore(bool on) { m_ratingLink = on; }
    Q_INVOKABLE QString getShortVersionString() const { return QStringLiteral("TollibarMe 4.9"); }
    // Passes on the program's own product identity, as do the next two, while
    // getShortVersionString above is a fixed text. A test therefore compares these three with the
    // same functions and doesn't need a literal to keep up to date.
    Q_INVOKABLE QString getFullAppName() const { return productLabel(); }
    Q_INVOKABLE QString getFullVersionString() const { return productFullVersionString(); }
    Q_INVOKABLE QString getAppSignatureColorCode() const { return productAccentColor(); }
    // Only logged: featureCheckForRateMe keeps its answer, so a prompt bound to it stays due until
    // the test calls setRateMe(false).
    Q_INVOKABLE void disableRateMeForCurrentVersion() { record(QStringLiteral("disableRateMeForCurrentVersion")); }
    Q_INVOKABLE void addFocus() { record(QStringLiteral("addFocus")); }
    // The section header menu: the list set with setPickerList.
    Q_INVOKABLE QVariantList librarySectionHeaderSelection(const QString &uid)
    {
        return pickerList(QStringLiteral("librarySectionHeaderSelection"), {uid});
    }
    Q_INVOKABLE void librarySectionHeaderSelectionChanged(const QString &action)
    {
        record(QStringLiteral("librarySectionHeaderSelectionChanged"), {action});
    }
    // Logs the same pair as setNameForProject, a uid and a text, so the name of the entry is what
    // shows which way of renaming the document took.
    Q_INVOKABLE void updateProjectTitle(const QString &uid, const QString &title)
    {
        record(QStringLiteral("updateProjectTitle"), {uid, title});
    }
    Q_INVOKABLE void updateContextTitle(const QString &uid, const QString &title)
    {
        record(QStringLiteral("updateContextTitle"), {uid, title});
    }
    // The top bar's title icon and band buttons. The icon path is the one
    // a test set with setProjectIconPath, empty by default; a binding asks
    // for it, so the question is kept apart from the recorded calls.
    Q_INVOKABLE QString projectIconPath(const QString &uid, const QString &type, const QString &category,
                                        const QString &flagged, int iconStyle, bool multiColorIcons)
    {
        // Overwritten at each question, so projectIconPathArguments() shows the last one only. The
        // six values stand in the order of the parameters, with category and flagged as text. They
        // don't influence the answer: one path serves for every project until the test sets
        // another. clear() leaves both the path and these arguments in place.
        m_projectIconPathArguments = {uid, type, category, flagged, iconStyle, multiColorIcons};
        return m_projectIconPath;
    }
    Q_INVOKABLE void setProjectIconPath(const QString &path) { m_projectIconPath = path; }
    Q_INVOKABLE QVariantList projectIconPathArguments() const { return m_projectIconPathArguments; }
    Q_INVOKABLE void toggleMyDayPanel() { record(QStringLiteral("toggleMyDayPanel")); }
    Q_INVOKABLE void goToPrevInHistory() { record(QStringLiteral("goToPrevInHistory")); }
    Q_INVOKABLE void goToNextInHistory() { record(QStringLiteral("goToNextInHistory")); }
    // Its rows: the selection of each tab and the library menu.
    Q_INVOKABLE void focusSelectionChanged(const QString &uid) { record(QStringLiteral("focusSelectionChanged"), {uid}); }
    Q_INVOKABLE void projectSelectionChanged(const QString &uid)
    {
        record(QStringLiteral("projectSelectionChanged"), {uid});
    }
    Q_INVOKABLE void contextSelectionChanged(const QString &uid)
    {
        record(QStringLiteral("contextSelectionChanged"), {uid});
    }
    Q_INVOKABLE void showLibraryContextMenu(int x, int y, int nodeX, int nodeY, const QString &uid)
    {
        record(QStringLiteral("showLibraryContextMenu"), {x, y, nodeX, nodeY, uid});
    }
    // The task rows: their requests, and the answers a test set.
    Q_INVOKABLE void changeSelectionByIndex(const QString &type, const QVariant &index, int modifiers,
                                            const QString &panelUID, QObject *panelItem)
    {
        record(QStringLiteral("changeSelectionByIndex"),
               {type, index, modifiers, panelUID, QVariant::fromValue(panelItem)});
    }
    Q_INVOKABLE void changeSelectionByIndex(const QString &type, const QVariant &index, int modifiers)
    {
        // Fills in an empty panel uid and a null item and goes through the long form, so both
        // kinds of call log five arguments. A short call looks the same as a long one without a
        // panel.
        changeSelectionByIndex(type, index, modifiers, QString(), nullptr);
    }
    Q_INVOKABLE void dataChangedByIndex(const QVariant &index, const QString &itemType, const QString &field,
                                        const QString &newValue)
    {
        // newValue is text whatever the field, so a number or a bool from the document appears in
        // the entry in its text form, and an expected value has to be written that way.
        record(QStringLiteral("dataChangedByIndex"), {index, itemType, field, newValue});
    }
    Q_INVOKABLE void toggleCompletedForIndex(const QVariant &index)
    {
        record(QStringLiteral("toggleCompletedForIndex"), {index});
    }
    Q_INVOKABLE void goToAttachmentForItem(const QString &uid)
    {
        record(QStringLiteral("goToAttachmentForItem"), {uid});
    }
    Q_INVOKABLE void showCommentInspectorForItem(const QString &uid)
    {
        record(QStringLiteral("showCommentInspectorForItem"), {uid});
    }
    Q_INVOKABLE void clearCommentForItem(const QString &uid) { record(QStringLiteral("clearCommentForItem"), {uid}); }
    // The note window's pending notes by kind.
    Q_INVOKABLE void cachedCommentChanged(const QString &uid, const QString &note)
    {
        record(QStringLiteral("cachedCommentChanged"), {uid, note});
    }
    // The three note reports carry the same pair, uid and note. The kind of entry the note belongs
    // to is told by the name alone.
    Q_INVOKABLE void cachedProjectCommentChanged(const QString &uid, const QString &note)
    {
        record(QStringLiteral("cachedProjectCommentChanged"), {uid, note});
    }
    Q_INVOKABLE void cachedContextCommentChanged(const QString &uid, const QString &note)
    {
        record(QStringLiteral("cachedContextCommentChanged"), {uid, note});
    }
    Q_INVOKABLE bool autoshowTaskInspector()
    {
        record(QStringLiteral("autoshowTaskInspector"));
        return m_autoshowTaskInspector;
    }
    Q_INVOKABLE void setAutoshowTaskInspector(bool on) { m_autoshowTaskInspector = on; }
    Q_INVOKABLE void showTaskInspector() { record(QStringLiteral("showTaskInspector")); }
    Q_INVOKABLE int itemDoubleClickDefaultBehaviour()
    {
        record(QStringLiteral("itemDoubleClickDefaultBehaviour"));
        // Read after logging, like the answer of autoshowTaskInspector above; both stay the same
        // until the test sets them, however often the document asks.
        return m_doubleClickBehaviour;
    }
    Q_INVOKABLE void setItemDoubleClickDefaultBehaviour(int behaviour) { m_doubleClickBehaviour = behaviour; }
    Q_INVOKABLE void showLibraryInspector() { record(QStringLiteral("showLibraryInspector")); }
    Q_INVOKABLE void setInDragModeForContainer(bool inDragOperation)
    {
        record(QStringLiteral("setInDragModeForContainer"), {inDragOperation});
    }
    Q_INVOKABLE QVariantMap multiSelectionDragData() { return m_selectionDragData; }
    // Taken from the same map as multiSelectionDragData, so the keys can't disagree with the data.
    // QVariantMap keeps its keys sorted: data set with b and a is answered as a, b.
    Q_INVOKABLE QStringList multiSelectionDragKeys() { return m_selectionDragData.keys(); }
    Q_INVOKABLE void setMultiSelectionDragData(const QVariantMap &data) { m_selectionDragData = data; }
    Q_INVOKABLE void dragScrollTreeTrigger() { record(QStringLiteral("dragScrollTreeTrigger")); }
    Q_INVOKABLE int treeItemSpacingX() { return m_treeItemSpacingX; }
    Q_INVOKABLE void setTreeItemSpacingX(int spacing) { m_treeItemSpacingX = spacing; }
    // The rows' chips and header rows; goToProject also the library rows.
    Q_INVOKABLE void goToContext(const QString &uid) { record(QStringLiteral("goToContext"), {uid}); }
    Q_INVOKABLE void goToProject(const QString &uid) { record(QStringLiteral("goToProject"), {uid}); }
    Q_INVOKABLE void goToReviewNextStepsForDate(const QString &sqldate)
    {
        record(QStringLiteral("goToReviewNextStepsForDate"), {sqldate});
    }
    Q_INVOKABLE void removeContextForTypeFromItem(const QString &pillUID, const QString &pillType,
                                                  const QString &itemUID)
    {
        // The pill's uid and type come before the uid it is taken from.
        // removeContextForTypeFromProject keeps these positions, so again the name makes the
        // difference.
        record(QStringLiteral("removeContextForTypeFromItem"), {pillUID, pillType, itemUID});
    }
    Q_INVOKABLE void removeContextForTypeFromProject(const QString &pillUID, const QString &pillType,
                                                     const QString &itemUID)
    {
        record(QStringLiteral("removeContextForTypeFromProject"), {pillUID, pillType, itemUID});
    }
    Q_INVOKABLE void expandItem(const QString &uid, const QString &projectuid)
    {
        record(QStringLiteral("expandItem"), {uid, projectuid});
    }
    // The row's fold button, swipe and touch drag (its right click above).
    Q_INVOKABLE void collapseItem(const QString &uid, const QString &projectuid)
    {
        // Neither this nor expandItem keeps a fold state. A test that plays the controller has to
        // change its own model for the row to look folded.
        record(QStringLiteral("collapseItem"), {uid, projectuid});
    }
    Q_INVOKABLE void deleteItem(const QString &uid) { record(QStringLiteral("deleteItem"), {uid}); }
    Q_INVOKABLE void undeleteItem(const QString &uid) { record(QStringLiteral("undeleteItem"), {uid}); }
    Q_INVOKABLE void hideAccessoryButtons() { record(QStringLiteral("hideAccessoryButtons")); }
    Q_INVOKABLE void endSwipeForAllNodes(QObject *except)
    {
        record(QStringLiteral("endSwipeForAllNodes"), {QVariant::fromValue(except)});
    }
    Q_INVOKABLE void lockScrollInList() { record(QStringLiteral("lockScrollInList")); }
    Q_INVOKABLE void unlockScrollInList() { record(QStringLiteral("unlockScrollInList")); }
    // The item a test set with setSceneRoot; a question, not recorded.
    Q_INVOKABLE QObject *sceneRoot() const { return m_sceneRoot; }
    // The handler doesn't take over the item. Once the item is destroyed, sceneRoot() answers
    // null.
    Q_INVOKABLE void setSceneRoot(QObject *root) { m_sceneRoot = root; }

    // The library deck's row views: sections opened and closed, the row
    // buttons; their renames raise the keyboard below.
    Q_INVOKABLE void collapseLibrarySection(const QString &uid) { record(QStringLiteral("collapseLibrarySection"), {uid}); }
    Q_INVOKABLE void expandLibrarySection(const QString &uid) { record(QStringLiteral("expandLibrarySection"), {uid}); }
    Q_INVOKABLE void toggleLibraryInspector() { record(QStringLiteral("toggleLibraryInspector")); }
    Q_INVOKABLE void deleteProjectFromLibrary(const QString &uid)
    {
        record(QStringLiteral("deleteProjectFromLibrary"), {uid});
    }
    Q_INVOKABLE void deleteContextFromLibrary(const QString &uid)
    {
        record(QStringLiteral("deleteContextFromLibrary"), {uid});
    }

    // The in-place text field on a touch platform, and a library row's
    // rename there.
    Q_INVOKABLE void showInputMethod() { record(QStringLiteral("showInputMethod")); }
    // Showing and hiding are only logged and no keyboard appears, so the order of the two names is
    // what a test can check about a rename.
    Q_INVOKABLE void hideInputMethod() { record(QStringLiteral("hideInputMethod")); }

    // The dashboard panels' and the quadrants' commands, and the calendar
    // preview's double click.
    Q_INVOKABLE void removeProjectFromDashboard(const QString &uid)
    {
        record(QStringLiteral("removeProjectFromDashboard"), {uid});
    }
    Q_INVOKABLE void moveDashboardProjectUp(const QString &uid)
    {
        // The handler keeps no order of panels. Moving up and moving down differ by name and carry
        // the uid alone, without a position.
        record(QStringLiteral("moveDashboardProjectUp"), {uid});
    }
    Q_INVOKABLE void moveDashboardProjectDown(const QString &uid)
    {
        record(QStringLiteral("moveDashboardProjectDown"), {uid});
    }
    Q_INVOKABLE void dashboardShowOptionsForPanel(const QString &uid)
    {
        record(QStringLiteral("dashboardShowOptionsForPanel"), {uid});
    }
    Q_INVOKABLE void selectPanel(const QString &uid, int loadflag)
    {
        record(QStringLiteral("selectPanel"), {uid, loadflag});
    }
    Q_INVOKABLE void showEventInCalendar(const QString &uid) { record(QStringLiteral("showEventInCalendar"), {uid}); }
    // The task inspector's attachment list and its two menus.
    Q_INVOKABLE QVariantList addAttachmentActionPickerList()
    {
        return pickerList(QStringLiteral("addAttachmentActionPickerList"));
    }
    // Despite its ending this reports a choice: it doesn't go through pickerSelection, so
    // setPickerSelection has no effect on it, and it answers 0 whatever was chosen.
    // attachmentOptionsActionPickerSelection works the same way. What the document chose is read
    // from the log, the action first and the uid second.
    Q_INVOKABLE int addAttachmentActionPickerSelection(const QString &action, const QString &addToTaskUID)
    {
        record(QStringLiteral("addAttachmentActionPickerSelection"), {action, addToTaskUID});
        return 0;
    }
    Q_INVOKABLE QVariantList attachmentOptionsActionPickerList(const QString &attachmentUID)
    {
        return pickerList(QStringLiteral("attachmentOptionsActionPickerList"), {attachmentUID});
    }
    Q_INVOKABLE int attachmentOptionsActionPickerSelection(const QString &action, const QString &attachmentUID)
    {
        record(QStringLiteral("attachmentOptionsActionPickerSelection"), {action, attachmentUID});
        return 0;
    }
    Q_INVOKABLE void saveAllAttachments() { record(QStringLiteral("saveAllAttachments")); }
    Q_INVOKABLE void addAttachmentToItem(const QString &uid) { record(QStringLiteral("addAttachmentToItem"), {uid}); }
    Q_INVOKABLE void openExternalViewerForAttachment(const QString &uid)
    {
        record(QStringLiteral("openExternalViewerForAttachment"), {uid});
    }

private:
    // Logs the question and then looks up the list, so a directly connected listener on recorded
    // can still call setPickerList and shape this answer. The arguments serve the log alone; the
    // name is the only key.
    QVariantList pickerList(const QString &name, const QVariantList &args = {});
    // const, as it leaves neither an entry nor any other trace. The name has to match exactly: a
    // misspelt one in setPickerList raises no error, and the document goes on getting the default,
    // for example a single row reading "importPickerList row".
    QVariantList boundPickerList(const QString &name) const;
    // Not const, because the question is logged before the lookup, as pickerList does for lists.
    int pickerSelection(const QString &name);

    // Maps a password to its level. Accepting one again replaces its level, and no call takes one
    // out, so tests that share the handler also share what they accepted.
    QHash<QString, int> m_passwords;
    // Follows the last accepted password and not the highest: one for level 1 entered after one
    // for level 2 leaves 1.
    int m_authenticationLevel = 0;
    // Keyed by the method that asks. A key with an empty list differs from a missing key: the
    // first answers no rows, the second the default row.
    QHash<QString, QVariantList> m_pickerLists;
    QHash<QString, int> m_pickerSelections;
    bool m_debugMode = false;
    bool m_rateMe = false;
    // Holds for every rating and takes precedence over the list below.
    bool m_ratingFork = false;
    // Holds the numbers as QML handed them over. contains compares by value, so the int 4 that is
    // asked for also matches a 4 that arrived as a double.
    QVariantList m_ratingForkRatings;
    bool m_ratingLink = false;
    double m_scaleFactor = 1.0;
    // Negative means not set, which leaves 0 free as a real position.
    int m_swimLaneSnapX = -1;
    bool m_wideDevice = true;
    int m_automateLists = 0;
    int m_rootObjectWidth = 0;
    QString m_helpText;
    bool m_anyPickerVisible = false;
    int m_pickerButtonRadius = 0;
    bool m_windowPinned = false;
    QVariantList m_attachmentModel;
    QString m_projectIconPath;
    // The arguments of the last icon question, empty until the first one.
    QVariantList m_projectIconPathArguments;
    bool m_autoshowTaskInspector = false;
    // Starts at 1 and not at 0, so a test that wants the behaviour numbered 0 has to set it.
    int m_doubleClickBehaviour = 1;
    QVariantMap m_selectionDragData;
    int m_treeItemSpacingX = 0;
    // A QPointer, because the item belongs to the document a test made and may be gone before the
    // handler is.
    QPointer<QObject> m_sceneRoot;
    // Default-constructed, so it takes the process's default locale at the moment the handler is
    // made. A default changed later isn't picked up until useLocale is called with an empty name
    // and copies it anew.
    QLocale m_locale;
};

// QtApplicationHandler: the main window controller's commands that the
// main container's keyboard shortcuts run.
// QtHandler of a stand-alone pop-over's window: each result is recorded,
// and hide() hides the window as the window's controller would.
class RecordingPopOverHandler : public RecordingObject
{
    Q_OBJECT
public:
    // The window is only watched and may be null, in which case hide() does no more than log.
    // Ownership goes through the parent, which has nothing to do with the window.
    explicit RecordingPopOverHandler(QWindow *window, QObject *parent = nullptr)
        : RecordingObject(parent)
        , m_window(window)
    {
    }

    // The entry comes before the hiding, so a listener on recorded still finds the window shown,
    // and the call is logged even when the window no longer exists.
    Q_INVOKABLE void hide();
    Q_INVOKABLE void progressAssignmentChanged(int percent)
    {
        record(QStringLiteral("progressAssignmentChanged"), {percent});
    }
    Q_INVOKABLE void scopeSelected(int index) { record(QStringLiteral("scopeSelected"), {index}); }
    Q_INVOKABLE void dateChanged(const QString &field, const QString &text)
    {
        record(QStringLiteral("dateChanged"), {field, text});
    }
    // The cloud activity pop-over's rows: recorded, and passed on to the
    // handler given (the cloud login handler, say) when there is one.
    Q_INVOKABLE void acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    Q_INVOKABLE void declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    Q_INVOKABLE void removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname);
    // Not invokable, so the C++ side of a test makes the connection; a null pointer ends it. The
    // handler isn't taken over. It needs the three invitation methods with two QString parameters
    // each, which RecordingCloudLoginHandler has among its slots.
    void forwardInvitationsTo(QObject *handler) { m_invitations = handler; }

private:
    // The one name serves twice, as the name in this log and as the method called on the other
    // handler, so a forwarded call appears under the same name in both logs. It is a C string
    // because invokeMethod takes the method name as one.
    void invitationCall(const char *name, const QString &aisyncmembers_uid, const QString &targetdbname);

    // Becomes null by itself when the window is destroyed, which is what the check in hide()
    // relies on.
    QPointer<QWindow> m_window;
    // Null until forwardInvitationsTo is called, and again once the handler is destroyed;
    // invitations then stay in this object's log alone.
    QPointer<QObject> m_invitations;
};

// None of the methods takes an argument, gives an answer or keeps a state, so each entry has an
// empty args list and callNames() is enough to check which command ran and how often.
class RecordingApplicationHandler : public RecordingObject
{
    Q_OBJECT
public:
    using RecordingObject::RecordingObject;

    Q_INVOKABLE void goToInbox() { record(QStringLiteral("goToInbox")); }
    Q_INVOKABLE void goToReviewNextSteps() { record(QStringLiteral("goToReviewNextSteps")); }
    Q_INVOKABLE void goToProjectDashboard() { record(QStringLiteral("goToProjectDashboard")); }
    Q_INVOKABLE void goToReviewDuration() { record(QStringLiteral("goToReviewDuration")); }
    Q_INVOKABLE void goToProjects() { record(QStringLiteral("goToProjects")); }
    Q_INVOKABLE void goToContexts() { record(QStringLiteral("goToContexts")); }
    Q_INVOKABLE void goToCompleted() { record(QStringLiteral("goToCompleted")); }
    Q_INVOKABLE void goToTrash() { record(QStringLiteral("goToTrash")); }
    // Begins with the whole name of goToReviewNextSteps, so a check has to compare complete names
    // and not beginnings.
    Q_INVOKABLE void goToReviewNextStepsToday() { record(QStringLiteral("goToReviewNextStepsToday")); }
    Q_INVOKABLE void deselectItem() { record(QStringLiteral("deselectItem")); }
    Q_INVOKABLE void findItem() { record(QStringLiteral("findItem")); }
    Q_INVOKABLE void addNewItemAsDefault() { record(QStringLiteral("addNewItemAsDefault")); }
    Q_INVOKABLE void print() { record(QStringLiteral("print")); }
    Q_INVOKABLE void viewShowRefreshAllTriggered() { record(QStringLiteral("viewShowRefreshAllTriggered")); }
    Q_INVOKABLE void undo() { record(QStringLiteral("undo")); }
    Q_INVOKABLE void redo() { record(QStringLiteral("redo")); }
    Q_INVOKABLE void duplicate() { record(QStringLiteral("duplicate")); }
    Q_INVOKABLE void viewToggleCompletedButtonTriggered()
    {
        // A toggle is logged without the state it would lead to. Two calls leave two equal
        // entries, and a test counts them to know the outcome.
        record(QStringLiteral("viewToggleCompletedButtonTriggered"));
    }
    Q_INVOKABLE void viewToggleTaskStructureButtonTriggered()
    {
        record(QStringLiteral("viewToggleTaskStructureButtonTriggered"));
    }
};

// QtWindowHandler: the note window, or the main window controller when the
// note editor is shown in place.
class RecordingWindowHandler : public RecordingObject
{
    Q_OBJECT
public:
    using RecordingObject::RecordingObject;

    // RecordingQtHandler has moves of the same name, but each object keeps its own log, so an
    // entry here shows that the document called QtWindowHandler and not QtHandler.
    Q_INVOKABLE void startMoveTrigger(double x, double y) { record(QStringLiteral("startMoveTrigger"), {x, y}); }
    Q_INVOKABLE void moveTrigger(double x, double y) { record(QStringLiteral("moveTrigger"), {x, y}); }
    // Only logged; whether the note editor disappears is up to the document or the test.
    Q_INVOKABLE void hideCommentInspector() { record(QStringLiteral("hideCommentInspector")); }
};

// QtCloudLoginHandler: the account the cloud panels show, set by the test,
// and the panels' buttons; the members of the real handler in its order.
class RecordingCloudLoginHandler : public RecordingObject
{
    Q_OBJECT
    Q_PROPERTY(QString baseToken MEMBER m_baseToken NOTIFY baseTokenChanged)
    Q_PROPERTY(QString baseEmail MEMBER m_baseEmail NOTIFY baseEmailChanged)
    // Every set tells, the same text again included, as the handler's does.
    Q_PROPERTY(QString baseLoginMessage READ baseLoginMessage WRITE setBaseLoginMessage NOTIFY baseLoginMessageChanged)
    Q_PROPERTY(QString taskByMailAddress MEMBER m_taskByMailAddress NOTIFY taskByMailAddressChanged)
    Q_PROPERTY(QVariant invitationModel MEMBER m_invitationModel NOTIFY invitationModelChanged)
    Q_PROPERTY(QVariant activityModel MEMBER m_activityModel NOTIFY activityModelChanged)
    Q_PROPERTY(QVariant memberModel MEMBER m_memberModel NOTIFY memberModelChanged)
    Q_PROPERTY(bool baseLoginMessageIsNotice MEMBER m_baseLoginMessageIsNotice NOTIFY baseLoginMessageChanged)
public:
    using RecordingObject::RecordingObject;

    QString baseLoginMessage() const { return m_baseLoginMessage; }
    // The write that Qt generates for a MEMBER property emits the notify signal only when the
    // value differs. This setter does without that comparison, so a second failed login with the
    // same message still reaches the document.
    void setBaseLoginMessage(const QString &message)
    {
        // Stored before the signal goes out, because bindings and handlers read the property while
        // it is being emitted.
        m_baseLoginMessage = message;
        emit baseLoginMessageChanged();
    }

signals:
    void baseTokenChanged();
    void baseEmailChanged();
    // Also the notify signal of baseLoginMessageIsNotice, so a test that sets both properties may
    // fire it twice. Setting the flag before the text lets a handler that runs for the new text
    // find the matching flag.
    void baseLoginMessageChanged();
    void taskByMailAddressChanged();
    void invitationModelChanged();
    void activityModelChanged();
    // The class itself doesn't emit this signal or the requests that follow, down to
    // sharePickerShowPage. A test emits them in the place of the real handler and then checks how
    // the panel reacts.
    void pickerShowPage(const QString &page);
    void pickerResetLogin();
    void pickerResetLoginWithEmail(const QString &email, bool activate);
    void resetAllTablesRequested();
    void reloadPrivateSyncConnectionRequested(int mergeType);
    void showPrivateSyncSettingsRequested();
    void sharePickerShowPage(const QString &page);
    void memberModelChanged();

public slots:
    // Slots can be called from QML by name just as invokables can. The press is only logged and
    // neither the token nor the message changes; a test that wants a login to succeed or fail sets
    // baseToken or baseLoginMessage itself, for instance from a listener on recorded.
    void loginButtonPressed(const QString &email, const QString &password)
    {
        record(QStringLiteral("loginButtonPressed"), {email, password});
    }
    void signupButtonPressed(const QString &email, const QString &password)
    {
        record(QStringLiteral("signupButtonPressed"), {email, password});
    }
    // Leaves baseToken and baseEmail as they are, so a panel bound to them looks logged in until
    // the test clears them.
    void logoutButtonPressed() { record(QStringLiteral("logoutButtonPressed")); }
    void optionsButtonPressed() { record(QStringLiteral("optionsButtonPressed")); }
    void retrieveTaskByMailAddressButtonPressed(const QString &email, const QString &token)
    {
        record(QStringLiteral("retrieveTaskByMailAddressButtonPressed"), {email, token});
    }
    // A request and nothing more: invitationModel keeps its rows until the test assigns others.
    // The refresh calls for activities and members behave the same way.
    void setInvitationModelNeedsRefresh() { record(QStringLiteral("setInvitationModelNeedsRefresh")); }
    void invitationModelLayoutChanged() { record(QStringLiteral("invitationModelLayoutChanged")); }
    void acceptInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
    {
        // Also reached from RecordingPopOverHandler when invitations are forwarded. That call
        // finds the slot by its name and two QString parameters at run time, so a changed
        // signature here, or in the two slots below, would still compile and then no longer be
        // found.
        record(QStringLiteral("acceptInvitation"), {aisyncmembers_uid, targetdbname});
    }
    void declineInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
    {
        record(QStringLiteral("declineInvitation"), {aisyncmembers_uid, targetdbname});
    }
    void removeInvitation(const QString &aisyncmembers_uid, const QString &targetdbname)
    {
        record(QStringLiteral("removeInvitation"), {aisyncmembers_uid, targetdbname});
    }
    void setActivityModelNeedsRefresh() { record(QStringLiteral("setActivityModelNeedsRefresh")); }
    void activityModelLayoutChanged() { record(QStringLiteral("activityModelLayoutChanged")); }
    void setMemberModelNeedsRefreshWithType(const QString &selectedUID, int selectedType)
    {
        // The type is logged as a plain number beside the uid, and memberModel isn't filtered by
        // it. A test that wants the rows to fit the selection assigns them itself.
        record(QStringLiteral("setMemberModelNeedsRefreshWithType"), {selectedUID, selectedType});
    }
    void inviteButtonPressed(const QString &name, const QString &email, int memberType)
    {
        record(QStringLiteral("inviteButtonPressed"), {name, email, memberType});
    }
    void removeMember(const QString &uid) { record(QStringLiteral("removeMember"), {uid}); }

public:
    // What the test sets as the answer.
    Q_INVOKABLE bool isCurrentProjectSharedForMember(const QString &email)
    {
        record(QStringLiteral("isCurrentProjectSharedForMember"), {email});
        // Compares whole entries and ignores case: with "MEMBER" in the list, "member" is answered
        // with true and "mem" with false. Until setSharedWith is called the list is empty and the
        // answer is false.
        return m_sharedWith.contains(email, Qt::CaseInsensitive);
    }
    // Replaces the whole list. There is no signal, so a document notices the change when it asks
    // again.
    Q_INVOKABLE void setSharedWith(const QStringList &emails) { m_sharedWith = emails; }

private:
    QString m_baseEmail;
    QString m_baseToken;
    QString m_baseLoginMessage;
    // Independent of the text: a new message doesn't reset it, so it keeps the value it had for
    // the former message until the test sets it.
    bool m_baseLoginMessageIsNotice = false;
    QString m_taskByMailAddress;
    // A QVariant, so a test can assign a plain list or a model object. It starts invalid, which
    // QML sees as undefined; the activity and member models below do the same.
    QVariant m_invitationModel;
    QVariant m_activityModel;
    QVariant m_memberModel;
    QStringList m_sharedWith;
};
