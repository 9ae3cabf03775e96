/*
 * Constructs the handler with its QObject parent; the destructor is defaulted.
 */
#include "data/dbhandler.h"

DBHandler::DBHandler(QObject *parent)
    : QObject(parent)
{
}

DBHandler::~DBHandler() = default;
