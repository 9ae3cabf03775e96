#pragma once

#include "data/tasks/treelistmodel.h"

#include <QSet>
#include <QSqlDatabase>

class SyncDispatcher;
class QSqlQuery;

// The indented check lists of the pickers: rows are direct children of the
// root in depth-first order, the depth kept in the Level column. Holds what
// the context and subtask pickers share: roles, checkbox pictures, refresh,
// change logging, rename and removal of a record.
class CheckListModel : public TreeListModel
{
    Q_OBJECT

public:
    enum Column { TagColumn, TypeColumn, UIDColumn, LevelColumn, SelectedColumn, ExtraColumn };
    enum Roles {
        SubjectRole = Qt::UserRole + 1,
        IsSelectedRole,
        IsSelectedImagePathRole,
        NameRole,
        LevelRole,
        IsOpenedRole,
        HasChildrenRole,
        UidRole,
        ViewSettingsRole
    };

    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setDisplayDarkCheckboxes(bool dark) { m_darkCheckboxes = dark; }
    void setSyncController(SyncDispatcher *controller) { m_cloudController = controller; }

public slots:
    void switchSelectionOnIndex(const QModelIndex &) {}

protected:
    CheckListModel(const QSqlDatabase &db, const QString &extraColumnTitle, const QString &table,
                   const QString &nameField, QObject *parent);

    bool run(QSqlQuery &query, const QString &sql, const QVariantList &values = {}) const;
    bool run(const QString &sql, const QVariantList &values = {}) const;
    // Writes the change-log entry for a record; an empty uid writes nothing.
    bool addChangeOnTableForUID(const QString &changetype, const QString &table, const QString &uid);
    // Runs a write and its change-log entry in one transaction.
    bool writeLogged(const QString &sql, const QVariantList &values, const QString &changetype,
                     const QString &table, const QString &uid);
    // True the first time a uid is seen in this load: parent links may loop.
    bool markVisited(const QString &uid) { return !m_visited.contains(uid) && (m_visited.insert(uid), true); }
    void signalRowChanged(int row);
    // One level of the tree below parentUID; subclasses compose the query.
    virtual void loadLevel(const QString &parentUID, int depth) = 0;
    // A row of Column's values from the current row of a level query (tag,
    // type, uid, extra, selected); the level is set when it is appended.
    using Row = QVector<QVariant>;
    static Row rowOf(const QSqlQuery &query, bool selectedAsNumber);
    // Appends the rows of an executed level query in SQLite's text order,
    // each uid once; recurses into the children when asked.
    void appendLevel(QSqlQuery &query, int depth, bool recurse, bool selectedAsNumber);
    void appendLevel(QVector<Row> rows, int depth, bool recurse);
    // A new context, logged; its uid, or the empty text when the insert failed.
    QString createContext(const QString &tag, const QString &super_uid);

    QSqlDatabase m_db;

private:
    QString checkboxPath(bool selected) const;

    bool m_darkCheckboxes = false;
    SyncDispatcher *m_cloudController = nullptr;
    QString m_table;
    QString m_nameField;
    QSet<QString> m_visited;
};
