#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

class ActionModel;

// New tasks stored without a name until their first title is stored. The
// add stores its row at once; when the database goes away before the title
// follows, the title is lost and the row would stay blank. Such a row is
// removed once the database is back, unless a name or a note reached it
// meanwhile, and the window names the lost titles until the next task is
// added or named.
class UntitledTasks : public QObject
{
    Q_OBJECT

public:
    static UntitledTasks *instance();

    // After the commit of a new task without a name.
    void added(const QString &uid);
    // The task's title was stored.
    void named(const QString &uid);
    // The first title of a new task was not stored: the database was away.
    // False for a task that is not a new one without a name.
    bool titleLost(const QString &uid, const QString &title);

    bool isUntitled(const QString &uid) const { return m_untitled.contains(uid); }
    // The blank tasks waiting to be removed.
    QStringList left() const { return m_left; }
    // The titles that were not stored, oldest first.
    QStringList lostTitles() const { return m_lostTitles; }

    // The blank tasks left, removed through the model in one write with
    // their change-log and push-queue rows; they stay waiting when that
    // fails. True when none is left.
    bool removeLeft(ActionModel *model);
    // Those a run that ended before it could remove them left, kept in the
    // settings, to be removed by this one.
    void takeLeftOfEarlierRun();
    // Another database is opened.
    void clear();

signals:
    void changed();

private:
    UntitledTasks() = default;

    void forgetLostTitles();
    void leftUntitled(const QString &uid);
    void storeLeft() const;

    QSet<QString> m_untitled;
    QStringList m_left;
    QStringList m_lostTitles;
};
