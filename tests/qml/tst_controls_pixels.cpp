/*
 * Runs a table of shared controls through a real window, twice each, and compares single pixels of
 * the grabbed picture with expected colours. The functions ending in Looks build the table,
 * allLooks joins them, and looks_data turns each entry into one row per scale. For a row, looks
 * makes the control through a small generated host document, waits for its canvases to paint,
 * applies late changes and hover, then grabs, saves and probes the image. Further tests drive the
 * inspector editors, the picker triangle, the panel rows and the repeat editor with their own
 * hosts. They share one QML engine, so a test that puts its own object under QtHandler publishes
 * the handler again at its end. The warning check comes last because it judges what the earlier
 * tests gathered.
 */
#include "app/qmltypes.h"
#include "data/values/kdhelper.h"
#include "tests/support/qmltestharness.h"
#include "tests/support/qmlwarningguard.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>
#include <memory>

// Draws each shared control, and the library deck's close mark, in a real
// window at scale 1 and 2, checks the grabbed image's size and its key
// colours, and keeps the image in the artefacts folder for a person to look
// at.

namespace {

// The ground of the test windows. At 240 per channel it differs from white, 255, by more than the
// tolerance of near, so a white hole can be told from a gap.
const QColor kBackground(QStringLiteral("#f0f0f0"));

// One pixel to check. The members with defaults come last, so a short entry such as {{3, 10},
// colour, "text"} leaves them out.
struct Probe
{
    // Cutting picks the pixel that holds the point: 3.5 gives column 3 at scale 1 and column 7 at
    // scale 2.
    QPointF at;          // design pixels, multiplied by the scale and cut
    QColor colour;       // may be translucent: then drawn over `over`
    QString what;
    // For {12, 1} with offset {0, 1} the row read is 2 at scale 1 and 3 at scale 2. An offset of
    // -1 on a point at the far edge gives the last pixel: 21 becomes column 20 or 41.
    QPoint offset = {};  // whole pixels added after scaling, for 1-pixel lines
    // Needs setting where the control itself paints something under a translucent colour, since
    // the sum in blended is otherwise made with the window's ground.
    QColor over = kBackground;
};

// One picture to take. The tables fill the members by position as far as platform, so their order
// must not change; the later ones are mostly set by name.
struct Look
{
    // Must be unique: it names the test row, the saved image and the host's URL, and a second
    // entry of the same name would overwrite the first one's image.
    QString name;
    QString document;
    QSizeF size;                 // design size of the control, and of the window
    QVector<Probe> probes;
    QVariantMap properties = {};
    // Handed to the harness before the control is made, so that its first bindings already see it.
    QString platform = QStringLiteral("windows");
    bool fillsWindow = false;    // the control takes the window's size
    bool sizedByHost = false;    // `size` is set on the control, scaled
    QVariantMap later = {};      // set after the first frame; must repaint
    // A negative x means that the pointer is not moved at all.
    QPointF hoverAt = {-1, -1};  // design point the pointer rests on
    // The import line of the generated host, which must make the type in document known.
    QString module = QStringLiteral("qrc:/QMLUI/imports/KDComponents.2");
};

// Takes colour names as well as hex. With eight digits the alpha comes first, so "#2a606060" is a
// grey at 42 of 255.
QColor c(const char *name)
{
    return QColor(QLatin1String(name));
}

// The same design point with offsets 1 and 2 shows that a ruled line stays one pixel thick: line
// and gap are rows 2 and 3 at scale 1, and rows 3 and 4 at scale 2. No size is set by the host
// here, so the controls must reach 21 by 24 times the scale by themselves.
QVector<Look> noteLooks()
{
    return {
        {"note", "KDNoteButton", {21, 24}, {
            {{3, 10}, c("#c0c0c0"), "binding strip"},
            {{3.5, 4.5}, c("white"), "upper hole"},
            {{3.5, 19.5}, c("white"), "lower hole"},
            {{12, 1}, c("#c0c0c0"), "first line", {0, 1}},
            {{12, 5}, c("#c0c0c0"), "third line", {0, 1}},
            {{12, 1}, kBackground, "gap under the first line", {0, 2}},
            {{14, 15}, kBackground, "page below the lines"},
            {{21, 12}, c("#c0c0c0"), "right edge of the frame", {-1, 0}}}},
        {"subtasks", "KDSubtasksButton", {21, 24}, {
            {{1, 8}, c("#6D7783"), "full-width first line"},
            {{1, 10}, kBackground, "indent of the second line"},
            {{10, 10}, c("#6D7783"), "second line"},
            {{10, 14}, c("#6D7783"), "fourth line"},
            {{10, 9}, kBackground, "gap between lines"},
            {{10, 4}, kBackground, "above the symbol"}}},
    };
}

// The notch between the ribbon's tails must show the ground in both flag states. The progress
// probes at x 4 and 16 lie on either side of the middle, 10.5, so a fill of 50 covers the one and
// not the other.
QVector<Look> flagAndProgressLooks()
{
    const QColor red = c("#B32F34");
    const QColor grey = c("#C7C7CC");
    return {
        {"flag", "KDFlagButton", {21, 24}, {
            {{10, 6}, grey, "ribbon"},
            {{2, 20}, grey, "left tail"},
            {{10.5, 22}, kBackground, "notch"}}},
        {"flag-flagged", "KDFlagButton", {21, 24}, {
            {{10, 6}, red, "ribbon"},
            {{18.5, 20}, red, "right tail"},
            {{10.5, 22}, kBackground, "notch"}},
         {{"isFlagged", true}}},
        {"progress-50", "KDProgressButton", {21, 24}, {
            {{4, 12}, c("#c0c0c0"), "filled half"},
            {{16, 12}, kBackground, "empty half"},
            {{0, 12}, c("#6D7783"), "frame"}},
         {{"progress", 50}}},
    };
}

// Cell centres of the priority meter: left column x 9.5, right 14.5; rows
// from the top at y 4.5, 9.5, 14.5, 19.5.
QVector<Look> priorityLooks()
{
    // Over the ground this gives about 216 per channel: 96 * 42/255 + 240 * 213/255.
    const QColor unlit = c("#2a606060");
    // Also the layer below an unlit cell of a selected button. That probe names it as its over
    // colour, because the same translucent grey comes out near (80, 144, 202) there instead of
    // 216.
    const QColor selected = c("#4d9adf");
    return {
        {"priority-1", "KDPriorityButton", {24, 24}, {
            {{9.5, 19.5}, c("#3EAA09"), "lit bottom left cell"},
            {{9.5, 14.5}, unlit, "unlit left cell"},
            {{14.5, 19.5}, unlit, "unlit bottom right cell"},
            {{1, 1}, kBackground, "transparent button"}},
         {{"priority", 1}}},
        {"priority-3", "KDPriorityButton", {24, 24}, {
            {{9.5, 4.5}, unlit, "unlit top left cell"},
            {{9.5, 9.5}, c("#f2ce4f"), "lit left cell"},
            {{9.5, 19.5}, c("#f2ce4f"), "lit bottom left cell"},
            {{14.5, 19.5}, unlit, "unlit bottom right cell"}},
         {{"priority", 3}}},
        {"priority-5", "KDPriorityButton", {24, 24}, {
            {{9.5, 4.5}, c("#e7951d"), "lit top left cell"},
            {{14.5, 19.5}, c("#e7951d"), "lit bottom right cell"},
            {{14.5, 14.5}, unlit, "unlit right cell"}},
         {{"priority", 5}}},
        {"priority-7-selected", "KDPriorityButton", {24, 24}, {
            {{1, 1}, selected, "selection background"},
            {{9.5, 4.5}, c("#b32f34"), "lit top left cell"},
            {{14.5, 9.5}, c("#b32f34"), "lit right cell"},
            {{14.5, 4.5}, unlit, "unlit top right cell", {}, selected}},
         {{"priority", 7}, {"selected", true}}},
    };
}

// The tick is probed at y 8.7, which is row 8 at scale 1 and row 17 at scale 2; 8.0 would read row
// 16 there. The open checkbox probes the same point to show that no tick is drawn.
QVector<Look> checkboxAndSliderLooks()
{
    const QColor ring = c("#7d89919B");
    const QColor tick = c("#4d9adf");
    // Black at 48 of 255, which turns the ground's 240 into about 195.
    const QColor faint = c("#30000000");
    return {
        {"checkbox-checked-decision", "KDCheckboxButton", {25, 22}, {
            {{0, 11}, ring, "left of the ring"},
            {{10, 16}, tick, "tick corner"},
            {{17, 8.7}, tick, "tick stroke"}},
         {{"isChecked", true}, {"aidType", 2}}},
        {"checkbox-open-information", "KDCheckboxButton", {25, 22}, {
            {{0, 11}, ring, "left of the ring"},
            {{17, 8.7}, kBackground, "no tick"}},
         {{"aidType", 1}}},
        {"slider-50", "KDProgressSlider", {180, 32}, {
            {{8, 16}, c("blue"), "first segment lit"},
            {{40, 16}, c("blue"), "third segment lit"},
            {{83, 16}, c("black"), "strong outline of segment 5"},
            {{136, 16}, faint, "unlit segment 8"},
            {{115, 16}, c("#20000000"), "faint outline of segment 7"},
            {{8, 3}, kBackground, "above the segments"},
            {{178, 16}, kBackground, "free space at the right"}},
         {{"value", 50}}},
    };
}

// A star is filled with color unless fillColor_ is given. The two late changes test both sides of
// that, while the square look probes the outline and the default look the size the control takes
// by itself.
QVector<Look> starLooks()
{
    // The colour a star has when nothing is set, as the default and square looks pass no
    // properties.
    const QColor green = c("green");
    Look recoloured{"star-recoloured", "KDStar", {24, 24}, {{{12, 12}, c("#2167e5"), "centre"}}};
    recoloured.sizedByHost = true;
    // Set only after the first frame, so the centre turns blue only if the change makes the canvas
    // paint again.
    recoloured.later = {{"color", "#2167e5"}};
    Look ownFill{"star-own-fill", "KDStar", {24, 24}, {{{12, 12}, c("#b32f34"), "centre"}},
                 {{"fillColor_", "#b32f34"}}};
    ownFill.sizedByHost = true;
    // The centre must keep its own red after this change, yet the canvas must still repaint,
    // because looks waits for a paint after each late change.
    ownFill.later = {{"color", "#2167e5"}};
    Look square{"star-square", "KDStar", {24, 24}, {
        {{12, 12}, green, "centre"},
        {{12, 5}, green, "top point"},
        {{6, 20}, green, "left leg"},
        {{12, 22}, kBackground, "between the legs"},
        {{2, 3}, kBackground, "top left corner"}}};
    square.sizedByHost = true;
    return {
        {"star-default", "KDStar", {14, 7}, {{{7, 4}, green, "centre"}, {{0.5, 6.5}, kBackground, "corner"}}},
        square, recoloured, ownFill,
    };
}

// The close mark's two diagonals, one pixel wide at both scales and
// corner to corner: square as the rating panel sizes it, where they are
// solid, and in the default sizes, where the shallower lines are smoothed
// (their corner pixels 15 of 255 over the background); none drawn without
// a stroke width.
QVector<Look> closeMarkLooks()
{
    // On a square of 11 the falling diagonal has equal column and row, and 1.5 gives 1, 1 and 3,
    // 3. On the rising one they add up to the width less one: {9.5, 1.0} reads 9, 1 at scale 1 and
    // 19, 2 at scale 2, sums 10 and 21. With y at 1.5 the second would be 19, 3 and miss the line.
    auto diagonals = [](const QColor &colour) {
        return QVector<Probe>{{{1.5, 1.5}, colour, "upper left"}, {{9.5, 9.5}, colour, "lower right"},
                              {{9.5, 1.0}, colour, "upper right"}, {{1.0, 9.5}, colour, "lower left"},
                              {{5.5, 1.5}, kBackground, "between the upper ends"},
                              {{1.5, 5.5}, kBackground, "between the left ends"}};
    };
    // The width and height lie one past the last pixel, hence the offsets of -1: for a width of 14
    // the columns read are 13 and 27.
    auto corners = [](QSizeF size) {
        // Black at 239 of 255 over the ground leaves 240 * 16/255, about 15, in each channel.
        const QColor smoothed(0, 0, 0, 239);
        return QVector<Probe>{{{0, 0}, smoothed, "upper left corner"},
                              {{size.width(), 0}, smoothed, "upper right corner", {-1, 0}},
                              {{0, size.height()}, smoothed, "lower left corner", {0, -1}},
                              {{size.width(), size.height()}, smoothed, "lower right corner", {-1, -1}},
                              {{size.width() / 2, 0.5}, kBackground, "above the crossing"}};
    };
    const QVariantMap black{{"color", "black"}};
    Look square{"closemark-square", "MenuGridCloseX", {11, 11}, diagonals(c("black")), black};
    square.sizedByHost = true;
    Look recoloured{"closemark-recoloured", "MenuGridCloseX", {11, 11}, diagonals(c("#2167e5")), black};
    recoloured.sizedByHost = true;
    // Replaces the black that the host document set, so the probes expect blue only.
    recoloured.later = {{"color", "#2167e5"}};
    // Uses the diagonal points again but expects the ground at each, so any stroke left on them
    // fails.
    Look unstroked{"closemark-unstroked", "MenuGridCloseX", {11, 11}, diagonals(kBackground),
                   {{"color", "black"}, {"strokeWidth_", 0}}};
    unstroked.sizedByHost = true;
    // The two default entries are not sized by the host. The comparison of sizes in looks
    // therefore checks that the mark takes 14 by 7 on the one platform and 20 by 10 on the other.
    QVector<Look> looks{
        {"closemark-default", "MenuGridCloseX", {14, 7}, corners({14, 7}), black},
        {"closemark-default-other", "MenuGridCloseX", {20, 10}, corners({20, 10}), black, QStringLiteral("linux")},
        square, recoloured, unstroked,
    };
    // The module comes after platform and the flags in Look, so it is simpler to set for the whole
    // group than in each entry.
    for (Look &look : looks)
        look.module = QStringLiteral("qrc:/QMLUI/Map/DeckViews");
    return looks;
}

// The same pale blue marks three things: the border of a plain button, the face of the default
// button and the face under the pointer. The plain look is needed to show that the face is light
// without either state.
QVector<Look> dialogButtonLooks()
{
    // Slightly translucent, 240 of 255, so over the ground it comes out near (45, 111, 230) and
    // not as the bare blue.
    const QColor paleBlue = c("#f02167e5");
    Look hovered{"dialogbutton-hovered", "KDDialogButton", {160, 26}, {{{5, 5}, paleBlue, "hovered face"}},
                 {{"text", "OK"}}};
    // The pointer rests well away from the probe at {5, 5}, so the whole face has to change and
    // not just the part near the pointer.
    hovered.hoverAt = {100, 13};
    return {
        {"dialogbutton", "KDDialogButton", {160, 26}, {
            {{5, 5}, c("#fefeff"), "face"},
            {{0, 13}, paleBlue, "border"}},
         {{"text", "Cancel"}}},
        {"dialogbutton-default", "KDDialogButton", {160, 26}, {{{5, 5}, paleBlue, "face"}},
         {{"text", "OK"}, {"isDefault", true}}},
        hovered,
    };
}

// The control is given the window's whole area, 300 by 60, so the probes can read the strip at the
// top as well as the window background below it.
Look titleBar(const QString &name, const QString &platform, const QVariantMap &properties,
              const QVector<Probe> &probes)
{
    Look look{name, "KDWindowTitleBar", {300, 60}, probes, properties, platform};
    // Makes looks size the content item before the control is created; the control gets no width
    // or height from the host document.
    look.fillsWindow = true;
    return look;
}

QVector<Look> titleBarLooks()
{
    // The focus value is the text "1" or "0" here, and qmlLiteral writes it with quotes. The
    // notepad bar's looks pass a bool for the property of the same name, so the two kinds of value
    // are not interchangeable between the tables.
    const QVariantMap focused{{"windowTitle", "Quick Add"}, {"windowGotFocus", "1"}, {"windowDrawBorder", true}};
    const QVariantMap unfocused{{"windowTitle", "Quick Add"}, {"windowGotFocus", "0"}, {"windowDrawBorder", true}};
    Look closeHovered = titleBar("titlebar-windows-close-hovered", "windows", focused, {
        {{263, 3}, c("#d7e2f3"), "hovered close button"}});
    // The pointer is at x 290 and the probe at x 263, so the hover colour must reach across the
    // button to be seen.
    closeHovered.hoverAt = {290, 10};
    // Focus shows in the line at y 21, which is grey in a focused window and black in an unfocused
    // one. The background of the osx bar is translucent and is expected mixed with the ground, at
    // about 33 per channel.
    return {
        titleBar("titlebar-windows", "windows", focused, {
            {{150, 40}, c("black"), "window background"},
            {{150, 10}, c("black"), "no strip on Windows"},
            {{150, 21}, c("#4e4e4e"), "line under the strip"}}),
        titleBar("titlebar-windows-inactive", "windows", unfocused, {
            {{0, 40}, c("#333333"), "border"},
            {{150, 21}, c("black"), "line under the strip"}}),
        closeHovered,
        titleBar("titlebar-osx", "osx", focused, {
            {{150, 5}, c("#303030"), "strip"},
            {{150, 20}, c("#303030"), "lower strip"},
            {{150, 21}, c("#4e4e4e"), "line under the strip"},
            {{11, 10}, c("#ef5c54"), "close dot"},
            {{150, 40}, c("#ea0e0e0e"), "window background"}}),
    };
}

// Losing focus shows differently by platform: the windows strip turns paler, while the osx strip
// keeps the paper colour, probed with the same inactive properties.
QVector<Look> notepadLooks()
{
    // Also the over colour of the inactive strip: white at 160 of 255 on it gives about (254, 254,
    // 237), which is more than the tolerance away from the paper in blue alone.
    const QColor paper = c("#fdfdcf");
    const QVariantMap window{{"windowTitle", "Call the printer"}, {"windowGotFocus", true}, {"radius", 6}};
    // A copy, so that only the focus differs between the active and the inactive look.
    QVariantMap inactive = window;
    inactive[QStringLiteral("windowGotFocus")] = false;
    QVariantMap inplace{{"windowTitle", "Notes"}, {"displayInplace", true}, {"windowGotFocus", true}};
    return {
        {"notepad-windows", "KDWindowTitleBarNotepad", {300, 19}, {
            {{150, 3}, paper, "upper strip"},
            {{150, 16}, paper, "lower strip"},
            {{0.5, 0.5}, kBackground, "rounded corner"}},
         window},
        {"notepad-windows-inactive", "KDWindowTitleBarNotepad", {300, 19}, {
            {{150, 10}, c("#a0ffffff"), "pale strip", {}, paper}},
         inactive},
        {"notepad-inplace", "KDWindowTitleBarNotepad", {300, 32}, {
            {{150, 28}, paper, "strip"}},
         inplace},
        {"notepad-osx", "KDWindowTitleBarNotepad", {300, 19}, {
            {{11, 10}, c("#dddddd"), "close dot"},
            {{150, 10}, paper, "strip"}},
         inactive, QStringLiteral("osx")},
    };
}

// The side bar's navigation bar ground: a border of 4 pixels on the
// canvas's left and top edges shows its inner 2.
QVector<Look> overlayBackgroundLooks()
{
    const QColor fill = c("#427afb");
    const QColor border = c("#ff0000");
    // Shared by the three looks. The rounded and the border-only maps are copies with extra keys,
    // so a change here reaches all of them.
    const QVariantMap colours{{"color", "#427afb"}, {"borderColor", "#ff0000"}, {"borderWidth", 4}};
    QVariantMap rounded = colours;
    // Only this corner is rounded; the probes in the top right and bottom left corners expect
    // fill. An arc of radius 9 crosses the corner's diagonal about 2.6 from each edge, so the
    // probed corner pixel lies outside the shape.
    rounded.insert(QStringLiteral("_topLeftRadius"), 9);
    rounded.insert(QStringLiteral("_stroke"), false);
    QVariantMap strokeOnly = colours;
    // With no fill the ground must show inside while the left and top borders stay.
    strokeOnly.insert(QStringLiteral("_fill"), false);
    QVector<Look> looks{
        {"overlay-square", "MapExtContainerOverlayBackground", {40, 30}, {
            {{20, 15}, fill, "inside"},
            {{0, 15}, border, "left border"},
            {{20, 0}, border, "top border"},
            {{0, 0}, border, "square corner"},
            {{39.5, 15}, fill, "no border on the right"},
            {{20, 29.5}, fill, "no border at the bottom"}},
         colours},
        {"overlay-rounded", "MapExtContainerOverlayBackground", {40, 30}, {
            {{0.5, 0.5}, kBackground, "rounded corner"},
            {{20, 15}, fill, "inside"},
            {{39.5, 0.5}, fill, "square top right corner"},
            {{0.5, 29.5}, fill, "square bottom left corner"},
            {{20, 0}, fill, "no border"}},
         rounded},
        {"overlay-border-only", "MapExtContainerOverlayBackground", {40, 30}, {
            {{20, 15}, kBackground, "no fill"},
            {{0, 15}, border, "left border"},
            {{20, 0}, border, "top border"},
            {{39.5, 15}, kBackground, "right edge"}},
         strokeOnly},
    };
    for (Look &look : looks) {
        // Gives each control the size in its entry, times the scale, through the host document.
        look.sizedByHost = true;
        look.module = QStringLiteral("qrc:/QMLUI/Map");
    }
    return looks;
}

// The in-place pickers' pointer: filled, then outlined one canvas pixel
// wide in another colour here, so both show; taller off the desktop.
QVector<Look> triangleLooks()
{
    const QColor fill = c("#2167e5");
    const QColor stroke = c("#b32f34");
    const QVariantMap colours{{"fillColor", "#2167e5"}, {"strokeColor", "#b32f34"}};
    // Works from the size, so the same four points serve the 14 by 7 and the 20 by 10 triangle.
    // The recoloured look changes entries 0 and 3 by index, so their order matters.
    auto probes = [&](QSizeF size) {
        const qreal w = size.width();
        const qreal h = size.height();
        return QVector<Probe>{{{w / 2, h * 0.6}, fill, "inside"},
                              {{0.5, 0.5}, kBackground, "upper left corner"},
                              {{w - 0.5, 0.5}, kBackground, "upper right corner"},
                              {{w / 2, h}, QColor(0xb3, 0x2f, 0x34, 128), "base outlined over the fill", {0, -1}, fill}};
    };
    Look recoloured{"triangle-recoloured", "PickerTriangle", {14, 7}, probes({14, 7}), colours};
    recoloured.later = {{"fillColor", "#3eaa09"}};
    // The late fill changes two expectations, the inside and the colour under the outlined base;
    // the corners and the stroke stay as they were.
    recoloured.probes[0].colour = c("#3eaa09");
    recoloured.probes[3].over = c("#3eaa09");
    QVector<Look> looks{
        {"triangle-windows", "PickerTriangle", {14, 7}, probes({14, 7}), colours},
        {"triangle-osx", "PickerTriangle", {14, 7}, probes({14, 7}), colours, QStringLiteral("osx")},
        {"triangle-other", "PickerTriangle", {20, 10}, probes({20, 10}), colours, QStringLiteral("linux")},
        recoloured,
    };
    for (Look &look : looks)
        look.module = QStringLiteral("qrc:/QMLUI/Map");
    return looks;
}

// The order must be the same on each call: looks_data stores only an index, and looks builds the
// list again to fetch the entry.
QVector<Look> allLooks()
{
    QVector<Look> looks;
    for (const auto &group : {noteLooks(), flagAndProgressLooks(), priorityLooks(), checkboxAndSliderLooks(),
                              starLooks(), closeMarkLooks(), dialogButtonLooks(), titleBarLooks(), notepadLooks(),
                              overlayBackgroundLooks(), triangleLooks()})
        looks += group;
    return looks;
}

// The usual source-over sum for each channel. An opaque colour comes back as it is, whatever lies
// below, so the probes of solid parts need no special case.
QColor blended(const QColor &colour, const QColor &over)
{
    const qreal a = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * a + over.redF() * (1 - a), colour.greenF() * a + over.greenF() * (1 - a),
                            colour.blueF() * a + over.blueF() * (1 - a));
}

