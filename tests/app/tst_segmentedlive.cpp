// The inline pickers of one to five segments and the inline button, and in
// a second host the two-row pickers, the run status picker, the traffic
// light, the four-tab selector and the inline tab row, each in a test host
// window of the program's engine under Xvfb, with the real main window and
// its scene controller behind them, at scale 1 and 2. The hosts write
// every choice back as an owner does; real clicks sent by xdotool move the
// highlight or marker through them, and the pointer hovering, pressed and
// pulled out reports the tooltip text, the positions and one exit.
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

// The second host's members: how each shows its choice, and its titles
// (the six-segment picker's fourth is untitled and hidden).
enum class Look { Segments, TrafficLight, Tabs };

struct WideMember
{
    const char *name;
    Look look;
    QStringList titles;
};

const WideMember kWideMembers[] = {
    {"pickerEight",
     Look::Segments,
     {QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"), QStringLiteral("Thu"),
      QStringLiteral("Fri"), QStringLiteral("Sat"), QStringLiteral("Sun"), QStringLiteral("Any")}},
    {"pickerSix",
     Look::Segments,
     {QStringLiteral("Note"), QStringLiteral("Task"), QStringLiteral("Event"), QString(), QStringLiteral("Link"),
      QStringLiteral("File")}},
    {"statusPicker",
     Look::Segments,
     {QStringLiteral("Active"), QStringLiteral("On Hold"), QStringLiteral("Cancelled"), QStringLiteral("Completed")}},
    {"trafficLight", Look::TrafficLight, {QStringLiteral("Green"), QStringLiteral("Yellow"), QStringLiteral("Red")}},
    {"tabSelector",
     Look::Segments,
     {QStringLiteral("Details"), QStringLiteral("Notes"), QStringLiteral("Files"), QStringLiteral("History")}},
    {"inlineTabs",
     Look::Tabs,
     {QStringLiteral("Generic"), QStringLiteral("People"), QStringLiteral("Location"), QStringLiteral("Event")}},
};

const WideMember &wideMemberNamed(const QString &name)
{
    for (const WideMember &member : kWideMembers) {
        if (name == QLatin1String(member.name))
            return member;
    }
    return kWideMembers[0];
}

const char *const kWideHost = "TwoRowAndTabPickersHost.qml";
const QColor kLightSelected(QStringLiteral("#c7c7cc"));
const QColor kLightDeselected(QStringLiteral("#ebebeb"));
const QColor kMarker(QStringLiteral("#639fff"));

QPoint globalPoint(QQuickItem *item, QPointF at)
{
    return item->mapToGlobal(at).toPoint();
}

