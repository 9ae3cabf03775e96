/*
 * Forks a child process that becomes the user nobody, listens on a Unix socket and copies whatever
 * its clients send into a pipe. start() prepares the data, forks and waits for one ready byte from
 * the pipe; stop() kills the child and then collects what the pipe still holds. The two share the
 * child's process id and the read end of the pipe, each -1 while there is nothing to end.
 */
#include "tests/support/otheruserlistener.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const char kReady = 'R';
const int kReadyTimeout = 5000;

// Only calls that are safe between fork and exit: the test program has
// threads.
[[noreturn]] void listenAs(uid_t uid, gid_t gid, const char *folder, const char *madeFolder,
                           const sockaddr_un &address, int output)
{
    // The order matters: the groups can only be changed while the process is still root, so
    // setuid() comes last. The exit codes 2 to 6 tell the failing steps apart.
    if (::chdir(folder) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
        ::_exit(2);
    if (madeFolder[0] != '\0' && ::mkdir(madeFolder, S_IRWXU) != 0)
        ::_exit(3);
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (server < 0 || ::bind(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || ::listen(server, 8) != 0)
        ::_exit(4);
    // Written only after listen() succeeded, and ahead of any recorded byte, so start() can take
    // it off the pipe before the record begins.
    if (::write(output, &kReady, 1) != 1)
        ::_exit(5);
    // Clients are served one after the other, while others wait in the backlog. The loop has no
    // end of its own: stop() ends it with SIGKILL.
    for (;;) {
        const int connection = ::accept(server, nullptr, nullptr);
        if (connection < 0)
            continue;
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(connection, buffer, sizeof buffer)) > 0) {
            if (::write(output, buffer, size_t(n)) != n)
                ::_exit(6);
        }
        ::close(connection);
    }
}
}

OtherUserListener::~OtherUserListener()
{
    stop();
}

QString OtherUserListener::unavailableReason()
{
    if (::geteuid() != 0)
        return QStringLiteral("only root can act as another user");
    if (!::getpwnam("nobody"))
        return QStringLiteral("there is no user nobody");
    return QString();
}

uid_t OtherUserListener::userId()
{
    const passwd *other = ::getpwnam("nobody");
    return other ? other->pw_uid : uid_t(-1);
}

bool OtherUserListener::start(const QString &folder, const QString &name, const QString &madeFolder)
{
    const passwd *other = ::getpwnam("nobody");
    if (!other || m_pid > 0)
        return false;
    // Everything the child needs is made before the fork. The path is
    // relative to the folder, whose parents that user may not enter.
    const QByteArray folderName = QFile::encodeName(folder);
    const QByteArray made = QFile::encodeName(madeFolder);
    const QByteArray socketName = QFile::encodeName(name);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing zero: where sun_path has 108 bytes, a name of 107
    // encoded bytes fits and one of 108 is refused.
    if (socketName.size() >= int(sizeof address.sun_path))
        return false;
    qstrncpy(address.sun_path, socketName.constData(), sizeof address.sun_path);
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return false;
    const uid_t uid = other->pw_uid;
    const gid_t gid = other->pw_gid;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(pipeEnds[0]);
        listenAs(uid, gid, folderName.constData(), made.constData(), address, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    // Kept even when the fork failed, so that stop() still closes it.
    m_output = pipeEnds[0];
    if (m_pid < 0)
        return false;
    pollfd ready{m_output, POLLIN, 0};
    char byte = 0;
    // A child that exits early closes the write end, so poll() wakes at once and read() returns 0
    // instead of a byte. After a failure here the process id stays set, and start() refuses to run
    // again until stop() was called.
    return ::poll(&ready, 1, kReadyTimeout) == 1 && ::read(m_output, &byte, 1) == 1 && byte == kReady;
}

QByteArray OtherUserListener::stop()
{
    QByteArray received;
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    if (m_output >= 0) {
        char buffer[4096];
        ssize_t n;
        // The child is dead by now and the parent closed its own write end at the start, so read()
        // reaches the end of the pipe instead of blocking.
        while ((n = ::read(m_output, buffer, sizeof buffer)) > 0)
            received.append(buffer, int(n));
        ::close(m_output);
        m_output = -1;
    }
    return received;
}
