/*
 * Replaces each dialog by two steps: append the request to the lists, then take the next answer
 * from a queue, so calls return without a user. Tests fill the queues beforehand and read the
 * lists afterwards. The open, save and folder dialogs share one queue, so their answers must be
 * queued in the order the dialogs will appear.
 */
#include "platform/scripteddialogservice.h"

int ScriptedDialogService::execMessageDialog(const MessageDialogRequest &request)
{
    shownMessages << request;
    // The request is already recorded and the answer not yet taken, so the callback can inspect
    // the one and still queue the other. A message opened from within it takes its answer first.
    // An empty std::function would throw when called, hence the test.
    if (whileAsking)
        whileAsking();
    return messageAnswers.isEmpty() ? Cancel : messageAnswers.dequeue();
}

InputDialogAnswer ScriptedDialogService::execInputDialog(const MessageDialogRequest &request, const QString &value)
{
    shownInputs << request;
    inputPresets << value;
    return inputAnswers.isEmpty() ? InputDialogAnswer() : inputAnswers.dequeue();
}

QString ScriptedDialogService::getOpenFileName(QWidget *, const QString &title, const QString &dir,
                                               const QString &filter)
{
    fileDialogTitles << title;
    fileDialogPaths << dir;
    fileDialogFilters << filter;
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedDialogService::getSaveFileName(QWidget *, const QString &title, const QString &dir,
                                               const QString &filter, QString *selectedFilter)
{
    // Read on entry and never written back. A null pointer and an empty filter are both recorded
    // as empty. Open dialogs add nothing here, so this list's indexes count save dialogs alone,
    // unlike the three lists below.
    fileDialogSelectedFilters << (selectedFilter ? *selectedFilter : QString());
    fileDialogTitles << title;
    fileDialogPaths << dir;
    fileDialogFilters << filter;
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedDialogService::getExistingDirectory(QWidget *, const QString &title, const QString &dir)
{
    folderDialogTitles << title;
    folderDialogPaths << dir;
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

RatingDialogAnswer ScriptedDialogService::execRatingDialog(const RatingDialogRequest &request)
{
    shownRatings << request;
    return ratingAnswers.isEmpty() ? RatingDialogAnswer() : ratingAnswers.dequeue();
}

void ScriptedDialogService::hideAllPickers()
{
    // Counted before the callback runs, so it sees the new number.
    ++pickersHidden;
    if (whenPickersHidden)
        whenPickersHidden();
}
