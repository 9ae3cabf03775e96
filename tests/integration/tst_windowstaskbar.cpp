// The taskbar button: the drawn badge, progress, the flash, the hot key's
// key numbers, and the jump-list entries with their icon files.

#include "integration/jumplistentry.h"
#include "integration/jumplistsmenuexporter.h"
#include "integration/windowstaskbar.h"
#include "platform/recordinghotkeyregistrar.h"
#include "platform/recordingtaskbarsurface.h"
#include "platform/temporarycopyfolder.h"

#include <QMenu>
#include <QtTest>
#include <QWindow>

#include <sys/stat.h>

namespace {

// Text over the red field: green and blue well above the field's.
bool isWhite(QRgb pixel)
{
    // The bound of 120 lies clear of the field, whose green and blue badgePicture holds under 80
    // and 90 at its top, so the lighter pixels at a digit's edge still count as text.
    return qAlpha(pixel) > 200 && qGreen(pixel) > 120 && qBlue(pixel) > 120;
}

// The columns of the badge's digits: from the first to the last with a
// white pixel inside the red field.
QPair<int, int> textColumns(const QImage &badge)
{
    // Both stay at -1 when no white pixel is found, which the caller's check for a first column
    // above 0 then turns into a failure.
    int first = -1;
    int last = -1;
    // The scan stays inside the field, columns 2 to 29 and rows 7 to 21. Columns go from left to
    // right, so first keeps its earliest hit while last is overwritten by every later one.
    for (int x = 2; x < 30; ++x) {
        for (int y = 7; y < 22; ++y) {
            if (isWhite(badge.pixel(x, y))) {
                first = first < 0 ? x : first;
                last = x;
            }
        }
    }
    return {first, last};
}

QIcon colouredIcon(Qt::GlobalColor colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

}

// Each test works on a real WindowsTaskBar and reads the result from the two recorders that init
// installs. The recorders take the place of the desktop, so what a test checks is the calls that
// would have reached it.
class TestWindowsTaskBar : public QObject
{
    Q_OBJECT

private:
    RecordingTaskbarSurface *m_surface = nullptr;
    RecordingHotkeyRegistrar *m_registrar = nullptr;

private slots:
    void init()
    {
        // New recorders for every test and every data row, so the lists compared below hold the
        // calls of one run and start empty.
        m_surface = new RecordingTaskbarSurface;
        TaskbarSurface::setInstance(m_surface);
        m_registrar = new RecordingHotkeyRegistrar;
        GlobalHotkeyRegistrar::setInstance(m_registrar);
    }

    void cleanup()
    {
        // The test function has returned by now, so a WindowsTaskBar that was local to it was
        // destroyed while the recorders were still installed.
        TaskbarSurface::setInstance(nullptr);
        GlobalHotkeyRegistrar::setInstance(nullptr);
    }

    void badgePicture_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("one digit") << 7;
        QTest::newRow("three digits") << 120;
    }

    // A red field with rounded corners from row 5 to 23, the number white
    // and centred in it.
    void badgePicture()
    {
        QFETCH(int, number);
        const QImage badge = WindowsTaskBar::createBadge(number);
        QCOMPARE(badge.size(), QSize(32, 32));
        // The first four points are the field's own corners, cut away by the rounding; the last
        // two lie above and below it, since the field fills only part of the 32 rows.
        for (const QPoint corner : {QPoint(0, 5), QPoint(31, 5), QPoint(0, 23), QPoint(31, 23), QPoint(16, 2),
                                    QPoint(16, 28)})
            QCOMPARE(qAlpha(badge.pixel(corner)), 0);
        const QRgb top = badge.pixel(2, 7);
        const QRgb bottom = badge.pixel(2, 22);
        // The field darkens downwards: both samples are red, but the one in row 22 must have less
        // red than the one in row 7, and still more than 150.
        QVERIFY(qRed(top) > 200 && qGreen(top) < 80 && qBlue(top) < 90);
        QVERIFY(qRed(bottom) < qRed(top) && qRed(bottom) > 150 && qGreen(bottom) < 30);
        const QPair<int, int> text = textColumns(badge);
        QVERIFY(text.first > 0);
        // In columns 0 to 31 a centred text has first + last = 31, for example 10 and 21. Columns
        // 12 and 22 give 34, the largest sum that still passes, which is a centre 1.5 columns off.
        QVERIFY(qAbs((text.first + text.second) - 31) <= 3);
        if (number >= 100)
            QVERIFY(text.second - text.first > 12);
    }

