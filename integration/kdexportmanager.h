#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The report manager: the user picks a built-in report template of the
// interface language (as titles or as previews) or a file of his own, and
// the report folder; the dialog hands the template's text on and writes
// nothing itself.
class KDExportManager : public QDialog
{
    Q_OBJECT

public:
    explicit KDExportManager(QWidget *parent = nullptr);

    // -1 stands for the current view mode.
    void loadTemplateList(int mode);
    // 1 list mode, any other value picture mode.
    void setTemplateViewMode(int mode);

    int viewMode() const { return m_viewMode; }
    QListWidget *templateList() const { return m_templateList; }
    QString reportPath() const;

public slots:
    void chooseUDT();
    void exportList();
    void selectExportPath();
    void revealExportPath();

signals:
    void exportWithTemplateRequested(const QString &html, const QString &exportdest);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLayout *buildUpperColumn();
    QLayout *buildPathGroup();
    QLayout *buildButtonRow();
    void appendEntry(const QHash<QString, QString> &entry, bool listMode);
    void handOver(const QString &html, const QString &emptyTitle, const QString &emptyText);
    void showMessage(const QString &title, const QString &text);

    QListWidget *m_templateList = nullptr;
    QLineEdit *m_reportPathField = nullptr;
    QPushButton *m_userTemplateButton = nullptr;
    QPushButton *m_createButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLabel *m_listModeLabel = nullptr;
    QLabel *m_iconModeLabel = nullptr;
    int m_viewMode = -1;
};
