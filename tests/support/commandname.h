#pragma once

#include <QByteArray>

// A short name for a frame the test switcher receives, so a person watching
// it sees "PGM 2" or "CUT" beside the bytes: the command's name, then its
// parameters in decimal when there are at most three bytes of them (a 16-bit
// parameter as one number). Frames of no known command read "code 0x3B",
// datagrams too short to carry a code "runt".
class CommandName
{
public:
    static QByteArray of(const QByteArray &frame);
};
