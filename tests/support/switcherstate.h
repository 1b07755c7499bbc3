#pragma once

#include <QByteArray>

// The state a switcher keeps when the test switcher follows commands: every
// command the edition windows send whose effect the full status has a byte
// for sets that byte (the buses, transitions, picture functions and their
// settings, audio, camera settings, device settings, and recording and
// streaming in the trailer), one table row a command. CUT, AUTO and a T-bar
// stroke that reaches its end exchange the two sources. Commands the status
// has no byte for change nothing. The state lives in the full-status
// datagram the switcher answers with, so whatever status it was given is
// where it starts.
class SwitcherState
{
public:
    // Applies a command that changes the state to the status datagram and
    // seals it again. False, with the status untouched, for every other frame
    // (for such a command that lacks its parameters, and for a T-bar
    // position short of the end of its stroke).
    static bool follow(const QByteArray &command, QByteArray &status);

    // A switcher just switched on: input 1 on program, input 2 on preview,
    // MIX, every effect group on its first effect, no fade to black, POP
    // window 1, the thinnest borders, fan speed 300, and F7 on the luma key.
    static QByteArray initialStatus();
};
