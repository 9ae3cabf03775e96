/*
 * Ties the values already read to one marked model, so that a single build can reuse them.
 */
#include "views/map/chrome/topbarreads.h"

#include "data/tasks/actionmodel.h"

void TopBarReads::keepFor(const ActionModel *model)
{
    m_keptFor = model;
}

bool TopBarReads::takeKept(bool forBuild, const QString &list, ListKind shownKind, const ActionModel *model)
{
    const bool kept = forBuild && isFor(list, shownKind) && m_keptFor && m_keptFor.data() == model;
    // A mismatch clears the mark too.
    m_keptFor = nullptr;
    return kept;
}
