/*
 * Follows new tasks from their nameless creation until a title is stored or the blank row is
 * purged. A uid enters m_untitled through added, and moves on to m_left as well when its title
 * could not be stored, either through titleLost or through the write queue's taskNotStored signal.
 * named takes it out of both, and removeLeft purges what is still waiting. m_left is mirrored in
 * the settings so that a later run can finish the work, while the lost titles live in memory only.
 */
#include "data/tasks/untitledtasks.h"

#include "data/db/writequeue.h"
#include "data/tasks/actionmodel.h"

#include <QSettings>

namespace {
// The blank tasks left to remove, for a run that ends before it can.
const QString kLeftKey = QStringLiteral("untitledTasksLeft");
}

UntitledTasks *UntitledTasks::instance()
{
    // The static's initializer runs once, so the write queue is connected a single time however
    // often instance() is called.
    static UntitledTasks *tasks = [] {
        auto *made = new UntitledTasks;
        // A title that waited for the database in vain: the blank row goes.
        connect(WriteQueue::instance(), &WriteQueue::taskNotStored, made,
                [made](const QString &uid) { made->leftUntitled(uid); });
        return made;
    }();
    return tasks;
}

void UntitledTasks::leftUntitled(const QString &uid)
{
    // Uids that were not added as untitled are ignored, and one already waiting is not queued
    // twice.
    if (!m_untitled.contains(uid) || m_left.contains(uid))
        return;
    m_left << uid;
    storeLeft();
}

void UntitledTasks::takeLeftOfEarlierRun()
{
    const QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    for (const QString &uid : settings.value(kLeftKey).toStringList()) {
        // The uid also goes back into m_untitled, so named and titleLost treat it like a task of
        // this run. Nothing is written back, since the list came from the settings.
        m_untitled.insert(uid);
        if (!m_left.contains(uid))
            m_left << uid;
    }
}

void UntitledTasks::storeLeft() const
{
    QSettings settings(QStringLiteral("kandrovell"), QStringLiteral("TollibarMe"));
    if (m_left.isEmpty())
        settings.remove(kLeftKey);
    else
        settings.setValue(kLeftKey, m_left);
}

// The user goes on: what was lost before is no longer news.
void UntitledTasks::added(const QString &uid)
{
    if (uid.isEmpty())
        return;
    m_untitled.insert(uid);
    forgetLostTitles();
}

void UntitledTasks::named(const QString &uid)
{
    m_untitled.remove(uid);
    // A task that now has a name must leave the waiting list, or removeLeft would still pass it to
    // the purge.
    if (m_left.removeAll(uid) > 0)
        storeLeft();
    forgetLostTitles();
}

bool UntitledTasks::titleLost(const QString &uid, const QString &title)
{
    if (!m_untitled.contains(uid) || title.isEmpty())
        return false;
    // The write queue may have reported this uid already; the title is recorded either way.
    if (!m_left.contains(uid))
        m_left << uid;
    storeLeft();
    m_lostTitles << title;
    emit changed();
    return true;
}

bool UntitledTasks::removeLeft(ActionModel *model)
{
    if (m_left.isEmpty())
        return true;
    // Without a model or after a failed purge, both lists and the stored copy stay as they are, so
    // the call can be repeated.
    if (!model || !model->purgeBlankTasks(m_left))
        return false;
    // This loop reads m_left, so it must run before the list is cleared. The lost titles are kept
    // for display.
    for (const QString &uid : qAsConst(m_left))
        m_untitled.remove(uid);
    m_left.clear();
    storeLeft();
    emit changed();
    return true;
}

void UntitledTasks::clear()
{
    m_untitled.clear();
    m_left.clear();
    forgetLostTitles();
}

void UntitledTasks::forgetLostTitles()
{
    if (m_lostTitles.isEmpty())
        return;
    m_lostTitles.clear();
    emit changed();
}
