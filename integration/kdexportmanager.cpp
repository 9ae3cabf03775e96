#include "integration/kdexportmanager.h"

#include "data/db/kddbhelper.h"
#include "data/values/plistreader.h"
#include "platform/dialogservice.h"
#include "platform/reflectedpixmap.h"
#include "platform/urlopener.h"

#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace {

const int kListMode = 1;

QLabel *modeLabel(QWidget *parent, const char *objectName, const QString &picture)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setPixmap(QPixmap(picture));
    return label;
}

QString styleSheetFor(bool listMode)
{
    return QStringLiteral(
               "QListView { border-style: none; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#3c3c3c, stop: 1 #2b2b2b); }"
               "QListView { border-top-width: 1px; border-top-color: #1a1a1a; border-top-style: solid; "
               "border-bottom-width: 1px; border-bottom-color: #1a1a1a; border-bottom-style: solid;}")
        + (listMode ? QStringLiteral("QListView::item { padding-top:7px; padding-bottom: 0px; padding-right: 6px; "
                                     "padding-left: 6px; margin-left: 2px; margin-right: 2px; border-width: 2px; "
                                     "border-color: transparent; border-style: solid; }")
                    : QStringLiteral("QListView::item { padding-top: 2px; padding-bottom: 6px; padding-right: 6px; "
                                     "padding-left: 6px; margin-left: 2px; margin-bottom:20px; border-width: 2px; "
                                     "border-color: transparent; border-style: solid; }"))
        + QStringLiteral("QListView { show-decoration-selected: 0; alternate-background-color: yellow; }"
                         "QListView::item { background-color: transparent; color: white; }"
                         "QListView::item:selected { border-width: 2px; border-color: #f89320; border-style: "
                         "solid; background-color: transparent; }");
}

} // namespace

KDExportManager::KDExportManager(QWidget *parent)
    : QDialog(parent)
{
    auto *main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->addLayout(buildUpperColumn());
    main->addLayout(buildPathGroup());
    main->addSpacing(12);
    main->addLayout(buildButtonRow());
    main->addSpacing(12);

    setFixedSize(656, 600);
    setSizeGripEnabled(false);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("Report Manager"));
    setWindowIcon(QIcon(QStringLiteral(":Elements/png/Checkmark16blue.png")));
}

QLayout *KDExportManager::buildUpperColumn()
{
    auto *caption = new QLabel(tr("Create Report"), this);
    caption->setStyleSheet(QStringLiteral("font-size: 16px; padding-left: 8px;"));
    m_templateList = new QListWidget();
    setTemplateViewMode(0);
    m_listModeLabel = modeLabel(this, "viewModeLabel1", QStringLiteral(":/Elements/png/ToolbarListModeButton20px.png"));
    m_iconModeLabel = modeLabel(this, "viewModeLabel2", QStringLiteral(":/Elements/png/ToolbarIconModeButton20px.png"));

    auto *header = new QHBoxLayout();
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(0);
    header->addWidget(caption);
    header->addStretch(100);
    header->addSpacing(6);
    header->addWidget(m_listModeLabel, 1, Qt::AlignRight | Qt::AlignBottom);
    header->addSpacing(6);
    header->addWidget(m_iconModeLabel, 1, Qt::AlignRight | Qt::AlignBottom);
    header->addSpacing(6);

    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(12);
    column->addLayout(header);
    column->addSpacing(4);
    column->addWidget(m_templateList, 100);
    column->addSpacing(8);
    return column;
}

QLayout *KDExportManager::buildPathGroup()
{
    auto *label = new QLabel(tr("Report Path:"), this);
    label->setFixedWidth(80);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reports are the user's documents, as the other exports are; the
    // program's data folder is hidden from him.
    m_reportPathField = new QLineEdit(
        QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)), this);
    m_reportPathField->setEnabled(false);
    auto *pathRow = new QHBoxLayout();
    pathRow->setContentsMargins(0, 0, 0, 0);
    pathRow->addSpacing(12);
    pathRow->addWidget(label);
    pathRow->addSpacing(12);
    pathRow->addWidget(m_reportPathField);

    auto *reveal = new QPushButton(tr("Reveal"), this);
    auto *select = new QPushButton(tr("Select..."), this);
    connect(reveal, &QPushButton::clicked, this, &KDExportManager::revealExportPath);
    connect(select, &QPushButton::clicked, this, &KDExportManager::selectExportPath);
    auto *buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    buttons->addWidget(reveal);
    buttons->addWidget(select);

    auto *group = new QGroupBox(this);
    auto *inner = new QVBoxLayout(group);
    inner->setContentsMargins(8, 8, 8, 8);
    inner->addLayout(pathRow);
    inner->addLayout(buttons);
    auto *groupRow = new QHBoxLayout();
    groupRow->setContentsMargins(0, 0, 0, 0);
    groupRow->addSpacing(12);
    groupRow->addWidget(group);
    groupRow->addSpacing(12);
    return groupRow;
}

QLayout *KDExportManager::buildButtonRow()
{
    m_userTemplateButton = new QPushButton(tr("User Defined Template..."), this);
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_createButton = new QPushButton(tr("Create Report"), this);
    m_createButton->setDefault(true);
    connect(m_userTemplateButton, &QPushButton::clicked, this, &KDExportManager::chooseUDT);
    connect(m_cancelButton, &QPushButton::clicked, this, &KDExportManager::reject);
    connect(m_createButton, &QPushButton::clicked, this, &KDExportManager::exportList);
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(20);
    row->addWidget(m_userTemplateButton);
    row->addStretch(100);
    row->addWidget(m_cancelButton);
    row->addWidget(m_createButton);
    row->addSpacing(20);
    return row;
}

