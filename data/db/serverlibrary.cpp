#include "data/db/serverlibrary.h"

#include <QSqlDriver>
#include <QVariant>

#include <dlfcn.h>
#include <poll.h>

namespace {

template <typename Function>
bool look(void *library, const char *name, Function &function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

}

const ServerLibrary &ServerLibrary::loaded()
{
    static const ServerLibrary library = [] {
        ServerLibrary found;
        void *handle = dlopen("libpq.so.5", RTLD_NOW | RTLD_NOLOAD);
        if (!handle)
            return found;
        const bool complete = look(handle, "PQtransactionStatus", found.transactionStatus)
            && look(handle, "PQbackendPID", found.backendProcess) && look(handle, "PQstatus", found.status)
            && look(handle, "PQsocket", found.socket) && look(handle, "PQconsumeInput", found.consumeInput);
        return complete ? found : ServerLibrary();
    }();
    return library;
}

PGconn *ServerLibrary::handleOf(const QSqlDriver *driver)
{
    if (!driver || !driver->isOpen() || driver->dbmsType() != QSqlDriver::PostgreSQL)
        return nullptr;
    const QVariant handle = driver->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "PGconn*") != 0)
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

bool ServerLibrary::sessionEnded(const QSqlDriver *driver)
{
    PGconn *handle = handleOf(driver);
    if (!handle)
        return false;
    const ServerLibrary &library = loaded();
    if (!library.isLoaded())
        return false;
    if (library.status(handle) == CONNECTION_BAD)
        return true;
    // Inside a transaction an ended session is the loss it always was.
    if (library.transactionStatus(handle) != PQTRANS_IDLE)
        return false;
    pollfd socket{library.socket(handle), POLLIN, 0};
    if (socket.fd < 0)
        return true;
    // An idle session has nothing to read unless the server spoke last, and
    // with nothing listened to it speaks only to end the session. Its
    // farewell often comes before the socket's end, so the status cannot
    // yet tell.
    if (::poll(&socket, 1, 0) <= 0)
        return false;
    library.consumeInput(handle);
    return true;
}
