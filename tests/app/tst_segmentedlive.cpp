// The inline pickers of one to five segments and the inline button in a
// test host window of the program's engine under Xvfb, with the real main
// window and its scene controller behind them, at scale 1 and 2. The
// host writes every choice back as an owner does; real clicks sent by
// xdotool move the highlight through it, and the pointer hovering, pressed
// and pulled out reports the tooltip text, the positions and one exit.
// Pictures of each state are kept under artefacts/segmented.

#include "tests/app/livefixture.h"
#include "tests/support/qmlwarningguard.h"

#include <QImage>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

const QColor kSelected(QStringLiteral("#4d9adf"));
const QColor kDeselected(QStringLiteral("#9dc3ed"));
const QColor kWhite(Qt::white);

// A member as the host places it: the segments it shows and their titles.
struct Member
{
    const char *name;
    QStringList titles;
};

const Member kMembers[] = {
    {"pickerOne", {QStringLiteral("Starred")}},
    {"pickerTwo", {QStringLiteral("List"), QStringLiteral("Board")}},
    {"pickerThree", {QStringLiteral("Task"), QStringLiteral("Milestone"), QStringLiteral("Decision")}},
    {"pickerFour", {QStringLiteral("Day"), QStringLiteral("Week"), QStringLiteral("Month"), QStringLiteral("Year")}},
    {"pickerFive",
     {QStringLiteral("None"), QStringLiteral("Low"), QStringLiteral("Medium"), QStringLiteral("High"),
      QStringLiteral("Top")}},
    {"inlineButton", {QStringLiteral("Reset")}},
};

const Member &memberNamed(const QString &name)
{
    for (const Member &member : kMembers) {
        if (name == QLatin1String(member.name))
            return member;
    }
    return kMembers[0];
}

bool flagMember(const QString &name)
{
    return name == QLatin1String("pickerOne") || name == QLatin1String("inlineButton");
}

QByteArray segmentName(int k)
{
    return "segment" + QByteArray::number(k);
}

QPoint globalPoint(QQuickItem *item, QPointF at)
{
    return item->mapToGlobal(at).toPoint();
}

// The members one after the other at each scale, the window remade only
// when the scale changes.
void addMemberRows(const std::function<void(const Member &, qreal, const QByteArray &)> &add)
{
    for (qreal scale : {1.0, 2.0}) {
        for (const Member &member : kMembers)
            add(member, scale, QByteArray(member.name) + " at " + QByteArray::number(scale));
    }
}

}

