#include "integration/kdprintmanager.h"

KDPrintManager::KDPrintManager(QWidget *parent)
    : QDialog(parent)
{
}

void KDPrintManager::showPrintPreview()
{
}

void KDPrintManager::printCurrentList(int printLayout, int fontSize, int noteSize, bool noteBlack)
{
    Q_UNUSED(printLayout)
    Q_UNUSED(fontSize)
    Q_UNUSED(noteSize)
    Q_UNUSED(noteBlack)
}
