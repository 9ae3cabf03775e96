#pragma once

#include <QSize>

// The library sidebar's look: the colour style number and the tab and
// font sizes last handed in, and what a stored colour style shows.
class LibraryLook
{
public:
    struct Colours
    {
        bool dark;
        int solidBackground;
    };
    // The look of a value of "displayLibraryUIWindowsStyleV5Selection".
    static Colours forStoredStyle(int style);

    // Only remembered: the stored colour style decides the look.
    int style() const { return m_style; }
    void setStyle(int style) { m_style = style; }
    QSize size() const { return QSize(m_tabSize, m_fontSize); }
    void setSize(int tabSize, int fontSize);

private:
    int m_style = 5;
    int m_tabSize = 1;
    int m_fontSize = 1;
};
