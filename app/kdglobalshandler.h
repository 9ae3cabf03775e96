#pragma once

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariant>

class QPlatformWindow;
class QQuickItem;

// Program-wide services for the documents that belong to no controller:
// colour arithmetic, the language in use, the remembered window size, the
// addresses of the maker's web pages and of local files.
class KDGlobalsHandler : public QObject
{
    Q_OBJECT

public:
    explicit KDGlobalsHandler(QObject *parent = nullptr);
    ~KDGlobalsHandler() override;

    QQuickItem *rootObject() const { return m_rootObject; }

    // Shared with the theme object, which offers the same two services.
    static QColor colorWithAlpha(const QColor &color, int alpha);
    static QString systemLanguageName();

    Q_INVOKABLE QColor addAlphaToColor(const QColor &color, int alpha) const;
    Q_INVOKABLE QString systemLanguageString() const;
    Q_INVOKABLE QString activeLanguage() const;
    // Where a web page of the maker is ("support" ...), from the settings.
    Q_INVOKABLE QString serviceAddress(const QString &name) const;
    // Whether a request may go to that address: https, or plain http to
    // this machine's loopback.
    Q_INVOKABLE bool isSafeToSend(const QString &address) const;
    // The https address of a page of the maker's site ("/support.php");
    // empty when the site's setting names no valid host.
    Q_INVOKABLE QString webPageAddress(const QString &path) const;
    // A local path or "file:" address (a text or a url value) as the
    // address the browsers hand on: links and "."/".." resolved, reserved
    // characters escaped (platform/localfileurl.h); empty when it names
    // nothing.
    Q_INVOKABLE QString localFileUrl(const QVariant &pathOrUrl) const;
    // The same entry as its canonical path, to show; empty likewise.
    Q_INVOKABLE QString localFilePath(const QVariant &pathOrUrl) const;
    // The same folder as the folder list model's folder.
    Q_INVOKABLE QString folderListUrl(const QVariant &pathOrUrl) const;
    Q_INVOKABLE QString homeFolderUrl() const;
    // The wall time the documents show (the views' clock, which tests pin).
    Q_INVOKABLE QDateTime currentDateTime() const;

public slots:
    void setRootObject(QQuickItem *item);
    void setVibrancy(QPlatformWindow *window);
    // Written and synced on every call: a window dragged to a new size
    // writes many times.
    void windowPrefsWidthChanged(int width);
    void windowPrefsHeightChanged(int height);

private:
    QQuickItem *m_rootObject = nullptr;
};

// The process-wide instance and the active language are start-up globals
// (app/startupglobals.h).
// appLanguage 0 follows the system language, 2 is German, 3 French; any
// other value leaves the interface in English.
QString activeLanguageForSetting(int appLanguage, const QLocale &systemLocale);
