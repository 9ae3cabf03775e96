#include "data/values/mailcomposer.h"

#include <memory>

namespace {
std::unique_ptr<MailComposer> &installed()
{
    static std::unique_ptr<MailComposer> composer;
    return composer;
}
}

MailComposer *MailComposer::instance()
{
    return installed().get();
}

void MailComposer::setInstance(MailComposer *composer)
{
    installed().reset(composer);
}
