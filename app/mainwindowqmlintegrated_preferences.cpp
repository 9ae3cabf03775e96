/*
 * Opens the settings and about windows and the help, contact and information links. Both windows
 * are built on first use, given the scene before setupUI, and shown again later instead of being
 * rebuilt. The section shortcuts and the hide request go through the scene and do nothing without
 * one. Web and mail addresses are looked up by key in ServiceAddresses, so none is written into
 * these methods.
 */
#include "app/mainwindowqmlintegrated.h"

#include "app/aiaboutdialog.h"
#include "app/modernsettingsdialog.h"
#include "app/preferenceshandler.h"
#include "app/startupglobals.h"
#include "data/db/kddebugstream.h"
#include "integration/kdsendmessage.h"
#include "platform/serviceaddresses.h"
#include "platform/urlopener.h"
#include "views/map/aiactionmapwidget.h"

// The settings and about windows, the backstage shortcuts and the help,
// contact and information links.

namespace {
// name is a key for ServiceAddresses, not an address; the callers below differ in that key alone.
void openServicePage(const char *name)
{
    UrlOpener::open(ServiceAddresses::address(QLatin1String(name)));
}
}

void MainWindowQMLIntegrated::showPreferences(const QString &section)
{
    kdDebug() << "MainWindowQMLIntegrated::showPreferences" << section;
    // Runs at each opening, so the handler's event store is also cleared when the dialog already
    // exists.
    globalPreferencesHandler()->setEventStore(nullptr);
    if (!m_settingsDialog) {
        m_settingsDialog = new ModernSettingsDialog();
        // The scene and the handler are set before setupUI, and just once: later openings reuse
        // the dialog with what it was given here.
        m_settingsDialog->setMapWidget(sceneController());
        m_settingsDialog->setPreferencesHandler(globalPreferencesHandler());
        m_settingsDialog->setupUI();
        // Both members point at the same dialog, so code that replaces or deletes it must update
        // the two together.
        m_settingsWindow = m_settingsDialog;
    }
    m_settingsDialog->show();
    // Showing a window that is already visible does not bring it to the front; raise does.
    m_settingsDialog->raise();
    // An empty section selects nothing and leaves the choice of page to the dialog.
    if (!section.isEmpty())
        m_settingsDialog->selectSection(section);
}

void MainWindowQMLIntegrated::hidePreferences()
{
    kdDebug() << "MainWindowQMLIntegrated::hidePreferences";
    // Hidden, not deleted, so the next showPreferences finds the same dialog.
    if (m_settingsDialog)
        m_settingsDialog->hide();
}

void MainWindowQMLIntegrated::hidePreferencesRequested()
{
    kdDebug() << "MainWindowQMLIntegrated::hidePreferencesRequested";
    if (sceneController())
        sceneController()->hidePreferences();
}

void MainWindowQMLIntegrated::showCalendarPreferences()
{
    kdDebug() << "MainWindowQMLIntegrated::showCalendarPreferences";
    // The section name travels through the scene as plain text and must match one the settings
    // dialog knows.
    if (sceneController())
        sceneController()->showPreferences(QStringLiteral("INTEGRATION"));
}

void MainWindowQMLIntegrated::showCloudSyncPreferences()
{
    kdDebug() << "MainWindowQMLIntegrated::showCloudSyncPreferences";
    if (sceneController())
        sceneController()->showPreferences(QStringLiteral("NETWORK"));
}

void MainWindowQMLIntegrated::about()
{
    kdDebug() << "MainWindowQMLIntegrated::about";
    if (!m_aboutDialog) {
        m_aboutDialog = new AIAboutDialog();
        m_aboutDialog->setMapWidget(sceneController());
        m_aboutDialog->setupUI();
    }
    m_aboutDialog->show();
}

// A translation may name a support page in its own language.
void MainWindowQMLIntegrated::showOnlineManual()
{
    kdDebug() << "MainWindowQMLIntegrated::showOnlineManual";
    const QString page = ServiceAddresses::text(QStringLiteral("support"));
    // The address itself is the translation key. A catalogue entry under exactly that text
    // replaces it, and without one tr returns it unchanged, so the default page opens. As the key
    // is known only at run time, Qt's extraction tools cannot collect it from this call.
    UrlOpener::open(QUrl(tr(page.toUtf8().constData())));
}

void MainWindowQMLIntegrated::showOnlineSupportSystem()
{
    kdDebug() << "MainWindowQMLIntegrated::showOnlineSupportSystem";
    showOnlineManual();
}

void MainWindowQMLIntegrated::openEmailToContactUs()
{
    kdDebug() << "MainWindowQMLIntegrated::openEmailToContactUs";
    KDSendMessage message;
    message.addRecipient(ServiceAddresses::text(QStringLiteral("supportMail")));
    message.setSubject(tr("Tollibar for Windows Support Request"));
    // The blank lines stay outside the translated pieces, so a translation cannot lose them.
    message.setText(tr("Hi Tollibar Support Team,") + QStringLiteral("\n\n")
                    + tr("I have some questions/comments about Tollibar:") + QStringLiteral("\n\n"));
    message.submit();
}

void MainWindowQMLIntegrated::openEmailToRecommendUs()
{
    kdDebug() << "MainWindowQMLIntegrated::openEmailToRecommendUs";
    KDSendMessage message;
    // No recipient is set, unlike in the support mail: whom to recommend to is left open.
    message.setSubject(tr("Try Kandrovell to manage your tasks!"));
    // The web address is appended after the translated text, so a change of address leaves the
    // translations valid.
    message.setText(tr("Hi,\n\nI am using Tollibar to manage my tasks and projects and I think you will like it "
                       "too.\n\nTollibar is available for iPhone, iPad, Windows and Mac.\n\nGet it from ")
                    + ServiceAddresses::text(QStringLiteral("web")) + QStringLiteral("\n"));
    message.submit();
}

void MainWindowQMLIntegrated::openAppStoreToRateTollibar()
{
    kdDebug() << "MainWindowQMLIntegrated::openAppStoreToRateTollibar";
    openServicePage("store");
}

void MainWindowQMLIntegrated::openInfoTollibarForWindows()
{
    kdDebug() << "MainWindowQMLIntegrated::openInfoTollibarForWindows";
    openServicePage("infoWindows");
}

void MainWindowQMLIntegrated::openInfoTollibarForMac()
{
    kdDebug() << "MainWindowQMLIntegrated::openInfoTollibarForMac";
    openServicePage("infoMac");
}

void MainWindowQMLIntegrated::openInfoTollibarForIOS()
{
    kdDebug() << "MainWindowQMLIntegrated::openInfoTollibarForIOS";
    openServicePage("infoIOS");
}

void MainWindowQMLIntegrated::openInfoTollibarForWeb()
{
    kdDebug() << "MainWindowQMLIntegrated::openInfoTollibarForWeb";
    openServicePage("infoWeb");
}

void MainWindowQMLIntegrated::openCloud()
{
    kdDebug() << "MainWindowQMLIntegrated::openCloud";
    // Shares the page of the web information link; a new "infoWeb" address changes both commands.
    openInfoTollibarForWeb();
}
