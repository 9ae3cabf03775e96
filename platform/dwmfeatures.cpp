/*
 * Stores four margins that have no effect on drawing here; each setter hands its field and the
 * matching change signal to assignProperty(), so a new margin needs its own field and signal.
 */
#include "platform/dwmfeatures.h"

#include "platform/assignproperty.h"

DwmFeatures::DwmFeatures(QObject *parent)
    : QObject(parent)
{
}

void DwmFeatures::setTopGlassMargin(int margin)
{
    assignProperty(this, m_top, margin, &DwmFeatures::topGlassMarginChanged);
}

void DwmFeatures::setLeftGlassMargin(int margin)
{
    assignProperty(this, m_left, margin, &DwmFeatures::leftGlassMarginChanged);
}

void DwmFeatures::setRightGlassMargin(int margin)
{
    assignProperty(this, m_right, margin, &DwmFeatures::rightGlassMarginChanged);
}

void DwmFeatures::setBottomGlassMargin(int margin)
{
    assignProperty(this, m_bottom, margin, &DwmFeatures::bottomGlassMarginChanged);
}
