#pragma once

// The crash writer signed in to the cloud stand-in, when the runner of the
// push variant names it in the environment: the account it pushes to, the
// records the stand-in confirmed, and the file's queue pushed to its end on
// a copy and compared with the stand-in's store.

#include <QSet>
#include <QString>
#include <QStringList>

class KDPrivateCloudSyncController;

namespace CrashCloud {

bool isOn();
// The account in the settings and the secret store, and the test authority.
void signIn();
// The controller pushes while the writer writes.
void startPushing(KDPrivateCloudSyncController *sync);
// Lets the push go on for a moment between two actions.
void pushBetweenRounds();
// "table|uid" of every record the stand-in took from this writer.
QSet<QString> confirmedRecords();
// One line per record of the file's change log that the stand-in holds
// otherwise than the file once the queue of a copy of the file is pushed.
QStringList drainedCopyProblems(const QString &path);

}
