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
// on a disk of another machine, is left alone.
class WriteBack
{
public:
    explicit WriteBack(const QSqlDatabase &db);
    ~WriteBack();
    WriteBack(const WriteBack &) = delete;
    WriteBack &operator=(const WriteBack &) = delete;

    // The write-outs begun so far.
    int writeOuts() const { return m_writeOuts; }

private:
    void writeOut();

    int m_fd = -1;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_ending = false;
    std::atomic<int> m_writeOuts{0};
    std::thread m_thread;
};
