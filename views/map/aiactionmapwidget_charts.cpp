/*
 * Puts a completion chart into a dashboard frame and fills it from the project list model. The
 * tile's uid and the current time give a span cut into buckets; the model counts due and completed
 * tasks for them, and the results go to the chart as parallel lists. The chart is told to draw
 * last, once its values are set. Without a model it still appears, with its bars at zero.
 */
#include "views/map/aiactionmapwidget.h"

#include "data/library/projectlistmodel.h"
#include "views/map/completionchartspan.h"
#include "views/map/documentnames.h"
#include "views/viewclock.h"

#include <QDateTime>
#include <QQuickItem>

using namespace MapDocuments;

// The completion chart of a statistics tile: due and completed tasks per
// bucket of its span, counted over the whole library, and the totals.

void AIActionMapWidget::addCompletionChart(QQuickItem *frame, const QString &paneluid)
{
    // A frame without a content item gets no chart, and nothing is created for it.
    auto *content = frame->findChild<QQuickItem *>(DashboardContent::kObject);
    if (!content)
        return;
    // Handed over at creation, so the document's bindings find these names when they are first
    // evaluated.
    const QVariantMap contextProperties = {
        {QStringLiteral("kdGlobalsHandler"), QVariant::fromValue(_globalsHandler)},
        {QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(this)},
        {QStringLiteral("qtPixelScaleFactor"), m_pixelScaleFactor},
    };
    QObject *object = createInContext(componentFor(_dashboardGraphQML), contextProperties);
    // The cast is null both when creation failed and when the result is no visual item. Deleting
    // is right for both, as deleting null does nothing.
    auto *chart = qobject_cast<QQuickItem *>(object);
    if (!chart) {
        delete object;
        return;
    }
    placeInContainer(chart, content);
    // The scale has to be in place before the chart is told to reanchor.
    setOnItem(chart, DashboardGraphCompletion::kPixelScaleFactor, m_pixelScaleFactor);
    invokeOnItem(chart, DashboardGraphCompletion::kReanchor);

    const ProjectListModel *counts = _projectModel;
    if (counts) {
        // These totals pass empty dates for both ends, unlike the target counts further down,
        // which pass the span's bounds.
        setOnItem(chart, DashboardGraphCompletion::kOpenTasks, counts->countOpenTasks(QDateTime(), QDateTime()));
        setOnItem(chart, DashboardGraphCompletion::kCompletedTasks,
                  counts->countCompletedTasks(QDateTime(), QDateTime(), false));
        setOnItem(chart, DashboardGraphCompletion::kDeletedTasks, counts->countDeletedTasks());
    }
    const CompletionChartSpan span = CompletionChartSpan::forTile(paneluid, ViewClock::currentDateTime());
    // One statement per series: a quarter has 92 buckets.
    QVector<ProjectListModel::Span> buckets;
    // Keeps the span's order, so position i means the same bucket in the counts, the labels and
    // the bars.
    for (const CompletionChartSpan::Bucket &bucket : span.buckets)
        buckets.append({bucket.from, bucket.to});
    const QVector<int> dueCounts = counts ? counts->countDueTasksPerSpan(buckets, false, true) : QVector<int>();
    const QVector<int> completedCounts = counts ? counts->countCompletedTasksPerSpan(buckets, true) : QVector<int>();
    QVariantList due;
    QVariantList completed;
    for (int i = 0; i < buckets.size(); ++i) {
        // value(i) gives 0 past the end of the vector. Without a model both vectors are empty, and
        // 92 buckets still yield 92 zeros, so the series match the labels in length.
        due << double(dueCounts.value(i));
        completed << double(completedCounts.value(i));
    }
    if (counts) {
        setOnItem(chart, DashboardGraphCompletion::kTargetTimespanOpenTasks,
                  counts->countDueTasks(span.targetFrom, span.targetTill, false, true));
        setOnItem(chart, DashboardGraphCompletion::kTargetTimespanCompletedTasks,
                  counts->countCompletedTasks(span.targetFrom, span.targetTill, true));
    }
    setOnItem(chart, DashboardGraphCompletion::kTargetTimespanDeletedTasks, 0);
    // The span's label goes to the frame as well as the chart; the short one goes to the frame
    // alone.
    setOnItem(frame, DashboardFrame::kLabel, span.label);
    setOnItem(frame, DashboardFrame::kShortLabel, span.shortLabel);
    setOnItem(chart, DashboardGraphCompletion::kLabel, span.label);
    setOnItem(chart, DashboardGraphCompletion::kXValueCount, span.valueCount());
    setOnItem(chart, DashboardGraphCompletion::kXLabel, span.bucketLabels());
    setOnItem(chart, DashboardGraphCompletion::kXDueTasks, due);
    setOnItem(chart, DashboardGraphCompletion::kXCompletedTasks, completed);
    // Has to stay behind the value count, labels and both series, or the bars would be drawn from
    // what the chart held before.
    invokeOnItem(chart, DashboardGraphCompletion::kReloadBarChart);
}
