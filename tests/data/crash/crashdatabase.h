#pragma once

// What the crash writers share: the file opened as the program opens its
// database, and their messages on the error stream.

#include <QString>

namespace CrashDatabase {

void say(const QString &text);
// Points the settings at path (a missing file is made) and opens it as
// MASTER; false, with the start-up's messages said, when it does not open.
bool openAsTheProgramDoes(const QString &path);

}
