#pragma once

// The live window tests: a new database in place of the previous one, and
// the folder their pictures are kept in (TOLLIBAR_ARTEFACTS_DIR).

#include "app/preferenceshandler.h"
#include "data/db/dbhandler.h"
#include "data/db/kddbhelper.h"
#include "tests/app/appfixture.h"

#include <QDir>
#include <QFile>
#include <QVariantMap>

// Fresh settings with these values and a new database in place of the
// previous one.
inline bool startOnNewDatabase(const QVariantMap &settings)
{
    resetAppStores();
    QSqlDatabase previous = KDDBHelper::masterDatabase();
    if (previous.isOpen()) {
        const QString file = previous.databaseName();
        previous.close();
        QFile::remove(file);
    }
    PreferencesHandler::storeSetting(QStringLiteral("firstRunDialog5Disabled"), QStringLiteral("1"));
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        PreferencesHandler::storeSetting(it.key(), it.value());
    return DBHandler().createAndOpenMasterDBConnection();
}

inline QString artefact(const QString &name)
{
    QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
    return QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/") + name;
}
