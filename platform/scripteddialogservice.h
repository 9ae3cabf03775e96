#pragma once

#include "platform/dialogservice.h"

#include <QList>
#include <QQueue>
#include <QStringList>

#include <functional>

// Test double: answers from queues and records what was asked. An empty
// queue answers 0, an empty path or a cancelled input, as a user who cancels.
class ScriptedDialogService : public DialogService
{
public:
    int execMessageDialog(const MessageDialogRequest &request) override;
    InputDialogAnswer execInputDialog(const MessageDialogRequest &request, const QString &value) override;
    QString getOpenFileName(QWidget *parent, const QString &title, const QString &dir,
                            const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &title, const QString &dir,
                            const QString &filter, QString *selectedFilter = nullptr) override;
    QString getExistingDirectory(QWidget *parent, const QString &title, const QString &dir) override;
    RatingDialogAnswer execRatingDialog(const RatingDialogRequest &request) override;
    void hideAllPickers() override;

    QQueue<int> messageAnswers;
    // Runs while a message is open, before it is answered, as events run
    // in the real dialog's nested loop.
    std::function<void()> whileAsking;
    QQueue<QString> fileAnswers;
    QList<MessageDialogRequest> shownMessages;
    // Input dialogs: the answers given and the requests with their preset.
    QQueue<InputDialogAnswer> inputAnswers;
    QList<MessageDialogRequest> shownInputs;
    QStringList inputPresets;
    QStringList fileDialogTitles;
    // The default path and the filter of each file dialog, in order.
    QStringList fileDialogPaths;
    QStringList fileDialogFilters;
    // The preselected filter of each save dialog, in order (empty: none).
    QStringList fileDialogSelectedFilters;
    // Folder dialogs take their answers from fileAnswers too.
    QStringList folderDialogTitles;
    QStringList folderDialogPaths;
    QQueue<RatingDialogAnswer> ratingAnswers;
    QList<RatingDialogRequest> shownRatings;
    int pickersHidden = 0;
    // Runs each time the pickers are hidden.
    std::function<void()> whenPickersHidden;
};
