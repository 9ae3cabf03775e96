#pragma once

#include "platform/dialogservice.h"

#include <functional>

// Default dialogs: files through the desktop's file dialogs; message
// dialogs through the presenter the main window installs once its document
// is loaded. Before that, a message dialog answers 0 at once.
class DesktopDialogService : public DialogService
{
public:
    using Presenter = std::function<int(const MessageDialogRequest &)>;

    int execMessageDialog(const MessageDialogRequest &request) override;
    QString getOpenFileName(QWidget *parent, const QString &title, const QString &dir,
                            const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &title, const QString &dir,
                            const QString &filter) override;

    void setPresenter(Presenter presenter) { m_presenter = std::move(presenter); }
    bool hasPresenter() const { return bool(m_presenter); }

private:
    Presenter m_presenter;
    bool m_busy = false;
};
