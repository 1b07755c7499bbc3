#include "buttonface.h"

#include <QWidget>

#include "programwide.h"
#include "restyle.h"

ButtonFace::ButtonFace(QWidget *widget, const QString &idleSheet, const QString &litSheet,
                       int effectGroup)
    : button(widget), idleSheet(idleSheet), litSheet(litSheet), effectGroup(effectGroup)
{
}

void ButtonFace::show(bool lit) const
{
    if (button)
        restyle(button, sheet(lit));
}

QString ButtonFace::sheet(bool lit) const
{
    const QString &face = lit ? litSheet : idleSheet;
    if (effectGroup == 0)
        return face;
    // A number outside the group names no image; it is shown as the
    // group's first effect, as the hub steps it.
    const int group = effectGroup - 1;
    return face.arg(effectNumberInGroup(group, transitionPattern[group]));
}
