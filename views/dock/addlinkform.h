#pragma once

#include "data/tasks/taskadds.h"

#include <QString>

class QUrl;

// A link handed to the program: one of the two add forms of the
// "tollibar" scheme ("tollibar:///add?…" and "tollibar://add/?…" with the
// keys name, note and type), another address of the scheme or one that
// does not read as an address (both ignored), or any other address (a
// task with a link).
class AddLinkForm
{
public:
    enum Kind { OtherLink, AddForm, IgnoredLink };

    static AddLinkForm parse(const QUrl &url);
    // Whether a text handed over by a second start or the desktop is an
    // address of the scheme, the only kind that is acted on.
    static bool isSchemeAddress(const QString &text);
    // The uid after "uid=" at the start of the query of the scheme's other
    // addresses ("tollibar:///complete?uid=…"); "%2B" stands for "+".
    static QString uidOf(const QUrl &url);

    // An add form makes a task only when it names one.
    bool makesATask() const { return kind == AddForm && !name.isEmpty(); }
    // That task, for the Inbox: anyone can hand over a link, so an HTML
    // note is cleaned before it is stored.
    TaskAdds::Beside task() const;

    Kind kind = OtherLink;
    QString name;
    QString note;
    bool noteIsHTML = false;
    // What the address says as text.
    QString text;
};