    void badgeReachesTheSurface()
    {
        WindowsTaskBar taskBar;
        taskBar.setBadge(7);
        taskBar.setBadge(0);
        taskBar.setBadge(QStringLiteral("new"));
        taskBar.setBadge(QString());
        // Each call reaches the surface, also the ones that clear. A text badge has no number, so
        // it sends 0 but still a picture; 0 and the empty text send 0 with a null picture, which
        // is how the two cases differ.
        QCOMPARE(m_surface->counts, (QList<int>{7, 0, 0, 0}));
        QCOMPARE(m_surface->pictures.at(0), WindowsTaskBar::createBadge(7));
        QVERIFY(m_surface->pictures.at(1).isNull());
        QVERIFY(!m_surface->pictures.at(2).isNull());
        QVERIFY(m_surface->pictures.at(3).isNull());
    }

    void progressIsClampedAndAlertFlashesOnce()
    {
        QWindow window;
        WindowsTaskBar taskBar;
        taskBar.setWindow(&window);
        taskBar.setProgress(150);
        taskBar.setProgress(50);
        taskBar.setProgress(-5);
        // 150 is cut to 100 and -5 is raised to 0. The flag beside the value turns false for the
        // negative one, so it is not the same as a progress of 0 to be shown.
        QCOMPARE(m_surface->progress,
                 (QList<QPair<int, bool>>{qMakePair(100, true), qMakePair(50, true), qMakePair(0, false)}));
        taskBar.alert(false);
        taskBar.alert(true);
        // Two alerts leave one entry, and it names the window given to setWindow.
        QCOMPARE(m_surface->alerts, QList<QWindow *>{&window});
    }

    void hotKeyNumbers_data()
    {
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<int>("virtualKey");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("id");
        // The flags add up Alt 1, Ctrl 2, Shift 4 and Meta 8, so Ctrl+Shift is 6. The id is the
        // key number XOR the flags: 65 ^ 6 = 71, and for Alt+7 below 55 ^ 1 = 54.
        QTest::newRow("default") << "Ctrl+Shift+A" << 65 << 6 << 71;
        QTest::newRow("space letter") << "Ctrl+Shift+Space" << 32 << 6 << 38;
        QTest::newRow("digit") << "Alt+7" << 55 << 1 << 54;
        QTest::newRow("function key") << "Meta+F24" << 135 << 8 << 143;
        // 37 ^ 3 is 38, the same id as 32 ^ 6 for Ctrl+Shift+Space, so an id alone does not tell
        // two shortcuts apart.
        QTest::newRow("arrow") << "Ctrl+Alt+Left" << 37 << 3 << 38;
        QTest::newRow("return") << "Shift+Return" << 13 << 4 << 9;
        QTest::newRow("media") << "Ctrl+Media Next" << 176 << 2 << 178;
        QTest::newRow("comma") << "Ctrl+," << 108 << 2 << 110;
    }

    void hotKeyNumbers()
    {
        QFETCH(QString, sequence);
        QFETCH(int, virtualKey);
        QFETCH(int, flags);
        QFETCH(int, id);
        WindowsTaskBar taskBar;
        QVERIFY(taskBar.setShortcut(QKeySequence(sequence)));
        // The lookup takes the key number and the flags as a pair, because different pairs can
        // share an id.
        QCOMPARE(WindowsTaskBar::registeredFor(virtualKey, flags), &taskBar);
        QCOMPARE(WindowsTaskBar::hotKeyId(virtualKey, flags), id);
        QCOMPARE(m_registrar->log, QStringList{QStringLiteral("grab ") + QKeySequence(sequence).toString()});
    }

    void unmappedKeyIsRefused()
    {
        WindowsTaskBar taskBar;
        // The expected warning has to be announced before the call that prints it, and the test
        // fails if it does not come.
        QTest::ignoreMessage(QtWarningMsg, "WindowsTaskBar Global Shortcut failed to register: Ctrl+F25");
        QVERIFY(!taskBar.setShortcut(QKeySequence(QStringLiteral("Ctrl+F25"))));
        // The refusal comes before the registrar is asked, so nothing was grabbed.
        QVERIFY(m_registrar->log.isEmpty());
    }

