/*
 * Shows a dialog with one label; a login request is counted, traced and answered with a notice in
 * that label, and nothing else happens.
 */
#include "integration/kdgoogletasksimportmanager.h"

#include "data/db/kddebugstream.h"

#include <QLabel>
#include <QVBoxLayout>

KDGoogleTasksImportManager::KDGoogleTasksImportManager(QWidget *parent)
    : QDialog(parent)
    , m_notice(new QLabel(this))
{
    setWindowTitle(tr("Import Google Tasks"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_notice);
}

QString KDGoogleTasksImportManager::notice() const
{
    // Empty until the first startLogin, as the label itself holds the text.
    return m_notice->text();
}

void KDGoogleTasksImportManager::startLogin()
{
    ++m_loginsStarted;
    kdDebug() << "KDGoogleTasksImportManager::startLogin: Not built yet: the Google Tasks sign-in and import";
    m_notice->setText(tr("Not built yet: the import from Google Tasks."));
}
