/*
 * Names, finds and reads template files. Built-in templates lie in the Qt resources under a folder
 * for the current template language and one for their kind, while the user's own go below the
 * application data location. The readers share readText(), report a failed open in a dialog and
 * then return empty text. For a new user template the given name is first turned into a file name,
 * then numbered until no file of that name exists.
 */
#include "data/db/kddbhelper.h"

#include "data/db/kddebugstream.h"
#include "data/values/kdhelper.h"
#include "platform/dialogservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const QString kTemplateExtension = QStringLiteral(".ttb");
// Room for the extension and a "_4999" counter within common file-name limits.
const int kMaxTemplateNameBytes = 200;
const int kMaxTemplateNumber = 5000;

QString templateFolder(const QString &kind, const QString &filename)
{
    return QStringLiteral(":/QMLUI/Templates/") + KDDBHelper::currentTemplateLanguage() + QLatin1Char('/') + kind
           + QLatin1Char('/') + filename;
}

// Whole text of a file; a byte-order mark wins over the given encoding.
QString readText(const QString &path, bool utf8, QString *error)
{
    QFile file(path);
    // Only a failed open sets the error, so an empty file gives empty text without one; callers
    // test the error, not the text.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = file.errorString();
        return QString();
    }
    QTextStream stream(&file);
    // Without a codec set here the stream decodes by the system locale.
    if (utf8)
        stream.setCodec("UTF-8");
    stream.setAutoDetectUnicode(true);
    return stream.readAll();
}

void showReadError(const QString &informativeText)
{
    MessageDialogRequest request;
    request.windowTitle = QCoreApplication::translate("KDDBHelper", "Error");
    request.text = request.windowTitle;
    // The reason may name a file: shown as it stands.
    request.informativeText = KDHelper::htmlEscaped(informativeText);
    request.confirmButton = QCoreApplication::translate("KDDBHelper", "Close");
    request.badge = DialogBadge::Warning;
    DialogService::instance()->execMessageDialog(request);
}

bool isUnsafeInFileName(QChar c)
{
    static const QString reserved = QStringLiteral("/\\<>:\"|?*");
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
           || c == QChar::LineSeparator || c == QChar::ParagraphSeparator || reserved.contains(c);
}

// Leading dots would hide the file; trailing dots and blanks are dropped by
// some file systems and make "." and "..".
QString trimDotsAndBlanks(QString name)
{
    // Dots and blanks go in any mix, but from the ends only: ". Plan v1.2 ." becomes "Plan v1.2".
    const auto trimmable = [](QChar c) { return c == QLatin1Char('.') || c.isSpace(); };
    while (!name.isEmpty() && trimmable(QChar(name.front())))
        name.remove(0, 1);
    while (!name.isEmpty() && trimmable(QChar(name.back())))
        name.chop(1);
    return name;
}

// Counts UTF-8 bytes but cuts UTF-16 units: 150 letters of two bytes each, 300 bytes, end as 100
// letters.
QString limitBytes(QString name)
{
    while (name.toUtf8().size() > kMaxTemplateNameBytes) {
        name.chop(1);
        // A character outside the Basic Multilingual Plane is two units; with its low half gone
        // the high half must go too, or the name would end in a broken character.
        if (!name.isEmpty() && QChar(name.back()).isHighSurrogate())
            name.chop(1);
    }
    return name;
}

// Takes only a direct child of the folder: for "/t", "/t/a.ttb" passes, while "/t/x/a.ttb" and
// "/t/../a.ttb" do not. The paths are compared as text, so neither has to exist.
bool isInsideFolder(const QString &path, const QString &folder)
{
    return QFileInfo(QDir::cleanPath(path)).absolutePath() == QDir::cleanPath(QDir(folder).absolutePath());
}

}

