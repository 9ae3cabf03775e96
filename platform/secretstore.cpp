/*
 * Holds the one process-wide store, created on first request. Installing another deletes the
 * previous one, so pointers from instance() must not be kept across setInstance.
 */
#include "platform/secretstore.h"

#include "platform/filesecretstore.h"

#include <memory>

namespace {
std::unique_ptr<SecretStore> &installed()
{
    static std::unique_ptr<SecretStore> store;
    return store;
}
}

SecretStore *SecretStore::instance()
{
    if (!installed())
        installed().reset(new FileSecretStore());
    return installed().get();
}

void SecretStore::setInstance(SecretStore *store)
{
    installed().reset(store);
}
