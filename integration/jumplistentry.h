#pragma once

#include <QAction>
#include <QByteArray>
#include <QPointer>
#include <QSize>
#include <QString>

// One action of the exported menu as a jump-list entry, with its icon as a
// file of its own, removed with the entry.
class JumpListEntry
{
public:
    // The icon goes into folder; no file when the action has no icon.
    JumpListEntry(QAction *action, const QSize &iconSize, const QString &folder);
    ~JumpListEntry();
    JumpListEntry(const JumpListEntry &) = delete;
    JumpListEntry &operator=(const JumpListEntry &) = delete;

    QAction *action() const { return m_action; }
    QSize iconSize() const { return m_iconSize; }
    QString iconPath() const { return m_iconPath; }
    QByteArray id() const { return m_id; }
    QString title() const { return m_title; }
    QString description() const { return m_description; }
    QString iconFile() const { return m_iconPath; }

private:
    QPointer<QAction> m_action;
    QSize m_iconSize;
    QString m_iconPath;
    QByteArray m_id;
    QString m_title;
    QString m_description;
};
