/*
 * Keeps the one installed DropImporter and sends dropped text to it, or returns the text as the
 * task name when none is installed.
 */
#include "data/values/dropimporter.h"

#include <memory>

namespace {
std::unique_ptr<DropImporter> &installed()
{
    static std::unique_ptr<DropImporter> importer;
    return importer;
}
}

DropImporter *DropImporter::instance()
{
    return installed().get();
}

void DropImporter::setInstance(DropImporter *importer)
{
    // reset deletes the previous reader, so pointers obtained earlier from instance() become
    // invalid.
    installed().reset(importer);
}

DropImport DropImporter::read(const QString &text)
{
    if (installed())
        return installed()->importDroppedText(text);
    DropImport plain;
    plain.name = text;
    return plain;
}
