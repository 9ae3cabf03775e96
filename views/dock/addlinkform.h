#pragma once

#include <QString>

class QUrl;

// A link handed to the program: one of the two add forms of the
// "tollibar" scheme ("tollibar:///add?…" and "tollibar://add/?…" with the
// keys name, note and type), another address of the scheme (ignored) or
// any other address (a task with a link).
class AddLinkForm
{
public:
    enum Kind { OtherLink, AddForm, IgnoredSchemeLink };

    static AddLinkForm parse(const QUrl &url);

    Kind kind = OtherLink;
    QString name;
    QString note;
    bool noteIsHTML = false;
    // What the address says as text.
    QString text;
};
