/*
 * Builds the chart inside a statistics tile's frame. The tile's uid and the current time give a
 * span of buckets, the project model counts tasks for those buckets and for the whole target
 * range, and the results are set on the chart item. The frame takes its labels from the same span,
 * and the chart is told to redraw last.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "views/map/panels/completionchartspan.h"
#include "views/map/documentnames.h"
#include "platform/viewclock.h"

#include <QDateTime>
#include <QQuickItem>

using namespace MapDocuments;

// The completion chart of a statistics tile: due and completed tasks per
// bucket of its span, counted over the whole library, and the totals.

void AIActionMapWidget::addCompletionChart(QQuickItem *frame, const QString &paneluid)
{
    // A frame without a content item gets neither chart nor labels.
    auto *content = frame->findChild<QQuickItem *>(DashboardContent::kObject);
    if (!content)
        return;
    const QVariantMap contextProperties = {
        {QStringLiteral("kdGlobalsHandler"), QVariant::fromValue(_globalsHandler)},
        {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this)},
        {QStringLiteral("qtPixelScaleFactor"), m_pixelScaleFactor},
    };
    auto *chart = m_items.makeItem<QQuickItem>(_dashboardGraphQML, contextProperties);
    if (!chart)
        return;
    SceneItems::placeInContainer(chart, content);
    setOnItem(chart, DashboardGraphCompletion::kPixelScaleFactor, m_pixelScaleFactor);
    invokeOnItem(chart, DashboardGraphCompletion::kReanchor);

    const CompletionChartSpan span = CompletionChartSpan::forTile(paneluid, ViewClock::currentDateTime());
    QVector<ProjectListModel::Span> buckets;
    // The buckets keep the span's order, because counts, bucket labels and bars are matched by
    // position.
    for (const CompletionChartSpan::Bucket &bucket : span.buckets)
        buckets.append({bucket.from, bucket.to});
    // Buckets and target range go into one call. Without a project model the counts stay at their
    // defaults.
    const ProjectListModel::ChartCounts counts =
        projectModel() ? projectModel()->countChart(buckets, {span.targetFrom, span.targetTill})
                      : ProjectListModel::ChartCounts();
    QVariantList due;
    QVariantList completed;
    // The loop follows the buckets and not the counts; value(i) gives zero where a count is
    // missing, so both lists have one entry per bucket.
    for (int i = 0; i < buckets.size(); ++i) {
        due << double(counts.due.value(i));
        completed << double(counts.completed.value(i));
    }
    // Without a project model these totals are not set, so the chart document keeps its own
    // initial values.
    if (projectModel()) {
        setOnItem(chart, DashboardGraphCompletion::kOpenTasks, counts.openTasks);
        setOnItem(chart, DashboardGraphCompletion::kCompletedTasks, counts.completedTasks);
        setOnItem(chart, DashboardGraphCompletion::kDeletedTasks, counts.deletedTasks);
        setOnItem(chart, DashboardGraphCompletion::kTargetTimespanOpenTasks, counts.dueInWhole);
        setOnItem(chart, DashboardGraphCompletion::kTargetTimespanCompletedTasks, counts.completedInWhole);
    }
    setOnItem(chart, DashboardGraphCompletion::kTargetTimespanDeletedTasks, 0);
    // Other panels get these two labels in createPanelModel(), which a chart tile never reaches,
    // so they are set here.
    setOnItem(frame, DashboardFrame::kLabel, span.label);
    setOnItem(frame, DashboardFrame::kShortLabel, span.shortLabel);
    setOnItem(chart, DashboardGraphCompletion::kLabel, span.label);
    setOnItem(chart, DashboardGraphCompletion::kXValueCount, span.valueCount());
    setOnItem(chart, DashboardGraphCompletion::kXLabel, span.bucketLabels());
    setOnItem(chart, DashboardGraphCompletion::kXDueTasks, due);
    setOnItem(chart, DashboardGraphCompletion::kXCompletedTasks, completed);
    // The reload comes after the value count, labels and both lists are set, so the bars are built
    // from one complete set of values.
    invokeOnItem(chart, DashboardGraphCompletion::kReloadBarChart);
}
