#pragma once
// The program's one wait: ms milliseconds on a monotonic clock, events
// handled meanwhile (replies, ticks, clicks, a second wait inside this one).
//
// A window closed during a wait of one of its slots would be deleted under
// the slot. The guarded forms hold that deletion back with the nearest
// deletion deferral up the waiting object's parent chain and say how the
// object came through: still there, there but its window on its way out
// (the deletion follows once the outermost guard is over and the event loop
// is reached, or the program is leaving), or gone (nothing above it defers
// deletion).
//
// Once the program is asked to end, every event loop returns at once: a
// wait then ends there, as nothing it waits for will come.
//
// Never on the way of a reply: a reader runs inside the link's read loop, so
// a wait there holds back every later reply. What a reader must do later
// goes on a timer of the object that does it.

#include <functional>

class QObject;

class GuardedWait
{
public:
    enum class Outcome { Stays, Leaving, Gone };

    // Waits ms milliseconds keeping the window of object alive.
    [[nodiscard]] static Outcome keepingWindow(QObject *object, int ms);
    // The same guard around a span that may wait (a face step, a run).
    [[nodiscard]] static Outcome keepingWindow(QObject *object, const std::function<void()> &span);

    // The bare wait, for a caller with no window. False when it ended early
    // because the program is leaving.
    static bool waitMsec(int ms);
};
