/*
 * Passes the parent on to QObject and does nothing more.
 */
#include "data/localehelper.h"

LocaleHelper::LocaleHelper(QObject *parent)
    : QObject(parent)
{
}
