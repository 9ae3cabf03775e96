/*
 * Routes tool tips to the installed presenter, by default one that forwards to QToolTip. The
 * default does nothing unless the application object is a QApplication, because QToolTip belongs
 * to the widgets and needs one.
 */
#include "platform/tooltippresenter.h"

#include <QApplication>
#include <QToolTip>

#include <memory>

namespace {
// The cast also gives null while no application object exists, so that case counts as having no
// widgets.
bool widgetsAvailable()
{
    return qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr;
}

class DesktopToolTipPresenter : public ToolTipPresenter
{
public:
    void showText(const QPoint &screenPos, const QString &text) override
    {
        if (widgetsAvailable())
            QToolTip::showText(screenPos, text);
    }
    void setFont(const QFont &font) override
    {
        if (widgetsAvailable())
            QToolTip::setFont(font);
    }
    void hideText() override
    {
        if (widgetsAvailable())
            QToolTip::hideText();
    }
};

std::unique_ptr<ToolTipPresenter> &installed()
{
    static std::unique_ptr<ToolTipPresenter> presenter;
    return presenter;
}
}

ToolTipPresenter *ToolTipPresenter::instance()
{
    if (!installed())
        installed().reset(new DesktopToolTipPresenter());
    return installed().get();
}

void ToolTipPresenter::setInstance(ToolTipPresenter *presenter)
{
    installed().reset(presenter);
}