    // Only the pair the press carries counts, and only for the object that
    // registered it.
    void pressReachesTheObjectThatRegistered()
    {
        WindowsTaskBar first;
        WindowsTaskBar second;
        first.setEnabled(true);
        second.setEnabled();
        QSignalSpy firstActivated(&first, &WindowsTaskBar::activated);
        QSignalSpy secondActivated(&second, &WindowsTaskBar::activated);
        QVERIFY(first.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A"))));
        QVERIFY(second.setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+B"))));
        m_registrar->press(QKeySequence(QStringLiteral("Ctrl+Shift+B")));
        QCOMPARE(firstActivated.count(), 0);
        QCOMPARE(secondActivated.count(), 1);
        // After this the same press must leave the count at the 1 it had before.
        second.setDisabled();
        m_registrar->press(QKeySequence(QStringLiteral("Ctrl+Shift+B")));
        QCOMPARE(secondActivated.count(), 1);
    }

    // A, a separator, checkable B, disabled C and a submenu with D and E.
    void jumpListEntriesFollowTheMenu()
    {
        QMenu menu;
        QAction *a = menu.addAction(colouredIcon(Qt::red), QStringLiteral("A"));
        a->setToolTip(QStringLiteral("Add a task"));
        menu.addSeparator();
        menu.addAction(QStringLiteral("B"))->setCheckable(true);
        menu.addAction(QStringLiteral("C"))->setEnabled(false);
        QMenu *sub = menu.addMenu(QStringLiteral("More"));
        sub->addAction(colouredIcon(Qt::blue), QStringLiteral("D"));
        sub->addAction(QStringLiteral("E"));

        // On the heap, so that the test can destroy it early and then look for the files it should
        // have removed.
        auto *taskBar = new WindowsTaskBar;
        JumpListsMenuExporter *exporter = taskBar->exporter();
        QVERIFY(exporter->records().isEmpty());
        taskBar->setMenu(&menu);
        const QVector<JumpListsMenuExporter::Record> records = exporter->records();
        QStringList titles;
        for (const auto &record : records)
            titles << record.title;
        // The checkable and the disabled action are left out, the separator is a record with an
        // empty title, and the submenu is flattened: D and E follow directly, without a record for
        // More.
        QCOMPARE(titles, (QStringList{"A", "", "D", "E"}));
        QCOMPARE(records.at(1).separator, true);
        QCOMPARE(records.at(0).separator, false);
        QCOMPARE(records.at(0).description, QStringLiteral("Add a task"));
        QVERIFY(records.at(0).id.startsWith('{') && records.at(0).id != records.at(2).id);

        const QString iconA = records.at(0).iconFile;
        const QString iconD = records.at(2).iconFile;
        QVERIFY(QFileInfo::exists(iconA) && QFileInfo::exists(iconD));
        QVERIFY(records.at(3).iconFile.isEmpty());
        QCOMPARE(QFileInfo(iconA).absolutePath(), QFileInfo(TemporaryCopyFolder::path()).absoluteFilePath());
        struct stat info;
        // The folder that holds the icons must be open to its owner only; the mask drops the file
        // type bits from the mode.
        QCOMPARE(::stat(QFile::encodeName(QFileInfo(iconA).absolutePath()).constData(), &info), 0);
        QCOMPARE(int(info.st_mode & 0777), 0700);

        QSignalSpy triggered(a, &QAction::triggered);
        // The index counts records, not menu actions, and activating one triggers the QAction it
        // was made from.
        exporter->activate(0);
        QCOMPARE(triggered.count(), 1);

        exporter->updateJumpList();
        // A rebuild removes the old icon files and writes new ones under other paths, so the paths
        // have to be read again from the records.
        QVERIFY(!QFileInfo::exists(iconA) && !QFileInfo::exists(iconD));
        const QString rebuilt = exporter->records().at(0).iconFile;
        QVERIFY(QFileInfo::exists(rebuilt));
        delete taskBar;
        QVERIFY(!QFileInfo::exists(rebuilt));
    }

    void noMenuWritesNoIcon()
    {
        WindowsTaskBar taskBar;
        taskBar.setMenu(nullptr);
        QVERIFY(taskBar.exporter()->records().isEmpty());
        // Only files count here, so a folder left in the parent path would not fail the test.
        QCOMPARE(QDir(TemporaryCopyFolder::parentPath()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
    }
};

QTEST_MAIN(TestWindowsTaskBar)
#include "tst_windowstaskbar.moc"