// Compares red, green and blue each by itself and ignores alpha, which suits a grabbed window and
// the opaque results of blended.
bool near(const QColor &actual, const QColor &expected)
{
    // Leaves room for rounding when colours are mixed, yet stays below the 15 that part white from
    // the ground.
    const int tolerance = 3;
    return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

// Writes a value as it must stand after "name: " in the host document. The order of the tests
// matters: a bool that fell through to the last line would be written as 1 instead of true.
QString qmlLiteral(const QVariant &value)
{
    // A JSON document holds an array or object at its top, so the text is wrapped in an array and
    // the brackets are cut off again: ["OK"] becomes "OK". Quotes, backslashes and line breaks
    // inside the text come out escaped, which QML reads as well.
    if (value.type() == QVariant::String)
        return QString::fromUtf8(QJsonDocument(QJsonArray{value.toString()}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
    if (value.type() == QVariant::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Takes whatever is neither text nor bool as a number: 50 stays 50 and a scale of 2.0 becomes
    // 2. A value that cannot be turned into a number would be written as 0.
    return QString::number(value.toDouble());
}

// The environment is asked at run time and wins over the folder compiled in. An empty variable
// counts as unset.
QString artefactsDir()
{
    const QByteArray fromEnvironment = qgetenv("TOLLIBAR_ARTEFACTS_DIR");
    return fromEnvironment.isEmpty() ? QStringLiteral(TOLLIBAR_ARTEFACTS_DIR) : QString::fromLocal8Bit(fromEnvironment);
}

// Hidden canvases are left out because they do not paint, and waiting for them would run into the
// time limit. The class is matched by name, as Qt keeps it out of its public headers.
QList<QQuickItem *> visibleCanvases(QQuickItem *root)
{
    QList<QQuickItem *> canvases;
    QList<QQuickItem *> items = root->findChildren<QQuickItem *>();
    // findChildren returns descendants only, and several controls are canvases themselves.
    items.prepend(root);
    for (QQuickItem *item : items) {
        if (item->inherits("QQuickCanvasItem") && item->isVisible())
            canvases << item;
    }
    return canvases;
}

// Runs change, then waits until each visible canvas has painted.
bool paintedAfter(QQuickItem *root, const std::function<void()> &change)
{
    // Held by pointer because a QSignalSpy can be neither copied nor moved, which a growing vector
    // would need.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // The spies must exist before the change runs, or a paint that comes during it would be
    // missed.
    for (QQuickItem *canvas : visibleCanvases(root))
        spies.push_back(std::make_unique<QSignalSpy>(canvas, SIGNAL(painted())));
    change();
    for (auto &spy : spies) {
        // A paint already counted must be accepted first, since wait looks only for a new signal.
        // A control without canvases has no spies and passes at once.
        if (spy->isEmpty() && !spy->wait())
            return false;
    }
    return true;
}

// The host of the stand-alone context picker: no controller of the
// program shows that picker, so the window's host records the requests.
class ContextPickerHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // QML finds this by name on the QtHandler object, so the name and the order of the arguments
    // are part of what is tested.
    Q_INVOKABLE void displayContextPickerAt(const QString &contextType, int x, int y, bool attachedToPopover)
    {
        // The bool is written as 0 or 1, so a request for "R" at 330, 110 without a popover reads
        // "R 330 110 0".
        requests << QStringLiteral("%1 %2 %3 %4").arg(contextType).arg(x).arg(y).arg(attachedToPopover);
    }
    QStringList requests;
};

// The inspector's stand-alone editors as a host form places them.
const char kEditorsHost[] = R"(import QtQuick 2.10
import "qrc:/QMLUI/Inspector"
Rectangle {
    width: 420; height: 300; color: "#f0f0f0"
    property alias lineInput: lineInput_
    property alias dateInput: dateInput_
    property alias listInput: listInput_
    property alias contextPicker: contextPicker_
    property alias toolbarButton: toolbarButton_
    AIActionDetailsLineInput { id: lineInput_; y: 0; itemLabelText: "Title"; itemPlaceholder: "Enter a title" }
    AIActionDetailsLineInput { id: dateInput_; y: 50; lineInputType: 1; itemLabelText: "Review"; itemText: "Tomorrow" }
    AIActionDetailsListInput { id: listInput_; x: 10; y: 100; width: 300; height: 150; itemPlaceholder: "Results" }
    AIInspectorContextPicker { id: contextPicker_; x: 330; y: 110; contextType: "R" }
    AIInspectorToolbarButton { id: toolbarButton_; x: 330; y: 150; width: 80; text: "Notes";
                               icon: "qrc:/Elements/png/PickerTabSubtasks14px.png"; backgroundColor: "#4d9adf" }
}
)";

// The repeat editor's controller: keeps every pattern handed to it.
class RepeatHost : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Keeps repeated patterns too, so the test can count how often Set was pressed.
    Q_INVOKABLE void repeatStringChanged(const QString &pattern) { stored << pattern; }
    QStringList stored;
};

// The task inspector's place for the repeat editor, with the font its bar
// reads from its host.
const char kRepeatHost[] = R"(import QtQuick 2.10
import "qrc:/QMLUI/Map"
Rectangle {
    width: 320; height: 220; color: "#f0f0f0"
    property font labelFont: Qt.font({ pixelSize: 13 })
    property alias editor: editor_
    PickerRepeatInline { id: editor_; anchors.fill: parent; color: "transparent" }
}
)";

