/*
 * Keeps a sorted list of a folder's entries in step with the disk through a reader on its own
 * thread. relist empties the model and starts a read whose batches are appended as they come;
 * folderTouched leads to a read whose rows are gathered and merged by applyChanges at the end.
 * Each read has a generation number, which m_wanted shares with the reader so that an outdated
 * read can stop. Batches still queued from an outdated read are dropped by the same number.
 */
#include "views/folders/folderentriesmodel.h"

#include "views/folders/folderentryorder.h"
#include "views/folders/folderreader.h"

#include <QFileInfo>

FolderEntriesModel::FolderEntriesModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_wanted(std::make_shared<std::atomic_int>(0))
{
    // rowsRead crosses threads in a queued connection, which needs the argument type registered.
    qRegisterMetaType<QVector<FolderEntry>>();
    m_reader = new FolderReader(m_wanted);
    m_reader->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, m_reader, &QObject::deleteLater);
    connect(m_reader, &FolderReader::rowsRead, this, &FolderEntriesModel::takeRows);
    connect(m_reader, &FolderReader::readingDone, this, &FolderEntriesModel::finishReading);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &FolderEntriesModel::folderTouched);
    connect(this, &QAbstractItemModel::rowsInserted, this, &FolderEntriesModel::countChanged);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &FolderEntriesModel::countChanged);
    connect(this, &QAbstractItemModel::modelReset, this, &FolderEntriesModel::countChanged);
    m_thread.setObjectName(QStringLiteral("FolderEntriesModel"));
    m_thread.start();
}

FolderEntriesModel::~FolderEntriesModel()
{
    // A read under way stops at its next entry.
    m_wanted->store(-1);
    // The stored -1 matches no generation, since these count up from 1. The wait must end before
    // the m_thread member goes, as Qt aborts when a running QThread is destroyed.
    m_thread.quit();
    m_thread.wait();
}

void FolderEntriesModel::setFolder(const QString &path)
{
    if (path == m_folder)
        return;
    m_folder = path;
    emit folderChanged();
    relist();
}

void FolderEntriesModel::setShowDirsFirst(bool first)
{
    if (first == m_dirsFirst)
        return;
    m_dirsFirst = first;
    emit showDirsFirstChanged();
    relist();
}

void FolderEntriesModel::setSortReversed(bool reversed)
{
    if (reversed == m_reversed)
        return;
    m_reversed = reversed;
    emit sortReversedChanged();
    relist();
}

// Listed afresh: the rows go and come back as they are read.
void FolderEntriesModel::relist()
{
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    beginResetModel();
    m_rows.clear();
    m_gathered.clear();
    endResetModel();
    m_readAgain = false;
    if (m_folder.isEmpty()) {
        m_wanted->store(++m_generation);
        m_reading = false;
        setStatus(Null);
        return;
    }
    // The watch is set before the read starts, so a change made during the read is noticed and
    // read again.
    if (QFileInfo(m_folder).isDir())
        m_watcher.addPath(m_folder);
    startReading(true);
}

void FolderEntriesModel::startReading(bool appending)
{
    m_appending = appending;
    m_reading = true;
    m_gathered.clear();
    // Stored before the call is queued: the reader drops a read whose number is not the wanted
    // one.
    m_wanted->store(++m_generation);
    setStatus(Loading);
    QMetaObject::invokeMethod(m_reader, "read", Qt::QueuedConnection, Q_ARG(int, m_generation),
                              Q_ARG(QString, m_folder), Q_ARG(bool, m_dirsFirst), Q_ARG(bool, m_reversed));
}

void FolderEntriesModel::takeRows(int generation, const QVector<FolderEntry> &rows)
{
    // An empty batch would give beginInsertRows a last row before its first; 50 rows arriving
    // after 100 are inserted as 100 to 149.
    if (generation != m_generation || rows.isEmpty())
        return;
    if (!m_appending) {
        m_gathered += rows;
        return;
    }
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size() + rows.size() - 1);
    m_rows += rows;
    endInsertRows();
}

void FolderEntriesModel::finishReading(int generation)
{
    if (generation != m_generation)
        return;
    if (!m_appending)
        applyChanges(m_gathered);
    m_gathered.clear();
    m_reading = false;
    // Any number of changes during a read lead to one further read, and the status stays Loading
    // until it is done.
    if (m_readAgain) {
        m_readAgain = false;
        startReading(false);
        return;
    }
    setStatus(Ready);
}

// A change while a read is under way is read once that read is done.
void FolderEntriesModel::folderTouched()
{
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    startReading(false);
}

// The rows now listed, by one walk through both sorted lists: entries
// gone are removed and new ones inserted where they belong.
void FolderEntriesModel::applyChanges(const QVector<FolderEntry> &listed)
{
    // Both lists must be sorted by this order; a change of either flag clears the rows through
    // relist, so old and new order never meet here.
    const FolderEntryOrder order(m_dirsFirst, m_reversed);
    int row = 0;
    int next = 0;
    while (row < m_rows.size() || next < listed.size()) {
        if (next < listed.size() && row < m_rows.size() && order.samePlace(m_rows.at(row), listed.at(next))) {
            // Same place but not equal means that a file became a folder, or the reverse, under
            // one name.
            if (!(m_rows.at(row) == listed.at(next))) {
                m_rows[row] = listed.at(next);
                emit dataChanged(index(row), index(row));
            }
            ++row;
            ++next;
            continue;
        }
        // Rows a, c, d against listed a, b, d: b is inserted at 1, then c at 2 is removed and d
        // matches. row stays put after a removal because the next entry moves into it.
        if (next >= listed.size() || (row < m_rows.size() && order.lessThan(m_rows.at(row), listed.at(next)))) {
            int end = row + 1;
            while (end < m_rows.size() && (next >= listed.size() || order.lessThan(m_rows.at(end), listed.at(next))))
                ++end;
            beginRemoveRows(QModelIndex(), row, end - 1);
            m_rows.remove(row, end - row);
            endRemoveRows();
            continue;
        }
        int end = next + 1;
        while (end < listed.size() && (row >= m_rows.size() || order.lessThan(listed.at(end), m_rows.at(row))))
            ++end;
        beginInsertRows(QModelIndex(), row, row + end - next - 1);
        for (int i = next; i < end; ++i)
            m_rows.insert(row + i - next, listed.at(i));
        endInsertRows();
        row += end - next;
        next = end;
    }
}

void FolderEntriesModel::setStatus(Status status)
{
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

QString FolderEntriesModel::pathOf(const FolderEntry &entry) const
{
    // A root such as "/" already ends in a slash, so "/" and "etc" give "/etc".
    return m_folder.endsWith(QLatin1Char('/')) ? m_folder + entry.name : m_folder + QLatin1Char('/') + entry.name;
}

int FolderEntriesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant FolderEntriesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const FolderEntry &entry = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case FileNameRole:
        return entry.name;
    case FilePathRole:
        return pathOf(entry);
    case FileIsDirRole:
        return entry.isDir;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> FolderEntriesModel::roleNames() const
{
    return {{FileNameRole, "fileName"}, {FilePathRole, "filePath"}, {FileIsDirRole, "fileIsDir"}};
}

QVariant FolderEntriesModel::get(int row, const QString &role) const
{
    // An unknown role name gives the key -1, which no role here uses.
    const int key = roleNames().key(role.toUtf8(), -1);
    return key < 0 || row < 0 || row >= m_rows.size() ? QVariant() : data(index(row), key);
}
