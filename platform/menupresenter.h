#pragma once

class QAction;
class QMenu;
class QPoint;

// The one way a context menu is run. The default runs the menu's own event
// loop at a screen position; tests install a scripted presenter that picks
// an entry at once, so no test blocks on a nested loop.
class MenuPresenter
{
public:
    virtual ~MenuPresenter() = default;

    // Shows the menu until it closes; the chosen entry, or null when the
    // menu was dismissed.
    virtual QAction *exec(QMenu *menu, const QPoint &screenPos) = 0;

    static MenuPresenter *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(MenuPresenter *presenter);
};
