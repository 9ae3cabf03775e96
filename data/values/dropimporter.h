#pragma once

#include <QString>

// What the import layer makes of a dropped address or text.
struct DropImport
{
    QString name;          // the new task's name
    QString text;          // a plain text body, when one could be read
    bool localFileExists = false;
    QString localFilePath; // set when localFileExists

    bool hasText() const { return !text.isEmpty(); }
};

// How the drop helpers read dropped addresses (web pages, files, mail
// messages, cards) without depending on the import layer, which installs
// the real reader at start-up.
class DropImporter
{
public:
    virtual ~DropImporter() = default;
    virtual DropImport importDroppedText(const QString &text) const = 0;

    // Null until a reader is installed.
    static DropImporter *instance();
    // Takes ownership; nullptr removes the reader.
    static void setInstance(DropImporter *importer);
    // The installed reader's answer; without one the text is the name.
    static DropImport read(const QString &text);
};
