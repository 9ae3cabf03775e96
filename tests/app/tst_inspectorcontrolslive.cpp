// A context's title line with its flag and its e-mail row, in a test host
// window of the program's engine under Xvfb with the real main window and
// its scene controller behind it, on a fixture database. Real keys and
// clicks sent by xdotool edit them; what reaches the database and its
// change log is read back with SQL. Another host shows a panel's section
// rows and an item whose tip the real pointer brings up. Pictures are kept
// under artefacts/inspector-controls.

#include "tests/app/livefixture.h"
#include "tests/support/qmlwarningguard.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

namespace {

const QString kContext = QStringLiteral("LIVE-CONTEXT-1");
const QString kStoredName = QStringLiteral("Home office");
const QString kStoredEmail = QStringLiteral("kept@x.org");

int contextChangeRows()
{
    return scalar(QStringLiteral("select count(*) from aisynclog where tablename='aicontexts' and uid=?"), {kContext})
        .toInt();
}

QString contextColumn(const QString &name)
{
    return scalar(QStringLiteral("select %1 from aicontexts where uid=?").arg(name), {kContext}).toString();
}

} // namespace

class TestInspectorControlsLive : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowHarness> m_harness;
    std::unique_ptr<QQuickWindow> m_host;
    QmlWarningGuard m_guard;

    // What the context inspector's reload hands its rows.
    void reloadHost()
    {
        ActionModel *model = m_harness->controller.sceneController()->model();
        m_host->setProperty("storedName", model->getContextNameForContextUID(kContext));
        m_host->setProperty("storedEmail", model->getContextStringFieldForContextUID(kContext, QStringLiteral("adr_email")));
        m_host->setProperty("storedFlagged", model->getContextFlaggedForContextUID(kContext).toInt() != 0);
    }

    // A new host window of that document in the program's engine, its
    // warnings counted from here.
    bool makeHost(const char *document)
    {
        m_host.reset();
        m_guard.clear();
        QQmlComponent component(&m_harness->engine,
                                QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/") + QLatin1String(document)));
        m_host.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_host)
            qWarning() << "the host was not made:" << component.errorString();
        return m_host != nullptr;
    }

    // The fixture context as stored before each case, and a new host window
    // showing it, focused so that real keys reach it.
    bool showHost()
    {
        m_host.reset();
        if (!execBound(QStringLiteral("update aicontexts set subject=?, adr_email=?, flagged=0 where uid=?"),
                       {kStoredName, kStoredEmail, kContext})
            || !makeHost("InspectorTextInputsHost.qml"))
            return false;
        m_host->setProperty("contextUID", kContext);
        connect(m_host.get(), SIGNAL(reloadRequested()), this, SLOT(reloadRequested()));
        reloadHost();
        return QTest::qWaitForWindowExposed(m_host.get()) && nextFrame(m_host.get()) && focusWindow(m_host.get());
    }

    QQuickItem *hostItem(const char *name) const
    {
        return shownItem(m_host->contentItem(), name);
    }

    bool keys(const QStringList &names)
    {
        return names.isEmpty() || xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")} + names);
    }

    bool type(const QString &text)
    {
        return text.isEmpty()
               || xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
    }

    bool save(const QString &name)
    {
        return nextFrame(m_host.get()) && m_host->grabWindow().save(artefact(name + QStringLiteral(".png")));
    }

    // Whether a pixel of the picture within the rectangle, in the item's
    // coordinates, is not the background.
    static bool inkIn(const QImage &picture, const QQuickItem *item, const QRectF &rect, const QColor &background)
    {
        const QRect area = item->mapRectToScene(rect).toAlignedRect() & picture.rect();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (!nearColour(picture.pixelColor(x, y), background))
                    return true;
            }
        }
        return false;
    }

    // Where a row's left-aligned label, centred on its line, is painted,
    // in the label's coordinates.
    static QRectF paintedLabel(const QQuickItem *text)
    {
        const qreal height = text->property("contentHeight").toReal();
        return QRectF(0, (text->height() - height) / 2, text->property("contentWidth").toReal(), height);
    }

