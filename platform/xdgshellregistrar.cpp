#include "platform/xdgshellregistrar.h"

#include "platform/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace {

const QString kOpenCommand = QStringLiteral("\\shell\\Open\\command");
const QString kUrlProtocol = QStringLiteral("URL Protocol");
const QString kDefaults = QStringLiteral("[Default Applications]");
// Up to the picture sizes desktops look for in the icon theme.
const int kIconSize = 128;

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Writes only a changed text, so an unchanged profile sees no write.
bool writeIfChanged(const QString &path, const QByteArray &bytes, bool *changed, QString *error)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return true;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QCoreApplication::translate("XdgShellRegistrar", "Cannot create the folder %1.").arg(QFileInfo(path).absolutePath());
        return false;
    }
    if (!AtomicFile::write(path, bytes, error))
        return false;
    *changed = true;
    return true;
}

bool needsQuoting(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    if (argument.isEmpty())
        return true;
    for (const QChar c : argument) {
        if (reserved.contains(c))
            return true;
    }
    return false;
}

// One argument by the desktop entry rules: quoted where it holds a reserved
// character, with ", `, $ and \ escaped inside the quotes; % doubled, since
// a field code starts with it.
QString quoteArgument(const QString &argument)
{
    QString text = argument;
    text.replace(QLatin1Char('%'), QLatin1String("%%"));
    if (!needsQuoting(argument))
        return text;
    QString quoted;
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A string value of a desktop file: backslashes and line ends escaped.
QString escapeValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            escaped += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            escaped += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            escaped += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            escaped += QLatin1String("\\t");
        else
            escaped += c;
    }
    return escaped;
}

// The program of a command "program" [argument]: the text between the
// first quote and the quote that ends it before the argument, which is
// one of the shell command forms (%1 in quotes, with or without a switch).
QString programOf(const QString &command)
{
    if (!command.startsWith(QLatin1Char('"')))
        return command.section(QLatin1Char(' '), 0, 0);
    for (const QString &tail : {QStringLiteral("\" \"%1\""), QStringLiteral("\" -new \"%1\""),
                                QStringLiteral("\" -print \"%1\"")}) {
        if (command.size() > tail.size() && command.endsWith(tail))
            return command.mid(1, command.size() - 1 - tail.size());
    }
    return command.endsWith(QLatin1Char('"')) ? command.mid(1, command.size() - 2) : command.mid(1);
}

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QStringList &atomTable()
{
    static QStringList atoms;
    return atoms;
}

