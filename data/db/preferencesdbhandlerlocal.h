#pragma once

#include <QObject>
#include <QString>

// Creates a new database file with its tables and built-in rows on its own
// connection "SETUP".
class PreferencesDBHandlerLocal : public QObject
{
    Q_OBJECT

public:
    explicit PreferencesDBHandlerLocal(QObject *parent = nullptr);

    // True when the file holds the tables afterwards.
    bool createDatabaseWithPath(const QString &path);
};
