/*
 * Fills style sheet templates with colours from two tables that hold one row per enumerator. The
 * enum value is the row index, so rows and enumerators must keep the same order and a new face
 * needs both. The dark sheets carry selectors for hover and press, while the gradient ones are
 * bare declarations that look the same in either state.
 */
#include "directfaces.h"

namespace {

struct DarkTint
{
    const char *text;
    const char *hoverBorder;
    const char *pressedBackground;
};

const DarkTint darkTints[] = {
    {"white", "rgb(189,189,189)", "rgb(213,213,213)"},
    {"rgb(240,46,0)", "rgb(229,97,97)", "rgb(205,5,5)"},
    {"rgb(25,232,0)", "rgb(41,129,36)", "rgb(19,218,0)"},
};

// The two middle stops set silver, red and grey apart.
const char *const gradientStops[][4] = {
    {"#dadbde", "#E4DBE8", "#f6f7fa", "#D0D1D4"},
    {"#D22E00", "#DC380A", "#EE4A1C", "#C82400"},
    {"#dadbde", "#E4DBE8", "#808080", "#D0D1D4"},
};

} // namespace

QString DirectFaces::dark(Text text)
{
    const DarkTint &tint = darkTints[int(text)];
    // A single arg call fills the three markers in one pass: Text::Red puts rgb(240,46,0) in %1,
    // rgb(229,97,97) in %2 and rgb(205,5,5) in %3.
    return QStringLiteral("QPushButton{border-radius:5px;background-color:rgb(58,58,58);color:%1;}"
                          "QPushButton:hover{border:1px solid %2;border-radius:5px}"
                          "QPushButton:pressed{border:1px solid rgb(86,86,86);background-color:%3;"
                          "border-radius:5px;border-style:flat;}")
        .arg(QLatin1String(tint.text), QLatin1String(tint.hoverBorder),
             QLatin1String(tint.pressedBackground));
}

QString DirectFaces::panelIdle()
{
    return dark(Text::White) + QLatin1Char(';');
}

QString DirectFaces::panelRed()
{
    return dark(Text::Red);
}

QString DirectFaces::gradient(Gradient gradient)
{
    const char *const *stops = gradientStops[int(gradient)];
    return QStringLiteral("background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,  "
                          "stop: 0 %1,stop: 0.4 %2,stop: 0.6 %3,stop: 1 %4);;color: rgb(0,0,0);"
                          "border-radius: 7px;border: 2px groove gray;border-style: outset;")
        .arg(QLatin1String(stops[0]), QLatin1String(stops[1]), QLatin1String(stops[2]),
             QLatin1String(stops[3]));
}

QString DirectFaces::frame(int width, const QString &colour)
{
    // Each arg fills the lowest marker left, so width 3 and then colour red give
    // QGroupBox{border:3px solid red;}.
    return QStringLiteral("QGroupBox{border:%1px solid %2;}").arg(width).arg(colour);
}
