/*
 * Answers calls from the QML documents mostly by passing them on: settings writes go to
 * PreferencesHandler, web addresses to ServiceAddresses, local paths to LocalFileUrl and the time
 * to ViewClock. The handler itself keeps only the root item pointer. The active language is read
 * from a start-up global, whose value activeLanguageForSetting() works out from the setting and
 * the system locale.
 */
#include "app/kdglobalshandler.h"

#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "platform/localfileurl.h"
#include "platform/serviceaddresses.h"
#include "views/viewclock.h"

#include <QDir>
#include <QUrl>

KDGlobalsHandler::KDGlobalsHandler(QObject *parent)
    : QObject(parent)
{
}

KDGlobalsHandler::~KDGlobalsHandler() = default;

// The item is borrowed, not owned; rootObject() returns null until one is set.
void KDGlobalsHandler::setRootObject(QQuickItem *item)
{
    m_rootObject = item;
}

void KDGlobalsHandler::setVibrancy(QPlatformWindow *window)
{
    // Translucent window backgrounds do not exist on this platform.
    Q_UNUSED(window)
}

void KDGlobalsHandler::windowPrefsWidthChanged(int width)
{
    PreferencesHandler::storeSetting(QStringLiteral("KDGlobalsHandlerWindowWidth"), width);
}

void KDGlobalsHandler::windowPrefsHeightChanged(int height)
{
    PreferencesHandler::storeSetting(QStringLiteral("KDGlobalsHandlerWindowHeight"), height);
}

QColor KDGlobalsHandler::colorWithAlpha(const QColor &color, int alpha)
{
    // The colour's own alpha is replaced, not combined.
    QColor result = color;
    // Out-of-range input is clamped first, so 300 becomes 255 and -5 becomes 0.
    result.setAlpha(qBound(0, alpha, 255));
    return result;
}

// Gives the language's English name, such as "German", where activeLanguage() gives a code such as
// "de".
QString KDGlobalsHandler::systemLanguageName()
{
    return QLocale::languageToString(QLocale::system().language());
}

QColor KDGlobalsHandler::addAlphaToColor(const QColor &color, int alpha) const
{
    return colorWithAlpha(color, alpha);
}

QString KDGlobalsHandler::systemLanguageString() const
{
    return systemLanguageName();
}

QString KDGlobalsHandler::activeLanguage() const
{
    return globalActiveLanguage();
}

QString KDGlobalsHandler::serviceAddress(const QString &name) const
{
    return ServiceAddresses::text(name);
}

bool KDGlobalsHandler::isSafeToSend(const QString &address) const
{
    return ServiceAddresses::isSafeToSend(QUrl(address));
}

QDateTime KDGlobalsHandler::currentDateTime() const
{
    return ViewClock::currentDateTime();
}

QString KDGlobalsHandler::webPageAddress(const QString &path) const
{
    return ServiceAddresses::webPage(path).toString(QUrl::FullyEncoded);
}

namespace {
// Brings both accepted kinds of value to one text for LocalFileUrl. A url stays percent-encoded,
// so a space remains %20 instead of being decoded; a plain text passes unchanged.
QString pathOrUrlText(const QVariant &pathOrUrl)
{
    return pathOrUrl.userType() == QMetaType::QUrl ? pathOrUrl.toUrl().toString(QUrl::FullyEncoded)
                                                   : pathOrUrl.toString();
}
}

QString KDGlobalsHandler::localFileUrl(const QVariant &pathOrUrl) const
{
    return LocalFileUrl::canonicalUrl(pathOrUrlText(pathOrUrl));
}

QString KDGlobalsHandler::localFilePath(const QVariant &pathOrUrl) const
{
    return LocalFileUrl::canonicalPath(pathOrUrlText(pathOrUrl));
}

QString KDGlobalsHandler::folderListUrl(const QVariant &pathOrUrl) const
{
    return LocalFileUrl::folderListUrl(pathOrUrlText(pathOrUrl));
}

QString KDGlobalsHandler::homeFolderUrl() const
{
    return LocalFileUrl::canonicalUrl(QDir::homePath());
}

QString activeLanguageForSetting(int appLanguage, const QLocale &systemLocale)
{
    switch (appLanguage) {
    case 0:
        // Only the language counts, not the country: de_AT gives "de" just as de_DE does. Another
        // system language, such as Spanish, ends in the empty code, which stands for English.
        if (systemLocale.language() == QLocale::German)
            return QStringLiteral("de");
        if (systemLocale.language() == QLocale::French)
            return QStringLiteral("fr");
        return QString();
    case 2:
        return QStringLiteral("de");
    case 3:
        return QStringLiteral("fr");
    default:
        return QString();
    }
}
