/*
 * Holds the one presenter that runs context menus, made on first request unless another was
 * installed before.
 */
#include "platform/menupresenter.h"

#include <QMenu>

#include <memory>

namespace {

class DesktopMenuPresenter : public MenuPresenter
{
public:
    QAction *exec(QMenu *menu, const QPoint &screenPos) override { return menu->exec(screenPos); }
};

std::unique_ptr<MenuPresenter> &installed()
{
    static std::unique_ptr<MenuPresenter> presenter;
    return presenter;
}

} // namespace

MenuPresenter *MenuPresenter::instance()
{
    if (!installed())
        installed().reset(new DesktopMenuPresenter());
    return installed().get();
}

void MenuPresenter::setInstance(MenuPresenter *presenter)
{
    // Deletes the previous presenter, so pointers taken from instance() earlier dangle; null makes
    // the next instance() build the default.
    installed().reset(presenter);
}
