#pragma once
// A key that blinks: while the blink runs, a tick every 400 ms shows the
// key's face lit and idle in turn. The phase is never reset, so a blink
// started again goes on from where the last one stopped; the very first
// tick shows the idle face.
//
// The timer is a child of the key's owner, whose tick (a slot or a
// function object) asks nextFace() which face to show and shows it. The
// period is the program's 400 ms unless a test sets another, and a tick
// never comes before it: the timer is precise (a coarse one may fire a
// twentieth of its period early).

#include <QObject>
#include <QTimer>

class Blink
{
public:
    static constexpr int periodMs = 400;

    template <class Owner, class Tick>
    Blink(Owner *owner, Tick tick) : blinkTimer(new QTimer(owner))
    {
        blinkTimer->setTimerType(Qt::PreciseTimer);
        blinkTimer->setInterval(periodMs);
        QObject::connect(blinkTimer, &QTimer::timeout, owner, tick);
    }
    Blink(const Blink &) = delete;
    Blink &operator=(const Blink &) = delete;

    // Starts the blink: the next tick comes a whole period later, and the
    // face stays as it is until then. A blink that runs keeps its beat:
    // statuses that report it on come more often than it ticks.
    void start();
    // For tests: the period of this blink; a running blink starts its beat
    // anew on it, a stopped one stays stopped.
    void setPeriod(int ms);
    // Stops it; the owner sets the face the key is left with.
    void stop();
    bool isRunning() const;
    // For the tick: whether it shows the face lit, the phase moving on.
    bool nextFace();
    // Whether the next tick shows the face lit.
    bool nextLit() const { return litNext; }
    QTimer *timer() const { return blinkTimer; }

private:
    QTimer *blinkTimer;
    bool litNext = false;
};
