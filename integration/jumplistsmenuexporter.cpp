#include "integration/jumplistsmenuexporter.h"

#include "integration/jumplistentry.h"
#include "integration/windowstaskbar.h"
#include "platform/temporarycopyfolder.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStyle>

JumpListsMenuExporter::JumpListsMenuExporter(WindowsTaskBar *parent)
    : QObject(parent)
    , m_applicationId(QCoreApplication::applicationName())
{
}

JumpListsMenuExporter::~JumpListsMenuExporter() = default;

void JumpListsMenuExporter::setMenu(QMenu *menu)
{
    if (m_menu)
        m_menu->removeEventFilter(this);
    m_menu = menu;
    if (m_menu)
        m_menu->installEventFilter(this);
    updateJumpList();
}

void JumpListsMenuExporter::collect(QMenu *menu, std::vector<std::unique_ptr<JumpListEntry>> *entries) const
{
    const int extent = QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_ListViewIconSize) : 16;
    // Icons are written only for actions that have one; the folder is made
    // on first need.
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            collect(action->menu(), entries);
            continue;
        }
        if (!action->isVisible() || !action->isEnabled() || action->isCheckable())
            continue;
        const QString folder = action->icon().isNull() ? QString() : TemporaryCopyFolder::path();
        entries->push_back(std::make_unique<JumpListEntry>(action, QSize(extent, extent), folder));
    }
}

void JumpListsMenuExporter::updateJumpList()
{
    std::vector<std::unique_ptr<JumpListEntry>> entries;
    if (m_menu)
        collect(m_menu, &entries);
    m_records.clear();
    m_entries = std::move(entries);
    for (const auto &entry : m_entries) {
        m_records.append({entry->id(), entry->title(), entry->description(), entry->iconFile(),
                          entry->action() && entry->action()->isSeparator(), entry.get()});
    }
}

void JumpListsMenuExporter::activate(int index) const
{
    if (index < 0 || index >= m_records.size())
        return;
    if (QAction *action = m_records.at(index).entry->action())
        action->trigger();
}
