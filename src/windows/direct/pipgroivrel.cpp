#include "pipgroivrel.h"

#include "directcodes.h"

#include <QDebug>
#include <algorithm>

namespace {

// Device range over the bound, in extended precision.
constexpr PipMarker::Mode ivrelMode(int largestX, int largestY, int hRange, int vRange)
{
    return {largestX,
            largestY,
            static_cast<long double>(hRange) / largestX,
            static_cast<long double>(vRange) / largestY,
            static_cast<long double>(largestX) / hRange,
            static_cast<long double>(largestY) / vRange};
}

const PipMarker::Mode ivrelModes[3] = {
    ivrelMode(462, 260, DirectCodes::pipSizes[0].hRange, DirectCodes::pipSizes[0].vRange),
    ivrelMode(410, 230, DirectCodes::pipSizes[1].hRange, DirectCodes::pipSizes[1].vRange),
    ivrelMode(307, 172, DirectCodes::pipSizes[2].hRange, DirectCodes::pipSizes[2].vRange),
};

} // namespace

PIPGroIvrel::PIPGroIvrel(QWidget *parent)
    : PipMarker(parent, ivrelModes)
{
}

void PIPGroIvrel::pullInside(int sz)
{
    // Only M and L can be smaller than the bound the marker stood in.
    if (sz != 1 && sz != 2)
        return;
    const Mode &bound = ivrelModes[sz];
    move(std::min(x(), bound.largestX), std::min(y(), bound.largestY));
}

void PIPGroIvrel::logDragStep(int x, int y)
{
    qDebug() << "移动到的坐标：" << x << "," << y;
}
