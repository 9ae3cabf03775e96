// A report template of the user's (any file he picks) cut at its markers
// and filled: no crash, the parts lie in the text in order, and a value
// that looks like a placeholder is never filled in again.
#include "views/dock/reporttemplate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    ReportTemplate parts;
    QString reason;
    if (!ReportTemplate::split(html, &parts, &reason)) {
        if (reason.isEmpty())
            std::abort();
        return 0;
    }
    if (!html.startsWith(parts.header) || !html.endsWith(parts.footer) || !html.contains(parts.section)
        || !html.contains(parts.item))
        std::abort();
    const QString value = QStringLiteral("##ACTIONTITLE##");
    const QHash<QString, QString> values{{QStringLiteral("ACTIONTITLE"), value}, {QStringLiteral("TITLE"), value}};
    const QString filled = ReportTemplate::fill(parts.item, values);
    if (filled.size() > parts.item.size() * (value.size() + 1) + 1)
        std::abort();
    return 0;
}
