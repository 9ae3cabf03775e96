#pragma once

#include <QFont>
#include <QPoint>
#include <QString>

// The one way the program shows the platform's tool tip (one per
// application). Tests install the recording presenter and read where the
// tip went.
class ToolTipPresenter
{
public:
    virtual ~ToolTipPresenter() = default;

    // A tip already shown moves and takes the new text.
    virtual void showText(const QPoint &screenPos, const QString &text) = 0;
    virtual void setFont(const QFont &font) = 0;
    virtual void hideText() = 0;

    static ToolTipPresenter *instance();
    // Takes ownership; nullptr restores the default.
    static void setInstance(ToolTipPresenter *presenter);
};

// Test double: remembers the last tip, its font and whether it shows.
class RecordingToolTipPresenter : public ToolTipPresenter
{
public:
    void showText(const QPoint &screenPos, const QString &text) override
    {
        position = screenPos;
        shownText = text;
        visible = true;
    }
    void setFont(const QFont &tipFont) override { font = tipFont; }
    void hideText() override { visible = false; }

    QPoint position;
    QString shownText;
    QFont font;
    bool visible = false;
};
