#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// A white modal message dialog: icon, bold title, word-wrapped informative
// text and up to three buttons. Result 1 confirm, 0 cancel or closed, 2 info.
class KDMessageBox : public QDialog
{
    Q_OBJECT

public:
    explicit KDMessageBox(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setInformativeText(const QString &text);
    void setConfirmButtonText(const QString &text);
    void setInfoButtonText(const QString &text);
    void setCancelButtonText(const QString &text);

public slots:
    void infoButtonClicked();

private:
    void buildLayout();
    void fitHeight();

    QLabel *m_iconLabel;
    QLabel *m_titleLabel;
    QLabel *m_informativeLabel;
    QPushButton *m_confirmButton;
    QPushButton *m_infoButton;
    QPushButton *m_cancelButton;
};
