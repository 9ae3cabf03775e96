#pragma once

#include "data/tasks/listkind.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QModelIndex>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class ActionModel;
class QDropEvent;
class QPainter;

// Static helpers shared by every layer: record uids, stored value formats,
// repeat patterns and presentation helpers. One class, implemented in
// several kdhelper_*.cpp files by theme.
class KDHelper
{
public:
    KDHelper() = delete;

    // --- record uids and SQL quoting (kdhelper_ids.cpp) ---
    static QString createUID(const QString &suffix = QString());
    static QString dbQuoteEscaped(const QString &text);

    // --- stored date texts (kdhelper_dates.cpp) ---
    static QDateTime sqlStringToDateTime(const QString &stored);
    // The same instant in UTC: for comparing many stored dates without a
    // time-zone lookup for each.
    static QDateTime sqlStringToUTCDateTime(const QString &stored);
    static QString sqlDateToLocalDateTimeString(const QString &stored);
    static QString sqlDateToLocaleString(const QString &stored, bool timeOnly = false, bool dateOnly = false);
    // The same texts from a local date-time already read, for callers that
    // show one stored date in several forms; empty for an invalid one.
    static QString localDateTimeString(const QDateTime &local);
    static QString localeDateTimeString(const QDateTime &local, bool timeOnly = false, bool dateOnly = false);
    static QString sqlDateToShortDateString(const QString &stored);
    // A date filter as local text: a stored text with its zone offset names
    // an instant and becomes its local wall clock; any other text (a local
    // one, or none) is kept as it is.
    static QString localDateFilter(const QString &text);
    static QString convertLocaleDateToSQLNotation(const QString &text);
    static QString convertLocaleTimeToSQLNotation(const QString &text);
    static QString localeDateTimeToSQLNotation(const QString &text);
    static QString getLocaleTimeZoneOffset();
    // The form the program's own writers store: UTC, "yyyy-MM-dd HH:mm:ss +0000".
    // An invalid date-time gives the empty text.
    static QString dateTimeToSQLString(const QDateTime &dateTime);

    // --- durations (kdhelper_durations.cpp) ---
    static int daysFromDurationString(const QString &text);
    static int hoursFromDurationString(const QString &text);
    static int minutesFromDurationString(const QString &text);
    static int durationStringToMinutes(const QString &text);
    static QString minutesToDurationString(int minutes);
    static QString readableDurationString(const QString &text, bool shortForm);

    // --- calendar names (kdhelper_calendar.cpp) ---
    static QString getMonthName(const QDate &date);
    static QString getWeekdayName(const QDate &date);
    static QString getShortWeekdayName(const QDate &date);
    static QString repeatMonthName(int monthIndex);
    static QString repeatWeekdayName(int weekdayIndex);
    static QString repeatDayOrdinal(int dayIndex);

    // --- repeat patterns (kdhelper_repeat.cpp) ---
    static QString readableRepeatPattern(const QString &pattern);
    // First occurrence of the series that starts at taskStart (the series
    // anchor) inside [windowStart, windowEnd] and not after taskEnd. With
    // loop set the occurrence must lie on a later date than the lower bound.
    // Bounds are compared as dates; an occurrence on the upper limit's date
    // must not lie after it in time. False (occurrence untouched) for a
    // malformed pattern, no occurrence, or neither windowEnd nor taskEnd set.
    // Iteration: call once with loop = false, then again with the SAME
    // taskStart, windowStart = the previous occurrence and loop = true, until
    // false (repeatOccurrencesInTimespan does exactly this). An invalid
    // taskStart anchors the series at the current date-time, occurrences at
    // 00:00.
    static bool repeatsInTimespan(const QDateTime &taskStart, const QDateTime &taskEnd,
                                  const QString &pattern, const QDateTime &windowStart,
                                  const QDateTime &windowEnd, QDateTime *occurrence = nullptr,
                                  bool loop = false);
    // A cheap test before repeatOccurrencesInTimespan: false only when the
    // series has no occurrence in the window, judged from the pattern, its
    // interval and the start date alone (the task's end is left to the full
    // search). taskStart may be in any time spec, UTC as stored saves
    // converting it.
    static bool repeatMayOccurInTimespan(const QDateTime &taskStart, const QString &pattern,
                                         const QDateTime &windowStart, const QDateTime &windowEnd);
    // Every occurrence inside the window, in order, each at the time of day
    // of taskStart; at most maxCount.
    static QList<QDateTime> repeatOccurrencesInTimespan(const QDateTime &taskStart,
                                                        const QDateTime &taskEnd,
                                                        const QString &pattern,
                                                        const QDateTime &windowStart,
                                                        const QDateTime &windowEnd,
                                                        int maxCount = 1000);
    // The same occurrences, every one of them, handed to take latest first
    // until it returns false: a list that shows the latest few makes no more.
    static void visitRepeatOccurrencesFromEnd(const QDateTime &taskStart, const QDateTime &taskEnd,
                                              const QString &pattern, const QDateTime &windowStart,
                                              const QDateTime &windowEnd,
                                              const std::function<bool(const QDateTime &)> &take);

