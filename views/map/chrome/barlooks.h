#pragma once

#include <QStringList>

// What the bars around the task area look like beyond their settings: the
// dark flag and background each bar's "automatic" setting stands for, the
// top bar's dark flag last loaded, and the bar style loads of the last
// round in their order.
class BarLooks
{
public:
    // Nothing changes the automatic values: they start at 0.
    struct Automatic
    {
        int dark = 0;
        int background = 0;
    };
    Automatic inspector;
    Automatic filterBar;
    Automatic topBar;
    Automatic actionBar;
    bool topBarDark = true;

    void noteLoad(const char *name);
    const QStringList &loads() const { return m_loads; }

private:
    QStringList m_loads;
};
