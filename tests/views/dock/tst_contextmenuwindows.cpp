// The task and library context menus as real windows under Xvfb, built by
// the real list and scene controllers over a real database and run through
// the scene controller's own path: each menu pops up with a submenu open,
// the screen is grabbed and kept under artefacts/menus in the build folder
// for a person to look at.

#include "data/library/projectlistmodel.h"
#include "tests/views/dock/menutest.h"
#include "views/dock/aiprojectdockcontextmenuproxy.h"
#include "platform/viewclock.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

QString artefact(const QString &name)
{
    QDir().mkpath(QStringLiteral(TOLLIBAR_ARTEFACTS_DIR));
    return QStringLiteral(TOLLIBAR_ARTEFACTS_DIR "/") + name;
}

bool hasColour(const QImage &image, const QColor &colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// Pops the menu up on the screen, opens one submenu by the keyboard as a
// user would, grabs the screen and closes the menu again.
class GrabbingPresenter : public MenuPresenter
{
public:
    QAction *exec(QMenu *menu, const QPoint &screenPos) override
    {
        menu->popup(screenPos);
        if (!QTest::qWaitForWindowExposed(menu))
            return nullptr;
        if (QAction *entry = ScriptedMenuPresenter::entry(menu, {openSubmenu})) {
            menu->setActiveAction(entry);
            QTest::keyClick(menu, Qt::Key_Right);
            if (entry->menu())
                submenuShown = QTest::qWaitForWindowExposed(entry->menu());
            QTest::qWait(100);
        }
        picture = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        menu->close();
        return nullptr;
    }

    QString openSubmenu;
    bool submenuShown = false;
    QImage picture;
};

} // namespace

class TestContextMenuWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        MenuPresenter::setInstance(nullptr);
        ViewClock::release();
    }

    void taskMenuWithItsColourMarkers()
    {
        MenuTest t;
        TestDatabase::run(t.tasks.db, "update aiitems set consulted=5, priority=2 where uid='T1'");
        auto *presenter = new GrabbingPresenter;
        presenter->openSubmenu = QStringLiteral("Color Marker");
        MenuPresenter::setInstance(presenter);
        t.choose(QStringLiteral("P1"));
        t.select({"T1"});
        t.scene().showContextMenu(200, 150, 0, 0, t.row("T1"));
        QTRY_VERIFY(!presenter->picture.isNull());
        QVERIFY(presenter->submenuShown);
        QVERIFY(presenter->picture.save(artefact("task-menu-color-marker.png")));
        // The swatches are on the screen, the framed current one included.
        QVERIFY(hasColour(presenter->picture, QColor("#56b1ff")));
        QVERIFY(hasColour(presenter->picture, QColor("#ff2b36")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!t.scene().contextMenu());
    }

    void taskMenuOfTwoRowsWithItsDurations()
    {
        MenuTest t;
        auto *presenter = new GrabbingPresenter;
        presenter->openSubmenu = QStringLiteral("Set Duration");
        MenuPresenter::setInstance(presenter);
        t.choose(QStringLiteral("P1"));
        t.select({"T1", "T2"});
        t.scene().showContextMenu(200, 150, 0, 0, t.row("T2"));
        QTRY_VERIFY(!presenter->picture.isNull());
        QVERIFY(presenter->submenuShown);
        QVERIFY(presenter->picture.save(artefact("task-menu-two-rows-duration.png")));
    }

    void libraryMenuOfAProjectWithItsStatus()
    {
        MenuTest t;
        TestDatabase::run(t.tasks.db, "update aiprojects set status='1', runstatus='1', viewsettings=36 "
                                      "where uid='P1'");
        auto *presenter = new GrabbingPresenter;
        presenter->openSubmenu = QStringLiteral("Status");
        MenuPresenter::setInstance(presenter);
        ProjectListModel tree(t.tasks.db, QString(), QString(), 0, 99, ProjectListModel::ProjectTree, QString(), true,
                              false);
        AIProjectDockContextMenuProxy &proxy = *t.list->libraryContextMenuProxy();
        proxy.setModel(&tree);
        QMenu *menu = proxy.createContextMenuForUID(QStringLiteral("P1"));
        presenter->exec(menu, QPoint(300, 200));
        delete menu;
        QVERIFY(presenter->submenuShown);
        QVERIFY(presenter->picture.save(artefact("library-menu-project-status.png")));
    }
};

QTEST_MAIN(TestContextMenuWindows)
#include "tst_contextmenuwindows.moc"
