#include "views/map/aiactionmapwidget.h"

#include "platform/platformos.h"
#include "views/kdgraphicslineitem.h"
#include "views/map/band/rowheight.h"
#include "views/map/documentnames.h"

#include <QQuickItem>

using namespace MapDocuments;

// What the diagram's band asks of the scene: the style's measures, the
// model, the lines and the map's size. A node's height follows from the
// preview setting and whether it is a task, so the places hold without the
// nodes.

bool AIActionMapWidget::isDiagram() const
{
    return _mapStyle == ViewStyle::MindMap || _mapStyle == ViewStyle::WBS;
}

// The measured heights hold for the setting and scale they were made at.
QString AIActionMapWidget::diagramHeightKey(bool task) const
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(task)
        .arg(_numberOfPreviewLines)
        .arg(m_pixelScaleFactor * _scaleFactor)
        .arg(_nodeUIStyle);
}

DiagramBand::Measures AIActionMapWidget::diagramMeasures() const
{
    const double p = m_pixelScaleFactor;
    const RowHeight heights(_numberOfPreviewLines, PlatformOS::name(), p * _scaleFactor);
    DiagramBand::Measures measures;
    measures.style = _mapStyle;
    measures.itemWidth = _itemWidth;
    measures.spacingX = _itemSpacingX;
    measures.spacingY = _itemSpacingY;
    measures.wbsIndent = _wbsIndent;
    measures.wbsRowSpacing = _wbsRowSpacing;
    measures.pixelScale = p;
    measures.taskHeight = heights.ofDiagramNode(true);
    measures.headerHeight = heights.ofDiagramNode(false);
    measures.taskKind = diagramHeightKey(true);
    measures.headerKind = diagramHeightKey(false);
    return measures;
}

const QAbstractItemModel *AIActionMapWidget::diagramModel() const
{
    return _model.data();
}

void AIActionMapWidget::buildDiagramRows(QQuickItem *root, int rootX, int rootY)
{
    m_diagramBand.plan(root, readOnItem(root, TaskItem::kItemType).toString(), QPoint(rootX, rootY));
}

// A replan starts the map's size afresh.
void AIActionMapWidget::diagramPlanned(const DiagramBand::Extent &extent, bool replanned)
{
    if (replanned) {
        _maxX = 0;
        _maxY = 0;
    }
    _nextNodeX = extent.nextX;
    _nextNodeY = extent.nextY;
    _maxX = qMax(_maxX, extent.maxX);
    _maxY = qMax(_maxY, extent.maxY);
    if (replanned)
        sizeMapToRows();
}

// At least 800 by 600 px: the band of a view not yet laid out.
QSize AIActionMapWidget::diagramViewSize() const
{
    QQuickItem *scrollView = itemWithName(MapScrollView::kObject);
    const int viewWidth = scrollView ? scrollView->property(MapScrollView::kViewportWidth).toInt() : 0;
    const int viewHeight = scrollView ? scrollView->property(MapScrollView::kViewportHeight).toInt() : 0;
    return QSize(qMax(viewWidth, int(800 * m_pixelScaleFactor)), qMax(viewHeight, int(600 * m_pixelScaleFactor)));
}

void AIActionMapWidget::keepDiagramBand(bool whole)
{
    if (!isDiagram() || !rowsAreBanded() || _reloadIsRunning)
        return;
    m_diagramBand.keep(shownScroll(), diagramViewSize(), whole);
}

QQuickItem *AIActionMapWidget::makeLine(const SceneRows::Row &row)
{
    QQuickItem *line =
        createMapConnection(row.lineFrom.x(), row.lineFrom.y(), row.lineTo.x(), row.lineTo.y(), row.lineStyle);
    if (line)
        _connectionmap.append(line);
    return line;
}

void AIActionMapWidget::linesReleased(const QList<QQuickItem *> &lines)
{
    for (QQuickItem *line : lines)
        _connectionmap.removeOne(line);
}
