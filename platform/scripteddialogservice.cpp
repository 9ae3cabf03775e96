#include "platform/scripteddialogservice.h"

int ScriptedDialogService::execMessageDialog(const MessageDialogRequest &request)
{
    shownMessages << request;
    return messageAnswers.isEmpty() ? Cancel : messageAnswers.dequeue();
}

QString ScriptedDialogService::getOpenFileName(QWidget *, const QString &title, const QString &,
                                               const QString &)
{
    fileDialogTitles << title;
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}

QString ScriptedDialogService::getSaveFileName(QWidget *, const QString &title, const QString &,
                                               const QString &)
{
    fileDialogTitles << title;
    return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
}