    // --- scale factor and fonts (kdhelper_fonts.cpp) ---
    // The scale settings are read on the first call and kept; whoever
    // stores them calls refreshPixelScaleFactor (the preferences handler
    // does), and the next call reads them again.
    static double pixelScaleFactor();
    static void refreshPixelScaleFactor();
    // The font settings of task rows, section headers and notes are kept
    // the same way; refreshFontSettings makes the next call read them again.
    static void refreshFontSettings();
    static double scaleFactorForDpi(double logicalDpi);
    static QFont appLightFontWithSize(int pixelSize = -1);
    static QFont regularFontWithSize(int pixelSize = -1);
    static QFont scriptFontWithSize(int pixelSize = -1);
    static QFont serifFontWithSize(int pixelSize = -1);
    static QFont monospaceFontWithSize(int pixelSize = -1);
    static QFont fallbackFontWithSize(int size);
    static QFont sectionHeaderFontWithSize(int size);
    static QFont singleTaskFontWithSize(int size);
    static QString notesFontFamily();
    static QFont notesFontWithSize(int size);
    static QFont fontForCalendarCell(bool small, int sizeClass, bool light);
    static QString appFontFamily();
    static void setAppFontFamily(const QString &family);
    static QString defaultUIFontFamily();
    static QString lightFontStyleName();

    // --- colours, markers, protection levels (kdhelper_display.cpp) ---
    static QString colorMarkerName(int colorCode);
    static QString hexColorForColorMarker(int colorCode);
    static QIcon createColorMarkerIcon(const QString &color, bool framed);
    static int mergeColorMarkerIntoViewSettings(int marker, int viewSettings);
    static int mergeViewTypeIntoViewSettings(int viewType, int viewSettings);
    static QString displayNameForProtectionLevel(int level);
    static QSize drawPrintItemBox(QPainter *painter, const QFont &font, const QRect &rect,
                                  const QString &tag, const QString &label, bool highlighted,
                                  bool selected, int scale);

    // --- text and model helpers (kdhelper_display.cpp) ---
    static QString htmlEscaped(const QString &text);
    static QString firstLinesOfText(const QString &text, int lineCount);
    static QString decodeURLEscapes(const QString &text);
    static int getDepthOfIndex(const QModelIndex &index);
    static void writeEnabledCalendarIdentifiers(const QStringList &identifiers);
    static QStringList readEnabledCalendarIdentifiers();

    // --- library icons and overdue state (kdhelper_icons.cpp) ---
    static QString qrcIconPathForLibraryItem(const QString &uid, const QString &type,
                                             const QString &category, const QString &flagged,
                                             int iconStyle, bool multiColorIcons);
    static int isRunningLateState(const QString &date, const QString &completed);
    // isRunningLateState of an open task: 1 when due lies before now.
    static int openRunningLateState(const QDateTime &due, const QDateTime &now);