// A click on one of the editor's controls: the cell or row `index` of the
// grid or list of that name, or "<" / ">" pressed `index` times.
struct RepeatClick
{
    // Only the pointer is kept. The rows use string literals, which last for the whole run.
    const char *control;
    int index;
};

} // namespace

// QtTest calls the private slots in the order of their declaration and takes a slot ending in
// _data as the source of rows for the one it is named after.
class ControlPixels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void looks_data();
    void looks();
    void inspectorEditors();
    void triangleTipAndRepaint();
    void panelRowPictures();
    void repeatEditorRoundTrip_data();
    void repeatEditorRoundTrip();
    // Must stay the last slot: warnings from a test declared after it would not be checked.
    void noQmlWarnings();

private:
    QQuickItem *createControl(const Look &look, double scale, QQuickWindow *window);
    QStringList wrongPixels(const Look &look, double scale, const QImage &image) const;
    // The result has no QObject parent, so the caller owns it and must delete it while the window
    // still lives.
    QQuickItem *showHost(const char *document, const char *name, QQuickWindow &window);

    std::unique_ptr<QQmlEngine> m_engine;
    QmlTestHarness *m_harness = nullptr;
    // Declared after the engine it watches, so it is destroyed first.
    QmlWarningGuard m_guard;
};

void ControlPixels::initTestCase()
{
    // The types must be registered before a document that uses them is loaded.
    QmlTypes::registerAll();
    m_engine = std::make_unique<QQmlEngine>();
    QmlTypes::publishContext(m_engine.get());
    m_harness = QmlTestHarness::install(m_engine.get());
    // Watching begins before the first test loads a document, so noQmlWarnings covers the whole
    // run.
    m_guard.watch(m_engine.get());
    // Succeeds as well when the folder is already there; without it the images could not be saved.
    QVERIFY(QDir().mkpath(artefactsDir()));
}

