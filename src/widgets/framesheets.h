#pragma once
// The frame sheets of the hub windows' and the strips' keys: a rounded key
// with a coloured hover border and a coloured pressed face, filled dark grey
// or left bare over the box behind it. A face is an image rule followed by
// one of them.

#include <QString>

class FrameSheets
{
public:
    enum class Colour { White, Red, Green, Yellow };
    enum class Fill { Dark, Bare };

    // The white sheet ends with a stray ";", as the switcher software has
    // always had it. pressedRgb ("r,g,b") presses another colour than the
    // frame's own.
    static QString key(Colour colour, Fill fill = Fill::Dark, const char *pressedRgb = nullptr);
};
