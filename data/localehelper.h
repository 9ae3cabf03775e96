#pragma once

#include <QObject>

// Dates and times in the user's locale for the documents. Not built yet: it
// formats nothing.
class LocaleHelper : public QObject
{
    Q_OBJECT

public:
    explicit LocaleHelper(QObject *parent = nullptr);
};
