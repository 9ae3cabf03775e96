/*
 * Stands in for the scene that PanelBands works on by making bare QQuickItems and recording what
 * was asked of it. A test sets the plain fields first, lets the bands work on the node list shared
 * by reference, and then reads the counters. Making an item does not put it into that list and
 * retiring one does not take it out; both are left to the caller.
 */
#pragma once

// A scene of plain items for the panel and lane bands, without a window or
// the controller.

#include "views/map/panels/panelbands.h"

#include <QHash>
#include <QQuickItem>

// Every row's item is madeRowHeight high (or as high as planned with
// plannedHeights) unless heights says otherwise; a quadrant's view is
// scrollY and viewHeight.
class PanelStubScene : public PanelBands::Scene
{
public:
    QList<QQuickItem *> &panelNodes() override { return nodes; }
    void insertUnmadePanelNodes(int at, int count) override
    {
        // A null entry marks a row whose item is not made yet. Inserting at the same index each
        // time pushes the later nodes back by count.
        for (int i = 0; i < count; ++i)
            nodes.insert(at, nullptr);
    }
    SceneRows::Row panelRowOf(const QModelIndex &index) const override
    {
        SceneRows::Row row;
        row.index = index;
        row.uid = index.data().toString();
        row.level = 1;
        return row;
    }
    QQuickItem *makePanelItem(const PanelRows &panel, const SceneRows::Row &row) override
    {
        auto *item = new QQuickItem(panel.content);
        item->setParentItem(panel.content);
        item->setObjectName(row.uid);
        item->setHeight(heights.value(row.uid, plannedHeights ? row.height : madeRowHeight));
        ++made;
        return item;
    }
    void retirePanelItem(QQuickItem *item) override
    {
        ++retired;
        // The item is deleted at once, so a pointer to it left in nodes would dangle.
        delete item;
    }
    void readPanelRowsTogether(const QStringList &, const QStringList &, bool pictures,
                               const std::function<void()> &make) override
    {
        ++reads;
        readPictures = pictures;
        // Runs before the call returns, so whatever make builds exists by then.
        make();
    }
    bool panelItemIsHeld(QQuickItem *item) const override { return item && item->objectName() == held; }
    void showPanelItemSelected(QQuickItem *item) override { selected << item->objectName(); }
    bool panelViewIsUp() const override { return viewIsUp; }
    double panelPixelScale() const override { return 1; }
    bool isCurrentPanelRow(const QQuickItem *frame, const QModelIndex &index) const override
    {
        return frame == currentFrame && index.data().toString() == current;
    }
    bool quadrantView(const QQuickItem *, int &top, int &height) const override
    {
        // On false, top and height are left untouched, so the caller must not rely on them.
        if (!quadrants)
            return false;
        top = scrollY;
        height = viewHeight;
        return true;
    }

    QList<QQuickItem *> nodes;
    QHash<QString, int> heights;
    int madeRowHeight = 30;
    bool plannedHeights = false;
    QString held;
    QString current;
    const QQuickItem *currentFrame = nullptr;
    QStringList selected;
    bool viewIsUp = true;
    bool quadrants = false;
    int scrollY = 0;
    int viewHeight = 300;
    int made = 0;
    int retired = 0;
    int reads = 0;
    bool readPictures = false;
};
