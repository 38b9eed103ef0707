#pragma once

#include <QProxyStyle>

// The option buttons and check boxes are laid out at fixed widths that leave little room for
// their captions. This style puts the caption a little closer to its indicator, as classic
// Windows controls do, so that every caption fits without clipping.
class TCompactStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};
