#pragma once

#include <QPixmap>
#include <QString>

// The picture with a faded mirror image below it, for template previews:
// w x trunc(1.25 h), the mirror from row h + 2 on. Empty when the file
// cannot be read.
QPixmap createReflectedPixmap(const QString &path);