public slots:
    // The host's request after a write; Qt Test runs only private slots.
    void reloadRequested() { reloadHost(); }

private slots:
    void initTestCase()
    {
        setUpLiveDocuments();
        QVERIFY(startOnNewDatabase({}));
        QVERIFY(execBound(QStringLiteral("insert into aicontexts (uid, subject, adr_email, flagged) values (?, ?, ?, 0)"),
                          {kContext, kStoredName, kStoredEmail}));
        m_harness = std::make_unique<MainWindowHarness>(mainDocument());
        QVERIFY(settledContainer(*m_harness));
        m_guard.watch(&m_harness->engine);
    }

    void cleanupTestCase()
    {
        m_host.reset();
        m_harness.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanup()
    {
        QVERIFY2(m_guard.isClean(), qPrintable(m_guard.warnings().join(QLatin1Char('\n'))));
    }

    // A click into a field, the whole text selected and replaced by what is
    // typed, and the edit ended by a key or by a click elsewhere: the column
    // as stored afterwards, the change-log rows it added, and the field
    // showing the stored value again.
    void editEndsInTheDatabase_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("rows");
        const QString email = QStringLiteral("emailInput");
        const QString title = QStringLiteral("titleInput");
        const QString adr = QStringLiteral("adr_email");
        const QString subject = QStringLiteral("subject");
        const QString ret = QStringLiteral("Return");
        const QString esc = QStringLiteral("Escape");
        const QString away = QStringLiteral("click elsewhere");
        QTest::newRow("e-mail typed, Return") << email << adr << QStringLiteral("o'brien@x.org") << ret
                                              << QStringLiteral("o'brien@x.org") << 1;
        QTest::newRow("e-mail typed, Escape") << email << adr << QStringLiteral("o'brien@x.org") << esc << kStoredEmail << 0;
        QTest::newRow("e-mail in and out") << email << adr << QString() << away << kStoredEmail << 0;
        QTest::newRow("title renamed, Return") << title << subject << QStringLiteral("Studio") << ret
                                               << QStringLiteral("Studio") << 1;
        QTest::newRow("title renamed, click elsewhere") << title << subject << QStringLiteral("Studio") << away
                                                        << QStringLiteral("Studio") << 1;
        QTest::newRow("title in and out") << title << subject << QString() << away << kStoredName << 0;
    }

    void editEndsInTheDatabase()
    {
        QFETCH(QString, field);
        QFETCH(QString, column);
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        QFETCH(QString, stored);
        QFETCH(int, rows);
        QVERIFY(showHost());
        const int rowsBefore = contextChangeRows();
        QQuickItem *input = hostItem(qPrintable(field));
        QVERIFY(input);
        QQuickItem *editor = shownItem(input, "itemTitleInput");
        QVERIFY(editor);
        QVERIFY(clickOn(editor));
        QTRY_VERIFY(input->property("isEditing").toBool());
        if (!typed.isEmpty()) {
            QVERIFY(keys({QStringLiteral("End"), QStringLiteral("shift+Home")}));
            QVERIFY(type(typed));
            QTRY_VERIFY(input->property("isModified").toBool());
        }
        if (ending == QLatin1String("click elsewhere"))
            QVERIFY(clickOn(hostItem("elsewhere")));
        else
            QVERIFY(keys({ending}));
        QTRY_VERIFY(!input->property("isEditing").toBool());
        // The writes are synchronous: one more frame lets any late commit in.
        QVERIFY(nextFrame(m_host.get()));
        QCOMPARE(contextColumn(column), stored);
        QCOMPARE(contextChangeRows() - rowsBefore, rows);
        const char *shown = field == QLatin1String("titleInput") ? "itemTitle" : "text";
        QTRY_COMPARE(input->property(shown).toString(), stored);
        QVERIFY(save(QStringLiteral("%1-%2").arg(field, QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')).remove(QLatin1Char(',')))));
    }

    // A click on the flag stores it at once and leaves a title edit going;
    // a second click clears it.
    void flagClickStoresTheFlag()
    {
        QVERIFY(showHost());
        QQuickItem *title = hostItem("titleInput");
        QVERIFY(title);
        QQuickItem *flag = shownItem(title, "itemFlaggedImage");
        QVERIFY(flag);
        QVERIFY(clickOn(shownItem(title, "itemTitleInput")));
        QTRY_VERIFY(title->property("isEditing").toBool());
        const int rowsBefore = contextChangeRows();
        QVERIFY(clickOn(flag));
        QTRY_COMPARE(contextColumn(QStringLiteral("flagged")), QStringLiteral("1"));
        QCOMPARE(contextChangeRows() - rowsBefore, 1);
        QVERIFY(title->property("isEditing").toBool());
        QTRY_VERIFY(flag->property("source").toString().contains(QLatin1String("PreviewFlagNewOn32px")));
        QVERIFY(save(QStringLiteral("flag-on")));
        QVERIFY(clickOn(flag));
        QTRY_COMPARE(contextColumn(QStringLiteral("flagged")), QStringLiteral("0"));
        QCOMPARE(contextChangeRows() - rowsBefore, 2);
        QVERIFY(save(QStringLiteral("flag-off")));
        QCOMPARE(contextColumn(QStringLiteral("subject")), kStoredName);
    }

    // A panel of headings, information rows and a spacer, and a tip shown
    // by resting the real pointer over its area: faded in fully at the
    // area's top left, its box translucent grey over the background.
    void panelRowsAndAHoveredTip()
    {
        QVERIFY(makeHost("PanelAndToolTipHost.qml"));
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()) && nextFrame(m_host.get()));
        QVERIFY(pointerAway());
        QQuickItem *area = hostItem("toolTipArea");
        QVERIFY(area);
        auto *tip = area->property("tip").value<QQuickItem *>();
        QVERIFY(tip && !tip->isVisible());
        QVERIFY(pointerTo(area->mapToGlobal(QPointF(area->width() / 2, area->height() / 2)).toPoint()));
        QTRY_VERIFY(area->property("containsMouse").toBool());
        QTRY_VERIFY(tip->isVisible());
        QTRY_COMPARE(tip->opacity(), 1.0);
        QVERIFY(save(QStringLiteral("panel-and-tip")));
        const QImage picture = m_host->grabWindow();
        const QColor background = m_host->color();

        // Within the box's side padding, clear of its text.
        QCOMPARE(tip->mapToItem(area, QPointF(0, 0)), QPointF(0, 0));
        const QColor box = picture.pixelColor(area->mapToScene(QPointF(2, 2)).toPoint());
        const QColor expected = blended(QColor(0x99, 0x99, 0x99), 0xaa / 255.0, background);
        QVERIFY2(nearColour(box, expected), qPrintable(box.name() + QStringLiteral(" for ") + expected.name()));

        for (const char *name : {"generalHeader", "longInfo", "shortInfo", "syncHeader", "syncInfo"}) {
            QQuickItem *text = shownItem(hostItem(name), "settingsLabelTitle");
            QVERIFY2(text && inkIn(picture, text, paintedLabel(text), background), name);
        }
        // The long label wraps, and its second line is drawn too.
        QQuickItem *wrapped = shownItem(hostItem("longInfo"), "settingsLabelTitle");
        QVERIFY(wrapped->property("lineCount").toInt() > 1);
        const QRectF label = paintedLabel(wrapped);
        QVERIFY(inkIn(picture, wrapped, label.adjusted(0, label.height() / 2, 0, 0), background));
        QQuickItem *spacer = hostItem("spacer");
        QVERIFY(!inkIn(picture, spacer, QRectF(0, 0, spacer->width(), spacer->height()), background));
    }
};

QTEST_MAIN(TestInspectorControlsLive)
#include "tst_inspectorcontrolslive.moc"
