#pragma once

#include "platform/menupresenter.h"

#include <QList>
#include <QPoint>
#include <QQueue>
#include <QStringList>

// Test double: each menu shown takes the next path of entry texts from the
// queue ({"Set Duration", "1 day"}) and triggers that entry as a click
// would; an empty path, or none left, dismisses the menu. Every menu shown
// is recorded as its composition.
class ScriptedMenuPresenter : public MenuPresenter
{
public:
    QAction *exec(QMenu *menu, const QPoint &screenPos) override;

    // One line per entry: "-" for a separator, "Title <objectName>" for a
    // submenu, the text otherwise.
    static QStringList composition(const QMenu *menu);
    // The entry at the end of the path of texts; null when one is missing.
    static QAction *entry(const QMenu *menu, const QStringList &path);
    // Triggers that entry as a click does; false when there is none.
    static bool pick(const QMenu *menu, const QStringList &path);
    // The texts of the checked entries, in order.
    static QStringList checkedEntries(const QMenu *menu);

    QQueue<QStringList> choices;
    QList<QStringList> shownMenus;
    QList<QPoint> positions;
};