// Rows are named like star-square@2x. Passing an index spares declaring Look as a metatype.
void ControlPixels::looks_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("scale");
    const QVector<Look> looks = allLooks();
    for (int i = 0; i < looks.size(); ++i) {
        for (double scale : {1.0, 2.0})
            QTest::addRow("%s@%dx", qPrintable(looks[i].name), int(scale)) << i << scale;
    }
}

// The control as a host document would place it, so the given values
// replace the control's own bindings.
QQuickItem *ControlPixels::createControl(const Look &look, double scale, QQuickWindow *window)
{
    QVariantMap values = look.properties;
    // Inserted after the look's own properties, so the scale of the row wins over a value of that
    // name in the table.
    values.insert(QStringLiteral("pixelScaleFactor"), scale);
    // Without this flag no size is written, and the size that looks then compares is the control's
    // own.
    if (look.sizedByHost) {
        values.insert(QStringLiteral("width"), look.size.width() * scale);
        values.insert(QStringLiteral("height"), look.size.height() * scale);
    }
    // For progress-50 at scale 2 the body becomes "pixelScaleFactor: 2" and "progress: 50" inside
    // a KDProgressButton, after the import line of its module.
    QString host = QStringLiteral("import QtQuick 2.10\nimport \"%1\"\n%2 {\n").arg(look.module, look.document);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        host += QStringLiteral("    %1: %2\n").arg(it.key(), qmlLiteral(it.value()));
    host += QLatin1String("}\n");

    // Comes before the component is made, so that bindings which depend on the platform are
    // evaluated with the right one.
    m_harness->usePlatform(look.platform);
    QQmlComponent component(m_engine.get());
    component.setData(host.toUtf8(), QUrl(QStringLiteral("qrc:/pixelhost/%1.qml").arg(look.name)));
    if (!component.isReady()) {
        qWarning() << component.errorString();
        return nullptr;
    }
    // Creation is split in two so that the control has its parent before its bindings are
    // completed; a control that takes its parent's size needs it by then.
    auto *control = qobject_cast<QQuickItem *>(component.beginCreate(m_engine->rootContext()));
    // This sets the visual parent only and gives the window no ownership, so the caller has to
    // delete the control.
    control->setParentItem(window->contentItem());
    component.completeCreate();
    return control;
}

