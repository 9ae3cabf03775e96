#include "views/dock/aiactiondockwidget.h"

// Adding tasks, drops on the list and the exports and mails of the list.
// Not built yet: none of them adds, drops, exports or sends anything.

QString AIActionDockWidget::addNewItem(int aidType, int addAtLevel, bool autoEdit)
{
    Q_UNUSED(aidType)
    Q_UNUSED(addAtLevel)
    Q_UNUSED(autoEdit)
    return QString();
}

void AIActionDockWidget::addAndEdit()
{
}

void AIActionDockWidget::addPlain()
{
}

void AIActionDockWidget::addTopLevelAndEdit()
{
}

void AIActionDockWidget::addNewDropItem(QDropEvent *event, bool dropOnTopView, const QString &overrideProject,
                                        const QDateTime &overrideReview, const QString &overrideDuration)
{
    Q_UNUSED(event)
    Q_UNUSED(dropOnTopView)
    Q_UNUSED(overrideProject)
    Q_UNUSED(overrideReview)
    Q_UNUSED(overrideDuration)
}

void AIActionDockWidget::addNewQuickList(const QString &projectuid, const QString &title)
{
    Q_UNUSED(projectuid)
    Q_UNUSED(title)
}

QString AIActionDockWidget::addNewQuickTask(const QString &projectuid, const QString &title, const QString &comment,
                                            const QString &review_dts, const QString &start_dts,
                                            const QString &end_dts)
{
    Q_UNUSED(projectuid)
    Q_UNUSED(title)
    Q_UNUSED(comment)
    Q_UNUSED(review_dts)
    Q_UNUSED(start_dts)
    Q_UNUSED(end_dts)
    return QString();
}

void AIActionDockWidget::sendCurrentListByEmail()
{
}

void AIActionDockWidget::sendCurrentTaskByEmail()
{
}

void AIActionDockWidget::exportWithManager()
{
}

void AIActionDockWidget::exportCurrentListAsImage()
{
}

void AIActionDockWidget::exportCurrentListAsCSV()
{
}

void AIActionDockWidget::exportCurrentListAsXML()
{
}

void AIActionDockWidget::exportCurrentListAsJSON()
{
}
