#include "pipgro.h"

namespace {

// The factors are the decimal constants the switcher's panels scale with
// (1920/400 and 1080/224 for S and L, 1280/266 and 720/149 for M), taken as
// doubles.
const PipMarker::Mode hollinModes[3] = {
    {300, 168, 4.8, 4.821428571428571, 0.20833333333333334, 0.2074074074074074},
    {266, 149, 4.81203007518797, 4.832214765100671, 0.2078125, 0.20694444444444443},
    {200, 112, 4.8, 4.821428571428571, 0.20833333333333334, 0.2074074074074074},
};

} // namespace

PIPGro::PIPGro(QWidget *parent)
    : PipMarker(parent, hollinModes)
{
}

void PIPGro::pullInside(int sz)
{
    // S is the largest bound: a marker never stands outside it.
    if (sz != 1 && sz != 2)
        return;
    // A marker near the new right or bottom edge snaps to it; the first
    // matching case applies.
    const int right = hollinModes[sz].largestX;
    const int bottom = hollinModes[sz].largestY;
    if (x() >= right && y() <= bottom - 2)
        move(right, y());
    else if (x() >= right - 1 && y() >= bottom - 1)
        move(right, bottom);
    else if (y() >= bottom)
        move(x(), bottom);
}
