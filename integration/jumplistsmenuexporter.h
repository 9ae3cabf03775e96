#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class JumpListEntry;
class QMenu;
class WindowsTaskBar;

// The usable actions of a menu as entries of the taskbar button's jump
// list: submenus in place, separators flagged, each with its icon as a file
// in this run's private temporary folder. The records are kept for a
// publisher; none reaches the shell here.
class JumpListsMenuExporter : public QObject
{
    Q_OBJECT

public:
    // What a publisher receives for one entry.
    struct Record
    {
        QByteArray id;
        QString title;
        QString description;
        QString iconFile;
        bool separator = false;
        JumpListEntry *entry = nullptr;
    };

    explicit JumpListsMenuExporter(WindowsTaskBar *parent);
    ~JumpListsMenuExporter() override;

    void setMenu(QMenu *menu);
    void updateJumpList();
    QVector<Record> records() const { return m_records; }
    QString applicationId() const { return m_applicationId; }
    // Triggers the entry's action.
    void activate(int index) const;

private:
    void collect(QMenu *menu, std::vector<std::unique_ptr<JumpListEntry>> *entries) const;

    QPointer<QMenu> m_menu;
    std::vector<std::unique_ptr<JumpListEntry>> m_entries;
    QVector<Record> m_records;
    QString m_applicationId;
};
