#pragma once

#include <QSqlDatabase>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// While one lives, the pages a long transaction writes to its database file
// go to the disk as it runs rather than all at its commit, whose sync would
// otherwise hold the window for as long as the disk takes to write them: a
// thread of its own begins the kernel's write-out of what reached the file
// every quarter second, and the writer never waits for the disk. It works
// on the descriptor SQLite holds open for the file, never one of its own,
// whose closing would release SQLite's locks. A server database, or a file
// on a disk of another machine, is left alone. Before the commit the rest
// can go to the disk on a thread beside the window: the cache's pages to
// the file, then the file to the disk, so the commit has little left.
class WriteBack
{
public:
    explicit WriteBack(const QSqlDatabase &db);
    ~WriteBack();
    WriteBack(const WriteBack &) = delete;
    WriteBack &operator=(const WriteBack &) = delete;

    // The write-outs begun so far.
    int writeOuts() const { return m_writeOuts; }

    // Whether there is a file to write out.
    bool holdsAFile() const { return m_fd >= 0; }
    // On the connection's thread, in its transaction: the cache's written
    // pages go to the file.
    void flushCache();
    // On any thread: what reached the file is on the disk when it returns.
    void sync();

private:
    void writeOut();

    QSqlDatabase m_db;
    int m_fd = -1;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ending = false;
    std::atomic<int> m_writeOuts{0};
    std::thread m_thread;
};
