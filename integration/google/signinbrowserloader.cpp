#include "integration/google/signinbrowserloader.h"

#include "data/db/kddebugstream.h"
#include "integration/google/signinbrowserfactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

namespace SignInBrowserLoader {

namespace {

const char kFileName[] = "libtollibar_webview.so";

SignInBrowserFactory *open(const QString &folder)
{
    const QString file = QDir(folder).filePath(QLatin1String(kFileName));
    if (!QFileInfo::exists(file))
        return nullptr;
    // Never unloaded: the web engine does not survive being unmapped.
    auto *loader = new QPluginLoader(file);
    auto *factory = qobject_cast<SignInBrowserFactory *>(loader->instance());
    if (!factory)
        kdDebug() << "SignInBrowserLoader:" << file << "does not open:" << loader->errorString();
    return factory;
}

SignInBrowserFactory *find()
{
    for (const QString &folder : folders()) {
        if (SignInBrowserFactory *factory = open(folder))
            return factory;
    }
    kdDebug() << "SignInBrowserLoader: no web view plugin in" << folders().join(QLatin1String(", "));
    return nullptr;
}

} // namespace

SignInBrowserFactory *factory()
{
    static SignInBrowserFactory *const found = find();
    return found;
}

QStringList folders()
{
    return {QCoreApplication::applicationDirPath(), QStringLiteral(TOLLIBAR_PLUGIN_DIR)};
}

}
