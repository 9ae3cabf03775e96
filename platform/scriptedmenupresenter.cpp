/*
 * Plays the user in front of a menu: exec records what is shown, takes the next path from choices,
 * lets entry walk it through the submenus and triggers the result. pick does the same walk for a
 * menu that was not shown and touches neither the queue nor the records.
 */
#include "platform/scriptedmenupresenter.h"

#include <QAction>
#include <QMenu>

QAction *ScriptedMenuPresenter::exec(QMenu *menu, const QPoint &screenPos)
{
    // Recorded before the trigger, so changes the chosen action makes to the menu do not appear in
    // the record.
    shownMenus << composition(menu);
    positions << screenPos;
    const QStringList path = choices.isEmpty() ? QStringList() : choices.dequeue();
    QAction *chosen = path.isEmpty() ? nullptr : entry(menu, path);
    if (chosen)
        chosen->trigger();
    return chosen;
}

QStringList ScriptedMenuPresenter::composition(const QMenu *menu)
{
    QStringList lines;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            lines << QStringLiteral("-");
        else if (action->menu())
            lines << QStringLiteral("%1 <%2>").arg(action->text(), action->menu()->objectName());
        else
            lines << action->text();
    }
    return lines;
}

QAction *ScriptedMenuPresenter::entry(const QMenu *menu, const QStringList &path)
{
    const QMenu *level = menu;
    // With {"Set Duration", "1 day"}, step 0 finds the submenu's entry and descends, and step 1
    // returns "1 day". An entry without a submenu in mid-path makes level null and ends the walk;
    // an empty path never enters it.
    for (int step = 0; level && step < path.size(); ++step) {
        QAction *found = nullptr;
        for (QAction *action : level->actions()) {
            // The text must match exactly, including any "&" mnemonic; among equal texts the first
            // wins.
            if (!action->isSeparator() && action->text() == path.at(step)) {
                found = action;
                break;
            }
        }
        if (!found || step == path.size() - 1)
            return found;
        level = found->menu();
    }
    return nullptr;
}

bool ScriptedMenuPresenter::pick(const QMenu *menu, const QStringList &path)
{
    QAction *chosen = entry(menu, path);
    if (chosen)
        chosen->trigger();
    return chosen;
}

QStringList ScriptedMenuPresenter::checkedEntries(const QMenu *menu)
{
    QStringList checked;
    // Looks at this level only; submenus need a call of their own.
    for (const QAction *action : menu->actions()) {
        if (action->isChecked())
            checked << action->text();
    }
    return checked;
}