void addScaleRows()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("scale 1") << 1.0;
    QTest::newRow("scale 2") << 2.0;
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
    bool showHost(qreal scale, const char *document = "SegmentedPickersHost.qml")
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
                                QUrl::fromLocalFile(QStringLiteral(TEST_QML_DIR "/") + QLatin1String(document)));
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

    QStringList choicesOf(const QString &name) const
    {
        return linesOf(name).filter(QRegularExpression(QStringLiteral("^triggered ")));
    }

    // A choice the host heard from another picker than this one; empty
    // without one.
    QString choiceElsewhere(const QString &name) const
    {
        for (const QString &line : log()) {
            if (line.contains(QLatin1String(" triggered ")) && !line.startsWith(name + QLatin1Char(' ')))
                return line;
        }
        return QString();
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

    // A choice of a second-host member: its segment, or its tab.
    QQuickItem *cell(QQuickItem *picker, Look look, int k) const
    {
        if (look == Look::Tabs)
            return shownItem(picker, ("segment_" + QByteArray::number(k)).constData());
        return segment(picker, k);
    }

    QQuickItem *cellLabel(QQuickItem *cell, Look look, int k) const
    {
        return shownItem(cell, look == Look::Tabs ? "label" : (segmentName(k) + "Label").constData());
    }

    // What the picture and the declared looks show of `selected` (none
    // when out of range): the segments' fills, the traffic light's greys,
    // or the tab row's markers, thick under the current tab and thin under
    // the others. A hidden segment leaves the host's white.
    QString markFault(QQuickItem *picker, Look look, int count, int selected) const
    {
        const QImage picture = m_host->grabWindow();
        auto drawn = [&picture](QQuickItem *item, QPointF at) {
            return picture.pixelColor(item->mapToScene(at).toPoint());
        };
        for (int k = 0; k < count; ++k) {
            QQuickItem *shown = cell(picker, look, k);
            if (!shown)
                return QStringLiteral("no cell %1").arg(k);
            const QString where = QStringLiteral("cell %1: ").arg(k);
            if (look == Look::Tabs) {
                QQuickItem *marker = shownItem(shown, "marker");
                const int thickness = k == selected ? 4 : 1;
                const qreal bottom = shown->height();
                if (!marker || marker->height() != thickness)
                    return where + QStringLiteral("the marker is not %1 high").arg(thickness);
                const QColor lowest = drawn(shown, QPointF(4, bottom - 1));
                const QColor third = drawn(shown, QPointF(4, bottom - 3));
                if (!nearColour(lowest, kMarker) || !nearColour(third, k == selected ? kMarker : kWhite))
                    return where + QStringLiteral("drawn %1 over %2").arg(third.name(), lowest.name());
                continue;
            }
            const QColor face = drawn(shown, QPointF(3, 3) * m_scale);
            if (!shown->isVisible()) {
                if (!nearColour(face, kWhite))
                    return where + QStringLiteral("hidden, drawn %1").arg(face.name());
                continue;
            }
            const QColor expected = look == Look::TrafficLight ? (k == selected ? kLightSelected : kLightDeselected)
                                                               : (k == selected ? kSelected : kDeselected);
            const QColor declared = shown->property("color").value<QColor>();
            if (declared != expected || !nearColour(face, expected))
                return where + QStringLiteral("%1, drawn %2, not %3").arg(declared.name(), face.name(), expected.name());
        }
        return QString();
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
        addScaleRows();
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
            QTRY_COMPARE(choicesOf(name), expected);
            QString fault;
            QVERIFY2(QTest::qWaitFor([&] { return (fault = highlightFault(shown, count, highlighted.at(i))).isEmpty(); },
                                     2000),
                     qPrintable(QStringLiteral("after click %1: ").arg(i + 1) + fault));
            QVERIFY(save(QStringLiteral("%1-click-%2").arg(name).arg(i + 1)));
        }
        // Only this picker was reached.
        QCOMPARE(choiceElsewhere(name), QString());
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

    // The second host's members with their titles and the first choice
    // marked, each cell where its picker puts it: the two-row pickers'
    // rows 48 × s apart, the status picker and the four-tab selector over
    // their rows' widths (the selector's own is 160 × s), the traffic light
    // and the tab row in three and four equal parts. The six-segment
    // picker's untitled cell is hidden and leaves a gap.
    void widePickersShown_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("scale");
        // Cell k in column k % xs.size(), row k / xs.size(), in the
        // picker's coordinates.
        QTest::addColumn<QList<int>>("xs");
        QTest::addColumn<QList<int>>("ys");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("pickerEight at 1") << QStringLiteral("pickerEight") << 1.0 << QList<int>{1, 101, 201, 301}
                                          << QList<int>{14, 62} << 98 << 20;
        QTest::newRow("pickerSix at 1") << QStringLiteral("pickerSix") << 1.0 << QList<int>{1, 101, 201} << QList<int>{14, 62} << 98
                                        << 20;
        QTest::newRow("statusPicker at 1") << QStringLiteral("statusPicker") << 1.0 << QList<int>{1, 81, 161, 241} << QList<int>{5}
                                           << 78 << 20;
        QTest::newRow("trafficLight at 1") << QStringLiteral("trafficLight") << 1.0 << QList<int>{0, 100, 200} << QList<int>{0} << 100
                                           << 24;
        QTest::newRow("tabSelector at 1") << QStringLiteral("tabSelector") << 1.0 << QList<int>{1, 101, 201, 301} << QList<int>{2}
                                          << 98 << 20;
        QTest::newRow("inlineTabs at 1") << QStringLiteral("inlineTabs") << 1.0 << QList<int>{0, 100, 200, 300} << QList<int>{0} << 100
                                         << 30;
        QTest::newRow("pickerEight at 2") << QStringLiteral("pickerEight") << 2.0 << QList<int>{-3, 199, 401, 603}
                                          << QList<int>{28, 124} << 198 << 40;
        QTest::newRow("pickerSix at 2") << QStringLiteral("pickerSix") << 2.0 << QList<int>{-2, 200, 402} << QList<int>{28, 124}
                                        << 198 << 40;
        QTest::newRow("statusPicker at 2") << QStringLiteral("statusPicker") << 2.0 << QList<int>{-3, 159, 321, 483}
                                           << QList<int>{10} << 158 << 40;
        QTest::newRow("trafficLight at 2") << QStringLiteral("trafficLight") << 2.0 << QList<int>{0, 200, 400} << QList<int>{0} << 200
                                           << 48;
        QTest::newRow("tabSelector at 2") << QStringLiteral("tabSelector") << 2.0 << QList<int>{1, 201, 401, 601} << QList<int>{4}
                                          << 196 << 40;
        QTest::newRow("inlineTabs at 2") << QStringLiteral("inlineTabs") << 2.0 << QList<int>{0, 200, 400, 600} << QList<int>{0}
                                         << 200 << 60;
    }

    void widePickersShown()
    {
        QFETCH(QString, name);
        QFETCH(qreal, scale);
        QFETCH(QList<int>, xs);
        QFETCH(QList<int>, ys);
        QFETCH(int, width);
        QFETCH(int, height);
        QVERIFY(showHost(scale, kWideHost));
        QCOMPARE(m_host->property("pixelScaleFactor").toReal(), scale);
        QVERIFY(m_host->width() <= 1920 && m_host->height() <= 1080);
        const WideMember &member = wideMemberNamed(name);
        QQuickItem *shown = picker(member.name);
        QVERIFY(shown);
        const int count = member.titles.size();
        QVERIFY(!cell(shown, member.look, count));
        for (int k = 0; k < count; ++k) {
            QQuickItem *choice = cell(shown, member.look, k);
            QVERIFY(choice);
            QQuickItem *label = cellLabel(choice, member.look, k);
            QVERIFY(label);
            QCOMPARE(label->property("text").toString(), member.titles.at(k));
            QCOMPARE(choice->isVisible(), !member.titles.at(k).isEmpty());
            const QRectF at = choice->mapRectToItem(shown, QRectF(0, 0, choice->width(), choice->height()));
            QCOMPARE(at, QRectF(xs.at(k % xs.size()), ys.at(k / xs.size()), width, height));
        }
        // Inside the window, where clicks reach them.
        const QRectF last = sceneRect(cell(shown, member.look, count - 1));
        QVERIFY(last.right() <= m_host->width());
        const QString fault = markFault(shown, member.look, count, 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(save(QStringLiteral("every-wide-member")));
    }

    // Real clicks on every cell: each reported once with its number, the
    // host writes it back and the highlight, grey or marker moves there; a
    // click on the current one is reported again. A clicked tab of the
    // four-tab selector holds the active focus.
    void everyCellClickedThroughTheHost_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<qreal>("scale");
        const QHash<QByteArray, QList<int>> walks = {
            {"pickerEight", {5, 1, 7, 3, 0, 6, 2, 4, 4}},
            {"pickerSix", {4, 1, 5, 2, 0, 0}},
            {"statusPicker", {2, 1, 3, 0, 0}},
            {"trafficLight", {2, 1, 0, 0}},
            {"tabSelector", {3, 1, 2, 0, 0}},
            {"inlineTabs", {2, 1, 3, 0, 0}},
        };
        for (qreal scale : {1.0, 2.0}) {
            for (const WideMember &member : kWideMembers) {
                QTest::newRow((QByteArray(member.name) + " at " + QByteArray::number(scale)).constData())
                    << QString::fromLatin1(member.name) << walks.value(member.name) << scale;
            }
        }
    }

    void everyCellClickedThroughTheHost()
    {
        QFETCH(QString, name);
        QFETCH(QList<int>, clicks);
        QFETCH(qreal, scale);
        QVERIFY(showHost(scale, kWideHost));
        const WideMember &member = wideMemberNamed(name);
        QQuickItem *shown = picker(member.name);
        QVERIFY(shown);
        const int count = member.titles.size();
        QStringList expected;
        for (int i = 0; i < clicks.size(); ++i) {
            const int k = clicks.at(i);
            QQuickItem *choice = cell(shown, member.look, k);
            QVERIFY(choice);
            QVERIFY(clickOn(choice));
            expected << QStringLiteral("triggered %1").arg(k);
            QTRY_COMPARE(choicesOf(name), expected);
            QString fault;
            QVERIFY2(QTest::qWaitFor([&] { return (fault = markFault(shown, member.look, count, k)).isEmpty(); }, 2000),
                     qPrintable(QStringLiteral("after click %1: ").arg(i + 1) + fault));
            if (name == QLatin1String("tabSelector"))
                QVERIFY(choice->hasActiveFocus());
            QVERIFY(save(QStringLiteral("%1-click-%2").arg(name).arg(i + 1)));
        }
        // Only this picker was reached.
        QCOMPARE(choiceElsewhere(name), QString());
    }

    // The six-segment picker's untitled place, clicked and hovered: neither
    // is reported, the highlight stays and the gap stays white. The first
    // thing the picker reports is the pointer entering its neighbour, and
    // a click there still goes through.
    void untitledSegmentTakesNoPointer_data()
    {
        addScaleRows();
    }

    void untitledSegmentTakesNoPointer()
    {
        QFETCH(qreal, scale);
        QVERIFY(showHost(scale, kWideHost));
        const WideMember &member = wideMemberNamed(QStringLiteral("pickerSix"));
        QQuickItem *shown = picker(member.name);
        QVERIFY(shown);
        QQuickItem *hidden = segment(shown, 3);
        QQuickItem *neighbour = segment(shown, 4);
        QVERIFY(hidden && neighbour && !hidden->isVisible());
        clearLog();
        QVERIFY(clickOn(hidden));
        QVERIFY(save(QStringLiteral("pickerSix-untitled-clicked")));
        QVERIFY(clickOn(neighbour));
        QTRY_COMPARE(choicesOf(QLatin1String(member.name)),
                     QStringList(QStringLiteral("triggered 4")));
        QCOMPARE(linesOf(member.name).value(0), QStringLiteral("text "));
        QString fault;
        QVERIFY2(QTest::qWaitFor([&] { return (fault = markFault(shown, member.look, 6, 4)).isEmpty(); }, 2000),
                 qPrintable(fault));
        QVERIFY(save(QStringLiteral("pickerSix-neighbour-clicked")));
    }

    // The pointer over a segment, then over the one below it at the same
    // height within its row: the default tooltip text, and both report the
    // same position, in the two-row picker's coordinates with y taken
    // within the row. The status picker and the four-tab selector report
    // in their own coordinates. Pressed, pulled out and let go: no choice,
    // one exit, and the pressed look only the two-row pickers have.
    void hoverReportsAlikeInBothRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("upper");
        QTest::addColumn<int>("lower");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("pressedOpacity");
        QTest::addColumn<qreal>("scale");
        for (qreal scale : {1.0, 2.0}) {
            const QByteArray at = " at " + QByteArray::number(scale);
            QTest::newRow((QByteArray("pickerEight 1 over 5") + at).constData()) << QStringLiteral("pickerEight") << 1 << 5 << QString() << 0.8 << scale;
            QTest::newRow((QByteArray("pickerSix 1 over 4") + at).constData()) << QStringLiteral("pickerSix") << 1 << 4 << QString() << 0.8 << scale;
            QTest::newRow((QByteArray("statusPicker 2") + at).constData()) << QStringLiteral("statusPicker") << 2 << -1 << QStringLiteral("2") << 1.0 << scale;
            QTest::newRow((QByteArray("tabSelector 3") + at).constData()) << QStringLiteral("tabSelector") << 3 << -1 << QStringLiteral("3") << 1.0 << scale;
        }
    }

    void hoverReportsAlikeInBothRows()
    {
        QFETCH(QString, name);
        QFETCH(int, upper);
        QFETCH(int, lower);
        QFETCH(QString, text);
        QFETCH(qreal, pressedOpacity);
        QFETCH(qreal, scale);
        QVERIFY(showHost(scale, kWideHost));
        QQuickItem *shown = picker(qPrintable(name));
        QVERIFY(shown);
        const bool twoRows = lower >= 0;
        // The hit area: the segment's column over its row's height, or the
        // segment itself.
        auto areaOf = [&](int k) { return shownItem(shown, (segmentName(k) + "MouseArea").constData()); };
        auto expectedAt = [&](int k, const QPoint &pointer) {
            const QPointF inPicker = shown->mapFromGlobal(QPointF(pointer));
            if (!twoRows)
                return QStringLiteral("at %1,%2").arg(int(inPicker.x())).arg(int(inPicker.y()));
            const qreal inRow = areaOf(k)->mapFromGlobal(QPointF(pointer)).y() + segment(shown, k)->y();
            return QStringLiteral("at %1,%2").arg(int(inPicker.x())).arg(int(inRow));
        };
        QQuickItem *upperArea = areaOf(upper);
        QVERIFY(upperArea);
        // A quarter in, above the drawn segment where the column reaches.
        const QPointF within(upperArea->width() / 4, twoRows ? 5 * scale : upperArea->height() / 4);
        // Entering reports no position: a second move within does.
        auto enter = [&](QQuickItem *area) {
            return pointerTo(globalPoint(area, QPointF(area->width() / 2, area->height() / 2)));
        };
        clearLog();
        QVERIFY(enter(upperArea));
        QTRY_COMPARE(linesOf(name).value(0), QStringLiteral("text ") + text);
        const QPoint first = globalPoint(upperArea, within);
        QVERIFY(pointerTo(first));
        QTRY_COMPARE(lastPosition(name), expectedAt(upper, first));
        const QString upperReport = lastPosition(name);
        int pressed = upper;
        if (twoRows) {
            QQuickItem *lowerArea = areaOf(lower);
            QVERIFY(lowerArea);
            const QPoint second = globalPoint(lowerArea, within);
            QCOMPARE(second.x(), first.x());
            QVERIFY(enter(lowerArea));
            QTRY_COMPARE(linesOf(name).filter(QRegularExpression(QStringLiteral("^text "))).size(), 2);
            // The upper row's report is the same line: the lower one's
            // must come after it.
            clearLog();
            QVERIFY(pointerTo(second));
            QTRY_COMPARE(lastPosition(name), expectedAt(lower, second));
            QCOMPARE(lastPosition(name), upperReport);
            pressed = lower;
        }
        QVERIFY(save(QStringLiteral("%1-hovered").arg(name)));

        clearLog();
        QQuickItem *face = segment(shown, pressed);
        const QPoint held = face->mapToGlobal(QPointF(face->width() / 2, face->height() / 2)).toPoint();
        QVERIFY(pointerTo(held));
        QTRY_COMPARE(lastPosition(name), expectedAt(pressed, held));
        QVERIFY(mouseButton("mousedown"));
        QTRY_VERIFY(areaOf(pressed)->property("pressed").toBool());
        QTRY_COMPARE(face->property("opacity").toReal(), pressedOpacity);
        const WideMember &member = wideMemberNamed(name);
        if (pressedOpacity == 1.0) {
            const QString fault = markFault(shown, member.look, member.titles.size(), 0);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("pressed: ") + fault));
        }
        QVERIFY(save(QStringLiteral("%1-pressed").arg(name)));
        QVERIFY(pointerTo(QPoint(held.x(), m_host->y() + m_host->height() + 40)));
        QVERIFY(mouseButton("mouseup"));
        QTRY_COMPARE(face->property("opacity").toReal(), 1.0);
        QTRY_COMPARE(linesOf(name).filter(QStringLiteral("exit")), QStringList(QStringLiteral("exit")));
        QVERIFY(nextFrame(m_host.get()));
        QCOMPARE(choicesOf(name), QStringList());
        const QString fault = markFault(shown, member.look, member.titles.size(), 0);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_MAIN(TestSegmentedLive)
#include "tst_segmentedlive.moc"
