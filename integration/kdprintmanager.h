#pragma once

#include <QDialog>

class ActionModel;

// The print options dialog. Not built yet: it keeps the model it is given
// and prints nothing.
class KDPrintManager : public QDialog
{
    Q_OBJECT

public:
    explicit KDPrintManager(QWidget *parent = nullptr);

    void setModel(ActionModel *model) { m_model = model; }

public slots:
    void showPrintPreview();
    void printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack);

private:
    ActionModel *m_model = nullptr;
};