class TestSegmentedLive : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MainWindowHarness> m_harness;
    std::unique_ptr<QQuickWindow> m_host;
    QmlWarningGuard m_guard;
    qreal m_scale = 0;

    // The real main window at that scale on a new database, kept for the
    // rows of the same scale, and a new host window in its engine.
    bool showHost(qreal scale)
    {
        m_host.reset();
        if (!m_harness || m_scale != scale) {
            m_harness.reset();
            // What the old window left to free goes before its database.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_scale = 0;
            if (!startOnNewDatabase({{QStringLiteral("appUIScaleFactorSource"), 1},
                                     {QStringLiteral("appUIScaleFactor"), scale == 2 ? 2 : 0}}))
                return false;
            m_harness = std::make_unique<MainWindowHarness>(mainDocument());
            if (!settledContainer(*m_harness))
                return false;
            m_guard.watch(&m_harness->engine);
            m_scale = scale;
        }
        m_guard.clear();
        QQmlComponent component(&m_harness->engine,
                                QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/SegmentedPickersHost.qml")));
        m_host.reset(qobject_cast<QQuickWindow *>(component.create()));
        if (!m_host) {
            qWarning() << "the pickers' host was not made:" << component.errorString();
            return false;
        }
        return QTest::qWaitForWindowExposed(m_host.get()) && nextFrame(m_host.get());
    }

    QQuickItem *picker(const char *name) const
    {
        auto *item = m_host->findChild<QQuickItem *>(QLatin1String(name));
        if (!item)
            qWarning("no picker %s", name);
        return item;
    }

    QQuickItem *segment(QQuickItem *picker, int k) const { return shownItem(picker, segmentName(k).constData()); }

    QQuickItem *hitArea(QQuickItem *picker, int k) const
    {
        if (picker->objectName() == QLatin1String("inlineButton"))
            return shownItem(picker, "inlineButtonMouseArea");
        return shownItem(picker, (segmentName(k) + "MouseArea").constData());
    }

    QStringList log() const { return m_host->property("log").toStringList(); }

    void clearLog() { m_host->setProperty("log", QStringList()); }

    // The host's lines about the picker, without its name.
    QStringList linesOf(const QString &name) const
    {
        QStringList lines;
        for (const QString &line : log()) {
            if (line.startsWith(name + QLatin1Char(' ')))
                lines << line.mid(name.size() + 1);
        }
        return lines;
    }

    QString lastPosition(const QString &name) const
    {
        const QStringList lines = linesOf(name).filter(QRegularExpression(QStringLiteral("^at ")));
        return lines.isEmpty() ? QString() : lines.last();
    }

    // Where the picker says the pointer is: its hit area begins at the
    // segment's left edge and at the picker's top, so x is the pointer's x
    // in the picker's parent and y its y in the picker shifted down by the
    // segment's top margin.
    QString reportedAt(QQuickItem *picker, const QPoint &pointer) const
    {
        const QPointF inParent = picker->parentItem()->mapFromGlobal(QPointF(pointer));
        const QPointF inPicker = picker->mapFromGlobal(QPointF(pointer));
        return QStringLiteral("at %1,%2")
            .arg(int(inParent.x()))
            .arg(int(inPicker.y() + (picker->height() - 20 * m_scale) / 2));
    }

    QColor drawnAt(QQuickItem *item, QPointF at) const
    {
        return m_host->grabWindow().pixelColor(item->mapToScene(at).toPoint());
    }

    // The segments' fills, drawn and declared, show the highlight on
    // `selected` alone (none when -1).
    QString highlightFault(QQuickItem *picker, int count, int selected) const
    {
        const QImage picture = m_host->grabWindow();
        for (int k = 0; k < count; ++k) {
            QQuickItem *face = segment(picker, k);
            const QColor expected = k == selected ? kSelected : kDeselected;
            const QColor declared = face->property("color").value<QColor>();
            const QColor drawn = picture.pixelColor(face->mapToScene(QPointF(3, 3) * m_scale).toPoint());
            if (declared != expected || !nearColour(drawn, expected))
                return QStringLiteral("segment %1 is %2, drawn %3, not %4")
                    .arg(k)
                    .arg(declared.name(), drawn.name(), expected.name());
        }
        return QString();
    }

    bool save(const QString &name)
    {
        return nextFrame(m_host.get())
               && m_host->grabWindow().save(artefact(name + QStringLiteral("@%1x.png").arg(m_scale)));
    }

private slots:
    void initTestCase() { setUpLiveDocuments(); }

    void init() { QVERIFY(pointerAway()); }

    void cleanup()
    {
        QVERIFY(pointerAway());
        QVERIFY2(m_guard.isClean(), qPrintable(m_guard.warnings().join(QLatin1Char('\n'))));
        m_host.reset();
    }

    void cleanupTestCase()
    {
        m_host.reset();
        m_harness.reset();
    }

    // Every member with its titles, its default height, the controller's
    // corner radius and the first segment or none highlighted, pictured.
    void everyMemberShown_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 2") << 2.0;
    }

    void everyMemberShown()
    {
        QFETCH(qreal, scale);
        QVERIFY(showHost(scale));
        QCOMPARE(m_host->property("pixelScaleFactor").toReal(), scale);
        QVERIFY(m_host->width() <= 1920 && m_host->height() <= 1080);
        const int radius = m_harness->controller.sceneController()->pickerButtonRadius();
        for (const Member &member : kMembers) {
            QQuickItem *shown = picker(member.name);
            QVERIFY(shown);
            QCOMPARE(shown->position(), QPointF(37, 3));
            QCOMPARE(shown->height(), 24 * scale);
            const int count = member.titles.size();
            QVERIFY2(!segment(shown, count), member.name);
            for (int k = 0; k < count; ++k) {
                QQuickItem *face = segment(shown, k);
                QVERIFY2(face, member.name);
                QQuickItem *label = shownItem(face, (segmentName(k) + "Label").constData());
                QVERIFY2(label, member.name);
                QCOMPARE(label->property("text").toString(), member.titles.at(k));
                QCOMPARE(face->height(), 20 * scale);
                // The button's face has no corners of its own.
                QCOMPARE(face->property("radius").toInt(), QByteArray(member.name) == "inlineButton" ? 0 : radius);
            }
            const QString fault = highlightFault(shown, count, flagMember(QLatin1String(member.name)) ? -1 : 0);
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(member.name) + QStringLiteral(": ") + fault));
        }
        QVERIFY(save(QStringLiteral("every-member")));
    }

    // Real clicks: each one reported once with its segment (the one-segment
    // picker and the button always with 0), the host writes it back and
    // the highlight moves there; a click on the highlighted segment is
    // reported again. A flag member's highlight goes on and off.
    void clicksMoveTheHighlightThroughTheHost_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QList<int>>("highlighted");
        QTest::addColumn<qreal>("scale");
        const QHash<QByteArray, QPair<QList<int>, QList<int>>> walks = {
            {"pickerOne", {{0, 0}, {0, -1}}},       {"pickerTwo", {{1, 1, 0}, {1, 1, 0}}},
            {"pickerThree", {{2, 0}, {2, 0}}},      {"pickerFour", {{3, 1, 1}, {3, 1, 1}}},
            {"pickerFive", {{4, 2, 0}, {4, 2, 0}}}, {"inlineButton", {{0, 0}, {0, -1}}},
        };
        addMemberRows([&walks](const Member &member, qreal scale, const QByteArray &tag) {
            const auto walk = walks.value(member.name);
            QTest::newRow(tag.constData()) << QString::fromLatin1(member.name) << int(member.titles.size())
                                           << walk.first << walk.second << scale;
        });
    }

    void clicksMoveTheHighlightThroughTheHost()
    {
        QFETCH(QString, name);
        QFETCH(int, count);
        QFETCH(QList<int>, clicks);
        QFETCH(QList<int>, highlighted);
        QFETCH(qreal, scale);
        QVERIFY(showHost(scale));
        QQuickItem *shown = picker(qPrintable(name));
        QVERIFY(shown);
        QStringList expected;
        for (int i = 0; i < clicks.size(); ++i) {
            QVERIFY(clickOn(segment(shown, clicks.at(i))));
            expected << QStringLiteral("triggered %1").arg(flagMember(name) ? 0 : clicks.at(i));
            QTRY_COMPARE(linesOf(name).filter(QRegularExpression(QStringLiteral("^triggered "))), expected);
            QString fault;
            QVERIFY2(QTest::qWaitFor([&] { return (fault = highlightFault(shown, count, highlighted.at(i))).isEmpty(); },
                                     2000),
                     qPrintable(QStringLiteral("after click %1: ").arg(i + 1) + fault));
            QVERIFY(save(QStringLiteral("%1-click-%2").arg(name).arg(i + 1)));
        }
        // Only this picker was reached.
        for (const Member &other : kMembers) {
            if (QLatin1String(other.name) != name)
                QVERIFY2(linesOf(QLatin1String(other.name)).filter(QRegularExpression(QStringLiteral("^triggered ")))
                             .isEmpty(),
                         other.name);
        }
    }

    // Over segment 1 and over the last segment: entering reports the
    // default tooltip text, a hovering move and a move with the button held
    // report where the pointer is, as the picker reckons it; pulling the
    // pressed pointer out and letting go reports one exit, no choice, and
    // leaves the segment undimmed and the highlight where it was.
    void hoverReportsTheTooltipSignals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("segments");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<qreal>("scale");
        const QHash<QByteArray, QPair<QList<int>, QStringList>> visits = {
            {"pickerOne", {{0}, {QStringLiteral("0")}}},
            {"pickerTwo", {{1}, {QStringLiteral("1")}}},
            {"pickerThree", {{1, 2}, {QStringLiteral("1"), QStringLiteral("2")}}},
            {"pickerFour", {{1, 3}, {QStringLiteral("1"), QStringLiteral("3")}}},
            {"pickerFive", {{1, 4}, {QString(), QString()}}},
            {"inlineButton", {{0}, {QStringLiteral("0")}}},
        };
        addMemberRows([&visits](const Member &member, qreal scale, const QByteArray &tag) {
            const auto visit = visits.value(member.name);
            QTest::newRow(tag.constData()) << QString::fromLatin1(member.name) << visit.first << visit.second << scale;
        });
    }

    void hoverReportsTheTooltipSignals()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, segments);
        QFETCH(QStringList, texts);
        QFETCH(qreal, scale);
        QVERIFY(showHost(scale));
        QQuickItem *shown = picker(qPrintable(name));
        QVERIFY(shown);
        const int count = memberNamed(name).titles.size();
        const int highlighted = flagMember(name) ? -1 : 0;
        for (int i = 0; i < segments.size(); ++i) {
            const int k = segments.at(i);
            QQuickItem *area = hitArea(shown, k);
            QQuickItem *face = segment(shown, k);
            QVERIFY(area && face);
            QVERIFY(pointerAway());
            clearLog();
            const QString visit = QStringLiteral("%1-segment-%2").arg(name).arg(k);

            QVERIFY(pointerTo(globalPoint(area, QPointF(area->width() / 2, area->height() / 2))));
            QTRY_COMPARE(linesOf(name).value(0), QStringLiteral("text ") + texts.at(i));
            // Above the drawn segment, still in its column.
            const QPoint hovering = globalPoint(area, QPointF(area->width() / 4, 1));
            QVERIFY(pointerTo(hovering));
            QTRY_COMPARE(lastPosition(name), reportedAt(shown, hovering));
            QVERIFY(save(visit + QStringLiteral("-hovered")));

            QVERIFY(mouseButton("mousedown"));
            QTRY_COMPARE(face->property("opacity").toReal(), 0.8);
            const QPoint held = globalPoint(area, QPointF(area->width() * 3 / 4, area->height() - 2));
            QVERIFY(pointerTo(held));
            QTRY_COMPARE(lastPosition(name), reportedAt(shown, held));
            QVERIFY(QTest::qWaitFor([&] { return nearColour(drawnAt(face, QPointF(3, 3) * scale),
                                                      blended(k == highlighted ? kSelected : kDeselected, 0.8, kWhite)); },
                                    2000));
            QVERIFY(save(visit + QStringLiteral("-pressed")));

            // Pulled out below the host window and let go there.
            QVERIFY(pointerTo(QPoint(held.x(), m_host->y() + m_host->height() + 40)));
            QVERIFY(mouseButton("mouseup"));
            QTRY_COMPARE(face->property("opacity").toReal(), 1.0);
            QTRY_COMPARE(linesOf(name).filter(QStringLiteral("exit")), QStringList(QStringLiteral("exit")));
            QVERIFY(nextFrame(m_host.get()));
            const QStringList lines = linesOf(name);
            QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^triggered "))), QStringList());
            QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^text "))), QStringList(lines.first()));
            const QString fault = highlightFault(shown, count, highlighted);
            QVERIFY2(fault.isEmpty(), qPrintable(fault));
            QVERIFY(save(visit + QStringLiteral("-released-outside")));
        }
    }
};

QTEST_MAIN(TestSegmentedLive)
#include "tst_segmentedlive.moc"
