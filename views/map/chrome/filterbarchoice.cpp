/*
 * Sets the date row and the duration row together.
 */
#include "views/map/chrome/filterbarchoice.h"

void FilterBarChoice::markRow(int row)
{
    m_periodRow = row;
    m_durationRow = row;
}
