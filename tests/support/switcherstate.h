#pragma once

#include <QByteArray>

// The little of a switcher's state that the test switcher keeps when it
// follows commands: the program and preview sources, the transition type and
// effect, and fade to black; CUT, AUTO and a T-bar stroke that reaches its
// end exchange the two sources. The state lives in the full-status datagram
// the switcher answers with, so whatever status it was given is where it
// starts.
class SwitcherState
{
public:
    // Applies a command that changes the state to the status datagram and
    // seals it again. False, with the status untouched, for every other frame
    // (for such a command that lacks its parameters, and for a T-bar
    // position short of the end of its stroke).
    static bool follow(const QByteArray &command, QByteArray &status);

    // A switcher just switched on: input 1 on program, input 2 on preview,
    // MIX, every effect group on its first effect, no fade to black.
    static QByteArray initialStatus();
};