QString KDDBHelper::getURLFromProjectTemplateQRC(const QString &filename, bool qmlstyle)
{
    kdDebug() << "KDDBHelper::getURLFromProjectTemplateQRC" << filename;
    const QString path = templateFolder(QStringLiteral("Projects"), filename);
    // QFile opens the path as it is, starting with a colon; a QML URL needs the scheme in front,
    // as in "qrc:/QMLUI/Templates/".
    return qmlstyle ? QStringLiteral("qrc") + path : path;
}

QString KDDBHelper::getPathFromExportTemplateFolder(const QString &filename)
{
    kdDebug() << "KDDBHelper::getPathFromExportTemplateFolder" << filename;
    return templateFolder(QStringLiteral("Export"), filename);
}

QString KDDBHelper::getPathFromImportTemplateFolder(const QString &filename)
{
    kdDebug() << "KDDBHelper::getPathFromImportTemplateFolder" << filename;
    return templateFolder(QStringLiteral("Import"), filename);
}

QString KDDBHelper::getUDFTemplatePath()
{
    kdDebug() << "KDDBHelper::getUDFTemplatePath";
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QStringLiteral("/Kandrovell/Templates");
}

QString KDDBHelper::getFileFromProjectTemplateFolder(const QString &filename)
{
    kdDebug() << "KDDBHelper::getFileFromProjectTemplateFolder" << filename;
    QString error;
    const QString text = readText(getURLFromProjectTemplateQRC(filename, false), true, &error);
    if (!error.isEmpty())
        showReadError(error + QStringLiteral(" for ") + filename);
    return text;
}

QString KDDBHelper::getContentsOfExportTemplate(const QString &filename)
{
    kdDebug() << "KDDBHelper::getContentsOfExportTemplate" << filename;
    QString error;
    const QString text = readText(getPathFromExportTemplateFolder(filename), true, &error);
    if (!error.isEmpty())
        showReadError(error);
    return text;
}

QString KDDBHelper::getContentsOfUDTFile(const QString &path)
{
    kdDebug() << "KDDBHelper::getContentsOfUDTFile" << path;
    QString error;
    const QString text = readText(path, false, &error);
    if (!error.isEmpty())
        showReadError(QCoreApplication::translate("KDDBHelper", "OPEN TEMPLATE FILE: ") + error);
    return text;
}

QString KDDBHelper::fileNameSafeText(const QString &text)
{
    QString safe;
    for (const QChar c : text)
        safe += isUnsafeInFileName(c) ? QLatin1Char('_') : c;
    return safe;
}

QString KDDBHelper::templateFileNameForName(const QString &name)
{
    QString safe = fileNameSafeText(name);
    // The extension goes first, in upper or lower case, so "Plan.TTB" gives "Plan.ttb" and no
    // doubled ending. Trimming has to follow, as "Plan .ttb" leaves a blank at the end. A name of
    // dots alone ends up empty and becomes "Template.ttb".
    if (safe.endsWith(kTemplateExtension, Qt::CaseInsensitive))
        safe.chop(kTemplateExtension.size());
    safe = limitBytes(trimDotsAndBlanks(safe));
    if (safe.isEmpty())
        safe = QStringLiteral("Template");
    return safe + kTemplateExtension;
}

// Only picks a path: neither the file nor its folder is created here. The result is empty when the
// plain name and all 5000 numbered ones are taken, so a caller must check for that.
QString KDDBHelper::newUserTemplateFilePath(const QString &name)
{
    kdDebug() << "KDDBHelper::newUserTemplateFilePath" << name;
    const QString folder = getUDFTemplatePath();
    const QString file = templateFileNameForName(name);
    const QString base = file.chopped(kTemplateExtension.size());
    // The plain name first, then name_0 … name_4999.
    for (int n = -1; n < kMaxTemplateNumber; ++n) {
        const QString candidate = QDir(folder).absoluteFilePath(
            n < 0 ? file : QStringLiteral("%1_%2%3").arg(base).arg(n).arg(kTemplateExtension));
        if (!isInsideFolder(candidate, folder))
            return QString();
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}
