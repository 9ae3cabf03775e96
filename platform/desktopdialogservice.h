/*
 * Declares the dialog service that leaves the drawing of its own dialogs to functions set from
 * outside. Each kind of dialog has its own presenter and works as soon as that one is set,
 * whatever the others are. The setters may be called again: a new function replaces the old, and
 * an empty one turns that dialog off, so that it answers 0 again.
 */
#pragma once

#include "platform/dialogservice.h"

#include <functional>

// Default dialogs: files through the desktop's file dialogs; message
// and input dialogs through the presenters the main window installs once its
// document is loaded. Before that, a dialog answers 0 at once.
class DesktopDialogService : public DialogService
{
public:
    using Presenter = std::function<int(const MessageDialogRequest &)>;
    using InputPresenter = std::function<InputDialogAnswer(const MessageDialogRequest &, const QString &)>;
    using RatingPresenter = std::function<RatingDialogAnswer(const RatingDialogRequest &)>;

    int execMessageDialog(const MessageDialogRequest &request) override;
    InputDialogAnswer execInputDialog(const MessageDialogRequest &request, const QString &value) override;
    QString getOpenFileName(QWidget *parent, const QString &title, const QString &dir,
                            const QString &filter) override;
    QString getSaveFileName(QWidget *parent, const QString &title, const QString &dir,
                            const QString &filter, QString *selectedFilter = nullptr) override;
    QString getExistingDirectory(QWidget *parent, const QString &title, const QString &dir) override;
    RatingDialogAnswer execRatingDialog(const RatingDialogRequest &request) override;
    void hideAllPickers() override;

    void setPresenter(Presenter presenter) { m_presenter = std::move(presenter); }
    // Tells of the message presenter alone; the input and rating presenters may still be unset.
    bool hasPresenter() const { return bool(m_presenter); }
    void setInputPresenter(InputPresenter presenter) { m_inputPresenter = std::move(presenter); }
    void setRatingPresenter(RatingPresenter presenter) { m_ratingPresenter = std::move(presenter); }
    // Optional: without a hider, hideAllPickers() does nothing.
    void setPickerHider(std::function<void()> hider) { m_pickerHider = std::move(hider); }

private:
    // An empty function stands for no presenter and is tested before each call. Whatever a
    // presenter captures must outlive its stay here.
    Presenter m_presenter;
    InputPresenter m_inputPresenter;
    RatingPresenter m_ratingPresenter;
    std::function<void()> m_pickerHider;
    // True while a message, input or rating presenter runs; one flag for all three, so that they
    // never stack. It is a plain bool without locking, meant for calls from one thread.
    bool m_busy = false;
};
