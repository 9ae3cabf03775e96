#pragma once

#include <QString>

#include <functional>
#include <memory>

// A small window above all others with a title and a short message: the
// local-network sync server shows the pairing code of a new sync partner
// in it. The server makes its own when it is made and keeps it; the
// interface installs how one is made, and until then a made one shows
// nothing.
class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;

    // Replaces the texts of a shown alert in place.
    virtual void showAlertWithMessage(const QString &title, const QString &message) = 0;
    virtual void hideAlert() = 0;

    using Factory = std::function<std::unique_ptr<AlertPresenter>()>;
    static std::unique_ptr<AlertPresenter> create();
    // An empty factory restores the default.
    static void setFactory(Factory factory);
};
