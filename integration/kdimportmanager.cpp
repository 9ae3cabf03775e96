#include "integration/kdimportmanager.h"

#include "data/db/kddebugstream.h"
#include "platform/dialogservice.h"

#include <QFileInfo>

namespace {
struct FileKind
{
    const char *filter;
    const char *suffix;
};

const FileKind kKinds[] = {{"CSV File (*.csv)", "csv"}, {"MindMap (*.mm)", "mm"}, {"MindMap (*.mmap)", "mmap"}};
}

KDImportManager::KDImportManager(QObject *parent)
    : QObject(parent)
{
}

void KDImportManager::setStartOperation(Format format, StartOperation operation)
{
    m_operations[format] = std::move(operation);
}

QString KDImportManager::startCSVImport()
{
    return start(CSVFile);
}

QString KDImportManager::startMindMapImport()
{
    return start(MindMapFile);
}

QString KDImportManager::startMindManagerMapImport()
{
    return start(MindManagerMapFile);
}

QString KDImportManager::start(Format format)
{
    return m_operations[format] ? m_operations[format]() : askAndImport(format);
}

QString KDImportManager::askAndImport(Format format)
{
    const FileKind &kind = kKinds[format];
    const QString filter = tr(kind.filter);
    const QString path = DialogService::instance()->getOpenFileName(nullptr, filter, QString(), filter);
    if (path.isEmpty() || QFileInfo(path).suffix().compare(QLatin1String(kind.suffix), Qt::CaseInsensitive) != 0)
        return QString();
    return importFile(format, path);
}

QString KDImportManager::importFile(Format format, const QString &path)
{
    kdDebug() << "KDImportManager::importFile: not built yet" << int(format) << path;
    return QString();
}
