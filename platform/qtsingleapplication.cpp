/*
 * Puts a QtLocalPeer on the per-user default socket behind the application object: both calls go
 * straight to the peer, and its incoming texts leave as this object's own signal.
 */
#include "platform/qtsingleapplication.h"

#include "platform/qtlocalpeer.h"

QtSingleApplication::QtSingleApplication(int &argc, char **argv, bool GUIenabled)
    : QApplication(argc, argv, GUIenabled)
    , m_peer(new QtLocalPeer(QString(), this))
{
    // Connected before isRunning can turn the peer into the listener, so no early text goes
    // unheard.
    connect(m_peer, &QtLocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
}

bool QtSingleApplication::isRunning()
{
    return m_peer->isClient();
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout)
{
    return m_peer->sendMessage(message, timeout);
}
