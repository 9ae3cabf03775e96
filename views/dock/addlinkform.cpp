/*
 * Sorts a link into one of three kinds and, for an add form, reads out the task it describes.
 * parse() fills the form, makesATask() says whether it names a task, and task() turns it into the
 * request to store.
 */
#include "views/dock/addlinkform.h"

#include "platform/htmlsanitizer.h"

#include <QUrl>
#include <QUrlQuery>

namespace {
const QString kFirstPrefix = QStringLiteral("tollibar:///");
const QString kFirstPath = QStringLiteral("add?");
const QString kSecondPrefix = QStringLiteral("tollibar://");
const QString kSecondPath = QStringLiteral("add/?");

bool isFirstForm(const QString &text)
{
    return text.size() > kFirstPrefix.size() && text.startsWith(kFirstPrefix)
        && text.size() - kFirstPrefix.size() > kFirstPath.size() && text.midRef(kFirstPrefix.size()).startsWith(kFirstPath);
}

bool isSecondForm(const QString &text)
{
    return !text.startsWith(kFirstPrefix) && text.size() > kSecondPrefix.size() && text.startsWith(kSecondPrefix)
        && text.size() - kSecondPrefix.size() > kSecondPath.size()
        && text.midRef(kSecondPrefix.size()).startsWith(kSecondPath);
}
}

AddLinkForm AddLinkForm::parse(const QUrl &url)
{
    AddLinkForm form;
    form.text = url.toString();
    if (!isFirstForm(form.text) && !isSecondForm(form.text)) {
        // An address that does not read has no text to keep as a link.
        const bool ignored = !url.isValid() || form.text.isEmpty() || form.text.startsWith(kSecondPrefix);
        form.kind = ignored ? IgnoredLink : OtherLink;
        return form;
    }
    form.kind = AddForm;
    // Fully decoded: escapes of UTF-8 bytes give their letters, "%2B" a
    // plus sign, and a plain "+" stays one.
    const QUrlQuery query(url);
    form.name = query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
    form.note = query.queryItemValue(QStringLiteral("note"), QUrl::FullyDecoded);
    // Only the exact "HTML" counts; "html" or a missing key leaves the note plain text.
    form.noteIsHTML = query.queryItemValue(QStringLiteral("type"), QUrl::FullyDecoded) == QLatin1String("HTML");
    return form;
}

bool AddLinkForm::isSchemeAddress(const QString &text)
{
    return text.size() > kSecondPrefix.size() && text.startsWith(kSecondPrefix);
}

QString AddLinkForm::uidOf(const QUrl &url)
{
    // At least one character must follow "uid=", and all of the rest is taken. The query is
    // decoded first, so the replacement serves a uid escaped twice: "a%252Bb" becomes "a%2Bb" and
    // then "a+b".
    const QString query = url.query(QUrl::FullyDecoded);
    if (query.size() < 5 || !query.startsWith(QLatin1String("uid=")))
        return QString();
    return query.mid(4).replace(QLatin1String("%2B"), QLatin1String("+"));
}

TaskAdds::Beside AddLinkForm::task() const
{
    TaskAdds::Beside request;
    request.name = name;
    // The member note stays as the link gave it; only this copy goes through the sanitizer, so a
    // note to be stored has to come from here.
    request.note = noteIsHTML ? HtmlSanitizer::sanitize(note) : note;
    request.noteIsHTML = noteIsHTML;
    return request;
}