QStringList dataDirs()
{
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share/:/usr/share/");
    return dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

// The MIME type that claims a file pattern in one globs2 file; empty when
// none does.
QString globOwner(const QString &globsPath, const QString &pattern, const QString &ignoredType)
{
    const QString text = readText(globsPath);
    for (const QStringRef &line : text.splitRef(QLatin1Char('\n'))) {
        const QVector<QStringRef> fields = line.split(QLatin1Char(':'));
        if (fields.size() < 3 || line.startsWith(QLatin1Char('#')))
            continue;
        const bool caseSensitive = fields.size() > 3 && fields.at(3).contains(QLatin1String("cs"));
        if (fields.at(2).compare(pattern, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0
            && fields.at(1) != ignoredType)
            return fields.at(1).toString();
    }
    return QString();
}

}

XdgShellRegistrar::XdgShellRegistrar()
    : XdgShellRegistrar(Names())
{
}

XdgShellRegistrar::XdgShellRegistrar(const Names &names)
    : m_names(names)
{
}

QString XdgShellRegistrar::dataHome() const
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString XdgShellRegistrar::desktopFilePath() const
{
    return dataHome() + QLatin1String("/applications/") + m_names.desktopFileId;
}

QString XdgShellRegistrar::mimePackagePath() const
{
    return dataHome() + QLatin1String("/mime/packages/") + m_names.iconName + QLatin1String(".xml");
}

QString XdgShellRegistrar::defaultsPath() const
{
    return dataHome() + QLatin1String("/applications/mimeapps.list");
}

QString XdgShellRegistrar::mimeTypeOf(const QString &documentId)
{
    QString name = documentId.toLower();
    name.replace(QLatin1Char('.'), QLatin1Char('-'));
    return QLatin1String("application/x-") + name;
}

QString XdgShellRegistrar::execLine(const QString &command)
{
    return escapeValue(quoteArgument(programOf(command)) + QLatin1String(" %u"));
}

ShellRegistrar::Status XdgShellRegistrar::setValue(const QString &key, const QString &valueName,
                                                   const QString &data, QString *error)
{
    if (dataHome().isEmpty() || !QDir().mkpath(dataHome())) {
        if (error)
            *error = QCoreApplication::translate("XdgShellRegistrar", "The folder for the desktop's files cannot be made.");
        return KeyFailed;
    }
    Q_UNUSED(error)
    m_values[key][valueName] = data;
    return Written;
}

bool XdgShellRegistrar::commit(QString *error)
{
    return writeFiles(error);
}

QString XdgShellRegistrar::classDefault(const QString &key) const
{
    if (!key.startsWith(QLatin1Char('.')))
        return m_values.value(key).value(QString());
    const QString pattern = QLatin1Char('*') + key;
    // Our own package is in the user's database too: a pattern it claims
    // belongs to the class that wrote it.
    QString ours;
    for (const QString &documentId : documentClasses()) {
        if (m_values.value(key).value(QString()) == documentId)
            ours = mimeTypeOf(documentId);
    }
    QStringList globFiles{dataHome() + QLatin1String("/mime/globs2")};
    for (const QString &dir : dataDirs())
        globFiles << dir + QLatin1String("/mime/globs2");
    for (const QString &file : globFiles) {
        const QString owner = globOwner(file, pattern, QString());
        if (owner.isEmpty())
            continue;
        for (const QString &documentId : documentClasses()) {
            if (owner == mimeTypeOf(documentId))
                return documentId;
        }
        if (owner != ours)
            return owner;
    }
    return QString();
}

quint16 XdgShellRegistrar::addGlobalAtom(const QString &name)
{
    if (name.isEmpty())
        return 0;
    QStringList &atoms = atomTable();
    if (!atoms.contains(name))
        atoms << name;
    return quint16(0xC000 + atoms.indexOf(name));
}

bool XdgShellRegistrar::isScheme(const QString &key) const
{
    return m_values.value(key).contains(kUrlProtocol);
}

QStringList XdgShellRegistrar::documentClasses() const
{
    QStringList classes;
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        const QString &key = it.key();
        if (key.contains(QLatin1Char('\\')) || key.startsWith(QLatin1Char('.')) || isScheme(key))
            continue;
        if (m_values.contains(key + kOpenCommand))
            classes << key;
    }
    return classes;
}

QString XdgShellRegistrar::openCommand() const
{
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (it.key().endsWith(kOpenCommand))
            return it.value().value(QString());
    }
    return QString();
}

QStringList XdgShellRegistrar::handledTypes() const
{
    QStringList types;
    for (const QString &documentId : documentClasses())
        types << mimeTypeOf(documentId);
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (isScheme(it.key()) && m_values.contains(it.key() + kOpenCommand))
            types << QLatin1String("x-scheme-handler/") + it.key();
    }
    return types;
}

QString XdgShellRegistrar::desktopEntryText() const
{
    QStringList types;
    for (const QString &line : readText(desktopFilePath()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("MimeType=")))
            types = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    for (const QString &type : handledTypes()) {
        if (!types.contains(type))
            types << type;
    }
    QString text;
    QTextStream out(&text);
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Version=1.0\n"
        << "Name=" << escapeValue(m_names.applicationName) << '\n'
        << "Exec=" << execLine(openCommand()) << '\n'
        << "Icon=" << m_names.iconName << '\n'
        << "Terminal=false\n"
        << "Categories=Office;ProjectManagement;\n";
    if (!types.isEmpty())
        out << "MimeType=" << types.join(QLatin1Char(';')) << ";\n";
    return text;
}

