/*
 * Caps two caption spacings and passes other metrics through to the base style.
 */
#include "CompactStyle.h"

namespace {

constexpr int CaptionSpacing = 4;

} // namespace

int TCompactStyle::pixelMetric(PixelMetric metric, const QStyleOption *option,
                               const QWidget *widget) const
{
    // A base spacing of 6 becomes 4, while one of 3 stays 3.
    if (metric == PM_RadioButtonLabelSpacing || metric == PM_CheckBoxLabelSpacing)
        return std::min(CaptionSpacing, QProxyStyle::pixelMetric(metric, option, widget));
    return QProxyStyle::pixelMetric(metric, option, widget);
}
