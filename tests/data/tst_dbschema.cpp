/*
 * Builds a test program whose only class declares no test functions.
 */
#include <QtTest>

class Placeholder : public QObject
{
    Q_OBJECT
};

QTEST_MAIN(Placeholder)
#include "tst_dbschema.moc"