void ControlPixels::looks()
{
    QFETCH(int, index);
    QFETCH(double, scale);
    const Look look = allLooks().at(index);
    // The design size in pixels: {21, 24} gives 42 by 48 at scale 2.
    const QSize expected = (look.size * scale).toSize();

    QQuickWindow window;
    window.setColor(kBackground);
    window.setFlags(Qt::FramelessWindowHint);
    // Has to come before createControl, so that a control filling the window finds the final size
    // when its bindings run.
    if (look.fillsWindow)
        window.contentItem()->setSize(expected);
    QQuickItem *control = createControl(look, scale, &window);
    QVERIFY(control);
    // Checked before the window is resized, so the control must come to this size without the
    // window's help.
    QCOMPARE(control->size().toSize(), expected);
    window.resize(expected);

    // The window is shown inside the call so that the spies already listen when the first frame is
    // painted.
    QVERIFY(paintedAfter(control, [&] {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }));
    // A second wait proves that the change itself led to a repaint. Probing without it could read
    // the old picture.
    if (!look.later.isEmpty()) {
        QVERIFY(paintedAfter(control, [&] {
            for (auto it = look.later.cbegin(); it != look.later.cend(); ++it)
                control->setProperty(qPrintable(it.key()), it.value());
        }));
    }
    // Comes after the late changes and just before the grab, which renders the scene again and so
    // shows the hovered state.
    if (look.hoverAt.x() >= 0)
        QTest::mouseMove(&window, (look.hoverAt * scale).toPoint());

    const QImage image = window.grabWindow();
    const QString file = QDir(artefactsDir()).filePath(QStringLiteral("%1@%2x.png").arg(look.name).arg(int(scale)));
    // Saved before the checks on size and colours, so a look that fails them still leaves its
    // picture to look at.
    QVERIFY2(image.save(file), qPrintable(file));
    // Holds only when one window unit is one image pixel; the scale under test comes from
    // pixelScaleFactor, not from the screen.
    QCOMPARE(image.size(), expected);
    const QStringList wrong = wrongPixels(look, scale, image);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
    // The window would not delete it, since it is only the visual parent.
    delete control;
}

