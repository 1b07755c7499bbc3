#pragma once
// A hub as a window holds it, aimed at the test switcher on 127.0.0.2, its
// heartbeat and watchdog running on periods a quarter of the real ones;
// every time a watchdog test names is the real time scaled alike.

#include <QObject>

class TestSwitcher;
class onlyFun;

constexpr int watchdogTimeScale = 4;

// A span of the real timing on the shortened periods.
constexpr int ms(int realMs)
{
    return realMs / watchdogTimeScale;
}

class WatchedHub
{
public:
    WatchedHub();
    WatchedHub(const WatchedHub &) = delete;
    WatchedHub &operator=(const WatchedHub &) = delete;

    // The watchdog's checks that have returned; one that shows the warning
    // is counted once the box is closed.
    int checks() const { return checkCount; }
    // How often the hub asked its window to close.
    int exits() const { return exitCount; }
    // checks() when the hub last asked its window to close; -1 before.
    int checksAtExit() const { return checksAtExitCount; }

    // The switcher answers until the first check after the link read an
    // answer (on a slow start, a check or two come before), then falls
    // silent; an answer on its way then may still be read after it.
    void silenceAfterTheFirstAnswerRead(TestSwitcher &switcher);
    // checks() when the link last read a heartbeat answer; -1 before.
    int checksAtLastAnswer() const { return checksAtLastAnswerCount; }

    // The hub's parent, standing in for its window.
    QObject owner;
    onlyFun *hub = nullptr;

private:
    int checkCount = 0;
    int exitCount = 0;
    int checksAtExitCount = -1;
    int checksAtLastAnswerCount = -1;
};
