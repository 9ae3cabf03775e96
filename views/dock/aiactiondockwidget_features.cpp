#include "views/dock/aiactiondockwidget.h"

// The exports and mails of the list.
// Not built yet: none of them exports or sends anything.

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
