#pragma once

class QUrl;

// The one way the program hands an address to the desktop: "mailto:" to the
// default mail client, web pages to the browser, folders and files to the
// file manager. Tests capture the addresses with
// QDesktopServices::setUrlHandler.
class UrlOpener
{
public:
    UrlOpener() = delete;

    // False for an invalid or empty address, or when the desktop refused it.
    static bool open(const QUrl &url);
};
