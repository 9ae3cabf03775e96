#pragma once

#include "data/tasks/actionmodel.h"

#include <QPointer>
#include <QQuickView>
#include <QString>


// The quick-add window. Not built yet: it has no document and is never
// shown; it keeps the task model it is given.
class AIQuickAddInspector : public QQuickView
{
    Q_OBJECT

public:
    explicit AIQuickAddInspector(QWindow *parent = nullptr);

    void setModel(ActionModel *model) { m_model = model; }
    ActionModel *model() const { return m_model; }
    // The list new tasks go to.
    QString projectUID() const { return m_projectUID; }

public slots:
    void closeAllPicker();
    void showForProject(const QString &projectuid, bool show, int x, int y, bool asPopover);

signals:
    void quickAddList(const QString &projectuid, const QString &title);
    void quickAddTask(const QString &projectuid, const QString &title, const QString &comment,
                      const QString &review_dts, const QString &start_dts, const QString &end_dts);

private:
    // The list controller replaces its model on every list choice.
    QPointer<ActionModel> m_model;
    QString m_projectUID;
};