// Goes through every probe and does not stop at the first wrong one, so one run reports the full
// list for a look.
QStringList ControlPixels::wrongPixels(const Look &look, double scale, const QImage &image) const
{
    QStringList wrong;
    for (const Probe &probe : look.probes) {
        const QPoint pixel(qFloor(probe.at.x() * scale) + probe.offset.x(),
                           qFloor(probe.at.y() * scale) + probe.offset.y());
        // The table holds colours as the control paints them, while the grab holds the mixed
        // result, so the expected one is mixed in the same way.
        const QColor expected = blended(probe.colour, probe.over);
        const QColor actual = image.pixelColor(pixel);
        if (!near(actual, expected)) {
            wrong << QStringLiteral("%1 at (%2, %3) is %4, not %5")
                         .arg(probe.what).arg(pixel.x()).arg(pixel.y()).arg(actual.name(), expected.name());
        }
    }
    return wrong;
}

// A host document made and shown in a window of its size; null, with a
// warning, when it does not load.
QQuickItem *ControlPixels::showHost(const char *document, const char *name, QQuickWindow &window)
{
    QQmlComponent component(m_engine.get());
    component.setData(document, QUrl(QStringLiteral("qrc:/pixelhost/%1.qml").arg(QLatin1String(name))));
    auto *host = qobject_cast<QQuickItem *>(component.create());
    if (!host) {
        qWarning() << component.errorString();
        return nullptr;
    }
    window.setFlags(Qt::FramelessWindowHint);
    host->setParentItem(window.contentItem());
    // The window takes the size of the document's root, for example 420 by 300 for the editors, so
    // the whole form is in the grab.
    window.resize(host->size().toSize());
    window.show();
    if (QTest::qWaitForWindowExposed(&window))
        return host;
    // A window that was not exposed in time counts as a failure, and the document must not be left
    // behind without an owner.
    delete host;
    return nullptr;
}

// Clicks and typing reach the editors in a real window, each reports once,
// and the picture of the form is kept.
void ControlPixels::inspectorEditors()
{
    // Stands before the window and the form so that it outlives them, as the form's bindings and
    // handlers call it through QtHandler.
    ContextPickerHost host;
    m_harness->usePlatform(QStringLiteral("windows"));
    m_harness->setContextProperty(QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(&host));
    QQuickWindow window;
    std::unique_ptr<QQuickItem> form(showHost(kEditorsHost, "inspectoreditors", window));
    QVERIFY(form);
    auto *line = form->property("lineInput").value<QQuickItem *>();
    auto *list = form->property("listInput").value<QQuickItem *>();
    // Scene coordinates equal window coordinates here, which is what the mouse functions of QTest
    // expect.
    auto at = [&](QQuickItem *item, QPointF point) { return item->mapToScene(point).toPoint(); };
    auto type = [&](const QString &text) {
        // Works for Latin-1 text only; another character would be sent as 0.
        for (const QChar ch : text)
            QTest::keyClick(&window, ch.toLatin1());
    };

    QSignalSpy typed(line, SIGNAL(textUpdated(QString)));
    QTest::mouseClick(&window, Qt::LeftButton, {}, at(line, {200, 24}));
    type(QStringLiteral("Call"));
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(line->property("text").toString(), QStringLiteral("Call"));
    // Only the last report is compared, so this does not fix how many come while typing.
    QCOMPARE(typed.last().first().toString(), QStringLiteral("Call"));

    auto *date = form->property("dateInput").value<QQuickItem *>();
    QSignalSpy dateRequests(date, SIGNAL(displayDatePickerAt(QString, int, int)));
    QTest::mouseClick(&window, Qt::LeftButton, {}, at(date, {200, 24}));
    QCOMPARE(dateRequests.count(), 1);
    QCOMPARE(dateRequests.first().first().toString(), QStringLiteral("review_dt"));

    QSignalSpy listUpdates(list, SIGNAL(updated(QString)));
    QTest::mouseClick(&window, Qt::LeftButton, {}, at(list, {100, 60}));
    type(QStringLiteral("Offer in"));
    QCOMPARE(list->property("text").toString(), QStringLiteral("Offer in"));
    // One update for each key: "Offer in" has eight characters, the space included.
    QCOMPARE(listUpdates.count(), 8);

    QTest::mouseClick(&window, Qt::LeftButton, {}, at(form->property("contextPicker").value<QQuickItem *>(), {12, 12}));
    // The request carries the picker's own place in the form, 330 and 110, and not the point of
    // the click, 12 further in each way.
    QCOMPARE(host.requests, QStringList{QStringLiteral("R 330 110 0")});
    auto *button = form->property("toolbarButton").value<QQuickItem *>();
    QSignalSpy pressed(button, SIGNAL(triggered()));
    QTest::mouseClick(&window, Qt::LeftButton, {}, at(button, {40, 11}));
    QCOMPARE(pressed.count(), 1);

    const QImage image = window.grabWindow();
    QVERIFY(image.save(QDir(artefactsDir()).filePath(QStringLiteral("inspectoreditors.png"))));
    QVERIFY(near(image.pixelColor(at(form->property("contextPicker").value<QQuickItem *>(), {2, 2})),
                 QColor(QStringLiteral("#4d9adf"))));
    // The local host ends with this method while the engine lives on, so QtHandler is published
    // again for the tests that follow.
    m_harness->publishQtHandler(true);
}

