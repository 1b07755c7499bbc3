#pragma once
// A window's timers set by the test in place of being waited out: held still,
// or shortened and waited past in the order timers fire.

#include <QList>
#include <functional>

class QObject;

// A period a test gives a timer to see it fire soon: up to 20 ms, Qt keeps
// a timer precise.
constexpr int shortPeriodMs = 20;

// A period no test lasts through: a timer given it never comes due within a
// test, so the test ends what the timer would end itself.
constexpr int heldPeriodMs = 24 * 60 * 60 * 1000;

// Handles events until a timer of ms started now has fired. Every timer of
// that period or shorter that ran before has fired by then, however slow the
// machine: timers fire in the order they come due, and this one comes due
// past the latest moment to which a coarse timer of ms may be moved. False
// only when the event loop stalled for half a minute.
bool waitPastPeriod(int ms);
// As waitPastPeriod(), calling `each` over and over meanwhile, as fast as
// it returns: more calls than any timer of that period could keep up with.
void repeatPastPeriod(int ms, const std::function<void()> &each);

// The periods of the timers of owner and of its children that run now: read
// before a test sets a period, what the object runs on the program's own.
QList<int> runningTimerPeriods(const QObject *owner);
// As runningTimerPeriods(), of the coarse timers only: those Qt may fire up
// to a twentieth of their period early, so that a period they run on is no
// lower bound.
QList<int> runningCoarseTimerPeriods(const QObject *owner);
