/*
 * Scans every pixel once and counts two disjoint groups: light needs all three channels above
 * 0x90, grey allows 3 either side of 0x78.
 */
#include "fieldink.h"

#include <QColor>

FieldInk FieldInk::of(const QImage &image)
{
    FieldInk ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qMin(c.red(), qMin(c.green(), c.blue())) > 0x90)
                ++ink.light;
            if (qAbs(c.red() - 0x78) <= 3 && qAbs(c.green() - 0x78) <= 3 && qAbs(c.blue() - 0x78) <= 3)
                ++ink.grey;
        }
    }
    return ink;
}
