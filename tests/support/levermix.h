#pragma once
// A random mix of what moves a transition lever: the switcher's own lever
// replies, and the operator's strokes (dragged step by step and let go
// wherever they end) and jumps (a click in the groove). One mix number
// gives the same mix on every run, so a failing mix can be replayed.

#include <QVector>

class LeverMix
{
public:
    enum class Kind { Reply, Stroke, Jump };
    struct Action
    {
        Kind kind;
        int direction; // Reply: 0 forward, 1 back
        int position;  // Reply: 0..128, as the reply carries it; else the lever's target, 0..127
        int step;      // Stroke: the values a drag moves the lever by at a time
    };

    static QVector<Action> make(quint32 mixNumber, int length);

    // Lever values from `from` to `to`, `step` apart and `to` the last,
    // `from` left out: a hand stroke.
    static QVector<int> path(int from, int to, int step = 1);
    // Where the edition windows' reader puts the lever for a reply.
    static int leverAfterReply(int direction, int position);

    // The strokes after a mix that must end with marks: top, bottom, top,
    // bottom; all but the first start from an end. They move as the arrow
    // keys do.
    static constexpr int fullStrokes[] = {127, 0, 127, 0};
    static constexpr int fullStrokeStep = 5;
};