QString XdgShellRegistrar::mimePackageText() const
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                  "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    for (const QString &documentId : documentClasses()) {
        text += QLatin1String("  <mime-type type=\"") + mimeTypeOf(documentId) + QLatin1String("\">\n");
        text += QLatin1String("    <comment>") + xmlEscaped(m_values.value(documentId).value(QString()))
                + QLatin1String("</comment>\n");
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
            if (it.key().startsWith(QLatin1Char('.')) && !it.key().contains(QLatin1Char('\\'))
                && it.value().value(QString()) == documentId)
                text += QLatin1String("    <glob pattern=\"*") + xmlEscaped(it.key()) + QLatin1String("\"/>\n");
        }
        text += QLatin1String("  </mime-type>\n");
    }
    return text + QLatin1String("</mime-info>\n");
}

// Our types get our entry as their default unless a default is there
// already; every other line of the file stays as it was.
QString XdgShellRegistrar::defaultsText(const QString &current) const
{
    const QStringList types = handledTypes();
    QStringList lines = current.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    int section = lines.indexOf(kDefaults);
    if (section < 0) {
        lines << kDefaults;
        section = lines.size() - 1;
    }
    int end = section + 1;
    while (end < lines.size() && !lines.at(end).startsWith(QLatin1Char('[')))
        ++end;
    for (const QString &type : types) {
        bool present = false;
        for (int i = section + 1; i < end; ++i)
            present = present || lines.at(i).startsWith(type + QLatin1Char('='));
        if (!present)
            lines.insert(end++, type + QLatin1Char('=') + m_names.desktopFileId + QLatin1Char(';'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool XdgShellRegistrar::writeFiles(QString *error)
{
    bool desktopChanged = false;
    bool mimeChanged = false;
    bool unused = false;
    if (!openCommand().isEmpty()) {
        if (!writeIfChanged(desktopFilePath(), desktopEntryText().toUtf8(), &desktopChanged, error))
            return false;
        if (!writeIfChanged(defaultsPath(), defaultsText(readText(defaultsPath())).toUtf8(), &unused, error))
            return false;
    }
    if (!documentClasses().isEmpty()
        && !writeIfChanged(mimePackagePath(), mimePackageText().toUtf8(), &mimeChanged, error))
        return false;
    if (desktopChanged)
        writeIcon();
    refreshDatabases(mimeChanged, desktopChanged);
    return true;
}

// Only with a new desktop entry: an unchanged profile decodes no picture.
void XdgShellRegistrar::writeIcon() const
{
    const QString iconPath = dataHome() + QLatin1String("/icons/hicolor/%1x%1/apps/").arg(kIconSize)
                             + m_names.iconName + QLatin1String(".png");
    if (QFileInfo::exists(iconPath))
        return;
    const QImage icon(QStringLiteral(":/DialogAndEditorIcons/png/DialogIcon72px@2x.png"));
    if (icon.isNull())
        return;
    QDir().mkpath(QFileInfo(iconPath).absolutePath());
    icon.scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation).save(iconPath, "PNG");
}

// Bounded, and skipped where the tools are missing: the files are right
// either way, a desktop only finds them later.
void XdgShellRegistrar::refreshDatabases(bool mimeChanged, bool desktopChanged) const
{
    auto run = [](const QString &tool, const QString &folder) {
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            return;
        // Their complaints are theirs: a start prints only its own lines.
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, {folder});
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(1000);
    };
    if (mimeChanged)
        run(QStringLiteral("update-mime-database"), dataHome() + QLatin1String("/mime"));
    if (desktopChanged)
        run(QStringLiteral("update-desktop-database"), dataHome() + QLatin1String("/applications"));
}