    // --- manual order key, read-only shared projects, mail (kdhelper_tasks.cpp) ---
    // The aiitemsorting rows that hold the manual order of one list.
    struct ManualOrderKey
    {
        QString aitype;
        QString listUID;
        QString from;
        QString till;
    };
    // projectUID is the project of the target row (moves) or of the new task
    // (drops).
    static ManualOrderKey manualOrderKey(const ActionModel *model, const QString &projectUID);
    // 0 before the target, 1 after it, 2 first under it.
    static int manualOrderPositionForSegment(int dropInSegment);
    static bool isManuallySorted(const ActionModel *model);
    static bool isProjectReadOnly(ActionModel *model, bool displayWarningDialog, const QString &uid);
    // Members of a joined project with publish flag 0 may only read it.
    static bool isReadOnlyPublishFlag(int joinedPublishFlag) { return joinedPublishFlag == 0; }
    // The project of the task; read-only when that project is.
    static bool isTaskReadOnly(ActionModel *model, const QString &taskUID);
    // True when candidate is the task itself or any task above it; a loop of
    // parent links ends the walk.
    static bool isTaskOrAncestorOf(const ActionModel *model, const QString &candidate, const QString &taskUID);
    // Group rows and placeholders stand for the top level, never a parent.
    static bool isTaskUID(const QString &uid);
    static void sendItemByEmail(const QModelIndex &item);
    // The maker's web page that mails point to, and its support page.
    static QString makerWebAddress();
    static QString supportPageAddress();

    // --- moving tasks in the tree (kdhelper_moves.cpp) ---
    // The non-empty uids whose project the user may change, in their order;
    // each project's flag is read once. refusedProject: the last project
    // that kept a task back.
    static QStringList tasksOfWritableProjects(ActionModel *model, const QStringList &uids,
                                               QString *refusedProject = nullptr);
    // The value of each uid, in the order of uids ("" for none).
    static QStringList valuesInOrder(const QStringList &uids, const QHash<QString, QString> &values);
    // The writes of these are TaskMoves' (data/tasks/taskmoves.h).
    static bool moveUIDListToIndex(const QStringList &uidlist, const QModelIndex &droptargetIndex, int dropInSegment,
                                   ActionModel *actionmodel);
    // Each moved task followed by its moved subtasks.
    static QStringList moveUIDListToProject(const QStringList &taskuidlist, const QString &projectuid,
                                            ActionModel *actionmodel, bool resetInformOnProgress);

    // --- drops in the task tree (kdhelper_drops.cpp) ---
    // The generated occurrence of a repeating task: it stands for no stored row.
    static bool isRepeatOccurrence(const QModelIndex &index);
    // The field and value a review list gives the tasks added to it; an
    // empty field for lists that mark nothing.
    struct ListPreset
    {
        QString field;
        int value = 0;
    };
    static ListPreset markingPresetForList(const QString &listUID);
    // Shows the model's last error under title with a Close button and
    // clears it; nothing when there is none.
    static void showAndClearModelError(ActionModel *model, const QString &title);
    // The new task's uid, or the empty text when nothing was made.
    static QString addNewDropItemWithURL(const QModelIndex &index, int dropInSegment, ActionModel *actionmodel,
                                         const QString &lastSelectionUID, ListKind loadflag, const QString &title,
                                         const QString &urlstring, const QDateTime &reviewDropDate);
    static QModelIndex processTextDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex,
                                              int dropInSegment, ActionModel *actionmodel,
                                              const QString &lastSelectionUID, ListKind loadflag,
                                              const QDateTime &reviewDropDate, const QString &reviewDuration);
    // made, when given, receives the number of tasks the drop made.
    static QModelIndex processURLDropOnIndex(QDropEvent *event, const QModelIndex &droptargetIndex,
                                             int dropInSegment, ActionModel *actionmodel,
                                             const QString &lastSelectionUID, ListKind loadflag,
                                             const QDateTime &reviewDropDate, const QString &reviewDuration,
                                             int *made = nullptr);
};
