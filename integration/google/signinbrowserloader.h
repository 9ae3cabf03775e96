#pragma once

#include <QStringList>

class SignInBrowserFactory;

// Opens the web view plugin the first time a sign-in needs it, so the
// web engine is mapped only from then on. It is looked for next to the
// program, then in the folder the build put it in; tests find it the same
// way. It stays loaded until the process ends.
namespace SignInBrowserLoader {

// Null, with one trace line, when no folder holds a plugin that opens.
SignInBrowserFactory *factory();

QStringList folders();

}
