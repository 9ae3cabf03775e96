/*
 * Turns a stored style number into its colours; numbers without a case, such as 4, fall back to
 * {false, 1}.
 */
#include "views/map/library/librarylook.h"

LibraryLook::Colours LibraryLook::forStoredStyle(int style)
{
    switch (style) {
    case 1:
        return {false, 0};
    case 2:
        return {true, 0};
    case 3:
        return {false, 2};
    case 5:
        return {true, 1};
    default:
        return {false, 1};
    }
}

void LibraryLook::setSize(int tabSize, int fontSize)
{
    m_tabSize = tabSize;
    m_fontSize = fontSize;
}