// At scale 1.5 the triangle is 21 wide: its tip stands on x = 11, so the
// top rows are symmetric about that line and not about 10.5. A repaint
// asked for draws it again.
void ControlPixels::triangleTipAndRepaint()
{
    Look look{"triangle-tip", "PickerTriangle", {14, 7}, {}, {{"fillColor", "black"}, {"strokeColor", "black"}}};
    look.module = QStringLiteral("qrc:/QMLUI/Map");
    QQuickWindow window;
    window.setColor(kBackground);
    window.setFlags(Qt::FramelessWindowHint);
    std::unique_ptr<QQuickItem> control(createControl(look, 1.5, &window));
    QVERIFY(control);
    QCOMPARE(control->size(), QSizeF(21, 10.5));
    // The control is 10.5 high, so the window gets 11 rows to hold the last half row.
    window.resize(21, 11);
    QVERIFY(paintedAfter(control.get(), [&] {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }));
    const QImage image = window.grabWindow();
    QVERIFY(image.save(QDir(artefactsDir()).filePath(QStringLiteral("triangle-tip@1.5x.png"))));
    // How much darker than the ground a pixel is: 0 for the bare ground, up to 240 for black.
    const auto ink = [&image](int x, int y) { return kBackground.red() - image.pixelColor(x, y).red(); };
    for (int y : {0, 1}) {
        // Column 10 spans 10 to 11 and column 11 spans 11 to 12, so a tip on x = 11 darkens both
        // alike. A tip on 10.5 would stand in the middle of column 10 and leave 11 lighter.
        QVERIFY2(qAbs(ink(10, y) - ink(11, y)) <= 3,
                 qPrintable(QStringLiteral("row %1: the columns beside x = 11 differ: %2, %3")
                                .arg(y).arg(ink(10, y)).arg(ink(11, y))));
    }
    // Two blank columns would pass the comparison above, so this makes sure that the tip is drawn.
    QVERIFY(ink(10, 1) > 100);
    // Nothing else has changed, so the paint that is waited for can come only from the request.
    QVERIFY(paintedAfter(control.get(), [&] { QMetaObject::invokeMethod(control.get(), "requestPaint"); }));
}

// A panel's information row with a label of three lines at y 40 and a
// spacer at y 120, on a ground that shows what they draw.
const char kPanelHost[] = R"(import QtQuick 2.10
import "qrc:/QMLUI/Map"
Rectangle {
    width: 240; height: 180; color: "#f0f0f0"
    PanelSectionInfo {
        y: 40
        label: "Tollibar keeps the tasks of one person in projects, contexts and reviews"
    }
    PanelSectionSpacer { y: 120 }
}
)";

// The rows of the picture, from y0 to y1, that show more than the ground.
QVector<int> inkedRows(const QImage &image, int y0, int y1)
{
    QVector<int> rows;
    // The upper bound y1 is left out, so 0 to 110 and 110 to the height do not share a row.
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!near(image.pixelColor(x, y), kBackground)) {
                rows << y;
                // One differing pixel is enough, so a row is listed once and the list stays in
                // rising order, which lets first and last serve as the bounds of the drawing.
                break;
            }
        }
    }
    return rows;
}

