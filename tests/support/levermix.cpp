/*
 * Draws a repeatable list of lever actions from a seeded generator, and computes the values a
 * stroke passes through and where a reply leaves the lever.
 */
#include "levermix.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr int top = 127;
constexpr int endMark = 128;

// Ends are where strokes and their marks happen: half the targets are one.
int target(QRandomGenerator &random)
{
    switch (random.bounded(4)) {
    case 0:
        return 0;
    case 1:
        return top;
    default:
        return random.bounded(top + 1);
    }
}

int replyPosition(QRandomGenerator &random)
{
    switch (random.bounded(4)) {
    case 0:
        return 0;
    case 1:
        return endMark;
    default:
        // Gives 1 to 127, so the ends come from the two cases above alone.
        return 1 + random.bounded(top);
    }
}

} // namespace

QVector<LeverMix::Action> LeverMix::make(quint32 mixNumber, int length)
{
    QRandomGenerator random(mixNumber);
    QVector<Action> mix;
    for (int i = 0; i < length; ++i) {
        const auto kind = Kind(random.bounded(3));
        // Braced initializers are evaluated left to right, which fixes the order of the draws and
        // so the mix for a given number.
        if (kind == Kind::Reply)
            mix.append({kind, int(random.bounded(2)), replyPosition(random), 0});
        else
            mix.append({kind, 0, target(random), 1 + int(random.bounded(12))});
    }
    return mix;
}

QVector<int> LeverMix::path(int from, int to, int step)
{
    QVector<int> values;
    for (int v = from; v != to;) {
        // The last step is cut short at the target: 0 to 127 by 5 ends 120, 125, 127. The step
        // must be positive, or the loop never arrives.
        v = from < to ? std::min(v + step, to) : std::max(v - step, to);
        values.append(v);
    }
    return values;
}

int LeverMix::leverAfterReply(int direction, int position)
{
    // Position 128 counts as 127, so a finished reply puts the lever at 127 going forward and at 0
    // going back.
    const int shown = std::min(position, top);
    return direction == 0 ? shown : top - shown;
}
