// The message box as built: its buttons and result codes, the Return key,
// the fonts and pictures, and the height rule that never touches the width.

#include "views/kdmessagebox.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {
// Looks at the box from the outside: buttons are found by object name and labels by font size,
// clicks and keys are sent to them, and QDialog::finished tells how the box ended. Confirm gives
// 1, info 2 and cancel 0. The info and cancel buttons stay hidden until their text is set, and the
// informative text decides the height above a minimum of 148.
QPushButton *button(KDMessageBox &box, const char *name)
{
    return box.findChild<QPushButton *>(QString::fromLatin1(name));
}

// The title has size 10 and the informative text size 9, which is how they are told apart. Labels
// with a picture are skipped because they have a font size too. Gives null when nothing matches.
QLabel *labelWithFontSize(KDMessageBox &box, int pointSize)
{
    for (QLabel *label : box.findChildren<QLabel *>()) {
        if (label->font().pointSize() == pointSize && label->pixmap(Qt::ReturnByValue).isNull())
            return label;
    }
    return nullptr;
}
}

class TestKDMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheConfirmButtonWithoutSetters()
    {
        KDMessageBox box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // A child of a hidden window is never visible, so the button states mean something only
        // after show().
        QVERIFY(button(box, "confirmButton")->isVisible());
        QCOMPARE(button(box, "confirmButton")->text(), QString("B1"));
        QVERIFY(!button(box, "infoButton")->isVisible());
        QVERIFY(!button(box, "cancelButton")->isVisible());
        QCOMPARE(box.size(), QSize(456, 148));
    }

    void buttonsEndTheDialogWithTheirResult_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("result");
        QTest::newRow("confirm") << QByteArray("confirmButton") << 1;
        // 2 lies outside QDialog's own Rejected (0) and Accepted (1), so a caller can tell info
        // from both.
        QTest::newRow("info") << QByteArray("infoButton") << 2;
        QTest::newRow("cancel") << QByteArray("cancelButton") << 0;
    }
    void buttonsEndTheDialogWithTheirResult()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, result);
        KDMessageBox box;
        box.setInfoButtonText("Help");
        box.setCancelButtonText("Cancel");
        box.setConfirmButtonText("OK");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The info button sits at the left end of the row.
        QVERIFY(button(box, "infoButton")->x() < button(box, "cancelButton")->x());
        QVERIFY(button(box, "cancelButton")->x() < button(box, "confirmButton")->x());
        QSignalSpy finished(&box, &QDialog::finished);
        QTest::mouseClick(button(box, name.constData()), Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), result);
        QVERIFY(!box.isVisible());
    }

    void returnBelongsToTheConfirmButton()
    {
        KDMessageBox box;
        box.setInfoButtonText("Help");
        box.setCancelButtonText("Cancel");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // An autoDefault button becomes the dialog's default when it gets the focus and would then
        // take the Return key from confirm.
        for (const char *name : {"infoButton", "cancelButton"})
            QVERIFY(!button(box, name)->autoDefault());
        button(box, "infoButton")->setFocus();
        QSignalSpy finished(&box, &QDialog::finished);
        // The key goes to the box itself, which clicks its default button. The result has to be 1
        // although the info button has the focus.
        QTest::keyClick(&box, Qt::Key_Return);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), 1);
    }

    void closingTheWindowIsCancel()
    {
        KDMessageBox box;
        // QDialog turns a close into a rejection only while it is visible, so the box is shown
        // first.
        box.show();
        QSignalSpy finished(&box, &QDialog::finished);
        box.close();
        QCOMPARE(finished.value(0).value(0).toInt(), 0);
    }

    void fontsAndPictures()
    {
        KDMessageBox box;
        box.setText("A title");
        QLabel *title = labelWithFontSize(box, 10);
        QVERIFY(title);
        QCOMPARE(title->text(), QString("A title"));
        QCOMPARE(title->font().family(), QString("Open Sans"));
        QCOMPARE(title->font().weight(), 99);
        QLabel *text = labelWithFontSize(box, 9);
        QVERIFY(text);
        QCOMPARE(text->text(), QString("Informative Text"));
        QVERIFY(text->wordWrap());
        QVERIFY(!box.windowIcon().isNull());
        bool iconShown = false;
        // The icon's label is recognised by the size of its picture.
        for (QLabel *label : box.findChildren<QLabel *>())
            iconShown = iconShown || label->pixmap(Qt::ReturnByValue).size() == QSize(72, 72);
        QVERIFY(iconShown);
    }

    void aLongTextGrowsTheHeightOnly()
    {
        KDMessageBox box;
        box.setInformativeText("One short line.");
        // A text that fits leaves the box at its minimum height.
        QCOMPARE(box.height(), 148);
        box.setInformativeText(QString("A sentence that takes some room in the dialog. ").repeated(12));
        QVERIFY(box.height() > 148);
        QCOMPARE(box.width(), 456);
        const int tall = box.height();
        // A new title must not undo the height that the long text needed.
        box.setText("A new title");
        QCOMPARE(box.height(), tall);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // Measured again once shown, since the layout could still resize the box at that point.
        QCOMPARE(box.size(), QSize(456, tall));
    }
};

QTEST_MAIN(TestKDMessageBox)
#include "tst_kdmessagebox.moc"