// A label longer than the row wraps and is drawn whole, as far above the
// row as below it; the spacer leaves its rows blank.
void ControlPixels::panelRowPictures()
{
    m_harness->usePlatform(QStringLiteral("windows"));
    QQuickWindow window;
    std::unique_ptr<QQuickItem> panel(showHost(kPanelHost, "panelrows", window));
    QVERIFY(panel);
    QImage image;
    // Grabs again until the label shows. This also ensures that the list below is not empty, which
    // first and last require.
    QTRY_VERIFY((image = window.grabWindow(), !inkedRows(image, 0, 110).isEmpty()));
    QVERIFY(image.save(QDir(artefactsDir()).filePath(QStringLiteral("panelrows.png"))));
    const QVector<int> info = inkedRows(image, 0, 110);
    const int above = 40 - info.first();
    // The row starts at 40 and is 32 high, so it ends at 72. Ink in rows 32 to 79 would give 8
    // above and 80 - 72 = 8 below.
    const int below = info.last() + 1 - (40 + 32);
    // Both must be positive: a label cut to the row, or to a single line, would not stand out on
    // either side.
    QVERIFY2(above > 0 && below > 0, qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
    QVERIFY2(qAbs(above - below) <= 3, qPrintable(QStringLiteral("%1 above, %2 below").arg(above).arg(below)));
    QCOMPARE(inkedRows(image, 110, image.height()), QVector<int>());
}

// QtTest needs this for a column of the type. It has to stand at global scope, before the first
// use in addColumn.
Q_DECLARE_METATYPE(QVector<RepeatClick>)

void ControlPixels::repeatEditorRoundTrip_data()
{
    QTest::addColumn<QVector<RepeatClick>>("clicks");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("description");
    // From a start on the pattern, which counts as its first occurrence.
    QTest::addColumn<QList<QDate>>("firstThree");

    // As the rows show, the unit comes first, d, w, m or y, followed by the interval in two
    // digits.
    QTest::newRow("every day") << QVector<RepeatClick>{{"segmentGrid", 1}} << "d01" << "Every day"
                               << QList<QDate>{{2026, 1, 1}, {2026, 1, 2}, {2026, 1, 3}};
    // The 99th step stays at 99.
    QTest::newRow("every 99 days") << QVector<RepeatClick>{{"segmentGrid", 1}, {">", 99}} << "d99"
                                   << "Every 99 days" << QList<QDate>{{2026, 1, 1}, {2026, 4, 10}, {2026, 7, 18}};
    // The seven digits are the days from Sunday on, so those at 1 and 5 are Monday and Friday.
    // Digit 0 must end as 0 although row 0 was clicked. After Friday 9 January, Monday the 12th
    // falls in the week left out, so the 19th follows.
    QTest::newRow("every 2nd week on Monday and Friday")
        << QVector<RepeatClick>{{"segmentGrid", 2}, {">", 1}, {"treeView", 0}, {"treeView", 1}, {"treeView", 5}}
        << "w02:0100010" << "Every 2 weeks on Monday Friday"
        << QList<QDate>{{2026, 1, 9}, {2026, 1, 19}, {2026, 1, 23}};
    // Days count from 0, so 30 is the 31st. Months without that day are skipped and not moved to
    // their last day: February and April are missing.
    QTest::newRow("the 31st")
        << QVector<RepeatClick>{{"segmentGrid", 3}, {"segmentGridMonthlyCycle", 0}, {"treeViewMonthly", 30}}
        << "m01:0:30" << "Every month on the 31st" << QList<QDate>{{2026, 1, 31}, {2026, 3, 31}, {2026, 5, 31}};
    // The 5 stands for the fifth and 06 for Saturday, counted from Sunday as 0. Months with only
    // four Saturdays are skipped.
    QTest::newRow("the 5th Saturday")
        << QVector<RepeatClick>{{"segmentGrid", 3}, {"segmentGridMonthlyCycle", 5}, {"treeViewMonthly", 6}}
        << "m01:5:06" << "Every month on the fifth Saturday"
        << QList<QDate>{{2026, 1, 31}, {2026, 5, 30}, {2026, 8, 29}};
    // The month comes before the day and both count from 0: 11 is December and 24 the 25th.
    QTest::newRow("25 December")
        << QVector<RepeatClick>{{"segmentGrid", 4}, {"segmentGridYearlyCycle", 0}, {"treeViewMonthInYearly", 11},
                                {"treeViewYearly", 24}}
        << "y01:0:11:24" << "Every year on the 25th of December"
        << QList<QDate>{{2026, 12, 25}, {2027, 12, 25}, {2028, 12, 25}};
    // With a weekday in the month, the fields are which one, the month from 0 and the weekday: the
    // second, March, Tuesday.
    QTest::newRow("the 2nd Tuesday of March")
        << QVector<RepeatClick>{{"segmentGrid", 4}, {"segmentGridYearlyCycle", 2}, {"treeViewMonthInYearly", 2},
                                {"treeViewYearly", 2}}
        << "y01:2:02:02" << "Every year on the second Tuesday of March"
        << QList<QDate>{{2026, 3, 10}, {2027, 3, 9}, {2028, 3, 14}};
}

// Real clicks compose each pattern, Set hands it on, the engine reads it
// as meant, and the text read back composes to itself.
void ControlPixels::repeatEditorRoundTrip()
{
    QFETCH(QVector<RepeatClick>, clicks);
    QFETCH(QString, pattern);
    QFETCH(QString, description);
    QFETCH(QList<QDate>, firstThree);

    // Stands before the window and the editor, so it is still there when they are destroyed.
    RepeatHost controller;
    m_harness->usePlatform(QStringLiteral("windows"));
    m_harness->setContextProperty(QStringLiteral("QtHandler"), QVariant::fromValue<QObject *>(&controller));
    QQuickWindow window;
    std::unique_ptr<QQuickItem> host(showHost(kRepeatHost, "repeateditor", window));
    QVERIFY(host);
    auto *editor = host->property("editor").value<QQuickItem *>();
    auto click = [&](QQuickItem *item) {
        // Aims at the middle of the item, so the item must be in view and have its size by the
        // time of the click.
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene({item->width() / 2, item->height() / 2}).toPoint());
    };
    // The cell or row, brought into view; views make theirs when they lay out.
    auto cell = [&](const char *name, int index) -> QQuickItem * {
        auto *view = editor->findChild<QQuickItem *>(QLatin1String(name));
        if (!view)
            return nullptr;
        // A list makes items only near the visible part, so row 30 of the days might not exist
        // until the list is scrolled there. The Contain mode moves it no further than needed.
        if (view->inherits("QQuickListView"))
            QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 4 /* Contain */));
        QQuickItem *item = nullptr;
        // Waits up to about a second, 100 times 10 ms, with the event loop running so that the
        // view can lay out. The result stays null if the item does not appear.
        for (int tries = 0; !item && tries < 100; ++tries) {
            QMetaObject::invokeMethod(view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, index));
            if (!item)
                QTest::qWait(10);
        }
        return item;
    };

    for (const RepeatClick &step : clicks) {
        // Wrapped so that == compares the text; on bare pointers it would compare addresses.
        const QByteArray name(step.control);
        if (name == "<" || name == ">") {
            auto *button = editor->findChild<QQuickItem *>(name == "<" ? QStringLiteral("repeatDaySpecifierButtonLeftControl")
                                                                       : QStringLiteral("repeatDaySpecifierButtonRightControl"));
            QVERIFY(button);
            // For the arrows the index is a number of presses, so {">", 1} goes from an interval
            // of 1 to 2.
            for (int i = 0; i < step.index; ++i)
                click(button);
            continue;
        }
        QQuickItem *item = cell(step.control, step.index);
        QVERIFY2(item, step.control);
        click(item);
    }
    // The pattern must already be composed before Set is pressed; pressing it only hands the
    // pattern on.
    QCOMPARE(editor->property("dtsRepeatChanged").toString(), pattern);
    click(editor->findChild<QQuickItem *>(QStringLiteral("repeatSetButtonArea")));
    QCOMPARE(controller.stored, QStringList{pattern});

    QCOMPARE(KDHelper::readableRepeatPattern(pattern), description);
    // Starts on the first expected date, so that this date has to be among the results.
    const QDateTime start(firstThree.first(), QTime(9, 0));
    // The end of 2029 leaves room for the yearly rows, whose third date is in December 2028.
    const QList<QDateTime> occurrences = KDHelper::repeatOccurrencesInTimespan(
        start, QDateTime(), pattern, start, QDateTime(QDate(2029, 12, 31), QTime(23, 59)), 3);
    QList<QDate> dates;
    for (const QDateTime &occurrence : occurrences)
        dates << occurrence.date();
    // Compares the whole list, so a missing, extra or wrongly ordered date fails.
    QCOMPARE(dates, firstThree);

    // Read back into an editor that showed another pattern, the text
    // composes to itself and Set hands it on unchanged.
    editor->setProperty("dtsRepeatString", QStringLiteral("d07"));
    editor->setProperty("dtsRepeatString", pattern);
    QMetaObject::invokeMethod(editor, "updateDtsRepeatString");
    QCOMPARE(editor->property("dtsRepeatChanged").toString(), pattern);
    click(editor->findChild<QQuickItem *>(QStringLiteral("repeatSetButtonArea")));
    // The list still holds the pattern from the first press, so two equal entries mean that Set
    // reported once more.
    QCOMPARE(controller.stored, (QStringList{pattern, pattern}));

    const QImage image = window.grabWindow();
    // The row's name with hyphens for spaces gives each row its own file, such as
    // repeateditor-the-31st.png.
    QVERIFY(image.save(QDir(artefactsDir()).filePath(QStringLiteral("repeateditor-%1.png").arg(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')))));
    m_harness->publishQtHandler(true);
}

void ControlPixels::noQmlWarnings()
{
    // Lists the gathered warnings in the failure message, as the test that caused one may have
    // passed.
    QVERIFY2(m_guard.isClean(), qPrintable(m_guard.warnings().join(QLatin1Char('\n'))));
}

// The moc file is included after this because the classes with Q_OBJECT are defined in this source
// and not in a header; the generated code needs their definitions.
QTEST_MAIN(ControlPixels)

#include "tst_controls_pixels.moc"
