#include "views/map/aiactionmapwidget.h"

#include "views/map/documentnames.h"

#include <QQuickItem>

using namespace MapDocuments;

// The first view of the panels' progressive walks, and every node of the
// scene for the callers that need them all.

// Two views' worth past where the panel opens: the first scroll steps find
// their rows made.
int AIActionMapWidget::firstViewBottom(int scrollY) const
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    const int viewport = scrollView ? scrollView->property(MapScrollView::kViewportHeight).toInt() : 0;
    return scrollY + (m_oneViewAtOnce ? 1 : 2) * qMax(viewport, int(600 * m_pixelScaleFactor));
}

const QList<QQuickItem *> &AIActionMapWidget::allNodes() const
{
    // Making the rest of the rows changes none the caller already sees.
    const_cast<AIActionMapWidget *>(this)->completePanelWalks();
    return _nodemap;
}
