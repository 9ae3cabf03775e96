#pragma once

#include "data/tasks/taskimports.h"

#include <QString>
#include <QVariantList>

// The tasks of one Google list as its pages arrive, and the records that
// make its project and tasks: each task after its parent, even when the
// parent comes later; a parent loop ends at the top level. A task whose
// selfLink names another list or service is left out.
class GoogleTaskList
{
public:
    GoogleTaskList() = default;
    GoogleTaskList(const QString &id, const QString &title, const QString &projectUid);

    QString id() const { return m_id; }
    QString projectUid() const { return m_projectUid; }
    int pages() const { return m_pages; }
    int taskCount() const { return m_items.size(); }
    void addPage(const QVariantList &items);

    // serviceBase: the Tasks service's address the selfLinks begin with;
    // importedAt: the completion time of a completed task that gives none.
    TaskImports::Records records(const QString &rootUid, const QString &serviceBase,
                                 const QString &importedAt) const;

private:
    void addTask(TaskImports::Records &records, const QVariantMap &item, const QString &parentUid,
                 const QString &importedAt) const;

    QString m_id;
    QString m_title;
    QString m_projectUid;
    int m_pages = 0;
    QVariantList m_items;
};
