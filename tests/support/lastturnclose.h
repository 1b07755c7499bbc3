#pragma once
// Makes a close land in the last turn of a wait that starts right after
// arm(): the close and the wait's end come due together and are handled in
// one pass of the event loop, the close first, so that the deletion the close
// posts is still queued when the wait returns. No timing of the machine
// matters: the wait's first turn holds the thread until both are due.

#include <functional>

class QObject;

class LastTurnClose
{
public:
    // lastTurnOfMs: how long the wait that starts next lasts; 0 makes the
    // close come afterMs from now instead, well inside the wait. context:
    // what the timers belong to (the window).
    static void arm(QObject *context, int lastTurnOfMs, int afterMs, const std::function<void()> &close);

private:
    static void armLastTurn(QObject *context, int waitMs, const std::function<void()> &close);
};