QString KDExportManager::reportPath() const
{
    return m_reportPathField->text();
}

void KDExportManager::setTemplateViewMode(int mode)
{
    m_viewMode = mode;
    const bool listMode = mode == kListMode;
    m_templateList->setViewMode(listMode ? QListView::ListMode : QListView::IconMode);
    m_templateList->setFlow(listMode ? QListView::TopToBottom : QListView::LeftToRight);
    m_templateList->setWrapping(!listMode);
    m_templateList->setUniformItemSizes(true);
    m_templateList->setSelectionRectVisible(true);
    m_templateList->setMovement(QListView::Static);
    m_templateList->setIconSize(listMode ? QSize(14, 16) : QSize(147, 168));
    m_templateList->setGridSize(listMode ? QSize(m_templateList->width() - 20, 42) : QSize());
    if (!listMode)
        m_templateList->setSpacing(10);
    if (listMode)
        m_templateList->setContentsMargins(10, 2, 10, 2);
    else
        m_templateList->setContentsMargins(10, 10, 0, 10);
    m_templateList->setFocusPolicy(Qt::NoFocus);
    m_templateList->setStyleSheet(styleSheetFor(listMode));
}

void KDExportManager::loadTemplateList(int mode)
{
    if (mode == -1)
        mode = m_viewMode;
    m_templateList->clear();
    const QString text = KDDBHelper::getContentsOfExportTemplate(QStringLiteral("Templates.plist"));
    QVector<QHash<QString, QString>> entries;
    if (text.isEmpty() || !PlistReader::readEntries(text, &entries))
        return;
    for (const QHash<QString, QString> &entry : entries)
        appendEntry(entry, mode == kListMode);
    m_templateList->setCurrentRow(0);
}

void KDExportManager::appendEntry(const QHash<QString, QString> &entry, bool listMode)
{
    QFont font(QStringLiteral("Open Sans"));
    font.setWeight(QFont::Normal);
    font.setPixelSize(listMode ? 12 : 10);
    auto *item = new QListWidgetItem(entry.value(QStringLiteral("title")), m_templateList);
    item->setFont(font);
    item->setSizeHint(listMode ? QSize(28, 32) : QSize(146, 168));
    item->setForeground(Qt::white);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setData(Qt::UserRole, entry.value(QStringLiteral("template")));
    if (listMode) {
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    item->setTextAlignment(Qt::AlignHCenter);
    item->setIcon(QIcon(createReflectedPixmap(
        KDDBHelper::getPathFromExportTemplateFolder(entry.value(QStringLiteral("image"))))));
}

void KDExportManager::mousePressEvent(QMouseEvent *event)
{
    for (const int mode : {kListMode, 0}) {
        const QLabel *label = mode == kListMode ? m_listModeLabel : m_iconModeLabel;
        if (label->geometry().contains(event->pos())) {
            setTemplateViewMode(mode);
            loadTemplateList(mode);
            event->accept();
            return;
        }
    }
    QDialog::mousePressEvent(event);
}

void KDExportManager::exportList()
{
    const QListWidgetItem *current = m_templateList->currentItem();
    const QString name = current ? current->data(Qt::UserRole).toString() : QString();
    if (name.isEmpty()) {
        showMessage(tr("Report Template does not exist"),
                    tr("The currently selected Report Template does not exist. Please check your installation."));
        return;
    }
    handOver(KDDBHelper::getContentsOfExportTemplate(name), tr("Report Template file not found"),
             tr("The currently selected Report Template file cannot be found. Please check your installation."));
}

void KDExportManager::chooseUDT()
{
    const QString path = DialogService::instance()->getOpenFileName(this, tr("Choose User Defined Template"),
                                                                     reportPath(), QString());
    if (path.isEmpty())
        return;
    handOver(KDDBHelper::getContentsOfUDTFile(path), tr("User defined file does not contain template"),
             tr("The currently selected Report Template file cannot be used. Please check the selected template "
                "file."));
}

// An empty text is said with the title and text given; the dialog stays.
// Otherwise it goes before the report is made: the report is long work,
// and a dialog closed meanwhile would be deleted under it.
void KDExportManager::handOver(const QString &html, const QString &emptyTitle, const QString &emptyText)
{
    if (html.isEmpty()) {
        showMessage(emptyTitle, emptyText);
        return;
    }
    const QString folder = reportPath();
    accept();
    emit exportWithTemplateRequested(html, folder);
}

void KDExportManager::selectExportPath()
{
    const QString folder = DialogService::instance()->getExistingDirectory(this, tr("Open Directory"), reportPath());
    if (!folder.isEmpty())
        m_reportPathField->setText(QDir::toNativeSeparators(folder));
}

void KDExportManager::revealExportPath()
{
    const QString folder = reportPath();
    if (!folder.isEmpty() && QDir(folder).exists()) {
        UrlOpener::open(QUrl::fromLocalFile(folder));
        return;
    }
    showMessage(tr("Report Folder does not exist"),
                tr("The currently selected folder to save your reports does not exist. It will be automatically "
                   "created when you create a report."));
}

void KDExportManager::showMessage(const QString &title, const QString &text)
{
    MessageDialogRequest request;
    request.windowTitle = title;
    request.text = title;
    request.informativeText = text;
    request.confirmButton = tr("Close");
    request.badge = DialogBadge::Warning;
    DialogService::instance()->execMessageDialog(request);
}
