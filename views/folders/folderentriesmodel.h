#ifndef FOLDERENTRIESMODEL_H
#define FOLDERENTRIESMODEL_H

#include "views/folders/folderentry.h"

#include <QAbstractListModel>
#include <QFileSystemWatcher>
#include <QThread>

#include <atomic>
#include <memory>

class FolderReader;

// The entries of one folder for the file browser's lists, by name as the
// characters are, folders among the files. The folder (a local path) is
// read on a worker thread; its rows arrive in batches while it is read,
// so a list shows its first screen before a large folder is complete.
// A change in the folder is read again and applied as rows removed and
// inserted, so the rows the user sees stay where they are.
class FolderEntriesModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(bool showDirsFirst READ showDirsFirst WRITE setShowDirsFirst NOTIFY showDirsFirstChanged)
    Q_PROPERTY(bool sortReversed READ sortReversed WRITE setSortReversed NOTIFY sortReversedChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)

public:
    enum Status { Null, Ready, Loading };
    Q_ENUM(Status)

    enum Roles { FileNameRole = Qt::UserRole + 1, FilePathRole, FileIsDirRole };

    explicit FolderEntriesModel(QObject *parent = nullptr);
    ~FolderEntriesModel() override;

    QString folder() const { return m_folder; }
    void setFolder(const QString &path);
    bool showDirsFirst() const { return m_dirsFirst; }
    void setShowDirsFirst(bool first);
    bool sortReversed() const { return m_reversed; }
    void setSortReversed(bool reversed);
    int count() const { return m_rows.size(); }
    Status status() const { return m_status; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The value of the row's role by its name ("fileName", "filePath",
    // "fileIsDir"); nothing for a row or name it does not have.
    Q_INVOKABLE QVariant get(int index, const QString &role) const;

signals:
    void folderChanged();
    void showDirsFirstChanged();
    void sortReversedChanged();
    void countChanged();
    void statusChanged();

private:
    void relist();
    void startReading(bool appending);
    void takeRows(int generation, const QVector<FolderEntry> &rows);
    void finishReading(int generation);
    void folderTouched();
    void applyChanges(const QVector<FolderEntry> &listed);
    void setStatus(Status status);
    QString pathOf(const FolderEntry &entry) const;

    QString m_folder;
    bool m_dirsFirst = false;
    bool m_reversed = false;
    Status m_status = Null;
    QVector<FolderEntry> m_rows;
    // A read again after a change gathers its rows here until complete.
    QVector<FolderEntry> m_gathered;
    bool m_appending = false;
    bool m_reading = false;
    bool m_readAgain = false;
    int m_generation = 0;
    std::shared_ptr<std::atomic_int> m_wanted;
    QThread m_thread;
    FolderReader *m_reader = nullptr;
    QFileSystemWatcher m_watcher;
};

#endif
