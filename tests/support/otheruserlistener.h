#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// A listener on a local socket run by another user of the machine
// ("nobody"), as a hostile user would start one where this user's programs
// look. It records every byte that reaches it. Needs root to become the
// other user.
class OtherUserListener
{
public:
    OtherUserListener() = default;
    ~OtherUserListener();

    OtherUserListener(const OtherUserListener &) = delete;
    OtherUserListener &operator=(const OtherUserListener &) = delete;

    // Why no listener can be started here; empty when one can.
    static QString unavailableReason();
    // The other user's id.
    static uid_t userId();

    // Listens on name inside folder (which that user must be able to write
    // to), after making the folder madeFolder inside it when one is given.
    // True once the socket listens.
    bool start(const QString &folder, const QString &name, const QString &madeFolder = QString());

    // Stops the listener; everything it read.
    QByteArray stop();

private:
    pid_t m_pid = -1;
    int m_output = -1;
};
