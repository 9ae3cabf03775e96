/*
 * Makes alert presenters through one process-wide factory, or silent ones while none is installed.
 * Setting a factory affects later create() calls only; presenters already made stay as they are.
 */
#include "platform/alertpresenter.h"

namespace {
// Without an interface there is nobody to show the alert to.
class SilentAlert : public AlertPresenter
{
public:
    void showAlertWithMessage(const QString &, const QString &) override {}
    void hideAlert() override {}
};

AlertPresenter::Factory &installed()
{
    // Built on first use, so it is ready even for a call made during static initialisation.
    static AlertPresenter::Factory factory;
    return factory;
}
}

std::unique_ptr<AlertPresenter> AlertPresenter::create()
{
    if (installed())
        return installed()();
    return std::make_unique<SilentAlert>();
}

void AlertPresenter::setFactory(Factory factory)
{
    installed() = std::move(factory);
}
