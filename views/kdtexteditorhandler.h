#pragma once

#include <QObject>

// Drives a rich-text editing item for the documents. Not built yet: it
// formats nothing.
class KDTextEditorHandler : public QObject
{
    Q_OBJECT

public:
    explicit KDTextEditorHandler(QObject *parent = nullptr);
};
