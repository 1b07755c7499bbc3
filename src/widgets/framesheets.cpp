/*
 * Assembles a key's style sheet from a base rule chosen by the fill, plus hover and pressed rules
 * whose colours come from a table.
 */
#include "framesheets.h"

namespace {

struct Tint
{
    const char *hover;
    const char *pressed;
};

// Indexed by FrameSheets::Colour.
const Tint tints[] = {
    {"189,189,189", "213,213,213"},
    {"229,97,97", "205,5,5"},
    {"41,129,36", "19,218,0"},
    {"255,201,14", "255,242,0"},
};

} // namespace

QString FrameSheets::key(Colour colour, Fill fill, const char *pressedRgb)
{
    // The enum value is the row number, so both must keep the same order: Green is 2 and takes
    // 41,129,36 for its hover border.
    const Tint &tint = tints[int(colour)];
    const QString body = fill == Fill::Dark
        ? QStringLiteral("QPushButton{border-radius:5px;background-color:rgb(58,58,58);}")
        : QStringLiteral("QPushButton{border-radius:5px;}");
    // The pressed rule sets a background of its own, so a Bare key is filled too while it is held
    // down.
    return body
        + QStringLiteral("QPushButton:hover{border:1px solid rgb(%1);border-radius:5px}QPushButton:pressed{border:1px "
                         "solid rgb(86,86,86);background-color:rgb(%2);border-radius:5px;border-style:flat;}")
              .arg(QLatin1String(tint.hover), QLatin1String(pressedRgb ? pressedRgb : tint.pressed))
        + (colour == Colour::White ? QStringLiteral(";") : QString());
}
