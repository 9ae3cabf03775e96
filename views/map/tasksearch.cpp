/*
 * Steps up or down from index until it meets a node that is not built-in, wrapping round at the
 * ends. In the panel styles a step into another panel ends the search at the last node reached
 * inside.
 */
#include "views/map/tasksearch.h"

namespace {
bool otherPanel(const QVector<TaskSearch::Entry> &entries, int start, int at)
{
    // A start outside the list, such as previous(count), has no panel, so no step counts as
    // leaving one.
    if (start < 0 || start >= entries.size())
        return false;
    return entries.at(at).panelUID != entries.at(start).panelUID
        || entries.at(at).loadflag != entries.at(start).loadflag;
}
}

bool TaskSearch::isBuiltIn(const QString &uid)
{
    return uid.startsWith(QLatin1String("INTERNAL"));
}

int TaskSearch::previous(const QVector<Entry> &entries, int index, bool panels)
{
    const int count = entries.size();
    const int lowest = panels ? 0 : 1;
    int breakIndex = -1;
    int at = index;
    for (int steps = 0; steps < count; ++steps) {
        const int from = at;
        if (at > lowest) {
            at = at - 1;
        } else {
            // In the list styles with five nodes, up from 1 goes to 4.
            breakIndex = 0;
            at = count - 1;
        }
        if (panels && at < 0)
            return from;
        if (at < 0 || at >= count)
            return at;
        if (panels && otherPanel(entries, index, at))
            return from;
        if (!isBuiltIn(entries.at(at).uid) || at == breakIndex)
            return at;
    }
    return index;
}

int TaskSearch::next(const QVector<Entry> &entries, int index, bool panels)
{
    const int count = entries.size();
    int breakIndex = -1;
    int at = index;
    for (int steps = 0; steps < count; ++steps) {
        const int from = at;
        if (at < count - 1) {
            at = at + 1;
        } else {
            if (count < 2)
                return from;
            // Down from the last node goes to 1, which is then taken even if built-in.
            breakIndex = 1;
            at = 1;
        }
        if (panels && otherPanel(entries, index, at))
            return from;
        if (!isBuiltIn(entries.at(at).uid) || at == breakIndex)
            return at;
    }
    return index;
}
